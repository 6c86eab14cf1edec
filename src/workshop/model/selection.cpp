// Selecting shapes and marking their points.
#include "workshop/model/selection.h"

#include "core/units/plan_units.h"
#include "workshop/app/workshop_state.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/elevation_pane.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Changes the selection, detection and lock marks, which live on the points: a shape has no flag
// of its own and counts as selected through any point at any depth. Hits and layer sweeps end
// either in SetPointSelected, point by point, or in SetShapeSelectionState, which treats a shape
// with its members as one unit; SelectShape chooses between them and keeps the drawn handles in
// step. The merge functions at the end condense several shapes into one summary, whose `first`
// flag must be set before each pass.
bool g_IgnoreDetection = false;
// Not owned; the rectangle selection leaves its last hit here.
PlanObject* g_AnchorShape = nullptr;
PropertyMask g_PropertyMask = {};
float g_CurrentElevation = 0.0f;

namespace {

// Visits the shape's own points, then its members' at any depth. The shape must not be null.
template <typename Change>
void ForEveryPoint(PlanObject* shape, Change change) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        change(p);
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        ForEveryPoint(member, change);
    }
}

// Returns whether the handles need drawing again. Hiding and locking act only on a selected shape,
// but then on every point of it: with one point of four selected, all four are hidden or locked.
bool SetShapeMarkState(PlanObject* shape, int8_t mode) {
    const bool selected = HasSelectedPointDeep(shape);
    switch (mode) {
    case kDetectAll:
        ForEveryPoint(shape, [](PathPoint* p) { p->detectable = 1; });
        // False although flags may have changed: detection alone leaves the selection, and so the
        // handles, as they were.
        return false;
    case kHideDetection:
        if (!selected) {
            return false;
        }
        ForEveryPoint(shape, [](PathPoint* p) {
            p->selected = 0;
            p->detectable = 0;
        });
        return true;
    case kLock:
    case kUnlock:
        if (!selected) {
            return false;
        }
        ForEveryPoint(shape, [mode](PathPoint* p) { p->locked = mode == kLock ? 1 : 0; });
        return true;
    default:
        return false;
    }
}

bool ChangesLockLook(int8_t mode) {
    return mode == kLock || mode == kUnlock;
}

} // namespace

// One undetectable point at any depth is enough to keep the whole shape from being selected,
// unless g_IgnoreDetection is set.
bool HasUndetectablePoint(const PlanObject* shape) {
    return shape && !g_IgnoreDetection && AnyPointDeep(shape, [](const PathPoint* p) { return p->detectable == 0; });
}

// Prepares the mask for a new pass: with `first` set, the next merge overwrites the elevation
// instead of comparing with it. If nothing is merged, the working elevation stays. The settings
// serve only as a condition.
void InitPropertyMask(const DesignSettings* settings) {
    if (!settings) {
        return;
    }
    g_PropertyMask.first = 1;
    g_PropertyMask.same = 1;
    g_PropertyMask.elevation = g_CurrentElevation;
}

// Returns whether any mark was changed, which SelectShape uses to decide on drawing. A partly
// selected shape counts as selected: with one point of five marked, kSelect changes nothing and a
// toggle clears all five.
bool SetShapeSelectionState(PlanObject* shape, int8_t mode) {
    if (!shape) {
        return false;
    }
    // Modes above kToggleSelection are marks, not selections; a new mode must be numbered on the
    // right side of it.
    if (mode > kToggleSelection) {
        return SetShapeMarkState(shape, mode);
    }
    if (mode == kSelect) {
        // Nothing changes on a shape already selected or with a point out of detection: one look at
        // the points answers both (Select All asks it of every point of a large object).
        if (AnyPointDeep(shape, [](const PathPoint* p) {
                return p->selected != 0 || (p->detectable == 0 && !g_IgnoreDetection);
            })) {
            return false;
        }
        ForEveryPoint(shape, [](PathPoint* p) { p->selected = 1; });
        return true;
    }
    const bool current = HasSelectedPointDeep(shape);
    const bool wanted = mode == kDeselect ? false : (mode == kToggleSelection ? !current : true);
    // Detection blocks only selecting; a shape with undetectable points can still be deselected.
    if (wanted && HasUndetectablePoint(shape)) {
        return false;
    }
    if (wanted == current) {
        return false;
    }
    ForEveryPoint(shape, [wanted](PathPoint* p) { p->selected = wanted ? 1 : 0; });
    return true;
}

void SetPointMark(PathPoint* point, int8_t mode, bool redraw) {
    if (!point) {
        return;
    }
    switch (mode) {
    case kDetectAll:
        point->detectable = 1;
        break;
    case kHideDetection:
        // An unselected point is left detectable; hiding applies to the selection only.
        if (point->selected) {
            point->selected = 0;
            point->detectable = 0;
            if (redraw) {
                InvertPointMarker(point);
            }
        }
        break;
    case kLock:
    case kUnlock:
        if (!point->selected) {
            break;
        }
        if (!redraw) {
            point->locked = mode == kLock ? 1 : 0;
            break;
        }
        // The marker is erased in its old look and drawn again in the new one.
        point->selected = 0;
        InvertPointMarker(point);
        // Must stay between the two inversions, so that the first still sees the old lock state
        // and the second the new one.
        point->locked = mode == kLock ? 1 : 0;
        point->selected = 1;
        InvertPointMarker(point);
        break;
    default:
        break;
    }
}

// Returns true only when the selected flag changed. Marks report false even when they were
// applied, so a caller cannot learn from the result whether a lock took effect.
bool SetPointSelected(PathPoint* point, int8_t mode, bool redraw) {
    if (!point) {
        return false;
    }
    if (mode > kToggleSelection) {
        SetPointMark(point, mode, redraw);
        return false;
    }
    const uint8_t wanted = mode == kDeselect ? 0 : (mode == kToggleSelection ? !point->selected : 1);
    if (wanted && !point->detectable && !g_IgnoreDetection) {
        return false;
    }
    // Also prevents a second inversion of the marker, which would wipe it while the point stays
    // selected.
    if (wanted == point->selected) {
        return false;
    }
    point->selected = wanted;
    // A point not linked to a shape gets its flag but is not drawn.
    if (redraw && point->owner) {
        InvertPointMarker(point);
    }
    return true;
}

bool SelectShapePoints(PlanObject* shape, int8_t mode, bool redraw) {
    bool changed = false;
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        // The call stands before `|| changed`; the other way round, the first change would stop
        // all later points from being handled.
        changed = SetPointSelected(p, mode, redraw) || changed;
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        changed = SelectShapePoints(member, mode, redraw) || changed;
    }
    return changed;
}

// Does nothing without a current surface, even when no redraw is asked for.
bool SelectShape(PlanObject* shape, int8_t mode, bool redraw) {
    if (!shape || !CurrentSurface) {
        return false;
    }
    // Lines go point by point even in object selection. Here kSelect completes a partial
    // selection, a toggle flips each point separately, and an undetectable point is passed over
    // without blocking the others.
    if (GetSelectionModeFlag(CurrentToolId, shape) || shape->kind == kShapeLine) {
        return SelectShapePoints(shape, mode, redraw);
    }
    // A lock keeps the shape selected but changes its handles' look: erased before, drawn after.
    const bool relook = redraw && ChangesLockLook(mode) && HasSelectedPointDeep(shape);
    // Has to come before the state changes, while the handles on the surface still match the
    // flags.
    if (relook) {
        InvertShapeHandles(shape);
    }
    const bool changed = SetShapeSelectionState(shape, mode);
    // One inversion shows newly selected handles or removes deselected ones; after a lock change
    // it draws the handles erased above.
    if (relook || (redraw && changed)) {
        InvertShapeHandles(shape);
    }
    return changed;
}

// Both arguments are ignored: the answer is the design's point selection setting, false without
// settings.
bool GetSelectionModeFlag(int16_t, const PlanObject*) {
    const DesignSettings* s = CurrentSettings();
    return s && s->pointSelection;
}

void SelectHitPoint(PathPoint* point, PlanObject* shape, int8_t mode, bool redraw) {
    if (CurrentToolId == kNoTool || !point || !shape) {
        return;
    }
    if (GetSelectionModeFlag(CurrentToolId, shape)) {
        SetPointSelected(point, mode, redraw);
    } else {
        // A hit on a member selects the outermost group, so in object selection groups act as a
        // whole.
        SelectShape(GetRootObject(shape), mode, redraw);
    }
}

// In point selection the ends are handled independently, so toggling a segment with one end
// selected swaps which end it is. Otherwise the shape gets a single call, so a toggle counts once.
void SelectHitSegment(PathPoint* first, PathPoint* second, PlanObject* shape, int8_t mode, bool redraw) {
    if (CurrentToolId == kNoTool || !first || !second || !shape) {
        return;
    }
    if (GetSelectionModeFlag(CurrentToolId, shape)) {
        SetPointSelected(first, mode, redraw);
        SetPointSelected(second, mode, redraw);
    } else {
        SelectShape(GetRootObject(shape), mode, redraw);
    }
}

bool HasSelectedShapeDeep(const PlanObject* shape) {
    if (!shape) {
        return false;
    }
    if (HasSelectedPointDeep(shape)) {
        return true;
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        if (HasSelectedShapeDeep(member)) {
            return true;
        }
    }
    return false;
}

// Looks at the shape's own points only; a group whose selected points all belong to members gives
// false.
bool HasSelectedPoint(const PlanObject* shape) {
    if (!shape) {
        return false;
    }
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (p->selected) {
            return true;
        }
    }
    return false;
}

// Hidden and unselectable layers count too, unlike in SelectShapesInLayer.
bool AnyShapeSelected() {
    if (!CurrentDocument || !CurrentSettings()) {
        return false;
    }
    for (const Layer* layer = CurrentDocument->FirstLayer; layer; layer = layer->next) {
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            if (HasSelectedShapeDeep(shape)) {
                return true;
            }
        }
    }
    return false;
}

void SelectShapesInLayer(Layer* layer, int8_t mode, bool draw) {
    // Holds for every mode: deselecting also leaves the shapes of a hidden or unselectable layer
    // as they are.
    if (!layer || !layer->visible || !layer->selectable) {
        return;
    }
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        SelectShape(shape, mode, draw);
    }
}

void SelectAllShapes(Layer* first, int8_t mode, bool draw) {
    for (Layer* layer = first; layer; layer = layer->next) {
        SelectShapesInLayer(layer, mode, draw);
    }
}

namespace {

bool SameColour(const RGB16& a, const RGB16& b) {
    return a.Red == b.Red && a.Green == b.Green && a.Blue == b.Blue;
}

// Half away from zero, as the summary compares line widths.
int16_t RoundedWidth(float width) {
    // The cast cuts towards zero, hence the half added by sign: 1.5 gives 2, 1.4 gives 1, -1.5
    // gives -2.
    return static_cast<int16_t>(width > 0.0f ? width + 0.5f : width - 0.5f);
}

} // namespace

// The first shape supplies all values; each later one can only clear the `Applies` flag of an
// attribute that differs, and nothing in the pass sets it again. Widths 1.2 and 0.9 both round to
// 1 and still agree, while 1.6 rounds to 2 and clears the flag.
void MergeShapeIntoSummary(const DesignSettings* settings, AttributeSet* summary, const PlanObject* shape) {
    if (!settings || !summary || !shape) {
        return;
    }
    const int16_t width = RoundedWidth(shape->lineWidth);
    if (summary->first) {
        summary->translucency = shape->translucency;
        summary->translucencyApplies = 1;
        summary->lineColour = shape->lineColour;
        summary->lineColourApplies = 1;
        summary->lineWidth = width;
        summary->lineWidthApplies = 1;
        summary->fillColour = shape->fillColour;
        summary->fillColourApplies = 1;
        summary->lineStyle = static_cast<uint16_t>(shape->lineStyle);
        summary->lineStyleApplies = 1;
    } else {
        if (summary->translucencyApplies && summary->translucency != shape->translucency) {
            summary->translucencyApplies = 0;
        }
        if (summary->lineColourApplies && !SameColour(summary->lineColour, shape->lineColour)) {
            summary->lineColourApplies = 0;
        }
        if (summary->lineWidthApplies && summary->lineWidth != width) {
            summary->lineWidthApplies = 0;
        }
        if (summary->fillColourApplies && !SameColour(summary->fillColour, shape->fillColour)) {
            summary->fillColourApplies = 0;
        }
        // Converted as on storing, so a style of -1 is 65535 on both sides.
        if (summary->lineStyleApplies && summary->lineStyle != static_cast<uint16_t>(shape->lineStyle)) {
            summary->lineStyleApplies = 0;
        }
    }
    summary->first = 0;
}

void MergeShapeElevation(PropertyMask* summary, const PlanObject* shape) {
    const DesignSettings* settings = CurrentSettings();
    if (!summary || !shape || !settings) {
        return;
    }
    const HWND pane = g_Workshop.frameWindow ? GetDlgItem(g_Workshop.frameWindow, kElevationPaneId) : nullptr;
    // Leaves `first` untouched, so the mask keeps the elevation it was prepared with.
    if (!pane || !IsWindowVisible(pane)) {
        return;
    }
    // The height of the lowest point of the outermost group, y growing downwards, in twelfths of
    // the display unit (inches in feet designs), the scale the working elevation is kept on.
    const PlanObject* root = GetRootObject(const_cast<PlanObject*>(shape));
    // extent3D[3] is the largest y, hence the lowest point; negated, -36 becomes 36 above the
    // floor. The extent is read as stored, so it must be up to date.
    const float elevation = DisplayUnitsToPlan(-root->extent3D[3], settings, false) * 12.0f;
    if (summary->first) {
        summary->elevation = elevation;
        summary->same = 1;
    } else if (summary->same && summary->elevation != elevation) {
        // Compared exactly. Members of one group share its root and so always agree.
        summary->same = 0;
    }
    summary->first = 0;
}

void RefreshAfterSelectionChange() {
    Document* doc = CurrentDocument;
    DesignSettings* settings = CurrentSettings();
    if (!doc || !settings) {
        return;
    }
    // The reset must precede the gathering: with `first` still 0 from an earlier pass, a merge
    // would compare against the old elevation. The pane gets the mask last, once it is complete.
    InitPropertyMask(settings);
    ApplyOperationToSelection(doc->FirstLayer, true, kOpGatherProperties, settings);
    UpdateElevationPane(&g_PropertyMask);
}

} // namespace workshop

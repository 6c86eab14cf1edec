// Selection state: an object is selected through the Selected flags of its points and of the
// points of its members. Here what counts as selected, the setters every tool and command uses
// (whole objects, point by point for the objects the current tool edits that way, the flag modes),
// the selection of what a click hit, and the queries of the selection.
#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/edits/selection_filter.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/groups.h"
#include "core/records/layers.h"
#include "core/records/object_parts.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"

uint32_t lastSelectedSerial = 0;
uint32_t g_SelectionChanges = 0;

namespace {

// The modes as the setters read them: the mode is a signed byte, so every value below 2 selects.
constexpr int8_t kModeDeselect = 2;
constexpr int8_t kModeToggle = 3;
constexpr int8_t kModeMakeSelectable = 4;
constexpr int8_t kModeMakeUnselectable = 5;
constexpr int8_t kModeSetFlag8 = 7;
constexpr int8_t kModeClearFlag8 = 8;

template <typename Change> void ForEachPointDeep(PlanObject* obj, Change change) {
    ++g_SelectionChanges;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        change(p);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        ForEachPointDeep(member, change);
    }
}

// Hosts whose attached members never make them selected.
bool IgnoresMemberSelection(int16_t kind) {
    return kind == ObjectKind::Wall || kind == ObjectKind::Deck || IsRoofKind(kind) || kind == ObjectKind::WallCabinet;
}

bool AnyMemberSelected(const PlanObject* obj) {
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (IsObjectSelected(member)) {
            return true;
        }
    }
    return false;
}

// The texts in their own windows, dimensions and pictures are never taken point by point, even
// by the tools that edit points.
bool KeepsWhole(int16_t kind) {
    return kind == ObjectKind::EmbeddedWindow || kind == ObjectKind::Dimension || kind == ObjectKind::MetafilePicture;
}

// A hit on this object selects points of it rather than the object or its group.
bool SelectsPointsOnHit(const PlanObject* obj) {
    return IsPointEditMode(g_App.currentToolId, obj) && !IsPartOfGroup(obj) && !KeepsWhole(obj->Kind);
}

// The handle look of a point: texts in their own windows and multi-line texts style 0.
int16_t HandleStyleOf(const PathPoint* point) {
    const PlanObject* owner = point->Owner;
    return owner && (owner->Kind == ObjectKind::EmbeddedWindow || owner->Kind == ObjectKind::MultiLineText) ? 0 : 1;
}

// Objects whose dotted overlay shows their selection while their points are selected one by one.
bool ShowsObjectOverlay(int16_t kind) {
    return kind == ObjectKind::Door || kind == ObjectKind::Window || kind == ObjectKind::Accessory ||
           kind == ObjectKind::Dormer || kind == ObjectKind::DeckStep || kind == ObjectKind::Stairway ||
           kind == ObjectKind::WallCabinet;
}

bool ElevationViewShown() {
    const DesignSettings* settings = CurrentDesignSettings();
    return settings && settings->ElevationViewShown;
}

// Shows a change of what counts as selected: the overlay of what became selected is drawn; what
// lost its selection is taken away by restoring the painted plan.
void ShowObjectOverlayChange(PlanObject* obj, bool wasSelected) {
    const bool selected = IsObjectSelected(obj);
    if (selected == wasSelected) {
        return;
    }
    if (selected) {
        DrawObjectFeedback(obj);
    } else {
        EraseSelectionFeedback();
    }
}

// Modes 4, 5, 7 and 8 on a whole object; true when something changed.
bool ApplySelectionFlagMode(PlanObject* obj, int8_t mode) {
    switch (mode) {
    case kModeMakeSelectable:
        ForEachPointDeep(obj, [](PathPoint* p) { p->Selectable = 1; });
        return false;
    case kModeMakeUnselectable:
        if (!IsObjectSelected(obj)) {
            return false;
        }
        ForEachPointDeep(obj, [](PathPoint* p) {
            p->Selected = 0;
            p->Selectable = 0;
        });
        return true;
    case kModeSetFlag8:
    case kModeClearFlag8:
        if (!IsObjectSelected(obj)) {
            return false;
        }
        ForEachPointDeep(obj, [mode](PathPoint* p) { p->Flag8 = mode == kModeSetFlag8 ? 1 : 0; });
        return true;
    default:
        return false;
    }
}

// The whole-object path: the tree is selected, deselected or toggled as one; true when it changed.
bool ApplySelectionMode(PlanObject* obj, int8_t mode) {
    if (mode > kModeToggle) {
        return ApplySelectionFlagMode(obj, mode);
    }
    const bool selected = IsObjectSelected(obj);
    const bool target = mode == kModeDeselect ? false : mode == kModeToggle ? !selected : true;
    if ((target && HasUndetectablePoint(obj)) || target == selected) {
        return false;
    }
    ForEachPointDeep(obj, [target](PathPoint* p) { p->Selected = target ? 1 : 0; });
    return true;
}

// The feedback of a whole-object change: its box and handles when it became selected, else the
// painted plan again.
void ShowWholeObjectChange(PlanObject* obj) {
    if (IsObjectSelected(obj)) {
        DrawEditFeedback(obj);
    } else {
        EraseSelectionFeedback();
    }
}

// Modes 4, 5, 7 and 8 on one point. The handle pictures are drawn over the painted plan, never
// inverted, so a handle goes by restoring the painted plan once the point no longer shows one.
void ApplyPointFlagMode(PathPoint* point, int8_t mode, uint8_t redraw) {
    ++g_SelectionChanges;
    switch (mode) {
    case kModeMakeSelectable:
        point->Selectable = 1;
        break;
    case kModeMakeUnselectable:
        if (point->Selected) {
            point->Selected = 0;
            point->Selectable = 0;
            if (redraw) {
                EraseSelectionFeedback();
            }
        }
        break;
    case kModeSetFlag8:
    case kModeClearFlag8:
        if (!point->Selected) {
            break;
        }
        if (redraw) {
            point->Selected = 0;
            EraseSelectionFeedback();
        }
        point->Flag8 = mode == kModeSetFlag8 ? 1 : 0;
        if (redraw) {
            point->Selected = 1;
            DrawSelectionFeedback(point, HandleStyleOf(point));
        }
        break;
    default:
        break;
    }
}

// Changes one point without erasing any handle; true when a selected point was deselected, so
// that the caller erases once for many points.
bool ChangePoint(PathPoint* point, int8_t mode, uint8_t redraw) {
    if (mode > kModeToggle) {
        ApplyPointFlagMode(point, mode, redraw);
        return false;
    }
    const uint8_t target = mode == kModeDeselect ? 0 : mode == kModeToggle ? !point->Selected : 1;
    if ((target && !point->Selectable) || target == point->Selected) {
        return false;
    }
    point->Selected = target;
    ++g_SelectionChanges;
    if (target && redraw) {
        DrawSelectionFeedback(point, HandleStyleOf(point));
    }
    return !target;
}

// Every own point of the object; one erase for all the handles that went.
void ChangeOwnPoints(PlanObject* obj, int8_t mode, uint8_t redraw) {
    EraseWallTemporaryDimensions();
    bool erase = false;
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        erase = ChangePoint(p, mode, redraw) || erase;
    }
    if (erase && redraw) {
        EraseSelectionFeedback();
    }
}

// The before state of the point-wise path, taken for the kinds whose feedback follows what counts
// as selected.
bool TracksSelectionState(const PlanObject* obj) {
    return ShowsObjectOverlay(obj->Kind) || (ElevationViewShown() && obj->Kind != ObjectKind::LibraryObject);
}

// The point-wise path: every own point changes by itself, then the members.
void SetObjectPointsSelected(PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (!obj || !CurrentDesignSettings()) {
        return;
    }
    // Dimensions are shown by their own drawing, never by handles.
    if (obj->Kind == ObjectKind::Dimension) {
        redraw = 0;
    }
    const bool tracked = redraw && TracksSelectionState(obj);
    const bool before = tracked && IsObjectSelected(obj);
    // A wall cabinet of another kind than a cabinet group is only selected with its handles shown.
    if (obj->Kind == ObjectKind::WallCabinet &&
        !((obj->Subkind == kSubkindCabinetGroup && redraw) || mode == kModeDeselect)) {
        return;
    }
    ChangeOwnPoints(obj, mode, redraw);
    // The door and window libraries stop pointing at the entry of an opening the user picks anew.
    if (redraw && g_App.currentToolId != kSkylightTool &&
        (obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window || obj->Kind == ObjectKind::WallCabinet)) {
        ForgetOpeningLibraryEntries(&g_App.libraryBar);
    }
    if (tracked && ElevationViewShown() && obj->Kind != ObjectKind::SolidPart &&
        obj->Kind != ObjectKind::LibraryObject && obj->Kind != ObjectKind::LandingSidePanel &&
        obj->Kind != ObjectKind::Group && HasSelectedPoint(obj) != before) {
        DrawElevationSelectionBox(obj);
    }
    if (tracked && ShowsObjectOverlay(obj->Kind)) {
        ShowObjectOverlayChange(obj, before);
    }
    // A roof's skylights and dormers, and a wall cabinet's parts, are never selected with it, but
    // leave the selection with it.
    if ((obj->Kind == ObjectKind::Roof || obj->Kind == ObjectKind::WallCabinet) && mode != kModeDeselect) {
        return;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (IsRoofKind(obj->Kind) && member->Kind == ObjectKind::Skylight) {
            SetObjectSelected(member, mode, redraw);
        } else {
            SetObjectPointsSelected(member, mode, redraw);
        }
    }
    if (tracked && obj->Kind == ObjectKind::Group && IsObjectSelected(obj) != before) {
        DrawElevationSelectionBox(obj);
    }
}

// Select All's and the marquee's point-wise path: as SetObjectPointsSelected, without the
// wall-cabinet rule and the elevation feedback; only the members that show in the plans of
// `planMask` are visited, and a roof passes every mode to its members (a skylight member whole,
// except while the Remove Point tool picks points).
void SetObjectPointsSelectedFiltered(PlanObject* obj, int8_t mode, uint8_t redraw, uint32_t planMask) {
    if (!obj || !CurrentDesignSettings() || !IsAllowedBySelectionFilter(obj)) {
        return;
    }
    if (obj->Kind == ObjectKind::Skylight && g_App.currentToolId == kRemovePointTool) {
        return;
    }
    if (obj->Kind == ObjectKind::Dimension) {
        redraw = 0;
    }
    const bool tracked = redraw && ShowsObjectOverlay(obj->Kind);
    const bool before = tracked && IsObjectSelected(obj);
    ChangeOwnPoints(obj, mode, redraw);
    if (tracked) {
        ShowObjectOverlayChange(obj, before);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (!IsObjectInPlanMask(member, planMask)) {
            continue;
        }
        if (IsRoofKind(obj->Kind) && member->Kind == ObjectKind::Skylight) {
            SetObjectSelectedFiltered(member, mode, redraw, planMask);
        } else {
            SetObjectPointsSelectedFiltered(member, mode, redraw, planMask);
        }
    }
}

Layer* ActiveFloor() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc->activeLayer : nullptr;
}

} // namespace

bool HasUndetectablePoint(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selectable) {
            return true;
        }
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (HasUndetectablePoint(member)) {
            return true;
        }
    }
    return false;
}

bool IsObjectSelected(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    // While a press drags a roof, a selected skylight or dormer takes the roof along.
    if (IsRoofKind(obj->Kind) && g_App.toolDragging) {
        return AnyMemberSelected(obj);
    }
    if (IgnoresMemberSelection(obj->Kind)) {
        return false;
    }
    return AnyMemberSelected(obj);
}

bool IsPointEditMode(int16_t toolId, const PlanObject* obj) {
    if (!obj || toolId < 1) {
        return true;
    }
    switch (obj->Kind) {
    case ObjectKind::Roof:
    case ObjectKind::DormerCutout:
        return true;
    case ObjectKind::DetailObject:
        // Drawn shapes are edited point by point once their edit level says so; lines and the
        // other detail objects always are.
        return !IsDetailShapeKind(obj->Kind, obj->Subkind) || obj->Subkind == 6 || PointEditFlag(obj) != 0;
    case ObjectKind::Topography:
        // A topography line is edited point by point once its edit level says so.
        return PointEditFlag(obj) != 0;
    case ObjectKind::Circle:
    case ObjectKind::Arc:
    case ObjectKind::Polygon:
    case ObjectKind::Polyline:
    case ObjectKind::LibraryObject:
    case ObjectKind::Plant:
    case ObjectKind::Object2D:
    case ObjectKind::DimensionLabel:
    case ObjectKind::FoundationPier:
    case ObjectKind::SprinklerHead:
    case ObjectKind::Cabinet:
    case ObjectKind::MultiLineText:
    case ObjectKind::Skylight:
    case ObjectKind::EmbeddedWindow:
    case ObjectKind::Dimension:
    case ObjectKind::IslandCabinet:
    case ObjectKind::FramingColumn:
    case ObjectKind::Group:
        return false;
    default:
        return true;
    }
}

void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (!obj) {
        return;
    }
    if (IsPointEditMode(g_App.currentToolId, obj) || obj->Kind == ObjectKind::Line) {
        SetObjectPointsSelected(obj, mode, redraw);
        return;
    }
    if (!ApplySelectionMode(obj, mode) || !redraw) {
        return;
    }
    ShowWholeObjectChange(obj);
    if (obj->Kind == ObjectKind::Group) {
        DrawElevationSelectionBox(obj);
    }
}

void SetPointSelected(PathPoint* point, int8_t mode, uint8_t redraw) {
    if (!point) {
        return;
    }
    EraseWallTemporaryDimensions();
    if (ChangePoint(point, mode, redraw) && redraw) {
        EraseSelectionFeedback();
    }
}

void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw) {
    if (!layer || !layer->Visible || !layer->Active) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        SetObjectSelected(obj, mode, redraw);
    }
}

// The content list's page that shows the property panel.
constexpr uint16_t kPropertyPanelPage = 1;

bool SelectionTurnsSidePane() {
    return !g_App.manualUpdate || g_App.toolCategory == kPropertyPanelPage;
}

void ShowNewSelectionInSidePane() {
    if (SelectionTurnsSidePane()) {
        const uint16_t previous = g_App.toolCategory;
        g_App.toolCategory = 0;
        SwitchToolCategory(previous, 0);
    } else {
        UpdatePropertyPanel(1);
    }
}

void SetSelectionOnFloors(Layer* firstLayer, int8_t mode, uint8_t redraw) {
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        SetSelectionOnFloor(layer, mode, 0);
    }
    // The skylight tool keeps its own panel while it selects and deselects roof openings.
    if (redraw && g_App.currentToolId != kSkylightTool) {
        UpdatePropertyPanel(1);
    }
    if (redraw && mode == kDeselectObjects) {
        ClearRoomSelection();
        RedrawDesignViews();
    }
}

bool AllPointsSelected(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selected) {
            return false;
        }
    }
    return true;
}

bool AllPointsSelectedDeep(const PlanObject* obj) {
    if (!AllPointsSelected(obj)) {
        return false;
    }
    if (obj->Kind == ObjectKind::Wall || obj->Kind == ObjectKind::Deck || obj->Kind == ObjectKind::WallCabinet) {
        return true;
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (!AllPointsSelectedDeep(member)) {
            return false;
        }
    }
    return true;
}

bool HasSelectedPoint(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    return false;
}

bool HasOwnSelectedPoint(const PlanObject* obj) {
    return HasSelectedPoint(obj);
}

bool HasChildWithSelectedPoint(const PlanObject* obj) {
    for (const PlanObject* member = obj ? obj->FirstChild : nullptr; member; member = member->Next) {
        if (member->Kind != ObjectKind::Dormer && HasSelectedPoint(member)) {
            return true;
        }
    }
    return false;
}

PlanObject* FindSelectedDescendant(PlanObject* obj) {
    if (!obj) {
        return nullptr;
    }
    if (HasSelectedPoint(obj)) {
        return obj;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (IsObjectSelected(member)) {
            return member;
        }
    }
    return nullptr;
}

void SelectAtHit(PathPoint* point, PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (g_App.currentToolId == kNoTool || !point || !obj) {
        return;
    }
    if (SelectsPointsOnHit(obj)) {
        if (obj->Kind == ObjectKind::Roof) {
            SetObjectSelected(obj, mode, redraw);
        } else {
            SetPointSelected(point, mode, redraw);
        }
    } else if (obj->Kind == ObjectKind::DormerCutout) {
        SetPointSelected(point, mode, redraw);
    } else {
        SetObjectSelected(IsPartOfGroup(obj) ? GetRootObject(obj) : obj, mode, redraw);
    }
}

void SelectObjectOrGroup(PathPoint* first, PathPoint* second, PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (g_App.currentToolId == kNoTool || !first || !second || !obj) {
        return;
    }
    if (SelectsPointsOnHit(obj)) {
        if (obj->Kind == ObjectKind::Roof) {
            SetObjectSelected(obj, mode, redraw);
            return;
        }
        const bool tracked = redraw && (obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window ||
                                        obj->Kind == ObjectKind::Dormer || obj->Kind == ObjectKind::DeckStep ||
                                        obj->Kind == ObjectKind::Stairway);
        const bool before = tracked && IsObjectSelected(obj);
        SetPointSelected(first, mode, redraw);
        SetPointSelected(second, mode, redraw);
        if (tracked) {
            ShowObjectOverlayChange(obj, before);
        }
        return;
    }
    if (obj->Kind == ObjectKind::DormerCutout && IsPointEditMode(g_App.currentToolId, obj)) {
        SetPointSelected(first, mode, redraw);
        SetPointSelected(second, mode, redraw);
        return;
    }
    if (g_App.currentToolId == kResizeSegmentTool) {
        return;
    }
    // A roof's openings are taken by themselves, never with the roof that holds them.
    if (obj->Kind == ObjectKind::Skylight || obj->Kind == ObjectKind::DormerCutout) {
        SetObjectSelected(obj, mode, redraw);
    } else {
        SetObjectSelected(IsPartOfGroup(obj) ? GetRootObject(obj) : obj, mode, redraw);
    }
}

void SelectObjectWithSteps(PlanObject* obj) {
    if (!obj) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        SetPointSelected(p, kSelectObjects, 1);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (member->Kind == ObjectKind::Dormer) {
            SetObjectSelected(member, kSelectObjects, 1);
        }
    }
}

void CompleteChildSelection(PlanObject* obj) {
    for (PlanObject* member = obj ? obj->FirstChild : nullptr; member; member = member->Next) {
        if (member->Kind == ObjectKind::Dormer || !IsObjectSelected(member)) {
            continue;
        }
        // Selecting what already counts as selected changes nothing on the whole-object path, so a
        // member with only some points selected is completed point by point here.
        if (!IsPointEditMode(g_App.currentToolId, member) && member->Kind != ObjectKind::Line &&
            !AllPointsSelectedDeep(member) && !HasUndetectablePoint(member)) {
            ForEachPointDeep(member, [](PathPoint* p) { p->Selected = 1; });
            DrawEditFeedback(member);
            continue;
        }
        SetObjectSelected(member, kSelectObjects, 1);
    }
}

PlanObject* FindOtherSelectedObject(int16_t kind, int32_t subkind, int32_t style, const PlanObject* excluded) {
    Layer* floor = ActiveFloor();
    if (!floor || !excluded) {
        return nullptr;
    }
    for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        if (obj != excluded && IsObjectSelected(obj) && (kind == -1 || obj->Kind == kind) &&
            (subkind == -1 || obj->Subkind == subkind) && (style == -1 || obj->Material == style)) {
            return obj;
        }
    }
    return nullptr;
}

PlanObject* FindFirstSelectedObject() {
    Layer* floor = ActiveFloor();
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (IsObjectSelected(obj)) {
            return obj;
        }
    }
    return nullptr;
}

PlanObject* FindSelectedOnActiveFloor(bool meshOnly) {
    Layer* floor = ActiveFloor();
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (!IsObjectSelected(obj)) {
            continue;
        }
        const bool mesh = obj->Kind == ObjectKind::Group && obj->Subkind == kSubkindImportedMesh;
        const bool libraryObject =
            obj->Kind == ObjectKind::LibraryObject ||
            (obj->Kind == ObjectKind::Group && obj->FirstChild && obj->FirstChild->Kind == ObjectKind::LibraryObject);
        if (meshOnly ? mesh : libraryObject) {
            return obj;
        }
    }
    return nullptr;
}

void DeselectAttachments() {
    Layer* floor = ActiveFloor();
    for (PlanObject* host = floor ? floor->FirstObject : nullptr; host; host = host->Next) {
        if (host->Kind != ObjectKind::Wall && host->Kind != ObjectKind::Roof && host->Kind != ObjectKind::Deck &&
            host->Kind != ObjectKind::FreehandRoof) {
            continue;
        }
        for (PlanObject* member = host->FirstChild; member; member = member->Next) {
            switch (member->Kind) {
            case ObjectKind::Door:
            case ObjectKind::Window:
            case ObjectKind::DeckStep:
            case ObjectKind::WallSymbol:
            case ObjectKind::Accessory:
            case ObjectKind::Skylight:
            case ObjectKind::DormerCutout:
            case ObjectKind::WallCabinet:
                SetObjectSelected(member, kModeDeselect, 0);
                break;
            default:
                break;
            }
        }
    }
}

void SetObjectSelectedFiltered(PlanObject* obj, int8_t mode, uint8_t redraw, uint32_t planMask) {
    if (!obj || !IsAllowedBySelectionFilter(obj)) {
        return;
    }
    if (obj->Kind == ObjectKind::Skylight && g_App.currentToolId == kRemovePointTool) {
        return;
    }
    if (IsPointEditMode(g_App.currentToolId, obj) || obj->Kind == ObjectKind::Line) {
        SetObjectPointsSelectedFiltered(obj, mode, redraw, planMask);
        return;
    }
    if (ApplySelectionMode(obj, mode) && redraw) {
        ShowWholeObjectChange(obj);
    }
}

void SelectAllOnFloor(Layer* layer, int8_t mode, uint8_t redraw) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!layer || !layer->Visible || !layer->Active || !settings) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        if (IsObjectInPlanMask(obj, settings->VisiblePlans)) {
            SetObjectSelectedFiltered(obj, mode, redraw, settings->VisiblePlans);
        }
    }
}

void SelectAllOnFloors(Layer* firstLayer, int8_t mode, uint8_t redraw) {
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        SelectAllOnFloor(layer, mode, redraw);
    }
}

void NoOpToolPressHook(int16_t) {}

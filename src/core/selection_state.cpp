// Selection state: an object is selected through the Selected flags of its points and of the
// points of its members. Here what counts as selected, and the setters every tool and command
// uses: whole objects, point by point for the objects the current tool edits that way, and the
// flag modes (selectable again, unselectable, the Flag8 marker).
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/needs_panels.h"
#include "core/needs_plan_view.h"
#include "core/object_display.h"
#include "core/selection.h"
#include "core/object_kinds.h"
#include "core/object_parts.h"
#include "core/path_points.h"
#include "core/plan_object.h"

namespace {

constexpr int16_t kSkylightTool = 7310;
constexpr int16_t kRemovePointTool = 7901;

// The modes as the setters read them: the mode is a signed byte, so every value below 2 selects.
constexpr int8_t kModeDeselect = 2;
constexpr int8_t kModeToggle = 3;
constexpr int8_t kModeMakeSelectable = 4;
constexpr int8_t kModeMakeUnselectable = 5;
constexpr int8_t kModeSetFlag8 = 7;
constexpr int8_t kModeClearFlag8 = 8;

template <typename Change> void ForEachPointDeep(PlanObject* obj, Change change) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        change(p);
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        ForEachPointDeep(member, change);
    }
}

// A point that may not be selected anywhere in the tree keeps the whole object from being selected.
bool HasUndetectablePoint(const PlanObject* obj) {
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

// Modes 4, 5, 7 and 8 on one point.
void ApplyPointFlagMode(PathPoint* point, int8_t mode) {
    switch (mode) {
    case kModeMakeSelectable:
        point->Selectable = 1;
        break;
    case kModeMakeUnselectable:
        if (point->Selected) {
            point->Selected = 0;
            point->Selectable = 0;
        }
        break;
    case kModeSetFlag8:
    case kModeClearFlag8:
        if (point->Selected) {
            point->Flag8 = mode == kModeSetFlag8 ? 1 : 0;
        }
        break;
    default:
        break;
    }
}

void SetPointSelected(PathPoint* point, int8_t mode) {
    if (!point) {
        return;
    }
    if (mode > kModeToggle) {
        ApplyPointFlagMode(point, mode);
        return;
    }
    const uint8_t target = mode == kModeDeselect ? 0 : mode == kModeToggle ? !point->Selected : 1;
    if ((target && !point->Selectable) || target == point->Selected) {
        return;
    }
    point->Selected = target;
}

// The point-wise path: every own point changes by itself, then the members.
void SetObjectPointsSelected(PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (!obj || !CurrentDesignSettings()) {
        return;
    }
    // A wall cabinet of another kind than a cabinet group is only selected with its handles shown.
    if (obj->Kind == ObjectKind::WallCabinet &&
        !((obj->Subkind == kSubkindCabinetGroup && redraw) || mode == kModeDeselect)) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        SetPointSelected(p, mode);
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
}

// Select All's point-wise path: as SetObjectPointsSelected, without the wall-cabinet rule; only
// the members that show in the plans of `planMask` are visited, and a roof passes every mode to
// its members (a skylight member whole, except while the Remove Point tool picks points).
void SetObjectPointsSelectedFiltered(PlanObject* obj, int8_t mode, uint8_t redraw, uint32_t planMask) {
    if (!obj || !CurrentDesignSettings() || !IsAllowedBySelectionFilter(obj)) {
        return;
    }
    if (obj->Kind == ObjectKind::Skylight && g_App.currentToolId == kRemovePointTool) {
        return;
    }
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        SetPointSelected(p, mode);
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

} // namespace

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
        // Drawn shapes are edited point by point only once switched to it, which nothing in the
        // model records yet; the other detail objects always are.
        return !((obj->Subkind >= 1 && obj->Subkind <= 5) || (obj->Subkind >= 7 && obj->Subkind <= 9) ||
                 obj->Subkind == 195);
    case ObjectKind::Topography:
    case ObjectKind::Circle:
    case ObjectKind::Arc:
    case ObjectKind::Polygon:
    case ObjectKind::Polyline:
    case ObjectKind::LibraryObject:
    case ObjectKind::Plant:
    case 31:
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
    ApplySelectionMode(obj, mode);
}

void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw) {
    if (!layer || !layer->Visible || !layer->Active) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        SetObjectSelected(obj, mode, redraw);
    }
}

void SetSelectionOnFloors(Layer* firstLayer, int8_t mode, uint8_t refresh) {
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        SetSelectionOnFloor(layer, mode, 0);
    }
    // The skylight tool keeps its own panel while it selects and deselects roof openings.
    if (refresh && g_App.currentToolId != kSkylightTool) {
        UpdatePropertyPanel(1);
    }
    if (refresh && mode == kDeselectObjects) {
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

void SelectObjectOrGroup(PathPoint* first, PathPoint* second, PlanObject*, int8_t, uint8_t) {
    if (first) {
        first->Selected = 1;
    }
    if (second) {
        second->Selected = 1;
    }
}

void DeselectAttachments() {
    Document* doc = g_App.currentDocument;
    Layer* floor = doc ? doc->activeLayer : nullptr;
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

bool IsAllowedBySelectionFilter(const PlanObject* obj) {
    return obj != nullptr;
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
    ApplySelectionMode(obj, mode);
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

PlanObject* FindSelectedOnActiveFloor(uint8_t meshOnly) {
    Document* doc = g_App.currentDocument;
    Layer* floor = doc ? doc->activeLayer : nullptr;
    for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
        if (!IsObjectSelected(obj)) {
            continue;
        }
        const bool libraryGroup = obj->Kind == ObjectKind::Group && obj->FirstChild &&
                                  obj->FirstChild->Kind == ObjectKind::LibraryObject;
        const bool wanted = meshOnly ? obj->Kind == ObjectKind::Group && obj->Subkind == kSubkindImportedMesh
                                     : obj->Kind == ObjectKind::LibraryObject || libraryGroup;
        if (wanted) {
            return obj;
        }
    }
    return nullptr;
}

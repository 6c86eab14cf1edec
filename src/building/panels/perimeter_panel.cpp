// The perimeter panel: the slab under the selected wall perimeters and their foundation width,
// the automatic roof over them, and the dialogs of its options and of the slab's framing.
#include "building/framing/framing_scene.h"
#include "building/panels/auto_foundation_dialog.h"
#include "building/panels/auto_roof_options.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/roofs/room_roofs.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// Upper limit of both the slab height and the foundation width. The bound is inclusive: 144.0 is
// accepted and 144.5 is rejected.
constexpr double kMostSlab = 144.0;

// Null when there is no document, no settings or no active layer. The functions below use the
// answer without a test, so they may run only once PerimeterPanelProc has obtained the settings.
Layer* CurrentFloor() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc->activeLayer : nullptr;
}

// Every wall with a segment on a selected perimeter: the first such segment decides.
template <typename Visit>
void ForWallsOnSelectedPerimeters(RoomSet* set, Visit visit) {
    // Only the active floor's top-level list is walked; children of objects are not searched for
    // walls.
    for (PlanObject* wall = CurrentFloor()->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall || !wall->FirstPoint) {
            continue;
        }
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            // The last point starts a segment only in a closed wall (back to the first point).
            if (!p->Next && !wall->Closed) {
                break;
            }
            // The break after the visit makes the visitor run at most once per wall, even when
            // several segments lie on selected perimeters.
            if (IsSelectedPerimeter(set, FindRoomOfWall(set, WallSegmentKey(p)))) {
                visit(wall);
                break;
            }
        }
    }
}

// The floors and ceilings of the rooms inside the perimeter stand on its slab.
void RebuildRoomsOf(RoomSet* set, int32_t region) {
    // `region` is an index into set->regions. Rooms are matched by the index of their root region,
    // so rooms of other perimeters are left untouched.
    for (int32_t i = 0; i < set->roomCount; i++) {
        Room* room = &set->rooms[i];
        if (FindRootRegion(set, room) != region) {
            continue;
        }
        if (room->showFloor) {
            BuildRoomFloorSurfaces(set, room);
            // A build may leave a surface missing, so both floor surfaces are tested before either
            // is refreshed.
            if (room->floorSurface && room->floorUnderside) {
                RefreshObject3D(room->floorSurface);
                RefreshObject3D(room->floorUnderside);
            }
        }
        if (room->showCeiling) {
            BuildRoomCeiling(set, room);
            if (room->ceiling) {
                RefreshObject3D(room->ceiling);
            }
        }
    }
}

// Stores the height in each selected perimeter that differs and rebuilds its rooms, then updates
// the walls, their framing and the roofs once for the whole edit.
void ApplySlabHeight(HWND panel, RoomSet* set) {
    const float height = ParseLengthFromDialogItem(panel, IDC_PERIMETER_SLAB_HEIGHT);
    // The range test is negated so that a NaN, for which both comparisons are false, is rejected
    // as well. Nothing has been changed at this point.
    if (!((double)height >= 0.0 && (double)height <= kMostSlab)) {
        RejectPanelEntry(panel, IDC_PERIMETER_SLAB_HEIGHT);
        return;
    }
    bool changed = false;
    for (int32_t r = 0; r < set->regionCount; r++) {
        Room* region = &set->regions[r];
        // Perimeters already at this height are skipped. Entering the shown value again therefore
        // rebuilds nothing and leaves `changed` false.
        if (!IsSelectedPerimeter(set, r) || region->slabHeight == height) {
            continue;
        }
        // The new height must be in the region before RebuildRoomsOf runs, since the rebuilt
        // floors and ceilings stand on it.
        region->slabHeight = height;
        EnablePanelItem(panel, IDC_PERIMETER_SLAB_FRAMING, height != 0.0f);
        RebuildRoomsOf(set, r);
        changed = true;
    }
    if (changed) {
        // The walls wait until every selected perimeter holds the new height. One wall can border
        // two perimeters, and this way it is fitted and refreshed once, against final values.
        ForWallsOnSelectedPerimeters(set, [](PlanObject* wall) {
            FitWallAttachments(wall);
            RefreshObject3D(wall);
        });
        RegenerateWallFraming(CurrentFloor());
        BuildRoomRoofsAllFloors();
        Invalidate3DView();
    }
    // An edit that changed nothing passes null in place of an edit name.
    FinishPanelEdit(changed ? "Perimeter Slab Height" : nullptr);
}

// Follows the same steps as ApplySlabHeight, but rebuilds no rooms or roofs: the width only
// reaches the walls' framing.
void ApplyFoundationWidth(HWND panel, RoomSet* set, const DesignSettings* s) {
    const float width = ParseLengthFromDialogItem(panel, IDC_PERIMETER_FOUNDATION_WIDTH);
    if (!((double)width >= 0.0 && (double)width <= kMostSlab)) {
        RejectPanelEntry(panel, IDC_PERIMETER_FOUNDATION_WIDTH);
        return;
    }
    bool changed = false;
    for (int32_t r = 0; r < set->regionCount; r++) {
        if (IsSelectedPerimeter(set, r) && set->regions[r].foundationWidth != width) {
            set->regions[r].foundationWidth = width;
            changed = true;
        }
    }
    if (changed) {
        // Only the framing shows a foundation's width.
        if (s->ShowFraming) {
            ForWallsOnSelectedPerimeters(set, [](PlanObject* wall) { RefreshObject3D(wall); });
            RegenerateWallFraming(CurrentFloor());
        }
        Invalidate3DView();
    }
    FinishPanelEdit(changed ? "Perimeter Foundation Width" : nullptr);
}

// Builds a roof over each selected perimeter in turn. The view refresh and the undo state come
// once after the loop, so several roofs form one undo step.
void GenerateRoofs(RoomSet* set) {
    for (int32_t r = 0; r < set->regionCount; r++) {
        if (IsSelectedPerimeter(set, r)) {
            BuildRoomRoof(CurrentFloor(), r);
        }
    }
    Invalidate3DView();
    RedrawDesignViews();
    StoreUndoState(GetLocalizedString("Automatic Roof Generation"));
}

// Handles the panel's commands. PanelCommandSettings filters the messages first: when it answers
// null, its `result` is the reply and no control is looked at.
INT_PTR CALLBACK PerimeterPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    RoomSet* set = s ? CurrentFloor()->Rooms : nullptr;
    // The edits need at least one perimeter and one room; without them the command ends here with
    // the prepared result.
    if (!set || set->regionCount <= 0 || set->roomCount <= 0) {
        return result;
    }
    // A control's command carries its id in the low word and its notification code in the high
    // word.
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    switch (id) {
    case IDC_PERIMETER_SLAB_HEIGHT:
        // The handler sees each notification of the field, and the entry is applied only when it
        // answers true.
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplySlabHeight(panel, set);
        }
        break;
    case IDC_PERIMETER_FOUNDATION_WIDTH:
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplyFoundationWidth(panel, set, s);
        }
        break;
    case IDC_PERIMETER_GENERATE_ROOF:
        if (code == BN_CLICKED) {
            GenerateRoofs(set);
        }
        break;
    case IDC_PERIMETER_ROOF_OPTIONS:
        if (code == BN_CLICKED) {
            RunAutoRoofOptionsDialog(panel);
        }
        break;
    case IDC_PERIMETER_SLAB_FRAMING:
        if (code == BN_CLICKED) {
            RunAutoFoundationDialog(panel);
        }
        break;
    default:
        break;
    }
    // Commands that reach the switch count as handled, including ids that no case names.
    return TRUE;
}

} // namespace

// The panel table lists this operation without a fill, because a perimeter is a Room and not a
// PlanObject. AddRoomsToPanel calls FillPerimeterPanel directly instead.
HWND ShowPerimeterPanel() {
    return CreatePanelDialog(IDD_PERIMETER_PANEL, PerimeterPanelProc);
}

// Called once for each selected perimeter, with `first` set for the first one only, so that the
// fields can merge the values of several perimeters.
void FillPerimeterPanel(HWND panel, Room* region, bool first) {
    Document* doc = g_App.currentDocument;
    if (!panel || !region || !doc || !doc->settings) {
        return;
    }
    SetLengthFieldIfChanged(IDC_PERIMETER_SLAB_HEIGHT, region->slabHeight, doc->settings, panel, first);
    SetLengthFieldIfChanged(IDC_PERIMETER_FOUNDATION_WIDTH, region->foundationWidth, doc->settings, panel, first);
    // Slab framing needs a slab under every selected perimeter.
    HWND framing = GetDlgItem(panel, IDC_PERIMETER_SLAB_FRAMING);
    // The button is enabled for the first perimeter and can only be switched off after that. With
    // slab heights 8, 0 and 4 it is enabled, disabled and then stays disabled.
    if (first) {
        EnableWindow(framing, TRUE);
    }
    if (IsWindowEnabled(framing) && region->slabHeight == 0.0f) {
        EnableWindow(framing, FALSE);
    }
    FocusPlanView();
}

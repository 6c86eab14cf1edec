// The room panel: what the selected rooms' labels show and their names, whether they get a floor
// and a ceiling, the floor's depth and its reflectivity.
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/stair_panels.h"
#include "building/rooms/room_labels.h"
#include "building/rooms/room_lookups.h"
#include "building/rooms/room_sets.h"
#include "building/rooms/room_surfaces.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

#include <cstring>

namespace {

// Runs the panel for the selected rooms of the current floor. The dialog procedure turns each
// command into one edit, which reads its control once, writes the value into the selected Room
// records, rebuilds the label, floor or ceiling made from it and then hands on an undo caption.
// The reflectivity slider stands apart: it only counts a design change. In the other direction
// FillRoomPanel is called room by room, the first time with `first` set, and merges what the rooms
// share into the controls. Both directions use the same table of label boxes.
constexpr int kNameLimit = 60;

// Null without a design, its settings or an active floor, so a floor found here means there are
// settings too.
Layer* CurrentFloor() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc->activeLayer : nullptr;
}

// The current floor's room set when it has rooms; the panel edits nothing otherwise.
RoomSet* RoomsToEdit() {
    Layer* floor = CurrentFloor();
    RoomSet* set = floor ? floor->Rooms : nullptr;
    return set && set->rooms && set->roomCount > 0 ? set : nullptr;
}

// `edit` gets a pointer into the set's own array while the array is being walked, so it must not
// add, remove or reorder rooms.
template <typename Edit>
void EditSelectedRooms(RoomSet* set, Edit edit) {
    for (int32_t i = 0; i < set->roomCount; i++) {
        if (set->rooms[i].selected) {
            edit(&set->rooms[i]);
        }
    }
}

// The walls round the room follow its new floor: each wall side the room borders, found by its key
// on the current floor.
void RefreshWallsAround(RoomSet* set, const Room* room) {
    // A key of 0 names no wall side and is skipped, as is a key whose point or owning wall is not
    // found. A wall bordering the room with two sides is simply refreshed twice.
    for (int32_t k = 0; k < room->edgeKeyCount; k++) {
        if (room->edgeKeys[k] == 0) {
            continue;
        }
        PathPoint* point = FindWallPointByKey(set, CurrentFloor(), room->edgeKeys[k]);
        if (point && point->Owner) {
            RefreshObject3D(point->Owner);
        }
    }
}

// Call it after BuildRoomFloorSurfaces, because it judges by the parts the room has now. With both
// parts present each is refreshed; when one is absent, as with a floor switched off, there is no
// pair to refresh and the whole 3D view is invalidated instead.
void RefreshFloorObjects(Room* room) {
    if (room->floorSurface && room->floorUnderside) {
        RefreshObject3D(room->floorSurface);
        RefreshObject3D(room->floorUnderside);
    } else {
        Invalidate3DView();
    }
}

// Only a plain check counts as 1; a box in the indeterminate state reads as 0.
uint8_t BoxState(HWND panel, int16_t id) {
    return IsDlgButtonChecked(panel, id) == BST_CHECKED ? 1 : 0;
}

// The boxes store their step and redraw, and leave the focus in the panel.
void StoreBoxStep(const char* caption) {
    StoreUndoState(GetLocalizedString(caption));
    RedrawDesignViews();
}

// Ties a check box to the Room flag it edits, through a pointer to member, so one function serves
// all the label boxes.
struct LabelBox {
    int16_t id;
    uint8_t Room::*flag;
    const char* undoCaption;
};
const LabelBox kLabelBoxes[] = {
    {IDC_ROOM_SHOW_NAME, &Room::showName, "Show/Hide Room Label"},
    {IDC_ROOM_SHOW_DIMENSIONS, &Room::showDimensions, "Show/Hide Room Dimensions"},
    {IDC_ROOM_SHOW_AREA, &Room::showArea, "Show/Hide Room Area"},
};

// The box is read once and its state given to all selected rooms, so rooms that differed before
// agree afterwards. The label is formatted after the flag is stored, since its text depends on the
// flags.
void ApplyLabelBox(HWND panel, RoomSet* set, const LabelBox& box) {
    const uint8_t on = BoxState(panel, box.id);
    EditSelectedRooms(set, [set, on, &box](Room* room) {
        room->*box.flag = on;
        FormatRoomLabel(set, room);
    });
    StoreBoxStep(box.undoCaption);
}

// The order matters: the flag first, then the surfaces built from it, then the walls and floor
// parts refreshed against the finished floor.
void ApplyShowFloor(HWND panel, RoomSet* set) {
    const uint8_t on = BoxState(panel, IDC_ROOM_SHOW_FLOOR);
    EditSelectedRooms(set, [set, on](Room* room) {
        room->showFloor = on;
        BuildRoomFloorSurfaces(set, room);
        RefreshWallsAround(set, room);
        RefreshFloorObjects(room);
    });
    StoreBoxStep("Show/Hide Room Floor");
}

void ApplyShowCeiling(HWND panel, RoomSet* set) {
    const uint8_t on = BoxState(panel, IDC_ROOM_SHOW_CEILING);
    EditSelectedRooms(set, [set, on](Room* room) {
        room->showCeiling = on;
        BuildRoomCeiling(set, room);
        // Tested after the build: a ceiling now there is refreshed by itself, while without one
        // only the view can be told.
        if (room->ceiling) {
            RefreshObject3D(room->ceiling);
        } else {
            Invalidate3DView();
        }
    });
    StoreBoxStep("Show/Hide Room Ceiling");
}

// Each room gets its own copy of the text, because each room frees its own name at the next
// rename; a shared copy would be freed twice.
void ApplyName(HWND panel, RoomSet* set) {
    char text[kNameLimit] = "";
    GetDlgItemTextA(panel, IDC_ROOM_NAME, text, kNameLimit);
    EditSelectedRooms(set, [set, &text](Room* room) {
        FreeRecord(room->name);
        room->name = CopyText(text, "RoomName");
        FormatRoomLabel(set, room);
    });
    FinishPanelEdit("Room Label");
}

void ApplyFloorDepth(HWND panel, RoomSet* set) {
    // Written as a negated range test so that a value that is not a number is refused too. Both
    // bounds are accepted: 0.0625 and 144 pass, 0 and 145 do not.
    const float depth = ParseLengthFromDialogItem(panel, IDC_ROOM_FLOOR_DEPTH);
    // The parsed value is a float; its nearest float judges a bound it cannot hold exactly.
    if (!((double)depth >= 0.0625 && (double)depth <= 144.0)) {
        RejectPanelEntry(panel, IDC_ROOM_FLOOR_DEPTH);
        return;
    }
    // Rooms that already have the depth are left unbuilt. If that holds for all of them, the edit
    // ends with a null caption instead of a named undo step.
    bool changed = false;
    EditSelectedRooms(set, [set, depth, &changed](Room* room) {
        if (room->floorDepth == depth) {
            return;
        }
        room->floorDepth = depth;
        BuildRoomFloorSurfaces(set, room);
        RefreshWallsAround(set, room);
        if (room->floorSurface && room->floorUnderside) {
            RefreshObject3D(room->floorSurface);
            RefreshObject3D(room->floorUnderside);
        }
        changed = true;
    });
    FinishPanelEdit(changed ? "Room Floor Depth" : nullptr);
}

// Looks up the rooms itself, because the dialog procedure passes slider messages on before it has
// checked for rooms. A negative value from the scroll helper means there is nothing to apply.
void ScrollRoomReflectivity(HWND panel, WPARAM request) {
    RoomSet* set = RoomsToEdit();
    if (!set) {
        return;
    }
    const int32_t value = ScrollReflectivity(panel, request, IDC_ROOM_REFLECTIVITY, IDC_ROOM_REFLECTIVITY_VALUE);
    if (value < 0) {
        return;
    }
    bool changed = false;
    EditSelectedRooms(set, [value, &changed](Room* room) {
        if (room->reflectivity == (float)value) {
            return;
        }
        room->reflectivity = (float)value;
        Invalidate3DView();
        // The existing surface takes the value directly and is marked for a 3D rebuild, which
        // spares building the floor anew for each slider move.
        if (room->floorSurface) {
            room->floorSurface->Reflectivity = (float)value;
            room->floorSurface->Needs3DRebuild = 1;
        }
        changed = true;
    });
    if (changed) {
        // A slider move stores no undo step, but closing the design asks to save it.
        CountDesignChange();
    }
}

INT_PTR CALLBACK RoomPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    // The common window handling goes first, and its answer is returned even for WM_INITDIALOG,
    // where the name field's limit is added.
    if (HandlePanelWindowMessage(panel, message, wParam, lParam, &result)) {
        if (message == WM_INITDIALOG) {
            SendDlgItemMessageA(panel, IDC_ROOM_NAME, EM_LIMITTEXT, kNameLimit, 0);
        }
        return result;
    }
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !doc->activeLayer) {
        return FALSE;
    }
    if (message == WM_HSCROLL) {
        ScrollRoomReflectivity(panel, wParam);
        return TRUE;
    }
    RoomSet* set = RoomsToEdit();
    if (message != WM_COMMAND || !set) {
        return FALSE;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    // The two edit fields come before the BN_CLICKED test, since their notifications carry other
    // codes and would be dropped by it.
    if (id == IDC_ROOM_NAME) {
        if (HandlePanelEditNotify(panel, id, code, doc->settings, 0)) {
            ApplyName(panel, set);
        }
        return TRUE;
    }
    if (id == IDC_ROOM_FLOOR_DEPTH) {
        if (HandlePanelEditNotify(panel, id, code, doc->settings, kPanelLengthField)) {
            ApplyFloorDepth(panel, set);
        }
        return TRUE;
    }
    if (code != BN_CLICKED) {
        return TRUE;
    }
    for (const LabelBox& box : kLabelBoxes) {
        if (box.id == id) {
            ApplyLabelBox(panel, set, box);
        }
    }
    if (id == IDC_ROOM_SHOW_FLOOR) {
        ApplyShowFloor(panel, set);
    } else if (id == IDC_ROOM_SHOW_CEILING) {
        ApplyShowCeiling(panel, set);
    }
    return TRUE;
}

} // namespace

HWND ShowRoomPanel() {
    return CreatePanelDialog(IDD_ROOM_PANEL, RoomPanelProc);
}

// Merges one room into the controls. A missing name counts as an empty one.
void FillRoomPanel(HWND panel, Room* room, bool first) {
    Document* doc = g_App.currentDocument;
    if (!panel || !room || !doc || !doc->settings) {
        return;
    }
    for (const LabelBox& box : kLabelBoxes) {
        SetCheckIfShared(panel, box.id, room->*box.flag != 0, first);
    }
    SetLengthFieldIfChanged(IDC_ROOM_FLOOR_DEPTH, room->floorDepth, doc->settings, panel, first);
    SetCheckIfShared(panel, IDC_ROOM_SHOW_CEILING, room->showCeiling != 0, first);
    SetCheckIfShared(panel, IDC_ROOM_SHOW_FLOOR, room->showFloor != 0, first);
    const char* name = room->name ? room->name : "";
    if (first) {
        SetDlgItemTextA(panel, IDC_ROOM_NAME, name);
    } else {
        // A name that differs empties the field, and it stays empty: after Kitchen and Bath, a
        // third room called Kitchen is compared with the empty text and differs again.
        char shown[kNameLimit + 4] = "";
        GetDlgItemTextA(panel, IDC_ROOM_NAME, shown, sizeof shown);
        if (strcmp(shown, name) != 0) {
            SetDlgItemTextA(panel, IDC_ROOM_NAME, "");
        }
    }
    ShowReflectivity(panel, room->reflectivity, first, IDC_ROOM_REFLECTIVITY, IDC_ROOM_REFLECTIVITY_VALUE);
    FocusPlanView();
}

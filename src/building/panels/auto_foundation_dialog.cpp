// The auto-foundation framing dialog of the perimeter panel.
#include "building/panels/auto_foundation_dialog.h"

#include <cstddef>
#include <initializer_list>

#include "building/framing/framing_scene.h"
#include "building/panels/panel_ids.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_sets.h"
#include "building/walls/wall_point_fields.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/dialog_fields.h"
#include "io/undo_ring.h"

namespace {

// Shows how the foundation under the selected outermost regions of the current floor is framed,
// and writes the answers back to each of them. On WM_INITDIALOG, Init fills the controls from the
// first such region and merges the others in, so a control can end up blank or undecided. Clicks
// on the boxes and radios just enable or disable other controls; the rooms stay untouched until OK
// runs Apply. Apply passes over what is blank or undecided, refreshes the views, stores the undo
// step and closes. The room set is looked up afresh for each message, so the dialog keeps no
// pointer between calls.
constexpr uint32_t kMaterialBits = FramingFlag::Wood | FramingFlag::Steel | FramingFlag::Concrete;
constexpr int kSpacingValue = 0;
constexpr int kAngleValue = 6;

const int16_t kJoistInputs[] = {IDC_FOUNDATION_SPACING, IDC_FOUNDATION_SPACING_LABEL, IDC_FOUNDATION_ANGLE,
                                IDC_FOUNDATION_ANGLE_LABEL};
const int16_t kJoistBoxes[] = {IDC_FOUNDATION_JOISTS, IDC_FOUNDATION_RIM_JOIST};
const int16_t kMaterials[] = {IDC_FOUNDATION_WOOD, IDC_FOUNDATION_STEEL, IDC_FOUNDATION_CONCRETE};

// The boxes and the room bit each stands for.
struct FramingBox {
    int16_t id;
    uint32_t bit;
};
const FramingBox kBoxes[] = {
    {IDC_FOUNDATION_AUTO_UPDATE, FramingFlag::AutoUpdate},
    {IDC_FOUNDATION_JOISTS, FramingFlag::Joists},
    {IDC_FOUNDATION_RIM_JOIST, FramingFlag::RimJoist},
};

// A set comes back only when it holds both rooms and regions, so a caller with a non-null result
// can loop over the regions and read the document and its settings without further checks.
RoomSet* RoomsOfCurrentFloor() {
    Document* doc = g_App.currentDocument;
    Layer* floor = doc && doc->settings ? doc->activeLayer : nullptr;
    RoomSet* set = floor ? floor->Rooms : nullptr;
    return set && set->rooms && set->roomCount > 0 && set->regions && set->regionCount > 0 ? set : nullptr;
}

// The foundation is framed per wall perimeter, as the perimeter panel that opens the dialog
// selects them: the perimeters' blocks are the ones the foundation framing and the estimate read.
bool IsSelectedPerimeter(const Room& region) {
    return region.selected && region.outermost;
}

template <size_t N>
void EnableAll(HWND dialog, const int16_t (&ids)[N], bool on) {
    for (int16_t id : ids) {
        EnableWindow(GetDlgItem(dialog, id), on ? TRUE : FALSE);
    }
}
void EnableJoistInputs(HWND dialog, bool on) {
    EnableAll(dialog, kJoistInputs, on);
}
void EnableJoistBoxes(HWND dialog, bool on) {
    EnableAll(dialog, kJoistBoxes, on);
}
void EnableMaterials(HWND dialog, bool on) {
    EnableAll(dialog, kMaterials, on);
}

// Checked or undecided counts as on for what the box enables.
bool BoxOn(HWND dialog, int16_t id) {
    return IsDlgButtonChecked(dialog, id) != BST_UNCHECKED;
}

// Wood wins over steel, and flags with neither bit give concrete, so a room with no material bit
// still shows one radio checked.
uint32_t MaterialOf(uint32_t flags) {
    return (flags & FramingFlag::Wood) ? FramingFlag::Wood : (flags & FramingFlag::Steel) ? FramingFlag::Steel
                                                                                            : FramingFlag::Concrete;
}

int16_t RadioOf(uint32_t material) {
    return material == FramingFlag::Wood ? IDC_FOUNDATION_WOOD
           : material == FramingFlag::Steel ? IDC_FOUNDATION_STEEL
                                            : IDC_FOUNDATION_CONCRETE;
}

void ShowFirstRoom(HWND dialog, const Room& room, uint32_t* material) {
    const uint32_t flags = (uint32_t)room.floorFraming.flags;
    SetDialogItemLength(dialog, IDC_FOUNDATION_SPACING, room.floorFraming.values[kSpacingValue], false);
    SetDialogItemAngle(dialog, IDC_FOUNDATION_ANGLE, room.floorFraming.values[kAngleValue], false, false);
    for (const FramingBox& box : kBoxes) {
        CheckDlgButton(dialog, box.id, (flags & box.bit) ? BST_CHECKED : BST_UNCHECKED);
    }
    // Init has just enabled the three groups, so the tests from here on just turn controls off,
    // and their effects add up. With automatic update on, joists off and wood set, the spacing and
    // angle inputs go grey while the boxes and materials stay live.
    if (!(flags & FramingFlag::AutoUpdate)) {
        EnableJoistInputs(dialog, false);
        EnableJoistBoxes(dialog, false);
        EnableMaterials(dialog, false);
    }
    if (!(flags & FramingFlag::Joists)) {
        EnableJoistInputs(dialog, false);
    }
    *material = MaterialOf(flags);
    // CheckRadioButton clears the ids from wood to concrete before it checks one, so the three
    // radio ids have to lie within that range.
    CheckRadioButton(dialog, IDC_FOUNDATION_WOOD, IDC_FOUNDATION_CONCRETE, RadioOf(*material));
    if (*material == FramingFlag::Concrete) {
        EnableJoistInputs(dialog, false);
        EnableJoistBoxes(dialog, false);
    }
}

// A further room: what it disagrees on shows as undecided (boxes), empty (fields) or no material.
void MergeRoom(HWND dialog, const Room& room, const Room& first, uint32_t material) {
    const uint32_t flags = (uint32_t)room.floorFraming.flags;
    const uint32_t firstFlags = (uint32_t)first.floorFraming.flags;
    // Each further room is compared with the first one, not with the one before it. For spacings
    // of 16, 16 and 24, the third room empties the field.
    if (room.floorFraming.values[kSpacingValue] != first.floorFraming.values[kSpacingValue]) {
        SetDlgItemTextA(dialog, IDC_FOUNDATION_SPACING, "");
    }
    if (room.floorFraming.values[kAngleValue] != first.floorFraming.values[kAngleValue]) {
        SetDlgItemTextA(dialog, IDC_FOUNDATION_ANGLE, "");
    }
    for (const FramingBox& box : kBoxes) {
        if ((flags & box.bit) != (firstFlags & box.bit)) {
            HWND button = GetDlgItem(dialog, box.id);
            // A plain check box cannot show the undecided state, so its style changes first and
            // the state is set after. The user can then also click back to undecided.
            SendMessageA(button, BM_SETSTYLE, BS_AUTO3STATE, FALSE);
            CheckDlgButton(dialog, box.id, BST_INDETERMINATE);
        }
    }
    // A room without a material bit does not count as disagreeing. If the first room is wood and
    // this one steel, flags & material is 0 and the three radios are cleared, which
    // CheckedMaterial later reports as 0.
    if ((flags & kMaterialBits) != 0 && (flags & material) == 0) {
        for (int16_t id : kMaterials) {
            CheckDlgButton(dialog, id, BST_UNCHECKED);
        }
    }
}

void Init(HWND dialog, RoomSet* set) {
    for (int16_t id : {IDC_FOUNDATION_SPACING, IDC_FOUNDATION_ANGLE}) {
        SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, 15, 0);
    }
    const Room* first = nullptr;
    uint32_t material = 0;
    for (int32_t i = 0; i < set->regionCount; i++) {
        const Room& room = set->regions[i];
        if (!IsSelectedPerimeter(room)) {
            continue;
        }
        // The groups are enabled again for each selected perimeter. ShowFirstRoom may then turn
        // some off but MergeRoom turns none off, so with two or more perimeters selected the
        // inputs end up enabled.
        EnableJoistInputs(dialog, true);
        EnableJoistBoxes(dialog, true);
        EnableMaterials(dialog, true);
        if (!first) {
            first = &room;
            ShowFirstRoom(dialog, room, &material);
        } else {
            MergeRoom(dialog, room, *first, material);
        }
    }
}

void FollowAutoUpdate(HWND dialog) {
    // The material radios follow the automatic update box alone, while the joist controls also
    // need a material other than concrete.
    const bool on = BoxOn(dialog, IDC_FOUNDATION_AUTO_UPDATE);
    const bool concrete = IsDlgButtonChecked(dialog, IDC_FOUNDATION_CONCRETE) == BST_CHECKED;
    EnableJoistInputs(dialog, on && !concrete);
    EnableJoistBoxes(dialog, on && !concrete);
    EnableMaterials(dialog, on);
}

void FollowMaterial(HWND dialog) {
    // Concrete turns the joist controls off whatever they hold. Another material gives the boxes
    // back, and the spacing and angle too unless the joists box is unchecked.
    if (IsDlgButtonChecked(dialog, IDC_FOUNDATION_CONCRETE) == BST_CHECKED) {
        EnableJoistInputs(dialog, false);
        EnableJoistBoxes(dialog, false);
        return;
    }
    EnableJoistBoxes(dialog, true);
    EnableJoistInputs(dialog, BoxOn(dialog, IDC_FOUNDATION_JOISTS));
}

uint32_t CheckedMaterial(HWND dialog) {
    for (int16_t id : kMaterials) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
            return id == IDC_FOUNDATION_WOOD ? FramingFlag::Wood
                   : id == IDC_FOUNDATION_STEEL ? FramingFlag::Steel
                                                : FramingFlag::Concrete;
        }
    }
    return 0;
}

// The walls whose side bounds a selected perimeter are framed again.
void RefreshWallsOfSelectedRooms(RoomSet* set, Layer* floor) {
    for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        for (PathPoint* p = wall->FirstPoint; p; p = p->Next) {
            // The last point of an open wall starts no segment, while in a closed wall it starts
            // the one that leads back to the first point. Four points make three segments in an
            // open wall and four in a closed one.
            if (!p->Next && !wall->Closed) {
                break;
            }
            // The perimeter the wall's side bounds, as an index among the regions.
            const int32_t region = FindRoomOfWall(set, WallSegmentKey(p));
            if (region >= 0 && region < set->regionCount && IsSelectedPerimeter(set->regions[region])) {
                // One matching segment is enough; the break keeps a wall that bounds several
                // selected perimeters from being refreshed more than once.
                RefreshObject3D(wall);
                break;
            }
        }
    }
    RegenerateWallFraming(floor);
}

void Apply(HWND dialog, RoomSet* set, const DesignSettings* s) {
    SetFocus(GetDlgItem(dialog, IDOK));
    const float spacing = ParseLengthFromDialogItem(dialog, IDC_FOUNDATION_SPACING);
    // Zero is a real angle, so whether one was given is judged by the text length and not by the
    // parsed value.
    const bool angleTyped = GetWindowTextLengthA(GetDlgItem(dialog, IDC_FOUNDATION_ANGLE)) > 0;
    const float angle = angleTyped ? ParseAngleFromDialogItem(dialog, IDC_FOUNDATION_ANGLE, false) : 0.0f;
    const uint32_t material = CheckedMaterial(dialog);
    for (int32_t i = 0; i < set->regionCount; i++) {
        Room& room = set->regions[i];
        if (!IsSelectedPerimeter(room)) {
            continue;
        }
        uint32_t flags = (uint32_t)room.floorFraming.flags;
        // Both bounds are exclusive. A spacing of 0 or of 10000 and above is passed over without a
        // message, and each perimeter keeps the one it has.
        if (spacing > 0.0f && spacing < 10000.0f) {
            room.floorFraming.values[kSpacingValue] = spacing;
        }
        if (angleTyped) {
            room.floorFraming.values[kAngleValue] = angle;
        }
        for (const FramingBox& box : kBoxes) {
            const UINT state = IsDlgButtonChecked(dialog, box.id);
            // An undecided box leaves the bit as this perimeter has it; a decided one sets or
            // clears that bit and touches no other.
            if (state != BST_INDETERMINATE) {
                flags = state == BST_CHECKED ? (flags | box.bit) : (flags & ~box.bit);
            }
        }
        if (material != 0) {
            // The three material bits are cleared before the new one is set, so a perimeter going
            // from wood to steel does not end up with both.
            flags = (flags & ~kMaterialBits) | material;
        }
        room.floorFraming.flags = (int32_t)flags;
    }
    if (s->ShowFraming) {
        RefreshWallsOfSelectedRooms(set, g_App.currentDocument->activeLayer);
    }
    Invalidate3DView();
    RedrawDesignViews();
    // Stored once, after the loop and the refreshes, so one OK is one undo step however many
    // perimeters changed.
    StoreUndoState(GetLocalizedString("Auto Floor Framing Properties"));
    EndDialog(dialog, IDOK);
}

} // namespace

INT_PTR CALLBACK AutoFoundationFramingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    // Looked up before the message is examined: a non-null set guarantees the document and
    // settings that the next lines read unchecked.
    RoomSet* set = RoomsOfCurrentFloor();
    if (!dialog || !set) {
        return FALSE;
    }
    const DesignSettings* s = g_App.currentDocument->settings;
    if (message == WM_INITDIALOG) {
        Init(dialog, set);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (LOWORD(wParam)) {
    case IDC_FOUNDATION_AUTO_UPDATE:
        FollowAutoUpdate(dialog);
        return TRUE;
    case IDC_FOUNDATION_WOOD:
    case IDC_FOUNDATION_STEEL:
    case IDC_FOUNDATION_CONCRETE:
        FollowMaterial(dialog);
        return TRUE;
    case IDC_FOUNDATION_JOISTS:
        EnableJoistInputs(dialog, BoxOn(dialog, IDC_FOUNDATION_JOISTS));
        return TRUE;
    case IDOK:
        Apply(dialog, set, s);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

void RunAutoFoundationDialog(HWND owner) {
    // The same test as in the procedure, made first so that no dialog opens whose messages would
    // all be refused.
    if (!RoomsOfCurrentFloor()) {
        return;
    }
    DialogBoxParamA(g_App.resourceModule, IDD_AUTO_FOUNDATION, owner, AutoFoundationFramingDialogProc, 0);
}

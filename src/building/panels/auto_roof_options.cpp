// "Automatic Roof Options" of the perimeter panel.
#include "building/panels/auto_roof_options.h"

#include <cstring>
#include <initializer_list>

#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/roofs/room_roofs.h"
#include "building/rooms/room_queries.h"
#include "building/rooms/room_rebuild.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/dialog_placement.h"
#include "io/undo_ring.h"

// Edits the roof pitch, soffit, switches and rafters of the selected perimeters of the current
// floor in a modal dialog. Init shows the first perimeter and blanks or greys what the others
// disagree on. While the dialog is open, a field that gains the focus changes the picture, and one
// that loses it is limited and rewritten by SettleField, which keeps the ratio and angle fields
// showing the same pitch. Apply relies on that: it reads the pitch from the ratio field alone,
// writes the perimeters, then builds or refreshes the roofs. This variable outlives the dialog, so
// the next one opens with the same pitch field active.
int32_t g_AutoRoofPitchEntry = IDC_AUTO_ROOF_BY_RATIO;

namespace {

// These limits are applied twice: when a field loses the focus and again when Apply writes the
// perimeters.
constexpr float kLeastPitch = 1.0f;
constexpr float kMostPitch = 1000.0f;
constexpr float kMostSoffit = 144.0f;
constexpr int kRafterSizeValue = 0;
constexpr int kRafterSpacingValue = 1;
constexpr uint32_t kRafterMaterials = FramingFlag::Wood | FramingFlag::Steel;

// The boxes and the perimeter switch each stands for.
struct RoofBox {
    int16_t id;
    // A pointer to member lets the fill, merge and apply loops share this table, so a further
    // switch needs just one more row.
    uint8_t Room::*flag;
};
const RoofBox kBoxes[] = {
    {IDC_AUTO_ROOF_GENERATE, &Room::autoRoof},
    {IDC_AUTO_ROOF_CLIP_LOWER, &Room::clipLowerRoofs},
    {IDC_AUTO_ROOF_EAVES, &Room::eaves},
};

// Answers null without design settings too, which is why IsMetric can read them unchecked once a
// dialog is running.
Layer* CurrentFloor() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings ? doc->activeLayer : nullptr;
}

RoomSet* RoomsOfCurrentFloor() {
    Layer* floor = CurrentFloor();
    RoomSet* set = floor ? floor->Rooms : nullptr;
    return set && set->regions && set->regionCount > 0 && set->roomCount > 0 ? set : nullptr;
}

// The resource library, or the program itself while none is loaded.
HMODULE Resources() {
    return g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
}

bool IsMetric() {
    return g_App.currentDocument->settings->UnitSystem == kUnitSystemMetric;
}

// Only a second or third floor with the floor under it in the design has roofs below to clip.
bool HasFloorBelow(const Layer* floor) {
    // The test goes by the floor's name, matched exactly. A floor named kThirdFloorName needs a
    // layer named kSecondFloorName; a floor with some other name answers false.
    if (strcmp(floor->Name, kSecondFloorName) == 0) {
        return FindLayerByName(kFirstFloorName) != nullptr;
    }
    if (strcmp(floor->Name, kThirdFloorName) == 0) {
        return FindLayerByName(kSecondFloorName) != nullptr;
    }
    return false;
}

bool FieldFilled(HWND dialog, int16_t id) {
    return GetWindowTextLengthA(GetDlgItem(dialog, id)) > 0;
}

// With the pitch limits, 0.5 becomes 1, 1500 becomes 1000 and 8 stays 8.
float Clamped(float value, float least, float most) {
    return value < least ? least : value > most ? most : value;
}

// Both fields are written from one pitch, once as a ratio and once as a slope, so they cannot
// drift apart.
void ShowPitch(HWND dialog, float pitch) {
    SetDialogItemSmallLength(dialog, IDC_AUTO_ROOF_RATIO, pitch, false);
    SetDialogItemSlope(dialog, IDC_AUTO_ROOF_ANGLE, pitch, false);
}

int16_t MaterialRadio(uint32_t flags) {
    return (flags & FramingFlag::Wood) ? IDC_AUTO_ROOF_WOOD : (flags & FramingFlag::Steel) ? IDC_AUTO_ROOF_STEEL : 0;
}

void ShowFirstPerimeter(HWND dialog, const Room& region) {
    ShowPitch(dialog, region.roofPitch);
    SetDialogItemLength(dialog, IDC_AUTO_ROOF_SOFFIT, region.soffitDepth, false);
    SetDialogItemLength(dialog, IDC_AUTO_ROOF_RAFTER_SIZE, region.roofFraming.values[kRafterSizeValue], false);
    SetDialogItemLength(dialog, IDC_AUTO_ROOF_RAFTER_SPACING, region.roofFraming.values[kRafterSpacingValue], false);
    for (const RoofBox& box : kBoxes) {
        CheckDlgButton(dialog, box.id, region.*box.flag ? BST_CHECKED : BST_UNCHECKED);
    }
    const int16_t radio = MaterialRadio((uint32_t)region.roofFraming.flags);
    // MaterialRadio gives 0 when neither wood nor steel is set; both radios then stay unchecked
    // and OK leaves the material as it is.
    if (radio) {
        CheckDlgButton(dialog, radio, BST_CHECKED);
    }
}

// A further perimeter: what it disagrees on shows blank (fields), undecided (boxes) or with no
// material, so that OK can leave each perimeter its own.
void MergePerimeter(HWND dialog, const Room& region, const Room& first) {
    // Ratio and angle go blank together because they show one value; Apply later looks at the
    // ratio field alone to learn whether a pitch was given.
    if (region.roofPitch != first.roofPitch) {
        SetDlgItemTextA(dialog, IDC_AUTO_ROOF_RATIO, "");
        SetDlgItemTextA(dialog, IDC_AUTO_ROOF_ANGLE, "");
    }
    if (region.soffitDepth != first.soffitDepth) {
        SetDlgItemTextA(dialog, IDC_AUTO_ROOF_SOFFIT, "");
    }
    for (int value : {kRafterSizeValue, kRafterSpacingValue}) {
        if (region.roofFraming.values[value] != first.roofFraming.values[value]) {
            SetDlgItemTextA(dialog, value == kRafterSizeValue ? IDC_AUTO_ROOF_RAFTER_SIZE : IDC_AUTO_ROOF_RAFTER_SPACING,
                            "");
        }
    }
    for (const RoofBox& box : kBoxes) {
        // Compared as on or off, not as raw bytes, so switches holding 1 and 2 would agree.
        if ((region.*box.flag != 0) != (first.*box.flag != 0)) {
            SendDlgItemMessageA(dialog, box.id, BM_SETSTYLE, BS_AUTO3STATE, FALSE);
            CheckDlgButton(dialog, box.id, BST_INDETERMINATE);
        }
    }
    // Comparing the radios instead of the flags keeps other framing bits from counting as a
    // different material.
    if (MaterialRadio((uint32_t)region.roofFraming.flags) != MaterialRadio((uint32_t)first.roofFraming.flags)) {
        CheckDlgButton(dialog, IDC_AUTO_ROOF_WOOD, BST_UNCHECKED);
        CheckDlgButton(dialog, IDC_AUTO_ROOF_STEEL, BST_UNCHECKED);
    }
}

// The picture of what the field measures replaces the one shown before.
void ShowPicture(HWND dialog, const char* name) {
    HANDLE picture = LoadImageA(Resources(), name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS);
    // STM_SETIMAGE hands back the bitmap shown before, and from then on it belongs to this code.
    // Without the delete, each change of field would leak one bitmap.
    HANDLE old = (HANDLE)SendDlgItemMessageA(dialog, IDC_AUTO_ROOF_PICTURE, STM_SETIMAGE, IMAGE_BITMAP,
                                             (LPARAM)picture);
    if (old && old != picture) {
        DeleteObject(old);
    }
}

void ReleasePicture(HWND dialog) {
    // The static control does not free a bitmap it was given, so the last one is taken back and
    // deleted as the dialog is destroyed.
    HANDLE old = (HANDLE)SendDlgItemMessageA(dialog, IDC_AUTO_ROOF_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, 0);
    if (old) {
        DeleteObject(old);
    }
}

const char* PictureOfField(int16_t id) {
    switch (id) {
    case IDC_AUTO_ROOF_RATIO:
        return IsMetric() ? IDB_ROOF_PITCH_RATIO_10 : IDB_ROOF_PITCH_RATIO_12;
    case IDC_AUTO_ROOF_ANGLE:
        return IDB_ROOF_PITCH_ANGLE;
    default:
        return IDB_ROOF_SOFFIT_DEPTH;
    }
}

// The pitch is typed either as a ratio or as an angle; the other field and, for the angle, the
// ratio's base show it but take no typing.
void FollowPitchEntry(HWND dialog, bool focus) {
    // Whatever is not the angle radio's id counts as ratio, so one of the two fields is always
    // open for typing.
    const bool ratio = g_AutoRoofPitchEntry != IDC_AUTO_ROOF_BY_ANGLE;
    CheckRadioButton(dialog, IDC_AUTO_ROOF_BY_RATIO, IDC_AUTO_ROOF_BY_ANGLE,
                     ratio ? IDC_AUTO_ROOF_BY_RATIO : IDC_AUTO_ROOF_BY_ANGLE);
    EnableWindow(GetDlgItem(dialog, IDC_AUTO_ROOF_RATIO), ratio);
    EnableWindow(GetDlgItem(dialog, IDC_AUTO_ROOF_RATIO_BASE), ratio);
    EnableWindow(GetDlgItem(dialog, IDC_AUTO_ROOF_ANGLE), !ratio);
    if (focus) {
        // The field is enabled above before it is asked to take the focus, since a disabled window
        // cannot receive keyboard input.
        FocusField(dialog, ratio ? IDC_AUTO_ROOF_RATIO : IDC_AUTO_ROOF_ANGLE);
    }
}

void Init(HWND dialog, RoomSet* set) {
    CentreOnScreen(dialog);
    for (int16_t id : {IDC_AUTO_ROOF_RATIO, IDC_AUTO_ROOF_ANGLE, IDC_AUTO_ROOF_SOFFIT}) {
        SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, 15, 0);
    }
    const Room* first = nullptr;
    // The first selected perimeter fills the controls and the others are compared with it. The
    // pointer aims into the region array, which is not changed during this loop.
    for (int32_t i = 0; i < set->regionCount; i++) {
        if (!IsSelectedPerimeter(set, i)) {
            continue;
        }
        if (!first) {
            first = &set->regions[i];
            ShowFirstPerimeter(dialog, *first);
        } else {
            MergePerimeter(dialog, set->regions[i], *first);
        }
    }
    EnableWindow(GetDlgItem(dialog, IDC_AUTO_ROOF_CLIP_LOWER), HasFloorBelow(CurrentFloor()));
    if (IsMetric()) {
        // Metric designs state the ratio against 10, in step with the picture PictureOfField picks
        // for them.
        SetDlgItemTextA(dialog, IDC_AUTO_ROOF_RATIO_BASE, ": 10");
    }
    FollowPitchEntry(dialog, true);
}

// A field left is read, held to its limits and written back; a blank field (the perimeters
// disagree) stays blank.
void SettleField(HWND dialog, int16_t id) {
    if (!FieldFilled(dialog, id)) {
        return;
    }
    if (id == IDC_AUTO_ROOF_SOFFIT) {
        // A soffit of 200 is written back as 144, and a negative one as 0.
        SetDialogItemLength(dialog, id, Clamped(ParseLengthFromDialogItem(dialog, id), 0.0f, kMostSoffit), false);
        return;
    }
    // Either field yields the same kind of pitch value, so one clamp serves both and ShowPitch
    // then rewrites the two fields. A ratio of 0.5 comes back as 1, with the angle to match.
    const float typed = id == IDC_AUTO_ROOF_RATIO ? ParseSmallLengthFromDialogItem(dialog, id)
                                                  : ParseSlopeFromDialogItem(dialog, id);
    ShowPitch(dialog, Clamped(typed, kLeastPitch, kMostPitch));
}

void Apply(HWND dialog, RoomSet* set) {
    // Leaving the field being edited settles it before anything is read.
    SetFocus(GetDlgItem(dialog, IDOK));
    // Blank is judged by the text, since a soffit of 0 is a valid entry. The pitch is taken from
    // the ratio field even when the angle was typed, because settling the angle has already
    // rewritten the ratio.
    const bool pitchFilled = FieldFilled(dialog, IDC_AUTO_ROOF_RATIO);
    const bool soffitFilled = FieldFilled(dialog, IDC_AUTO_ROOF_SOFFIT);
    const bool sizeFilled = FieldFilled(dialog, IDC_AUTO_ROOF_RAFTER_SIZE);
    const bool spacingFilled = FieldFilled(dialog, IDC_AUTO_ROOF_RAFTER_SPACING);
    const float pitch = ParseSmallLengthFromDialogItem(dialog, IDC_AUTO_ROOF_RATIO);
    const float soffit = ParseLengthFromDialogItem(dialog, IDC_AUTO_ROOF_SOFFIT);
    const float size = ParseLengthFromDialogItem(dialog, IDC_AUTO_ROOF_RAFTER_SIZE);
    const float spacing = ParseLengthFromDialogItem(dialog, IDC_AUTO_ROOF_RAFTER_SPACING);
    const uint32_t material = IsDlgButtonChecked(dialog, IDC_AUTO_ROOF_WOOD) == BST_CHECKED    ? FramingFlag::Wood
                              : IsDlgButtonChecked(dialog, IDC_AUTO_ROOF_STEEL) == BST_CHECKED ? FramingFlag::Steel
                                                                                               : 0;
    for (int32_t i = 0; i < set->regionCount; i++) {
        if (!IsSelectedPerimeter(set, i)) {
            continue;
        }
        Room& region = set->regions[i];
        if (pitchFilled) {
            region.roofPitch = Clamped(pitch, kLeastPitch, kMostPitch);
        }
        if (soffitFilled) {
            region.soffitDepth = Clamped(soffit, 0.0f, kMostSoffit);
        }
        if (sizeFilled) {
            region.roofFraming.values[kRafterSizeValue] = size;
        }
        if (spacingFilled) {
            region.roofFraming.values[kRafterSpacingValue] = spacing;
        }
        for (const RoofBox& box : kBoxes) {
            const UINT state = IsDlgButtonChecked(dialog, box.id);
            if (state != BST_INDETERMINATE) {
                region.*box.flag = state == BST_CHECKED ? 1 : 0;
            }
        }
        if (material) {
            // Wood and steel are both cleared before one is set, and the other framing bits pass
            // through unchanged.
            region.roofFraming.flags = (int32_t)(((uint32_t)region.roofFraming.flags & ~kRafterMaterials) | material);
        }
    }
    // A second loop does the roofs, so the selected perimeters all hold their new values before
    // the first roof is built.
    Layer* floor = CurrentFloor();
    for (int32_t i = 0; i < set->regionCount; i++) {
        if (!IsSelectedPerimeter(set, i)) {
            continue;
        }
        // The switch is read back from the region, not from the box: an undecided box leaves some
        // perimeters building their roof and others just refreshed.
        if (set->regions[i].autoRoof) {
            BuildRoomRoof(floor, i);
        } else {
            RefreshRoomRoofs(floor);
        }
    }
    Invalidate3DView();
    RedrawDesignViews();
    StoreUndoState(GetLocalizedString("Automatic Roof Properties"));
    EndDialog(dialog, 1);
}

} // namespace

INT_PTR CALLBACK AutoRoofOptionsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    RoomSet* set = RoomsOfCurrentFloor();
    if (!dialog || !set) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        Init(dialog, set);
        // The focus is given to the pitch field already.
        return FALSE;
    case WM_DESTROY:
        ReleasePicture(dialog);
        // Answering FALSE after the clean-up leaves the rest of the message to the default
        // handling.
        return FALSE;
    case WM_COMMAND:
        break;
    default:
        return FALSE;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    switch (id) {
    case IDC_AUTO_ROOF_BY_RATIO:
    case IDC_AUTO_ROOF_BY_ANGLE:
        // The radio's id itself is what gets stored, so FollowPitchEntry can compare it directly.
        if (code == BN_CLICKED) {
            g_AutoRoofPitchEntry = id;
            FollowPitchEntry(dialog, true);
        }
        return TRUE;
    case IDC_AUTO_ROOF_RATIO:
    case IDC_AUTO_ROOF_ANGLE:
    case IDC_AUTO_ROOF_SOFFIT:
        // Gaining the focus shows the picture for the field; losing it, also when Apply moves the
        // focus to OK, settles the value.
        if (code == EN_SETFOCUS) {
            ShowPicture(dialog, PictureOfField(id));
        } else if (code == EN_KILLFOCUS) {
            SettleField(dialog, id);
        }
        return TRUE;
    case IDOK:
        Apply(dialog, set);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR RunAutoRoofOptionsDialog(HWND owner) {
    if (!RoomsOfCurrentFloor()) {
        return 0;
    }
    // The result is the value given to EndDialog, 1 or 0; Windows answers -1 if the dialog cannot
    // be created.
    return DialogBoxParamA(Resources(), IDD_AUTO_ROOF_OPTIONS, owner, AutoRoofOptionsDialogProc, 0);
}

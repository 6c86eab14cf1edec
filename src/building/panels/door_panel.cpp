// The door panel: the size, elevation, trim, swing, side and style of doors, the place and object
// of their hardware, the blend texture of the textured door and the folder of custom doors.
#include "building/panels/door_panel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "building/openings/custom_opening_files.h"
#include "building/panels/hardware_menus.h"
#include "building/panels/opening_library_lists.h"
#include "building/panels/opening_size_fields.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/panels/wall_item_edits.h"
#include "content/content_list.h"
#include "content/library_catalogs.h"
#include "content/library_organizer.h"
#include "content/library_panes.h"
#include "content/textures/texture_files.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/edits/shared_attributes.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/opening_part_lists.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"

namespace {

// The records and settings used here keep the swing in radians, while the swing field shows whole
// degrees. This factor serves the way to the field, and kPi / 180 the way back.
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kPi = 3.14159265358979323846;
constexpr int16_t kCustomDoorCategory = 5413;
constexpr int16_t kObjectLibraryCategory = 5248;
constexpr int kDoorsWordPicture = 6001;
// The navigation menus' category arrow: the hardware catalog opens beside the button.
constexpr int kCategoryArrowPicture = 1000;
// Stored in optionA of a swinging door. DoorSwingSideCode gives the same code for 90 degrees, so a
// door opened by a style change matches one whose angle was typed as 90.
constexpr int16_t kSwingForward = 4;
constexpr int16_t kHardwareContext = 16;
// The blend textures of the textured door and the menu item that takes the texture away.
constexpr int32_t kFirstBlendTexture = 14400;
// The textures are 14400 to 14404 and take the menu commands 1 to 5. kNoBlendItem has to stay one
// above this count, because ChooseBlendTexture accepts 1 to kNoBlendItem as one unbroken range.
constexpr int kBlendTextureCount = 5;
constexpr int kNoBlendItem = 6;
constexpr int kPreviewSide = 40;

// One row ties together the style number stored in a door, the picture number that also serves as
// its menu command, and the bits of the control groups shown for it. A new style needs its row
// here and a picture within kFirstDoorPicture to kLastDoorPicture, or the style button falls back
// to the neutral picture.
struct StyleRow {
    int16_t style;
    int picture;
    uint8_t groups;
};
// The swing bit does more than show a field: DoorStyleStartsSwinging and FillDoorPanel take it as
// the sign that swingOrOffset holds an angle.
constexpr uint8_t kHinged = kDoorSwingGroup | kDoorFlipGroup | kDoorHardwareGroup;
constexpr uint8_t kUnhinged = kDoorFlipGroup | kDoorHardwareGroup;
// In picture order: the style menu lists them so.
const StyleRow kStyles[] = {
    {500, 450, 0},        {504, 451, 0},         {505, 452, 0},
    {501, 453, kHinged},  {506, 454, kHinged},   {507, 455, kHinged},
    {508, 456, kHinged},  {509, 457, kHinged},   {510, 458, kUnhinged},
    {511, 459, kUnhinged}, {502, 460, kUnhinged}, {503, 461, kUnhinged},
    {512, 462, kHinged | kDoorCatalogGroup},     {513, 463, kHinged | kDoorBlendGroup},
};
constexpr int kStyleCount = (int)(sizeof kStyles / sizeof kStyles[0]);

// The style numbers do not run in picture order (504 follows 500), so the row is searched for, not
// computed. Null means a style that is not in the table, and callers must check for it.
const StyleRow* RowOf(int16_t style) {
    for (const StyleRow& row : kStyles) {
        if (row.style == style) {
            return &row;
        }
    }
    return nullptr;
}

// The picture shown on the style button: the first door's, -1 once a door of another style came.
int g_shownPicture = -1;
// The hardware folder below "\Objects\Hardware\Door\" the catalog button chose; empty: the knobs.
char g_hardwareFolder[MAX_PATH] = "";

// Column 0 is the group bit and the rest are control ids, ended by the first 0. The hardware group
// fills all six places and has no 0 at its end, so a reader must also stop at the row's width.
const uint16_t kGroupControls[][7] = {
    {kDoorSwingGroup, IDC_DOOR_SWING, IDC_DOOR_SWING_LABEL, IDC_DOOR_SWING_UNIT, 0, 0, 0},
    {kDoorFlipGroup, IDC_DOOR_FLIP, IDC_DOOR_FLIP_LINE, 0, 0, 0, 0},
    {kDoorHardwareGroup, IDC_DOOR_HARDWARE_HEIGHT, IDC_DOOR_HARDWARE_HEIGHT_LABEL, IDC_DOOR_HARDWARE_OFFSET,
     IDC_DOOR_HARDWARE_OFFSET_LABEL, IDC_DOOR_HARDWARE, IDC_DOOR_HARDWARE_FOLDER},
    {kDoorBlendGroup, IDC_DOOR_BLEND, 0, 0, 0, 0, 0},
    {kDoorCatalogGroup, IDC_DOOR_CATALOG, IDC_DOOR_CATALOG_LINE, 0, 0, 0, 0},
};

// Sets the controls of all groups, hiding those whose bit is missing, so a call needs no knowledge
// of what was shown before and 0 hides them all.
void ShowGroups(HWND panel, uint8_t groups) {
    for (const auto& group : kGroupControls) {
        for (int i = 1; i < 7 && group[i]; i++) {
            ShowPanelItem(panel, (int16_t)group[i], (groups & group[0]) != 0);
        }
    }
}

// Any number outside 450 to 463 gives the neutral picture. FillDoorPanel relies on this when it
// passes the -1 that stands for mixed styles.
void ShowStylePicture(HWND panel, int picture) {
    const bool door = picture >= kFirstDoorPicture && picture <= kLastDoorPicture;
    SetPanelButtonPicture(panel, IDC_DOOR_STYLE, door ? picture : kMixedDoorPicture, false);
}

void ShowLibraryBarFor(int16_t style) {
    if (style == kCustomDoorStyle) {
        ShowOpeningLibraryList(kBarModeDoors, kCustomDoorCategory);
    } else {
        HideOpeningLibraryList();
    }
}

// The edit returns whether it changed the door. The int that comes back is used by ChooseHardware,
// which names an undo step only when it is above 0.
template <typename Edit>
int EditSelectedDoors(Edit edit) {
    return EditSelectedWallItems(ObjectKind::Door, edit);
}

// The hardware's height or its offset across the door, each capped by the door's height or width;
// a cap is shown and carried on to the following doors.
void ApplyHardware(HWND panel, int16_t id, DesignSettings* s) {
    float value = ParseLengthFromDialogItem(panel, id);
    // Written as a negated range so that a value that is not a number is rejected as well. Both
    // limits are themselves excluded.
    if (!((double)value > 0.01 && (double)value < 10000)) {
        RejectPanelEntry(panel, id);
        return;
    }
    const bool height = id == IDC_DOOR_HARDWARE_HEIGHT;
    // value is captured by reference, so a cap lasts for the rest of the walk. With 90 typed and
    // doors 80 and then 96 high, both get 80; in the other order the first gets 90 and the second
    // 80.
    EditSelectedDoors([&](PlanObject* door, OpeningRecord* r) {
        const float limit = DisplayUnitsToPlan(height ? r->height : r->width, s, false);
        if (value > limit) {
            value = limit;
            SetDialogItemLength(panel, id, value, false);
        }
        // Params[0] is the hardware's height and Params[1] its offset, kept in the same unit as
        // the record's height and width. That is why the value is converted back here after being
        // compared in the field's unit.
        door->Params[height ? 0 : 1] = PlanUnitsToDisplay(value, s, false);
        return true;
    });
    FinishPanelEdit(height ? "Door Hardware Height" : "Door Hardware Offset");
}

void ApplySwing(HWND panel) {
    char text[kPanelFieldTextLimit] = "";
    GetDlgItemTextA(panel, IDC_DOOR_SWING, text, sizeof text);
    // Text without a leading number reads as 0, which passes the range check and sets the swing to
    // 0 degrees.
    const long degrees = atol(text);
    if (!(degrees > -361 && degrees < 361)) {
        RejectPanelEntry(panel, IDC_DOOR_SWING);
        return;
    }
    const float radians = (float)(degrees * kPi / 180.0);
    // The side is taken from the whole degrees, not from the rounded radians, so the limits at 180
    // and -180 are exact. For 270 typed, the record gets about 4.712 radians and side 0.
    const int16_t side = DoorSwingSideCode((int32_t)degrees);
    EditSelectedDoors([radians, side](PlanObject*, OpeningRecord* r) {
        r->swingOrOffset = radians;
        r->optionA = side;
        return true;
    });
    FinishPanelEdit("Door Swing Angle");
}

void Flip() {
    // Each door is toggled from its own state, so doors that were flipped differently stay
    // different. The comma expression makes the assignment first and then returns true.
    EditSelectedDoors([](PlanObject*, OpeningRecord* r) { return r->flip = r->flip ? 0 : 1, true; });
    FinishPanelEdit("Flip Door");
}

// A menu beside the button: its right edge at the button's left edge, centred on it, owned by the
// main frame.
int TrackBesideButton(HWND panel, int16_t id, HMENU menu) {
    // GetWindowRect gives screen coordinates, which a popup menu needs. TPM_RETURNCMD makes the
    // chosen command the return value, with 0 when the menu is dismissed, so callers treat 0 as no
    // choice.
    RECT button = {};
    GetWindowRect(GetDlgItem(panel, id), &button);
    return TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY, button.left,
                                (button.top + button.bottom) / 2, FrameWindow(), nullptr);
}

// The choice takes effect in three places: the panel's picture and groups, the settings' DoorStyle
// that FillDoorPanel uses when there is no door, and the selected doors. Dismissing the menu
// leaves all three untouched.
void ChooseStyle(HWND panel, DesignSettings* s) {
    HMENU menu = CreatePopupMenu();
    HANDLE pictures[kStyleCount] = {};
    bool loaded = true;
    for (int i = 0; i < kStyleCount; i++) {
        pictures[i] = LoadPanelPicture(kStyles[i].picture, kStyles[i].picture == kLastDoorPicture);
        // One picture that fails to load leaves the whole menu without items. The pictures that
        // did load are still released below.
        loaded = loaded && pictures[i];
    }
    if (loaded) {
        for (int i = 0; i < kStyleCount; i++) {
            if (i > 0) {
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            }
            // With doors of different styles g_shownPicture is -1 and no item is checked.
            const bool current = g_shownPicture != -1 && kStyles[i].picture == g_shownPicture;
            // The picture number doubles as the command id, so DoorStyleOfPicture can turn the
            // choice straight back into a style. For MF_BITMAP the text argument carries the
            // bitmap handle.
            AppendMenuA(menu, MF_BITMAP | (current ? MF_CHECKED : 0), (UINT_PTR)kStyles[i].picture,
                        (const char*)pictures[i]);
        }
    }
    const int choice = TrackBesideButton(panel, IDC_DOOR_STYLE, menu);
    DestroyMenu(menu);
    // Destroying a menu does not delete the bitmaps its items show, so they are released here,
    // once the menu no longer uses them.
    for (HANDLE picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    if (choice == 0) {
        FocusPlanView();
        return;
    }
    const int16_t style = DoorStyleOfPicture(choice);
    const int picture = DoorStylePicture(style);
    ShowStylePicture(panel, picture);
    g_shownPicture = picture;
    s->DoorStyle = style;
    ShowPanelItem(panel, IDC_DOOR_CATALOG_LINE, false);
    ShowGroups(panel, DoorStyleGroups(style));
    ShowLibraryBarFor(style);
    LayoutLibraryPanel(ContentListWindow(), 1);
    EditSelectedDoors([style](PlanObject* door, OpeningRecord* r) {
        // Must be tested before r->style is overwritten. A door going from style 500 to 501 is
        // opened to 90 degrees on the forward side; one going from 501 to 506 already swings and
        // keeps its angle.
        if (DoorStyleStartsSwinging(r->style, style)) {
            r->swingOrOffset = (float)(kPi / 2);
            r->optionA = kSwingForward;
        }
        r->style = style;
        if (style == kCustomDoorStyle) {
            LoadCustomOpeningFile(door);
        }
        return true;
    });
    FinishPanelEdit("Door Style");
}

// The folder the hardware button offers, with its separator at the end.
std::string HardwareFolder() {
    // The literal brings its own leading separator after the root. The fixed part and the last
    // folder name are translated separately, so a name chosen from the catalog also goes through
    // the language table.
    const char* root = LibraryRootFolder();
    const char* name = g_hardwareFolder[0] ? g_hardwareFolder : "DoorKnobs";
    return std::string(root ? root : "") + GetLocalizedString("\\Objects\\Hardware\\Door\\") +
           GetLocalizedString(name) + "\\";
}

// The menu offers the objects of HardwareFolder() followed by one command that takes the hardware
// away. The undo step gets a name only if at least one door really changed.
void ChooseHardware(HWND panel) {
    std::vector<std::string> paths;
    std::vector<HBITMAP> pictures;
    HMENU menu = BuildHardwareObjectMenu(HardwareFolder(), &paths, &pictures);
    if (!menu) {
        return;
    }
    const int command = TrackBesideButton(panel, IDC_DOOR_HARDWARE, menu);
    DestroyMenu(menu);
    DeleteHardwarePictures(&pictures);
    const int index = command - kFirstHardwareObjectCommand;
    // An index equal to paths.size() is let through on purpose: it is the removal command. With
    // three files, 0 to 2 load an object, 3 removes the hardware, and anything higher counts as no
    // choice.
    if (command == 0 || index < 0 || index > (int)paths.size()) {
        FocusPlanView();
        return;
    }
    const int changed = EditSelectedDoors([&](PlanObject* door, OpeningRecord* r) {
        if (index < (int)paths.size()) {
            // A change is recognised by the head of the part list: if it is the same after
            // loading, the door counts as unchanged.
            PlanObject* before = r->customParts[kHardwarePartList];
            LoadDoorHardware(door, paths[index].c_str());
            return r->customParts[kHardwarePartList] != before;
        }
        // Taking hardware from a door that has none is no change, so a selection of such doors
        // leaves no undo step.
        if (!r->customParts[kHardwarePartList]) {
            return false;
        }
        FreePlanObjectList(&r->customParts[kHardwarePartList]);
        return true;
    });
    FinishPanelEdit(changed > 0 ? "Door Hardware" : nullptr);
}

void ChooseHardwareCategory(HWND panel) {
    char folder[MAX_PATH];
    // The chooser works on a copy, so a cancelled choice or an unsuitable name leaves the current
    // folder in force.
    lstrcpynA(folder, g_hardwareFolder, sizeof folder);
    if (ChooseHardwareFolder(panel, IDC_DOOR_HARDWARE_FOLDER, kHardwareContext, folder, sizeof folder) &&
        IsPlainHardwareFolderName(folder)) {
        // Only a plain name is kept, because HardwareFolder() joins it into a path as a single
        // folder level. The next hardware menu is built from it; doors are not changed here.
        lstrcpynA(g_hardwareFolder, folder, sizeof g_hardwareFolder);
    } else if (folder[0] && !IsPlainHardwareFolderName(folder)) {
        MessageBeep(MB_OK);
    }
    FocusPlanView();
}

// The preview of a blend texture, or its picture when it has none.
HBITMAP LoadBlendPreview(int32_t texture) {
    const char* root = LibraryRootFolder();
    char relative[MAX_PATH] = "";
    GetTextureQtxPath(texture, relative, sizeof relative);
    if (!root || !relative[0]) {
        return nullptr;
    }
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s%s%s", root, kTextureFolder, relative);
    // The last three characters are swapped in place, so the path must end in a three-letter
    // extension. The length check keeps the write inside the string.
    const size_t n = std::strlen(path);
    if (n <= 3) {
        return nullptr;
    }
    std::memcpy(path + n - 3, "QPV", 3);
    if (!FindContentFile(path, sizeof path, false, false)) {
        // The length is measured afresh because FindContentFile was handed the writable buffer.
        // Without a preview file the extension goes back to QTX and the texture itself is loaded.
        std::memcpy(path + std::strlen(path) - 3, "QTX", 3);
    }
    return (HBITMAP)LoadImageA(nullptr, path, IMAGE_BITMAP, kPreviewSide, kPreviewSide,
                               LR_LOADFROMFILE | LR_LOADMAP3DCOLORS);
}

void ChooseBlendTexture(HWND panel, DesignSettings* s) {
    HMENU menu = CreatePopupMenu();
    HBITMAP pictures[kBlendTextureCount] = {};
    for (int i = 0; i < kBlendTextureCount; i++) {
        pictures[i] = LoadBlendPreview(kFirstBlendTexture + i);
        // A texture whose picture cannot be loaded is left out, but the others keep their numbers:
        // command i + 1 always means texture 14400 + i.
        if (pictures[i]) {
            AppendMenuA(menu, MF_BITMAP, (UINT_PTR)(i + 1), (const char*)pictures[i]);
        }
    }
    AppendMenuA(menu, MF_STRING, kNoBlendItem, GetLocalizedString("No Blend Texture"));
    const int choice = TrackBesideButton(panel, IDC_DOOR_BLEND, menu);
    DestroyMenu(menu);
    for (HBITMAP picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    if (choice < 1 || choice > kNoBlendItem) {
        FocusPlanView();
        return;
    }
    // Choice 1 gives 14400, choice 5 gives 14404, and choice 6 gives 0, which stands for no
    // texture.
    const int32_t texture = choice == kNoBlendItem ? 0 : kFirstBlendTexture - 1 + choice;
    Layer* floor = g_App.currentDocument->activeLayer;
    // Goes through the doors of the active layer's walls directly, not through EditSelectedDoors.
    for (PlanObject* wall = floor->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind != ObjectKind::Wall) {
            continue;
        }
        PlanObject* next = nullptr;
        for (PlanObject* door = wall->FirstChild; door; door = next) {
            // The next door is fetched before this one is laid out and refreshed, so the walk does
            // not depend on the door's links afterwards.
            next = door->Next;
            if (door->Kind != ObjectKind::Door || !OpeningRecordOf(door) || !HasSelectedPoint(door)) {
                continue;
            }
            door->Material = texture;
            if (LayoutWallAttachments(door) == 0) {
                RefreshObject3D(door);
            }
        }
    }
    // No undo step: the texture is a look, but the design is changed all the same, so closing it
    // asks to save.
    s->Modified = 1;
    CountDesignChange();
    FinishPanelEdit(nullptr);
}

// Typed fields, the catalog button and the clicked buttons are sorted out here and passed to the
// functions above. A message that yields no settings from PanelCommandSettings ends with the
// result that call has set.
INT_PTR CALLBACK DoorPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        INT_PTR result = 0;
        // The common panel setup runs first and its result is what the dialog returns; the door
        // panel's own picture and library list are added after it.
        HandlePanelWindowMessage(panel, message, wParam, lParam, &result);
        SetPanelButtonPicture(panel, IDC_DOOR_CATALOG, kDoorsWordPicture, false);
        const DesignSettings* settings = CurrentDesignSettings();
        // Without settings, style 0 is passed. It is not the custom door style, so the library
        // list is hidden.
        ShowLibraryBarFor(settings ? settings->DoorStyle : 0);
        return result;
    }
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    // The size fields shared with other openings come first; what they handle never reaches the
    // switch.
    if (HandleOpeningSizeNotify(panel, id, code, ObjectKind::Door, s)) {
        return TRUE;
    }
    switch (id) {
    case IDC_DOOR_HARDWARE_HEIGHT:
    case IDC_DOOR_HARDWARE_OFFSET:
        // Notifications arrive for a field while it is being used; the value is applied only when
        // HandlePanelEditNotify returns true.
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplyHardware(panel, id, s);
        }
        break;
    case IDC_DOOR_SWING:
        if (HandlePanelEditNotify(panel, id, code, s, kPanelIntegerField)) {
            ApplySwing(panel);
        }
        break;
    case IDC_DOOR_CATALOG:
        ChooseOpeningCatalogFolder(panel, IDC_DOOR_CATALOG, kCustomDoorCategory, kBarModeDoors);
        break;
    default:
        // The remaining controls act on a click alone; their other notifications fall through to
        // TRUE without effect.
        if (code != BN_CLICKED) {
            break;
        }
        if (id == IDC_DOOR_FLIP) {
            Flip();
        } else if (id == IDC_DOOR_STYLE) {
            ChooseStyle(panel, s);
        } else if (id == IDC_DOOR_HARDWARE) {
            ChooseHardware(panel);
        } else if (id == IDC_DOOR_HARDWARE_FOLDER) {
            ChooseHardwareCategory(panel);
        } else if (id == IDC_DOOR_BLEND) {
            ChooseBlendTexture(panel, s);
        }
        break;
    }
    return TRUE;
}

} // namespace

int DoorStylePicture(int16_t style) {
    const StyleRow* row = RowOf(style);
    return row ? row->picture : kMixedDoorPicture;
}

// The fallback is the table's first row, style 500, so a caller always gets a style that has a
// row.
int16_t DoorStyleOfPicture(int picture) {
    for (const StyleRow& row : kStyles) {
        if (row.picture == picture) {
            return row.style;
        }
    }
    return kStyles[0].style;
}

uint8_t DoorStyleGroups(int16_t style) {
    const StyleRow* row = RowOf(style);
    return row ? row->groups : 0;
}

// A negative angle from -359 to -181 ends where a positive one below 180 does: -270 lies at 90, so
// both give 4, while -90 lies at 270 and both give 0.
int16_t DoorSwingSideCode(int32_t degrees) {
    return ((degrees > -360 && degrees < -180) || (degrees >= 0 && degrees <= 180)) ? kSwingForward : 0;
}

// A style without a row on either side gives false, so the stored swing of such a door is left
// alone by ChooseStyle.
bool DoorStyleStartsSwinging(int16_t from, int16_t to) {
    const StyleRow* before = RowOf(from);
    const StyleRow* after = RowOf(to);
    return before && after && !(before->groups & kDoorSwingGroup) && (after->groups & kDoorSwingGroup);
}

// Null and an empty name are refused too. "Levers" passes, while "Old/Levers" does not.
bool IsPlainHardwareFolderName(const char* name) {
    return name && name[0] && !std::strstr(name, "..") && !std::strpbrk(name, "\\/:");
}

HWND CreateDoorPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_DOOR_PANEL), DoorPanelProc);
}

// Fills the panel from a door, or from the settings for the next door when door is null. An object
// that is not a door, or has no record, leaves the panel as it is. For several doors, first marks
// the call that starts afresh; later calls compare against what g_shownPicture kept.
void FillDoorPanel(HWND panel, PlanObject* door, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const OpeningRecord* record = door && door->Kind == ObjectKind::Door ? OpeningRecordOf(door) : nullptr;
    if (door && !record) {
        return;
    }
    ShowGroups(panel, 0);
    // Undoes the disabling done below for the case without a door; otherwise the field would stay
    // locked once a door is selected.
    EnablePanelItem(panel, IDC_DOOR_SWING, true);
    HideOpeningLibraryList();
    // Raises the panel without moving, resizing or activating it.
    SetWindowPos(panel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    int16_t style = s->DoorStyle;
    if (record) {
        style = record->style;
        SetLengthFieldIfChanged(IDC_DOOR_WIDTH, DisplayUnitsToPlan(record->width, s, false), s, panel, first);
        SetLengthFieldIfChanged(IDC_DOOR_HEIGHT, DisplayUnitsToPlan(record->height, s, false), s, panel, first);
        SetLengthFieldIfChanged(IDC_DOOR_ELEVATION, DisplayUnitsToPlan(record->elevation, s, false), s, panel,
                                first);
        SetLengthFieldIfChanged(IDC_DOOR_TRIM, record->trimWidth, s, panel, first);
        SetDialogItemLength(panel, IDC_DOOR_HARDWARE_HEIGHT, DisplayUnitsToPlan(door->Params[0], s, false), false);
        SetDialogItemLength(panel, IDC_DOOR_HARDWARE_OFFSET, DisplayUnitsToPlan(door->Params[1], s, false), false);
        // swingOrOffset is read as an angle only for styles with the swing bit. Rounding, not
        // cutting off, brings a typed 90 back as 90 even when the stored float lies slightly below
        // it.
        if (DoorStyleGroups(style) & kDoorSwingGroup) {
            SetIntegerFieldIfChanged(IDC_DOOR_SWING, (int32_t)std::lround(record->swingOrOffset * kDegreesPerRadian),
                                     panel, first);
        }
    } else {
        LibraryBarState& bar = g_App.libraryBar;
        // Raises an unset remembered entry of the doors' library list to 1, the lowest value used
        // here.
        if (bar.rememberedEntry[kBarModeDoors] < 1) {
            bar.rememberedEntry[kBarModeDoors] = 1;
        }
        SetDialogItemLength(panel, IDC_DOOR_WIDTH, s->DoorWidth, false);
        SetDialogItemLength(panel, IDC_DOOR_HEIGHT, s->DoorHeight, false);
        SetDialogItemLength(panel, IDC_DOOR_ELEVATION, s->DoorElevation, false);
        SetDialogItemLength(panel, IDC_DOOR_TRIM, s->DoorTrimWidth, false);
        // No swing is kept for the next door.
        EnablePanelItem(panel, IDC_DOOR_SWING, false);
        // Starting values derived from the default size: a door 80 high and 30 wide shows hardware
        // at height 40 and offset 27.
        SetDialogItemLength(panel, IDC_DOOR_HARDWARE_HEIGHT, s->DoorHeight * 0.5f, false);
        SetDialogItemLength(panel, IDC_DOOR_HARDWARE_OFFSET, s->DoorWidth * 0.9f, false);
    }
    // Sets the controls of all groups again, so after several doors the style of the last one
    // filled decides what is shown.
    ShowGroups(panel, DoorStyleGroups(style));
    if (style == kCustomDoorStyle) {
        ShowOpeningLibraryList(kBarModeDoors, kCustomDoorCategory);
    }
    const int picture = DoorStylePicture(style);
    // Once -1 is set, it matches no picture and stays until a call with first or without a door.
    // Doors of styles 501, 501 and 506 give 453, 453 and then -1, which the button shows as the
    // neutral picture.
    if (first || !record) {
        g_shownPicture = picture;
    } else if (g_shownPicture != picture) {
        g_shownPicture = -1;
    }
    ShowStylePicture(panel, g_shownPicture);
    SetPanelButtonPicture(panel, IDC_DOOR_HARDWARE_FOLDER, kCategoryArrowPicture, true);
    FocusPlanView();
}

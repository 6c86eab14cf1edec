// The skylight panel: the width, height, trim and style of skylights, and the custom skylights
// of the windows library.
#include <cmath>

#include "building/panels/opening_library_lists.h"
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/roofs/roof_attachment_placement.h"
#include "building/roofs/roof_plane_regeneration.h"
#include "content/content_list.h"
#include "content/library_catalogs.h"
#include "content/library_organizer.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/popup_menus.h"

namespace {

// The library category of the custom skylights (the custom windows) and of the Skylight tool.
constexpr int16_t kCustomWindowCategory = 5414;
constexpr int16_t kSkylightCategory = 7310;
constexpr int kWindowsWordPicture = 6002;

// Each style's picture, whether its height field shows (-1: left as it is for an unknown style)
// and its style menu command (0: not offered).
struct StyleInfo {
    int16_t style;
    int picture;
    bool height;
    int command;
};
// The rows stand in the order the style menu offers them. ChooseStyle walks this table with a
// literal 7 and sizes its picture array to match, so a row added or removed here must change those
// counts too.
const StyleInfo kStyles[] = {
    {800, 371, true, 10},  {801, 367, false, 11}, {802, 368, false, 12}, {803, 352, false, 0},
    {804, 365, true, 0},   {805, 363, false, 0},  {806, 372, true, 16},
};
// Same picture as style 800; FillSkylightPanel falls back to it when a style has no row in
// kStyles.
constexpr int kRectanglePicture = 371;

// Picture now on the style button, or -1 when the selected skylights have different ones.
// ChooseStyle ticks the menu item whose picture equals it, so with -1 no item is ticked.
int g_shownPicture = -1;

// Null for a style code without a row, so callers have to test the answer before using it.
const StyleInfo* InfoOf(int16_t style) {
    for (const StyleInfo& info : kStyles) {
        if (info.style == style) {
            return &info;
        }
    }
    return nullptr;
}

// Null without a document; EditSelectedSkylights then walks nothing.
Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

// The library bar lists the custom windows the custom skylights come from.
void ShowCustomWindowList() {
    ShowOpeningLibraryList(kBarModeWindows, kCustomWindowCategory);
}

// Every roof of the current floor, its selected skylights edited (a true answer rebuilds the
// skylight on the roof), then every roof fitted again, rebuilt and refreshed; one message for all
// the skylights that no longer fit.
template <typename Edit>
void EditSelectedSkylights(Edit edit) {
    // Skylights are children of a roof and not floor objects themselves, hence the two nested
    // walks.
    for (PlanObject* roof = CurrentFloor() ? CurrentFloor()->FirstObject : nullptr; roof; roof = roof->Next) {
        if (!IsRoofKind(roof->Kind)) {
            continue;
        }
        for (PlanObject* child = roof->FirstChild; child; child = child->Next) {
            RoofOpeningRecord* record = RoofOpeningRecordOf(child);
            // The order of the tests matters: `edit` changes the record, so it runs last, once the
            // child is known to be a selected skylight with a record. An edit that answers false
            // leaves the skylight without a refit of its own.
            if (child->Kind == ObjectKind::Skylight && record && IsObjectSelected(child) && edit(child, record)) {
                RefitRoofAttachment(child, roof, false);
            }
        }
        // Placed after the child loop so that the roof is fitted and rebuilt once, with the edits
        // of its skylights already made.
        FitRoofAttachments(roof);
        RegenerateRoofAttachments(roof);
        RefreshObject3D(roof);
    }
}

// Takes one length field into both the design's default and the selected skylights. A rejected
// entry returns before either is touched.
void ApplySize(HWND panel, int16_t id, DesignSettings* s) {
    const float value = ParseLengthFromDialogItem(panel, id);
    // Written as a negated range so that a NaN, which fails every comparison, is rejected too.
    // Both ends are exclusive: 10000 is refused, and so is an entry of 0.01, because the nearest
    // float is slightly below the double 0.01.
    if (!((double)value > 0.01 && (double)value < 10000)) {
        RejectPanelEntry(panel, id);
        return;
    }
    // The index is also the slot in the record's Frame: 0 width, 1 height, 2 trim.
    // FillSkylightPanel reads the same slots back.
    const int index = id == IDC_SKYLIGHT_WIDTH ? 0 : id == IDC_SKYLIGHT_HEIGHT ? 1 : 2;
    if (index == 0) {
        s->SkylightWidth = value;
    } else if (index == 1) {
        s->SkylightHeight = value;
    } else {
        s->SkylightTrimWidth = value;
    }
    // The settings keep the value in plan units, but Frame holds display units, so it is converted
    // once here and converted back by DisplayUnitsToPlan when the panel is filled.
    const float display = PlanUnitsToDisplay(value, s, false);
    // A skylight that already has exactly this size answers false and is not refitted.
    EditSelectedSkylights([index, display](PlanObject*, RoofOpeningRecord* record) {
        if (record->Frame[index] == display) {
            return false;
        }
        record->Frame[index] = display;
        return true;
    });
    // Reached even when no skylight is selected, since the default has changed by then.
    FinishPanelEdit(index == 0 ? "Skylight Width" : index == 1 ? "Skylight Height" : "Skylight Trim Width");
}

// Style 806 alone shows the catalog button. The height field and its label go together: 800 shows
// them, 801 hides them, and a style without a row leaves them as they were.
void ShowStyleControls(HWND panel, int16_t style) {
    const bool custom = style == 806;
    const StyleInfo* info = InfoOf(style);
    ShowPanelItem(panel, IDC_SKYLIGHT_CATALOG, custom);
    if (info) {
        ShowPanelItem(panel, IDC_SKYLIGHT_HEIGHT, info->height);
        ShowPanelItem(panel, IDC_SKYLIGHT_HEIGHT_LABEL, info->height);
    }
}

// Runs the picture menu to its end, then makes the chosen style the default, switches the library
// list to suit it and restyles the selected skylights. Cancelling changes none of these.
void ChooseStyle(HWND panel, DesignSettings* s) {
    HMENU menu = CreatePopupMenu();
    HBITMAP pictures[7] = {};
    bool loaded = true;
    for (int i = 0; i < 7; i++) {
        pictures[i] = (HBITMAP)LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(kStyles[i].picture), IMAGE_BITMAP,
                                          0, 0, 0);
        loaded = loaded && pictures[i];
    }
    // The items are added only if all seven pictures loaded; one failure leaves the menu empty,
    // and the code below then finds no style.
    if (loaded) {
        for (int i = 0; i < 7; i++) {
            if (kStyles[i].command == 0) {
                continue;
            }
            if (kStyles[i].style == 806) {
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            }
            // With MF_BITMAP the last argument is the bitmap handle, not a text. The menu does not
            // own the bitmap.
            AppendMenuA(menu, MF_BITMAP | (kStyles[i].picture == g_shownPicture ? MF_CHECKED : 0),
                        kStyles[i].command, (const char*)pictures[i]);
        }
    }
    RECT button = {};
    GetWindowRect(GetDlgItem(panel, IDC_SKYLIGHT_STYLE), &button);
    // TPM_RETURNCMD returns the command as the result instead of posting it to the frame. The
    // menu's right edge meets the button's left edge, centred on its height: a button from 100 to
    // 140 gives y = 120.
    const int choice = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                            button.left, (button.top + button.bottom) / 2, FrameWindow(), nullptr);
    DestroyMenu(menu);
    // DestroyMenu does not free item bitmaps, so they are deleted here, after the menu that drew
    // them is gone. Pictures that failed to load are null and skipped.
    for (HBITMAP picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    const StyleInfo* chosen = nullptr;
    for (const StyleInfo& info : kStyles) {
        // A cancelled menu gives 0, which is also the command of the styles not offered. Without
        // the first test a cancel would pick the last of those rows, 805.
        if (info.command != 0 && info.command == choice) {
            chosen = &info;
        }
    }
    if (!chosen) {
        FocusPlanView();
        return;
    }
    const int16_t style = chosen->style;
    s->SkylightStyle = style;
    g_App.libraryCategory = style == 806 ? kCustomWindowCategory : kSkylightCategory;
    SetPanelButtonPicture(panel, IDC_SKYLIGHT_STYLE, chosen->picture);
    g_shownPicture = chosen->picture;
    if (style == 806) {
        ShowCustomWindowList();
    } else {
        HideOpeningLibraryList();
    }
    ShowStyleControls(panel, style);
    LayoutLibraryPanel(ContentListWindow(), 1);
    EditSelectedSkylights([style](PlanObject*, RoofOpeningRecord* record) {
        if (record->Style == style) {
            return false;
        }
        record->Style = style;
        return true;
    });
    FinishPanelEdit("Skylight Style");
}

INT_PTR CALLBACK SkylightPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // The shared handler's answer is kept for the return, but its handled flag is ignored so
        // that the placement below is still done.
        INT_PTR result = 0;
        HandlePanelWindowMessage(panel, message, wParam, lParam, &result);
        // The panel stands at the frame's right edge, under the tool bars, beside the scroll bar.
        RECT client = {};
        GetClientRect(FrameWindow(), &client);
        int s = GetSystemMetrics(SM_CXVSCROLL);
        if (s < 1) {
            s = 15;
        }
        // With a client area 1000 wide and 700 high and a scroll bar of 17, the panel starts at x
        // = 887 and is 112 wide, ending at 999; it starts at y = 41 and is 643 high, ending at
        // 684.
        SetWindowPos(panel, HWND_TOP, client.right - s - 96, client.top + 41, s + 95,
                     client.bottom - client.top - 57, 0);
        SetPanelButtonPicture(panel, IDC_SKYLIGHT_CATALOG, kWindowsWordPicture);
        const DesignSettings* settings = CurrentDesignSettings();
        if (settings && settings->SkylightStyle == 806) {
            ShowCustomWindowList();
        } else {
            HideOpeningLibraryList();
        }
        return result;
    }
    INT_PTR result = 0;
    // Null settings mean there is no command to carry out here; `result` then holds the answer to
    // the message.
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    if (id == IDC_SKYLIGHT_WIDTH || id == IDC_SKYLIGHT_HEIGHT || id == IDC_SKYLIGHT_TRIM) {
        // The length is applied only when the notification handler answers true, not on every
        // notification of the field.
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplySize(panel, id, s);
        }
    } else if (id == IDC_SKYLIGHT_STYLE && code == BN_CLICKED) {
        ChooseStyle(panel, s);
    } else if (id == IDC_SKYLIGHT_CATALOG && code == BN_CLICKED) {
        ChooseOpeningCatalogFolder(panel, IDC_SKYLIGHT_CATALOG, kCustomWindowCategory, kBarModeWindows);
    }
    return TRUE;
}

} // namespace

HWND CreateSkylightPanel() {
    return CreatePanelDialog(MAKEINTRESOURCEA(IDD_SKYLIGHT_PANEL), SkylightPanelProc);
}

// Shows one skylight, or the design's defaults when `obj` is null or of another kind. For several
// skylights, `first` starts the comparison afresh and later calls merge into what is already
// shown.
void FillSkylightPanel(HWND panel, PlanObject* obj, bool first) {
    const DesignSettings* s = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!panel || !s) {
        return;
    }
    const RoofOpeningRecord* record = obj && obj->Kind == ObjectKind::Skylight ? RoofOpeningRecordOf(obj) : nullptr;
    int16_t style = s->SkylightStyle;
    if (record) {
        style = record->Style;
        SetLengthFieldIfChanged(IDC_SKYLIGHT_WIDTH, DisplayUnitsToPlan(record->Frame[0], s, false), s, panel, first);
        SetLengthFieldIfChanged(IDC_SKYLIGHT_HEIGHT, DisplayUnitsToPlan(record->Frame[1], s, false), s, panel, first);
        SetLengthFieldIfChanged(IDC_SKYLIGHT_TRIM, DisplayUnitsToPlan(record->Frame[2], s, false), s, panel, first);
    } else {
        LibraryBarState& bar = g_App.libraryBar;
        // Raises the remembered entry of the windows list to at least 1 before the defaults are
        // shown.
        if (bar.rememberedEntry[kBarModeWindows] < 1) {
            bar.rememberedEntry[kBarModeWindows] = 1;
        }
        SetDialogItemLength(panel, IDC_SKYLIGHT_WIDTH, s->SkylightWidth, false);
        SetDialogItemLength(panel, IDC_SKYLIGHT_HEIGHT, s->SkylightHeight, false);
        SetDialogItemLength(panel, IDC_SKYLIGHT_TRIM, s->SkylightTrimWidth, false);
    }
    ShowStyleControls(panel, style);
    if (style == 806) {
        ShowCustomWindowList();
    }
    const StyleInfo* info = InfoOf(style);
    const int picture = info ? info->picture : kRectanglePicture;
    // Once pictures differ, -1 stays until a call with `first` or without a skylight. Pictures
    // 371, 368, 371 in turn give 371, then -1, and still -1, because 371 does not equal -1 either.
    if (first || !record) {
        g_shownPicture = picture;
    } else if (g_shownPicture != picture) {
        g_shownPicture = -1;
    }
    SetPanelButtonPicture(panel, IDC_SKYLIGHT_STYLE, g_shownPicture);
    FocusPlanView();
}

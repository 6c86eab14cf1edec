// The Bay Wall tool's panel: the style, width and depth of the next bay. It edits only the tool's
// own settings, which the design does not keep, so it stores no undo step.
#include "building/panels/panel_entries.h"
#include "building/panels/panel_fields.h"
#include "building/panels/panel_ids.h"
#include "building/walls/bay_settings.h"
#include "core/app/app_state.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/popup_menus.h"

// Lets the user set the style, width and depth that the tool holds in this one shared record. The
// panel procedure sends a finished length entry to ApplySize and a click on the style button to
// ChooseStyle; both write straight into the record. FillBayWallPanel goes the other way and shows
// the record in the controls, so the selected object it is handed plays no part.
BayWallSettings g_BayWall = {90.0f, 36.0f, BayStyle::kAngled};

namespace {

constexpr int kBayStyles = 2;

// The two pictures have consecutive resource ids, and the menu uses the same numbers as its
// commands. A style other than kBox gets the first picture.
int StylePicture(BayStyle style) {
    return IDB_FIRST_BAY_STYLE + (style == BayStyle::kBox ? 1 : 0);
}

void ApplySize(HWND panel, int16_t id) {
    const float value = ParseLengthFromDialogItem(panel, id);
    // Written as a negated range so that a value that is not a number is refused as well. The
    // bounds are exclusive and compared as doubles: 0.01 stored as a float is slightly smaller
    // than 0.01, so it is refused.
    if (!((double)value > 0.01 && (double)value < 10000.0)) {
        RejectPanelEntry(panel, id);
        return;
    }
    (id == IDC_BAY_WIDTH ? g_BayWall.width : g_BayWall.depth) = value;
    FinishPanelEdit(nullptr);
}

// The menu of the two styles, at the button's left end; the chosen picture goes on the button.
void ChooseStyle(HWND panel) {
    HMENU menu = CreatePopupMenu();
    HBITMAP pictures[kBayStyles] = {};
    for (int i = 0; i < kBayStyles; i++) {
        // The bitmaps stay this function's own: destroying a menu does not free the pictures of
        // its items, so they are deleted after the menu is gone.
        pictures[i] = (HBITMAP)LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(IDB_FIRST_BAY_STYLE + i),
                                          IMAGE_BITMAP, 0, 0, 0);
        if (i > 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
        const bool current = StylePicture(g_BayWall.style) == IDB_FIRST_BAY_STYLE + i;
        AppendMenuA(menu, MF_BITMAP | (current ? MF_CHECKED : 0), IDB_FIRST_BAY_STYLE + i, (const char*)pictures[i]);
    }
    RECT button = {};
    GetWindowRect(GetDlgItem(panel, IDC_BAY_STYLE), &button);
    // With TPM_RETURNCMD the call returns the chosen id, or 0 if the menu is dismissed. The menu's
    // right edge sits at the button's left edge, centred on its height: a button from 100 to 140
    // gives 120.
    const int choice = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                            button.left, (button.top + button.bottom) / 2, FrameWindow(), nullptr);
    DestroyMenu(menu);
    for (HBITMAP picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    // A dismissed menu gives 0, which matches neither id, so style and button picture stay as they
    // were.
    if (choice == IDB_FIRST_BAY_STYLE || choice == IDB_FIRST_BAY_STYLE + 1) {
        g_BayWall.style = choice == IDB_FIRST_BAY_STYLE ? BayStyle::kAngled : BayStyle::kBox;
        SetPanelButtonPicture(panel, IDC_BAY_STYLE, choice);
    }
    FocusPlanView();
}

INT_PTR CALLBACK BayWallPanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = 0;
    DesignSettings* s = PanelCommandSettings(panel, message, wParam, lParam, &result);
    // A null here means the message needs no further work, and the result already filled in is
    // passed on as the answer.
    if (!s) {
        return result;
    }
    const int16_t id = (int16_t)LOWORD(wParam);
    const int16_t code = (int16_t)HIWORD(wParam);
    if (id == IDC_BAY_WIDTH || id == IDC_BAY_DEPTH) {
        // Notifications that do not complete an entry answer false, so a half-typed number does
        // not reach the settings.
        if (HandlePanelEditNotify(panel, id, code, s, kPanelLengthField)) {
            ApplySize(panel, id);
        }
    } else if (id == IDC_BAY_STYLE && code == BN_CLICKED) {
        ChooseStyle(panel);
    }
    return TRUE;
}

} // namespace

HWND ShowBayWallPanel() {
    return CreatePanelDialog(IDD_BAY_WALL_PANEL, BayWallPanelProc);
}

void FillBayWallPanel(HWND panel, PlanObject*, bool) {
    const Document* doc = g_App.currentDocument;
    if (!panel || !doc || !doc->settings) {
        return;
    }
    SetLengthFieldIfChanged(IDC_BAY_WIDTH, g_BayWall.width, doc->settings, panel, true);
    SetLengthFieldIfChanged(IDC_BAY_DEPTH, g_BayWall.depth, doc->settings, panel, true);
    SetPanelButtonPicture(panel, IDC_BAY_STYLE, StylePicture(g_BayWall.style));
    FocusPlanView();
}

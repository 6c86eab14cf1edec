// The snap buttons: their choice of the snap mode, Tab's stepping, their painting and the dialogs
// of the two modes that take a value.
#include "workshop/frame/snap_buttons.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/draw_utils.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/frame/pane_pictures.h"
#include "workshop/frame/tool_panes.h"
#include "workshop/model/document.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Keeps one snap mode chosen among a group of small button windows and paints each to show its
// state. A press, a double click and a Tab step all go through MakeCurrent, which stores the mode,
// the button and its look in g_SnapButtons and repaints the old and new buttons. Painting works
// from that shared state and the id in the button's own record. Two modes also open a dialog for
// their value, one kept in g_SnapButtons and the other in the current settings.
SnapButtons g_SnapButtons = {};

namespace {

// A look's bitmap number is one of these bases plus the snap id: button 503 uses 2503 when
// current, 3503 with the pressed look, 13503 when hot and 503 at rest.
constexpr int kCurrentPicture = 2000;
constexpr int kPressedPicture = 3000;
constexpr int kHotPicture = 13000;
constexpr DWORD kHotFlashMs = 100;
constexpr int kLeastPercentage = 1;
constexpr int kMostPercentage = 100;

// Applies the defaults during static initialisation, since a zeroed g_SnapButtons would mean mode
// 0 with cycling switched off.
struct StartValues {
    StartValues() { ResetSnapButtons(); }
} g_StartValues;

void RepaintNow(HWND button) {
    if (button) {
        RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

// The button of a snap id among the current button's siblings.
HWND SiblingWithId(int16_t id) {
    HWND parent = g_SnapButtons.current ? GetParent(g_SnapButtons.current) : nullptr;
    for (HWND child = parent ? GetWindow(parent, GW_CHILD) : nullptr; child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (SnapButtonId(child) == id) {
            return child;
        }
    }
    return nullptr;
}

// The state is set before either repaint because RepaintNow paints at once, and the old button
// must already find itself no longer current. Making the button hot too keeps the next mouse move
// over it from repainting it.
void MakeCurrent(HWND button, int16_t id, bool pressedLook) {
    HWND old = g_SnapButtons.current;
    g_SnapButtons.currentSnapId = id;
    g_SnapButtons.current = button;
    g_SnapButtons.hot = button;
    g_SnapButtons.pressedLook = pressedLook;
    RepaintNow(old);
    RepaintNow(button);
}

void DrawPicture(HDC dc, int id) {
    DrawPanePicture(dc, id, 0, 0);
}

void PaintSnapButton(HWND button) {
    const int16_t id = SnapButtonId(button);
    if (!id) {
        return;
    }
    HDC dc = GetDC(button);
    if (button == g_SnapButtons.current) {
        DrawPicture(dc, (g_SnapButtons.pressedLook ? kPressedPicture : kCurrentPicture) + id);
    } else if (button == g_SnapButtons.hot) {
        // The hot picture shows for a tenth of a second while Sleep blocks the thread. The button
        // stays hot afterwards, so a later repaint flashes it again.
        DrawPicture(dc, kHotPicture + id);
        Sleep(kHotFlashMs);
        DrawPicture(dc, id);
    } else {
        DrawPicture(dc, id);
    }
    ReleaseDC(button, dc);
}

bool SegmentOffsetOk(HWND dialog) {
    g_SnapButtons.segmentOffset = ReadDialogLength(dialog, IDC_WS_SNAP_VALUE);
    return true;
}

bool SnapPercentageOk(HWND dialog) {
    BOOL read = FALSE;
    // Read as signed, so -5 arrives as -5 and fails the range test; an empty or non-numeric field
    // leaves `read` FALSE. Both 1 and 100 are accepted.
    const int value = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_SNAP_VALUE, &read, TRUE));
    if (!read || value < kLeastPercentage || value > kMostPercentage) {
        ShowMessageBox(dialog, GetLocalizedString("Snap Percentage must be between 1% and 100%."),
                       GetLocalizedString("Invalid Entry"), MB_OK);
        return false;
    }
    if (DesignSettings* s = CurrentSettings()) {
        s->snapPercentage = static_cast<int16_t>(value);
    }
    return true;
}

} // namespace

void ResetSnapButtons() {
    g_SnapButtons = SnapButtons{};
    g_SnapButtons.currentSnapId = kSnapNone;
    g_SnapButtons.cyclingAllowed = true;
    g_SnapButtons.segmentOffset = 12.0f;
}

int16_t SnapButtonId(HWND button) {
    // The record must begin with the 16-bit id. SiblingWithId reads the other children of the
    // parent this way too, so each needs such a record or zero in window long 0.
    const auto* record = button ? reinterpret_cast<const int16_t*>(GetWindowLongPtrA(button, 0)) : nullptr;
    return record ? *record : 0;
}

void PressSnapButton(HWND button) {
    const int16_t id = SnapButtonId(button);
    if (!id) {
        return;
    }
    if (!CurrentDocument) {
        const int answer = ShowMessageBox(nullptr,
                                          GetLocalizedString("No design windows are open.  To use these tools, you "
                                                             "must either open an existing design, or create a new "
                                                             "design window.  Would you like to create a new design "
                                                             "window?"),
                                          g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
        // A yes only asks the frame for a new design; the press itself is not carried out.
        if (answer == IDYES && g_Workshop.frameWindow) {
            SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_NEW, 0);
        }
        return;
    }
    const int16_t old = g_SnapButtons.currentSnapId;
    // Pressing the current mode again neither reopens its dialog nor removes the pressed look of a
    // double click.
    if (id == old) {
        return;
    }
    // The mode changes before the dialog opens and nothing here puts the old one back, so it stays
    // chosen however the dialog is closed.
    MakeCurrent(button, id, false);
    HWND owner = g_Workshop.frameWindow;
    if (id == kSnapSegmentOffset) {
        DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_SEGMENT_OFFSET), owner, SegmentOffsetDialogProc,
                        0);
    } else if (id == kSnapSegmentPercentage) {
        DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_SNAP_PERCENTAGE), owner,
                        SnapPercentageDialogProc, 0);
    }
}

void DoubleClickSnapButton(HWND button) {
    const int16_t id = SnapButtonId(button);
    if (g_SnapButtons.current && id >= kSnapNone && id <= kLastCycledSnap) {
        MakeCurrent(button, id, true);
    }
}

void CycleSnapMode(bool backwards) {
    if (!g_SnapButtons.current || !g_SnapButtons.cyclingAllowed) {
        return;
    }
    // A step from 506 gives 507 and wraps to 500; a step back from 500 gives 499 and wraps to 506.
    int16_t id = static_cast<int16_t>(g_SnapButtons.currentSnapId + (backwards ? -1 : 1));
    if (id > kLastCycledSnap) {
        id = kSnapNone;
    } else if (id < kSnapNone) {
        id = kLastCycledSnap;
    }
    // When no sibling has the new id, the mode still changes and the current button stays. Cycling
    // opens no dialog.
    HWND next = SiblingWithId(id);
    MakeCurrent(next ? next : g_SnapButtons.current, id, false);
}

LRESULT CALLBACK SnapPaneClassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
        if (HWND parent = GetParent(window)) {
            BringWindowToTop(parent);
        }
        PressSnapButton(window);
        return 0;
    case WM_LBUTTONDBLCLK:
        DoubleClickSnapButton(window);
        return 0;
    case WM_MOUSEMOVE:
        if (GetActiveWindow() && CurrentSurface && g_SnapButtons.hot != window) {
            // Pending redraws go first, because the repaint below can hold the thread for the
            // length of the flash.
            FlushPendingRedraws();
            g_SnapButtons.hot = window;
            RepaintNow(window);
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // This pair only marks the window as painted, without which WM_PAINT would keep coming.
        // The drawing then uses GetDC, so it is not clipped to the update region.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        PaintSnapButton(window);
        return 0;
    }
    case WM_KEYDOWN:
        HandleDesignKey(static_cast<int>(wParam));
        return 0;
    case WM_KEYUP:
        FlushPendingRedraws();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        // Only the frame ends the program; a button made again must not end the run.
        if (g_SnapButtons.current == window) {
            // The mode in currentSnapId outlives its button, but CycleSnapMode does nothing until
            // a button is current again.
            g_SnapButtons.current = nullptr;
        }
        if (g_SnapButtons.hot == window) {
            g_SnapButtons.hot = nullptr;
        }
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

INT_PTR CALLBACK SegmentOffsetDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        UnitSuffixScope suffixes;
        SetDialogLength(dialog, IDC_WS_SNAP_VALUE, g_SnapButtons.segmentOffset, CurrentSettings(), true, true);
        // FALSE tells Windows to leave the focus alone; the percentage dialog returns TRUE and
        // lets it go to the default control.
        return FALSE;
    }
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, SegmentOffsetOk);
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK SnapPercentageDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        CentreOnScreen(dialog);
        const DesignSettings* s = CurrentSettings();
        // Without settings the field starts at 50, and SnapPercentageOk then accepts the answer
        // without storing it.
        SetDlgItemInt(dialog, IDC_WS_SNAP_VALUE, static_cast<UINT>(s ? s->snapPercentage : 50), TRUE);
        return TRUE;
    }
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, SnapPercentageOk);
    default:
        return FALSE;
    }
}

} // namespace workshop

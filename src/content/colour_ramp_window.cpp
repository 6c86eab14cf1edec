// The colour ramp's slider window: a hue strip over a trackbar of 25 positions. Moving the slider
// stores the design's ramp position and relists the ramp's swatches in the library bar.
#include "content/colour_ramp_window.h"

#include <commctrl.h>

#include "content/content_list_layout.h"
#include "content/library_bar.h"
#include "content/library_navigation.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"

namespace {

constexpr int kSlider = 100;
constexpr int kHueStrip = 101;
// Slider positions 0 to 24 are stored in the design as multiples of kPositionStep, so position 7
// is kept as 70 and the last as 240. Reading and placing the slider must use the same step.
constexpr int kLastPosition = 24;
constexpr int kPositionStep = 10;

// Created in WM_INITDIALOG and deleted in WM_DESTROY. It has to outlive each WM_CTLCOLOR message
// because the system paints with the returned brush and does not free it.
HBRUSH g_brush = nullptr;

// Null without an open design, so callers test the result.
DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The slider's position becomes the design's ramp position; the ramp's swatches and the
// navigation row's letter follow.
void TakeSliderPosition(HWND dialog) {
    DesignSettings* settings = Settings();
    if (!settings) {
        return;
    }
    int32_t step = (int32_t)SendDlgItemMessageA(dialog, kSlider, TBM_GETPOS, 0, 0) * kPositionStep;
    // A drag can report one position several times, and the release reports it again; stopping
    // here avoids relisting the swatches for nothing.
    if (step == settings->EyeDropperState) {
        return;
    }
    // Held to 0..240: a position of 25 would give 250 and be stored as 240.
    settings->EyeDropperState = step < 0 ? 0 : (step > kLastPosition * kPositionStep ? kLastPosition * kPositionStep : step);
    LibraryBarState& bar = g_App.libraryBar;
    SetLibraryBarMode(kBarModeColourRamp);
    bar.selectedEntry = bar.rememberedEntry[kBarModeColourRamp];
    PopulateIdRangeEntries();
    // RDW_UPDATENOW repaints the bar before this call returns, so the swatches keep up during a
    // drag.
    if (HWND libraryBar = LibraryBarWindow()) {
        RedrawWindow(libraryBar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    ShowLibraryBrowser();
}

void PaintRamp(HWND dialog) {
    SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    if (!dc) {
        return;
    }
    HWND strip = GetDlgItem(dialog, kHueStrip);
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    if (HBITMAP ramp = LoadBitmapA(resources, "COLORRAMP")) {
        RECT r;
        GetWindowRect(strip, &r);
        // The RECT is converted as two points, from screen to dialog coordinates, because the
        // dialog's DC draws in the latter.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        StretchDrawBitmap(dc, ramp, r.left, r.top, r.right - r.left, r.bottom - r.top);
        DeleteObject(ramp);
        // Clears the strip's pending paint so the control does not draw over the picture. Without
        // the bitmap it stays invalid and paints itself.
        ValidateRect(strip, nullptr);
    }
    RECT client;
    GetClientRect(dialog, &client);
    DrawSolidLine(dc, 0, 0, 0, client.bottom, RGB(0, 0, 0));
    EndPaint(dialog, &paint);
}

} // namespace

void PlaceColourRampWindow() {
    HWND ramp = ColourRampWindow();
    HWND pane = LibraryNavWindow();
    if (!ramp || !pane) {
        return;
    }
    RECT r;
    GetWindowRect(pane, &r);
    // The pane's lower left corner in screen coordinates; a child window is placed in its parent's
    // client coordinates, hence the conversion below.
    POINT at = {r.left, r.bottom};
    if (HWND parent = GetParent(ramp)) {
        ScreenToClient(parent, &at);
    }
    SetWindowPos(ramp, HWND_TOP, at.x, at.y, r.right - r.left, kColourRampBarOffset, SWP_NOACTIVATE);
    RECT client;
    GetClientRect(ramp, &client);
    // In a client 30 high the strip takes 2 to 14 and the slider starts at 14, its last 4 pixels
    // cut off by the window's edge.
    MoveWindow(GetDlgItem(ramp, kSlider), 1, client.bottom - 16, client.right + 2, 20, TRUE);
    MoveWindow(GetDlgItem(ramp, kHueStrip), 8, client.bottom - 28, client.right - 12, 12, TRUE);
    const DesignSettings* settings = Settings();
    const int position = settings ? settings->EyeDropperState / kPositionStep : 0;
    // TBM_SETPOS sends no WM_HSCROLL, so showing the stored position does not store it again.
    SendDlgItemMessageA(ramp, kSlider, TBM_SETPOS, TRUE, position);
    ShowWindow(ramp, SW_SHOWNA);
    SetWindowPos(ramp, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    UpdateWindow(ramp);
    RedrawWindow(ramp, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

INT_PTR CALLBACK ColorRampDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, kSlider, TBM_SETRANGE, TRUE, MAKELPARAM(0, kLastPosition));
        // A click in the channel or a page key moves one position, which is 10 in the stored
        // value.
        SendDlgItemMessageA(dialog, kSlider, TBM_SETPAGESIZE, 0, 1);
        g_brush = CreateSolidBrush(g_App.paneBackgroundColour);
        ReactivatePlanView();
        return TRUE;
    // For the WM_CTLCOLOR messages a dialog procedure returns the brush itself instead of TRUE.
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(g_brush);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<INT_PTR>(g_brush);
    case WM_PAINT: PaintRamp(dialog); return TRUE;
    case WM_HSCROLL:
        // Every move counts, by the thumb, the channel or the keys: the swatches follow at once.
        TakeSliderPosition(dialog);
        return TRUE;
    case WM_NOTIFY:
        if (reinterpret_cast<NMHDR*>(lParam)->code == NM_RELEASEDCAPTURE) {
            // Usually finds the position already stored by the last WM_HSCROLL and returns early.
            TakeSliderPosition(dialog);
        }
        ReactivatePlanView();
        return FALSE;
    case WM_COMMAND: ReactivatePlanView(); return FALSE;
    case WM_DESTROY:
        if (g_brush) {
            DeleteObject(g_brush);
            g_brush = nullptr;
        }
        return FALSE;
    default: return FALSE;
    }
}

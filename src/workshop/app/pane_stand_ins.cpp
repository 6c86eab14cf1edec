// The frame's panes that stand in for their own code.
#include "workshop/app/pane_stand_ins.h"

#include "core/base/language.h"

#include "workshop/frame/frame_window.h"

namespace workshop {

namespace {

char g_statusText[256] = "";
constexpr COLORREF kStatusText = RGB(32, 32, 32);

} // namespace

LRESULT CALLBACK PaneStandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        client.left += 90;
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kStatusText);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        // DT_NOPREFIX draws an ampersand in the text as it is instead of underlining the letter
        // after it.
        DrawTextA(dc, g_statusText, -1, &client, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void FreePaletteSections() {}

void SetStatusBarText(const char* text) {
    lstrcpynA(g_statusText, text ? text : "", sizeof g_statusText);
    // Before the bar exists the text is still stored, and its first paint shows it.
    if (HWND bar = g_Frame.children[kStatusBarId]) {
        InvalidateRect(bar, nullptr, TRUE);
    }
}

const char* StatusBarText() {
    return g_statusText;
}

void ShowDefaultStatusHelp() {
    const char* help = GetLocalizedString("Press F1 for Help");
    if (lstrcmpA(help, g_statusText) != 0) {
        SetStatusBarText(help);
    }
}

} // namespace workshop

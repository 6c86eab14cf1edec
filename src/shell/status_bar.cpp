// Status bar: the idle help line on the pane background.
#include "shell/status_bar.h"

#include "core/app_state.h"
#include "core/needs_shell.h"
#include "core/language.h"
#include "core/needs_shell.h"
#include "shell/drawing_utils.h"

namespace {

void PaintStatusBar(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillWithPaneBackground(dc, &client);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(160, 160, 160));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    MoveToEx(dc, client.left, client.top, nullptr);
    LineTo(dc, client.right, client.top);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0x34, "Arial");
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    RECT text = {client.left + 6, client.top + 1, client.right, client.bottom};
    DrawTextA(dc, GetLocalizedString("Press F1 for Help"), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (font) {
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    EndPaint(window, &paint);
}

} // namespace

void ShowMenuHelp(int) {}

LRESULT CALLBACK StatusBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PaintStatusBar(window);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void EndStatusProgress() {
    g_App.progressDotCount = 0;
}

void ShowStatusProgress(const char*) {
    const DWORD now = GetTickCount();
    if (now - g_App.progressDotTick < 100) {
        return;
    }
    g_App.progressDotTick = now;
    g_App.progressDotCount = (int16_t)((g_App.progressDotCount + 1) % 6);
}

// Window services shared by the scaler's frame, document window and panes.
#include "scaler/window_services.h"

#include "scaler/scaler_state.h"

namespace scaler {

namespace {

void DrawLine(HDC dc, int colourIndex, int x0, int y0, int x1, int y1) {
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(colourIndex));
    HGDIOBJ previous = pen ? SelectObject(dc, pen) : nullptr;
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    if (pen) {
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
}

} // namespace

void FlushPendingRedraws() {
    if (HWND window = g_Frame.pendingRedrawWindow) {
        g_Frame.pendingRedrawWindow = nullptr;
        if (g_Frame.hotButton == window) {
            g_Frame.hotButton = nullptr;
        }
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    if (HWND window = g_Frame.pendingRectWindow) {
        g_Frame.pendingRectWindow = nullptr;
        RECT rect = g_Frame.pendingRect;
        InflateRect(&rect, 1, 1);
        RedrawWindow(window, &rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

void NoOpWindowHook(WPARAM, LPARAM) {
}

BOOL CALLBACK AskChildWindowToClose(HWND window, LPARAM) {
    if (GetWindow(window, GW_OWNER)) {
        return TRUE;
    }
    HWND client = GetParent(window);
    SendMessageA(client, WM_MDIMAXIMIZE, (WPARAM)window, 0);
    if (SendMessageA(window, WM_QUERYENDSESSION, 0, 0)) {
        SendMessageA(client, WM_MDIDESTROY, (WPARAM)window, 0);
    }
    return TRUE;
}

void PaintNothing(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE)) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
    }
}

void DrawPaneBottomSeparator(HDC dc, const RECT* rect) {
    if (!dc || !rect) {
        return;
    }
    DrawLine(dc, COLOR_BTNSHADOW, rect->left + 1, rect->bottom - 1, rect->right + 1, rect->bottom - 1);
    DrawLine(dc, COLOR_BTNHIGHLIGHT, rect->left + 1, rect->bottom, rect->right + 1, rect->bottom);
}

void DrawPaneRightSeparator(HDC dc, const RECT* rect) {
    if (!dc || !rect) {
        return;
    }
    DrawLine(dc, COLOR_BTNSHADOW, rect->right - 1, rect->top + 2, rect->right - 1, rect->bottom - 3);
    DrawLine(dc, COLOR_BTNHIGHLIGHT, rect->right, rect->top + 2, rect->right, rect->bottom - 3);
}

LRESULT CALLBACK StatusStripWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK ReadoutPaneWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace scaler

// Interrupting input, the mouse buttons and the cursor position.
#include "workshop/model/input_checks.h"

#include "workshop/model/document.h"

namespace workshop {

int16_t g_ToolModifiers = 0;

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;

// Takes the next message unless it must stay; false when there was none to take. Registered
// messages are looked past rather than at: one left at the head of the queue would otherwise hide
// every click behind it.
bool TakeNextMessage(MSG* m) {
    if (!PeekMessageA(m, nullptr, 0, kFirstRegisteredMessage - 1, PM_NOREMOVE)) {
        return false;
    }
    if (!PeekMessageA(m, m->hwnd, m->message, m->message, PM_REMOVE)) {
        return false;
    }
    if (m->message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(m->wParam));
        return false;
    }
    if (m->message == WM_PAINT || m->message == WM_TIMER) {
        DispatchMessageA(m);
        return false;
    }
    return true;
}

bool IsInterrupt(const MSG& m, bool doubleClicks) {
    return m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN || m.message == WM_KEYDOWN ||
           (doubleClicks && m.message == WM_LBUTTONDBLCLK);
}

} // namespace

bool PeekInterruptInput(MSG* message) {
    MSG m = {};
    const bool taken = TakeNextMessage(&m);
    if (message) {
        *message = m;
    }
    return taken && IsInterrupt(m, true);
}

bool PeekClickOrKey(MSG* message) {
    MSG m = {};
    const bool taken = TakeNextMessage(&m);
    if (message) {
        *message = m;
    }
    return taken && IsInterrupt(m, false);
}

bool IsEscapePressed() {
    MSG m;
    if (!PeekMessageA(&m, nullptr, WM_KEYFIRST, WM_SYSDEADCHAR, PM_REMOVE)) {
        return false;
    }
    return m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE;
}

bool IsMouseButtonDown() {
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ||
           (GetAsyncKeyState(VK_MBUTTON) & 0x8000);
}

void GetWindowCursorPos(HWND window, POINT* point) {
    if (!window || !point) {
        return;
    }
    GetCursorPos(point);
    ScreenToClient(window, point);
    if (HDC dc = GetDC(window)) {
        DPtoLP(dc, point, 1);
        ReleaseDC(window, dc);
    }
}

void GetSurfaceCursorPos(POINT* point) {
    GetWindowCursorPos(CurrentSurface, point);
}

int UpdateShiftState() {
    const int down = GetAsyncKeyState(VK_SHIFT) & 0x8000;
    if (down) {
        g_ToolModifiers = static_cast<int16_t>(g_ToolModifiers | kShiftModifier);
    } else {
        g_ToolModifiers = static_cast<int16_t>(g_ToolModifiers & ~kShiftModifier);
    }
    return down;
}

} // namespace workshop

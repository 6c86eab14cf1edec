#include "support/test_windows.h"

#include <gtest/gtest.h>

bool PumpMessagesUntilIdle(DWORD quietMs, DWORD maxMs) {
    DWORD start = GetTickCount();
    DWORD lastMessage = start;
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            lastMessage = GetTickCount();
            continue;
        }
        DWORD now = GetTickCount();
        if (now - lastMessage >= quietMs) {
            return true;
        }
        if (now - start >= maxMs) {
            return false;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

namespace {

LRESULT CALLBACK StrayBoxHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char className[16] = "";
        GetClassNameA(window, className, sizeof className);
        // A system message box is a #32770 dialog whose text is control 0xFFFF.
        if (lstrcmpA(className, "#32770") == 0 && GetDlgItem(window, 0xFFFF)) {
            char caption[256] = "";
            char text[1024] = "";
            GetWindowTextA(window, caption, sizeof caption);
            GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
            ADD_FAILURE() << "a message box bypassed ShowMessageBox \"" << caption << "\": " << text;
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void InstallStrayMessageBoxCloser() {
    SetWindowsHookExA(WH_CBT, StrayBoxHook, nullptr, GetCurrentThreadId());
}

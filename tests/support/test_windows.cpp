#include "support/test_windows.h"

#include <gtest/gtest.h>

#include <string>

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

bool StartXdotool(const std::string& arguments) {
    // Wine starts a Unix program given by its path on the drive that maps the root folder.
    std::string command = "Z:\\usr\\bin\\xdotool " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        return false;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool RunXdotoolPumping(const std::string& arguments, DWORD pumpMs) {
    if (!StartXdotool(arguments)) {
        return false;
    }
    const DWORD started = GetTickCount();
    while (GetTickCount() - started < pumpMs) {
        PumpMessagesUntilIdle(20, 100);
    }
    return true;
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

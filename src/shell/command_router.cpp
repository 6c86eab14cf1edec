// The command router in the least form start-up and the frame need: New, Exit, closing every
// design window, and the design named on a command line. Other ids are passed on to the active
// design window.
#include "shell/command_router.h"

#include <cstring>

#include "core/app_state.h"
#include "shell/design_window.h"

namespace {

char g_requestedPath[MAX_PATH];

void CloseAllDesignWindows() {
    if (g_App.mdiClientWindow) {
        EnumChildWindows(g_App.mdiClientWindow, CloseDesignWindowEnumProc, 0);
    }
}

bool PassOn(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == 0 || !g_App.mdiClientWindow) {
        return false;
    }
    HWND active = reinterpret_cast<HWND>(SendMessageA(g_App.mdiClientWindow, WM_MDIGETACTIVE, 0, 0));
    if (active && IsWindow(active)) {
        SendMessageA(active, WM_COMMAND, wParam, lParam);
    }
    return false;
}

} // namespace

const char* LastRequestedDesignPath() {
    return g_requestedPath;
}

BOOL CALLBACK CloseDesignWindowEnumProc(HWND window, LPARAM) {
    // Only the MDI client's direct children are design windows; their own children are skipped.
    if (GetParent(window) != g_App.mdiClientWindow || GetWindow(window, GW_OWNER)) {
        return TRUE;
    }
    if (!SendMessageA(window, WM_QUERYENDSESSION, 0, 0)) {
        return FALSE;
    }
    SendMessageA(g_App.mdiClientWindow, WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
    return TRUE;
}

bool HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam) {
    if (!frame) {
        return false;
    }
    switch (LOWORD(wParam)) {
    case 1:
        PostMessageA(frame, WM_CLOSE, 0, 0);
        return true;
    case 2:
        CreateDesignWindow();
        return true;
    case 10:
        if (lParam) {
            lstrcpynA(g_requestedPath, reinterpret_cast<const char*>(lParam), MAX_PATH);
        }
        return true;
    case 9000:
        CloseAllDesignWindows();
        return true;
    default:
        return PassOn(wParam, lParam);
    }
}

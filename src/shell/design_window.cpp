// The least design window: an MDI child holding a plan view that fills it.
#include "shell/design_window.h"

#include <cstdio>

#include "core/app_state.h"

namespace {

HWND PlanViewOf(HWND window) {
    return reinterpret_cast<HWND>(GetWindowLongPtrA(window, 0));
}

} // namespace

HWND CreateDesignWindow() {
    if (!g_App.mdiClientWindow) {
        return nullptr;
    }
    char title[32];
    snprintf(title, sizeof title, "Untitled%ld", static_cast<long>(g_App.untitledCounter));
    MDICREATESTRUCTA create = {};
    create.szClass = "DocumentClass";
    create.szTitle = title;
    create.hOwner = g_App.programInstance;
    create.x = CW_USEDEFAULT;
    create.y = CW_USEDEFAULT;
    create.cx = CW_USEDEFAULT;
    create.cy = CW_USEDEFAULT;
    create.style = WS_MAXIMIZE | WS_CLIPCHILDREN;
    HWND window = reinterpret_cast<HWND>(SendMessageA(g_App.mdiClientWindow, WM_MDICREATE, 0,
                                                      reinterpret_cast<LPARAM>(&create)));
    if (window) {
        ++g_App.untitledCounter;
        g_App.planViewWindow = PlanViewOf(window);
    }
    return window;
}

LRESULT CALLBACK DesignWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        RECT client;
        GetClientRect(window, &client);
        HWND plan = CreateWindowExA(0, "MainClass", "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom,
                                    window, nullptr, g_App.programInstance, nullptr);
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(plan));
        break;
    }
    case WM_SIZE:
        if (HWND plan = PlanViewOf(window)) {
            MoveWindow(plan, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        }
        break;
    case WM_MDIACTIVATE:
        if (reinterpret_cast<HWND>(lParam) == window) {
            g_App.planViewWindow = PlanViewOf(window);
        }
        break;
    case WM_QUERYENDSESSION:
        return 1;
    case WM_DESTROY:
        if (g_App.planViewWindow == PlanViewOf(window)) {
            g_App.planViewWindow = nullptr;
        }
        break;
    default:
        break;
    }
    return DefMDIChildProcA(window, message, wParam, lParam);
}

// The 3D pane's services to the shell. The input filter is complete; the 3D-mouse and wheel
// handling come with the 3D navigation work.
#include "view3d/window/render_bridge.h"

#include "core/app/app_state.h"

bool FilterInputWhileRendering(UINT message, WPARAM wParam, LPARAM) {
    if (!g_App.renderRunning) {
        return false;
    }
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK) {
        return true;
    }
    return message == WM_KEYDOWN && wParam != VK_ESCAPE;
}

void Handle3DMouseEvent(const SiSpwEvent*) {}

// The 3D pane's services to the shell: the input filter while a photo-realistic render runs. The
// 3D mouse's events are handled in view3d/window/mouse3d_navigation.cpp.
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

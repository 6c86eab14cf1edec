// The 3D view window's place among the design windows.
#include "workshop/view/render_view.h"

#include "workshop/app/workshop_state.h"

namespace workshop {

// Moves the single 3D view window between a design surface and the frame, hiding it before each
// change of parent and sizing it to the client area of the surface that takes it.
void MoveRenderViewTo(HWND surface) {
    HWND view = g_Workshop.renderWindow;
    if (!view || !surface) {
        return;
    }
    ShowWindow(view, SW_HIDE);
    SetParent(view, surface);
    FitRenderViewToSurface(surface);
}

void ReturnRenderViewToFrame() {
    HWND view = g_Workshop.renderWindow;
    if (view) {
        ShowWindow(view, SW_HIDE);
        SetParent(view, g_Workshop.frameWindow);
    }
}

void FitRenderViewToSurface(HWND surface) {
    HWND view = g_Workshop.renderWindow;
    if (!view || !surface) {
        return;
    }
    RECT client;
    GetClientRect(surface, &client);
    ShowWindow(view, SW_HIDE);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    MoveWindow(view, 0, 0, client.right, client.bottom, FALSE);
}

} // namespace workshop

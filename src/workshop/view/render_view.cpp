// The 3D view window as it stands in for the OpenGL view.
#include "workshop/view/render_view.h"

#include "workshop/app/workshop_state.h"
#include "workshop/model/operations.h"

namespace workshop {

LRESULT CALLBACK RenderViewStandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

void FreeRenderMeshes() {
    MeshesStale = false;
}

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
    MoveWindow(view, 0, 0, client.right, client.bottom, FALSE);
}

} // namespace workshop

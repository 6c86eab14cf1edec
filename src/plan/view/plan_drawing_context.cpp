// The plan view's back buffer, presentation buffer and feedback drawing context.
#include "plan/view/plan_drawing_context.h"

#include "core/app/app_state.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/draw_utils.h"
#include "plan/selection/selection_highlights.h"
#include "plan/view/plan_view_state.h"

namespace {

bool HasDesignSettings() {
    return g_App.currentDocument && g_App.currentDocument->settings;
}

bool InElevationView() {
    return HasDesignSettings() && g_App.currentDocument->settings->ElevationViewShown;
}

// The client area of the view in its logical units, as the buffers are laid out.
RECT LogicalClientRect(HWND window, HDC windowDC) {
    RECT client = {};
    GetClientRect(window, &client);
    DPtoLP(windowDC, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

} // namespace

void CreatePlanBackBuffer() {
    FreePlanBackBuffer();
    HWND view = PlanViewWindow();
    if (!HasDesignSettings() || !view) {
        return;
    }
    HBITMAP oldBitmap = nullptr;
    HDC dc = CreateViewMemoryDC(view, &oldBitmap, true);
    if (!dc) {
        return;
    }
    g_App.planBackBufferDC = dc;
    g_App.planBackBufferBitmap = oldBitmap;
    if (HDC windowDC = GetDC(view)) {
        RECT area = LogicalClientRect(view, windowDC);
        ReleaseDC(view, windowDC);
        FillDesignBackground(view, dc, &area);
    }
}

void FreePlanBackBuffer() {
    if (g_App.planBackBufferDC) {
        DeleteMemoryDC(g_App.planBackBufferDC, g_App.planBackBufferBitmap);
    }
    g_App.planBackBufferDC = nullptr;
    g_App.planBackBufferBitmap = nullptr;
}

void CreatePresentationBuffer() {
    if (InElevationView()) {
        BeginElevationOverlay();
        return;
    }
    FreePresentationBuffer();
    if (!HasDesignSettings() || !PlanViewWindow()) {
        return;
    }
    HBITMAP oldBitmap = nullptr;
    if (HDC dc = CreateViewMemoryDC(PlanViewWindow(), &oldBitmap, true)) {
        g_PlanView.presentationDC = dc;
        g_PlanView.presentationOldBitmap = oldBitmap;
    }
}

void FreePresentationBuffer() {
    if (g_PlanView.dragBaseDC) {
        DeleteMemoryDC(g_PlanView.dragBaseDC, g_PlanView.dragBaseOldBitmap);
    }
    g_PlanView.dragBaseDC = nullptr;
    g_PlanView.dragBaseOldBitmap = nullptr;
    g_PlanView.dragBaseKept = 0;
    if (g_PlanView.presentationDC) {
        DeleteMemoryDC(g_PlanView.presentationDC, g_PlanView.presentationOldBitmap);
    }
    g_PlanView.presentationDC = nullptr;
    g_PlanView.presentationOldBitmap = nullptr;
}

HDC GetPlanDC(HWND window) {
    if (!HasDesignSettings()) {
        return nullptr;
    }
    if (InElevationView()) {
        return GetElevationDC(window);
    }
    if (g_PlanView.presentationDC) {
        return g_PlanView.presentationDC;
    }
    return window ? GetDC(window) : nullptr;
}

void ReleasePlanDC(HWND window, HDC dc) {
    if (!HasDesignSettings() || !dc) {
        return;
    }
    if (InElevationView()) {
        ReleaseElevationDC(window, dc);
        return;
    }
    if (dc != g_PlanView.presentationDC && window) {
        ReleaseDC(window, dc);
    }
}

void FlushPlanBackBuffer() {
    if (InElevationView()) {
        PresentElevationOverlay();
        return;
    }
    HWND view = PlanViewWindow();
    if (!g_PlanView.presentationDC || !view) {
        return;
    }
    if (HDC windowDC = GetDC(view)) {
        BlitClientArea(view, windowDC, g_PlanView.presentationDC);
        ReleaseDC(view, windowDC);
    }
}

void RestoreFeedbackBuffer() {
    g_PlanView.dragBaseKept = 0;
    if (InElevationView()) {
        RestoreElevationBackground();
        return;
    }
    HWND view = PlanViewWindow();
    if (!g_PlanView.presentationDC || !g_App.planBackBufferDC || !view) {
        return;
    }
    BlitClientArea(view, g_PlanView.presentationDC, g_App.planBackBufferDC);
    if (g_App.currentDocument) {
        DrawLayerHighlights(g_App.currentDocument->activeLayer, nullptr);
    }
}

void ForgetDragBase() {
    g_PlanView.dragBaseKept = 0;
}

void RestoreDragBase() {
    HWND view = PlanViewWindow();
    if (g_PlanView.dragBaseKept && g_PlanView.dragBaseDC && g_PlanView.presentationDC && view &&
        !InElevationView()) {
        BlitClientArea(view, g_PlanView.presentationDC, g_PlanView.dragBaseDC);
        return;
    }
    RestoreFeedbackBuffer();
    if (InElevationView() || !g_PlanView.presentationDC || !view) {
        return;
    }
    if (!g_PlanView.dragBaseDC) {
        HBITMAP oldBitmap = nullptr;
        g_PlanView.dragBaseDC = CreateViewMemoryDC(view, &oldBitmap, true);
        g_PlanView.dragBaseOldBitmap = oldBitmap;
    }
    if (g_PlanView.dragBaseDC) {
        BlitClientArea(view, g_PlanView.dragBaseDC, g_PlanView.presentationDC);
        g_PlanView.dragBaseKept = 1;
    }
}

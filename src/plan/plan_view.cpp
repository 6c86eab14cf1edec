// The plan view's redraw and scrolling services.
#include <windows.h>

#include "core/app_state.h"
#include "core/needs_plan_view.h"

void RedrawDesignViews() {
    if (g_App.planViewWindow) {
        InvalidateRect(g_App.planViewWindow, nullptr, TRUE);
        UpdateWindow(g_App.planViewWindow);
    }
}

void UpdatePlanScrollRanges(HWND, HWND) {
}

void ScrollPlanViewBy(HWND, HWND, int16_t, int16_t, int16_t, bool) {
}

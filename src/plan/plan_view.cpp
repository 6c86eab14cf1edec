// The plan view's redraw and scrolling services, and the working-elevation marker.
#include <windows.h>

#include "core/app_state.h"
#include "core/needs_plan_view.h"
#include "core/needs_selection.h"
#include "core/needs_shell.h"

void RedrawDesignViews() {
    if (HWND planView = PlanViewWindow()) {
        InvalidateRect(planView, nullptr, TRUE);
        UpdateWindow(planView);
    }
}

void UpdatePlanScrollRanges(HWND, HWND) {
}

void ScrollPlanViewBy(HWND, HWND, int16_t, int16_t, int16_t, bool) {
}

void ShowElevationMarker(const SharedElevation*) {
}

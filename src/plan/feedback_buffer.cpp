// The plan's presentation buffer in its least form: the plan view has no buffer of its own yet,
// so presenting it repaints the view.
#include "plan/feedback_buffer.h"

#include "core/app_state.h"

void FlushPlanBackBuffer() {
    if (g_App.planViewWindow) {
        InvalidateRect(g_App.planViewWindow, nullptr, FALSE);
        UpdateWindow(g_App.planViewWindow);
    }
}

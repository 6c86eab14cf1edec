// The plan's presentation buffer in its least form: the plan view has no buffer of its own yet,
// so presenting it repaints the view.
#include "plan/feedback_buffer.h"

#include "core/app_state.h"
#include "core/needs_shell.h"

void FlushPlanBackBuffer() {
    if (PlanViewWindow()) {
        InvalidateRect(PlanViewWindow(), nullptr, FALSE);
        UpdateWindow(PlanViewWindow());
    }
}

// The Animation Path tool and the selection test of path points in their least form until the
// animation work brings them (PENDING.md): the tool notes its call and gives up the mouse capture
// at the release; no path point ever counts as selected.
#include <windows.h>

#include "core/ids/tool_phases.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/stand_in_calls.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/view/plan_view_state.h"

void CreateAnimationPath(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const ToolHandlerCall call = {windowX, windowY, x, height, y, phase, 0};
    NoteStandInCall("CreateAnimationPath", &call);
    if (phase == kToolRelease && g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

bool AnyPathPointSelected() {
    return false;
}

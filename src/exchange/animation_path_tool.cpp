// The Animation Path tool and the selection test of path points in their least form until the
// animation work brings them (PENDING.md): the tool notes its call and gives up the mouse capture
// at the release; no path point ever counts as selected.
#include <windows.h>

#include "core/needs_exchange.h"
#include "core/stand_in_calls.h"
#include "plan/plan_view_state.h"

void CreateAnimationPath(int32_t, int32_t, float, float, float, int16_t phase) {
    NoteStandInCall("CreateAnimationPath", nullptr);
    if (phase == 3 && g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

bool AnyPathPointSelected() {
    return false;
}

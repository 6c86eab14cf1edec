// Stand-ins of the plan tools' handlers (PENDING.md): each notes its call and ends the press's
// mouse capture at the release.
#include "plan/tools/tool_handlers_pending.h"

#include <windows.h>

#include "core/ids/tool_phases.h"
#include "core/needs/stand_in_calls.h"
#include "plan/view/plan_view_state.h"

namespace {

void Note(const char* name, int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase,
          int16_t toolId) {
    const ToolHandlerCall call = {windowX, windowY, x, height, y, phase, toolId};
    NoteStandInCall(name, &call);
    if (phase == kToolRelease && g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

} // namespace

void FramingBeamTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Note("FramingBeamTool", windowX, windowY, x, height, y, phase, 0);
}

void FramingJoistTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Note("FramingJoistTool", windowX, windowY, x, height, y, phase, 0);
}

void FramingColumnTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Note("FramingColumnTool", windowX, windowY, x, height, y, phase, 0);
}

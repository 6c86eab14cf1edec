// The Animation Path tool: a smooth open curve drawn through clicked points, made an animation path
// whose every point takes the live camera as its key.
#include <windows.h>

#include "core/app/app_state.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "exchange/animation_keys.h"
#include "plan/tools/point_entry.h"

namespace {

// The curve through the clicked points bends gently: tension 2 tenths while the path is drawn.
constexpr int16_t kPathTension = 2;

} // namespace

void CreateAnimationPath(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    DesignSettings* s = doc->settings;
    const int16_t tension = s->SmoothTension;
    s->SmoothTension = kPathTension;
    PlanObject* path = RunPointEntryTool(windowX, windowY, x, height, y, phase, 1, 0, ObjectKind::AnimationPath);
    s->SmoothTension = tension;
    if (phase == kToolRelease && path) {
        // The dispatcher stores the tool's own step ("Animation Tool") once the release is over.
        FinishNewAnimationPath(path, doc);
        RevertToSelectTool(1);
    }
    RedrawDesignViews();
}

// The 3D view following the Viewpoint tool's drag in the plan: fast frames, as the 3D view's own
// camera drags draw them.
#include "core/app/app_state.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/scene/scene_upkeep.h"

namespace {

DesignSettings* FrameSettings() {
    const Document* doc = g_App.currentDocument;
    return View3DWindow() && doc ? doc->settings : nullptr;
}

} // namespace

void StartViewpointFrames() {
    if (FrameSettings()) {
        Reset3DView();
    }
}

void DrawViewpointFrame() {
    DesignSettings* s = FrameSettings();
    if (!s) {
        return;
    }
    if (g_Scene.backdropShown) {
        UpdateBackdropScroll(s);
    }
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
}

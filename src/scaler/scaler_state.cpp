// The scaler's process-wide state and the one seam through which the design model's shared
// helpers see the scaler's open design.
#include "scaler/scaler_state.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "scaler/document.h"
#include "scaler/image_object.h"
#include "scaler/offscreen_view.h"
#include "scaler/plan_objects.h"
#include "scaler/scene_nodes.h"

namespace scaler {

RunState g_Run;
FrameState g_Frame;
ViewState g_View;

namespace {

constexpr int16_t kStartTool = 3402;
constexpr float kStartDepthPan = -96.0f;
constexpr float kStartEyeDistance = 600.0f;

// What the shared helpers (units at the zoom, the view projection, memory contexts) take for the
// open design. Only its settings are ever read; the scaler's floors and objects have layouts of
// their own and stay out of it.
::Document g_DesignSeenByModel;

} // namespace

void ResetScalerState() {
    g_Run = {};
    g_Frame = {};
    g_View = {};
    g_Render = {};
    g_Scene = {};
    g_Frame.currentTool = kStartTool;
    g_View.depthPan = kStartDepthPan;
    g_View.eyeDistance = kStartEyeDistance;
    SetTopViewProjection();
    g_NextObjectSerial = 1;
    g_NextPointId = 1;
    g_NextPictureTextureId = 1;
    SetCurrentDocument(nullptr);
}

void SetCurrentDocument(Document* document) {
    g_View.document = document;
    g_DesignSeenByModel.settings = document ? document->settings : nullptr;
    g_App.currentDocument = document ? &g_DesignSeenByModel : nullptr;
}

DesignSettings* CurrentSettings() {
    return g_View.document ? g_View.document->settings : nullptr;
}

} // namespace scaler

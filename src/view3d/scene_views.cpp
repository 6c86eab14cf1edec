// The 3D scene and navigation services the shell calls, in their least form: no scene or 3D view
// exists yet, so the stale flags are all there is to keep.
#include "view3d/scene_views.h"

#include "core/app_state.h"
#include "core/document.h"
#include "core/needs_scene.h"

void Rebuild3DScene() {
    g_App.sceneStale = 1;
}

void FreeScene3D() {}

void Invalidate3DView() {
    g_App.view3DFrameStale = 1;
}

void UpdateBackdropIfShown(float, float, float) {}

void ComputeSceneExtents() {}

void PositionCutawayThumb() {}

void SetViewCursorForTool() {}

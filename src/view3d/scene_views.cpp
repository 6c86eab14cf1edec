// The 3D scene and navigation services the shell calls, in their least form: no scene, 3D view
// or saved views exist yet, so the stale flags are all there is to keep.
#include "view3d/scene_views.h"

#include "core/app_state.h"
#include "core/document.h"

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

void FreeSavedViews() {
    // No saved-view record exists yet, so a design never holds one.
    if (g_App.currentDocument) {
        g_App.currentDocument->savedViews = nullptr;
    }
}

void ApplySavedView(int) {}

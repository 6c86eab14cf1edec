// Keeping the 3D scene in step with the design, one object at a time.
#include "core/needs_scene.h"

#include "core/app_state.h"

int DropObjectSceneRecords(PlanObject* obj) {
    // No scene list exists yet, so no object has records to drop.
    (void)obj;
    return 0;
}

void RefreshObject3D(PlanObject* obj) {
    if (!obj) {
        return;
    }
    // The scene is not built yet: the next showing of the 3D view builds it from the design.
    DropObjectSceneRecords(obj);
    g_App.sceneStale = 1;
    g_App.view3DFrameStale = 1;
}

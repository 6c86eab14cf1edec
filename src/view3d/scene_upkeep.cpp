// Keeping the 3D scene in step with the design, one object at a time.
#include "core/app_state.h"
#include "core/document.h"
#include "core/needs_scene.h"
#include "core/plan_object.h"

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

void RebuildWall3D(PlanObject* wall) {
    if (wall && wall->Kind == ObjectKind::Wall) {
        RefreshObject3D(wall);
    }
}

void RebuildObjectTree3D(PlanObject* obj) {
    if (!obj) {
        return;
    }
    RefreshObject3D(obj);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        RebuildObjectTree3D(member);
    }
}

// Keeping the 3D scene in step with the design, one object at a time.
#include "core/needs_scene.h"

int DropObjectSceneRecords(PlanObject* obj) {
    // No scene list exists yet, so no object has records to drop.
    (void)obj;
    return 0;
}

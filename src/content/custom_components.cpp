// Custom components placed as free-standing units.
#include "content/custom_components.h"

#include "core/needs_scene.h"

// The parts keep the place they were read at; only the 3D view is rebuilt.
void CenterComponentChildren(PlanObject* obj) {
    if (!obj) {
        return;
    }
    RefreshObject3D(obj);
}

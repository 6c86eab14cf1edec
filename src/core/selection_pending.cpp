// The selection of a hit point in its least form until the selection work brings it (PENDING.md):
// the hit object is selected whole through its outermost group.
#include "core/app_state.h"
#include "core/groups.h"
#include "core/selection.h"

void SelectAtHit(PathPoint* point, PlanObject* obj, int8_t mode, uint8_t redraw) {
    if (g_App.currentToolId == -1 || !point || !obj) {
        return;
    }
    SetObjectSelected(GetRootObject(obj), mode, redraw);
}

// Selection state: an object is selected through the Selected flags of its points and of the
// points of its members.
#include "core/layers.h"
#include "core/needs_selection.h"
#include "core/path_points.h"
#include "core/plan_object.h"

namespace {

void SetTreePointsSelected(PlanObject* obj, uint8_t selected) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Selected = selected;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        SetTreePointsSelected(member, selected);
    }
}

bool HasSelectedPoint(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (HasSelectedPoint(member)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw) {
    (void)redraw;
    if (!obj) {
        return;
    }
    bool select = mode == 0 || mode == 1 || (mode == 3 && !HasSelectedPoint(obj));
    if (mode >= 0 && mode <= 3) {
        SetTreePointsSelected(obj, select ? 1 : 0);
    }
}

bool IsObjectSelected(const PlanObject* obj) {
    return obj && HasSelectedPoint(obj);
}

void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw) {
    if (!layer || !layer->Visible || !layer->Active) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        SetObjectSelected(obj, mode, redraw);
    }
}

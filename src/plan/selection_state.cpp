// Selection state: an object is selected through the Selected flags of its points and of the
// points of its members.
#include "core/layers.h"
#include "core/needs_panels.h"
#include "core/needs_plan_view.h"
#include "core/needs_selection.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "plan/selection.h"

namespace {

void SetTreePointsSelected(PlanObject* obj, uint8_t selected) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        // A point that cannot be selected can always be deselected.
        if (!selected || p->Selectable) {
            p->Selected = selected;
        }
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        SetTreePointsSelected(member, selected);
    }
}

} // namespace

void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw) {
    (void)redraw;
    if (!layer || !layer->Visible || !layer->Active || mode < 0 || mode > 2) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        SetTreePointsSelected(obj, mode == kDeselectObjects ? 0 : 1);
    }
}

void SetSelectionOnFloors(Layer* firstLayer, int8_t mode, uint8_t refresh) {
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        SetSelectionOnFloor(layer, mode, 0);
    }
    if (refresh) {
        UpdatePropertyPanel(1);
        if (mode == kDeselectObjects) {
            RedrawDesignViews();
        }
    }
}

namespace {

bool AnyPointSelected(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    return false;
}

bool AnyPointSelectedInTree(const PlanObject* obj) {
    if (AnyPointSelected(obj)) {
        return true;
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (AnyPointSelectedInTree(member)) {
            return true;
        }
    }
    return false;
}

} // namespace

void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t) {
    if (!obj || mode < 0 || mode > 3) {
        return;
    }
    bool select = mode == 0 || mode == 1 || (mode == 3 && !AnyPointSelectedInTree(obj));
    SetTreePointsSelected(obj, select ? 1 : 0);
}

bool IsObjectSelected(const PlanObject* obj) {
    return obj && AnyPointSelectedInTree(obj);
}

PlanObject* FindSelectedDescendant(PlanObject* obj) {
    if (!obj || AnyPointSelected(obj)) {
        return obj;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (AnyPointSelected(member)) {
            return member;
        }
    }
    return nullptr;
}

void SelectObjectOrGroup(PathPoint* first, PathPoint* second, PlanObject*, int8_t, uint8_t) {
    if (first) {
        first->Selected = 1;
    }
    if (second) {
        second->Selected = 1;
    }
}

void AlignSelection(int) {}

void RotateObjectAboutCentre(PlanObject*, float) {}

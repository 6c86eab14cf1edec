// Selection state: an object is selected through the Selected flags of its points and of the
// points of its members.
#include "core/layers.h"
#include "core/needs_panels.h"
#include "core/needs_plan_view.h"
#include "core/needs_selection.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "plan/selection.h"

namespace {

// Keeps selection purely in the Selected flags of points, with no list of selected objects.
// Questions walk an object's points and, where its kind allows, its members; changes go from the
// layer chain to a layer, to an object, and then to its whole tree of points. SetObjectSelected
// first asks IsObjectSelected and writes only when the answer has to change.
void SetTreePointsSelected(PlanObject* obj, uint8_t selected) {
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        p->Selected = selected;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        SetTreePointsSelected(member, selected);
    }
}

// A point that may not be selected anywhere in the tree keeps the whole object from being selected.
bool HasUndetectablePoint(const PlanObject* obj) {
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selectable) {
            return true;
        }
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (HasUndetectablePoint(member)) {
            return true;
        }
    }
    return false;
}

// Hosts whose attached members never make them selected.
bool IgnoresMemberSelection(int16_t kind) {
    return kind == ObjectKind::Wall || kind == ObjectKind::Deck || kind == ObjectKind::Roof ||
           kind == ObjectKind::FreehandRoof || kind == ObjectKind::WallCabinet;
}

} // namespace

bool IsObjectSelected(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    if (IgnoresMemberSelection(obj->Kind)) {
        return false;
    }
    for (const PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (IsObjectSelected(member)) {
            return true;
        }
    }
    return false;
}

void SetObjectSelected(PlanObject* obj, int8_t mode, uint8_t redraw) {
    (void)redraw;
    if (!obj || mode > 3) {
        return;
    }
    const bool selected = IsObjectSelected(obj);
    // Mode 3 toggles; apart from kDeselectObjects, the other accepted modes select.
    const bool target = mode == kDeselectObjects ? false : mode == 3 ? !selected : true;
    // An object with one of four points selected already counts as selected, so a select request
    // leaves it at one, while a toggle clears all four. The Selectable test applies to selecting
    // alone, so deselecting is never refused.
    if (target == selected || (target && HasUndetectablePoint(obj))) {
        return;
    }
    SetTreePointsSelected(obj, target ? 1 : 0);
}

void SetSelectionOnFloor(Layer* layer, int8_t mode, uint8_t redraw) {
    if (!layer || !layer->Visible || !layer->Active) {
        return;
    }
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        SetObjectSelected(obj, mode, redraw);
    }
}

void SetSelectionOnFloors(Layer* firstLayer, int8_t mode, uint8_t refresh) {
    for (Layer* layer = firstLayer; layer; layer = layer->Next) {
        // Passes no redraw down; the panel is refreshed once after the loop, not for each layer.
        SetSelectionOnFloor(layer, mode, 0);
    }
    if (refresh) {
        UpdatePropertyPanel(1);
        if (mode == kDeselectObjects) {
            RedrawDesignViews();
        }
    }
}

// True for an object without points, as no point fails the test; members aren't looked at.
bool AllPointsSelected(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (!p->Selected) {
            return false;
        }
    }
    return true;
}

bool HasSelectedPoint(const PlanObject* obj) {
    if (!obj) {
        return false;
    }
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        if (p->Selected) {
            return true;
        }
    }
    return false;
}

// The object itself wins over its members. Then the first direct member with a selected point is
// returned; deeper levels aren't searched, and null comes back when nothing matches.
PlanObject* FindSelectedDescendant(PlanObject* obj) {
    if (!obj || HasSelectedPoint(obj)) {
        return obj;
    }
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        if (HasSelectedPoint(member)) {
            return member;
        }
    }
    return nullptr;
}

// Sets flags and clears none, so points selected before stay selected; either point may be null.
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

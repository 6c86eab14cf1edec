// Walks over the floors and objects of the scaler's design.
#include "scaler/object_walks.h"

#include "scaler/document.h"
#include "scaler/scaler_state.h"
#include "scaler/selection.h"

namespace scaler {

namespace {

// Walks the design from floors to objects to their members, to apply a command to selected
// objects, to grow a 3D bounding box, or to switch the redrawing of child windows. Commands and
// extents skip hidden floors, while the redraw walk visits them too, because it has to turn their
// windows off. The extent walk only ever enlarges the caller's box, so several floors or objects
// can be gathered into one box that the caller has set up beforehand.
constexpr int kCurveSamples = 10;

// A span leaves a by its curveB and reaches b by its curveA. When all six values are exactly zero
// the curve stays on the line between the points, so its ends are enough for the box.
bool IsStraightSpan(const PathPoint* a, const PathPoint* b) {
    for (int axis = 0; axis < 3; axis++) {
        if (a->curveB[axis] != 0.0f || b->curveA[axis] != 0.0f) {
            return false;
        }
    }
    return true;
}

// One value of the cubic Hermite span from p0 to p1 with tangents t0 and t1.
float Hermite(float p0, float t0, float p1, float t1, float t) {
    // With p0 = p1 = 0, t0 = 4 and t1 = -4, a3 is 0 and a2 is -4, so t = 0.5 gives 1: the curve
    // bulges past both ends, which is why curved spans are sampled.
    const float a3 = 2.0f * p0 - 2.0f * p1 + t0 + t1;
    const float a2 = -3.0f * p0 + 3.0f * p1 - 2.0f * t0 - t1;
    return ((a3 * t + a2) * t + t0) * t + p0;
}

void ExtendBoxByPoint(float x, float height, float y, float* box) {
    // The box is ordered height, x, y, minimums in 0 to 2 and maximums in 3 to 5, unlike the
    // parameter order. Both tests run for each value, so a box that starts inverted takes its
    // minimum and maximum from the first point.
    const float values[3] = {height, x, y};
    for (int axis = 0; axis < 3; axis++) {
        if (values[axis] < box[axis]) {
            box[axis] = values[axis];
        }
        if (values[axis] > box[axis + 3]) {
            box[axis + 3] = values[axis];
        }
    }
}

// The samples t = 0, 0.1, ... 1 of the span from a to b.
void ExtendBoxBySpan(const PathPoint* a, const PathPoint* b, float* box) {
    for (int i = 0; i <= kCurveSamples; i++) {
        const float t = (float)i / kCurveSamples;
        ExtendBoxByPoint(Hermite(a->x, a->curveB[0], b->x, b->curveA[0], t),
                         Hermite(a->height, a->curveB[1], b->height, b->curveA[1], t),
                         Hermite(a->y, a->curveB[2], b->y, b->curveA[2], t), box);
    }
}

} // namespace

void ApplyDuplicateOperationToFloor(Layer* floor, uint16_t command, DesignSettings* source) {
    if (!floor || !floor->visible) {
        return;
    }
    for (PlanObject* obj = floor->firstObject; obj;) {
        // Read before the call, so the walk survives a command that unlinks or frees obj.
        PlanObject* next = obj->next;
        if (FindSelectedDescendant(obj)) {
            ApplyObjectCommandPost(obj, command, source);
        }
        obj = next;
    }
}

void ApplyDuplicateOperation(Layer* first, uint16_t command, DesignSettings* source) {
    for (Layer* floor = first; floor; floor = floor->next) {
        ApplyDuplicateOperationToFloor(floor, command, source);
    }
}

void ExtendFloorExtent3D(Layer* floor, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    if (!floor || !floor->visible) {
        return;
    }
    for (PlanObject* obj = floor->firstObject; obj; obj = obj->next) {
        ExtendObjectExtent3D(obj, selectedOnly, box, straightOnly);
    }
}

void ExtendObjectExtent3D(PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    if (!obj || !box) {
        return;
    }
    if (obj->kind == Kind::Wall) {
        if (selectedOnly && !IsObjectSelected(obj)) {
            return;
        }
        // A wall is measured by the outline kept in its extra field, not by its own points. With
        // selectedOnly the wall must pass as a whole first, and then the outline's points are
        // still filtered one by one.
        ExtendExtentsByOutline3D(static_cast<const PlanObject*>(obj->extra), selectedOnly, box, straightOnly);
        return;
    }
    ExtendExtentsByOutline3D(obj, selectedOnly, box, straightOnly);
}

void ExtendExtentsByOutline3D(const PlanObject* obj, uint8_t selectedOnly, float* box, uint8_t straightOnly) {
    if (!obj || !box) {
        return;
    }
    const PathPoint* last = nullptr;
    for (const PathPoint* point = obj->firstPoint; point; point = point->next) {
        // Noted before the selection filter, so the closing span starts at the true last point
        // even when that point is unselected.
        last = point;
        if (selectedOnly && !point->selected) {
            continue;
        }
        // A span counts with its end point: a selected point brings in the whole curve leading to
        // it, even from an unselected start.
        const PathPoint* before = point->prev;
        if (!before || straightOnly || IsStraightSpan(before, point)) {
            ExtendBoxByPoint(point->x, point->height, point->y, box);
        } else {
            ExtendBoxBySpan(before, point, box);
        }
    }
    const PathPoint* first = obj->firstPoint;
    // The loop handles spans from prev to point, so the curve from the last point back to the
    // first is added here. A single point has no such span, and a straight one adds nothing beyond
    // its ends.
    if (obj->closed && !straightOnly && first && last != first && (!selectedOnly || first->selected) &&
        !IsStraightSpan(last, first)) {
        ExtendBoxBySpan(last, first, box);
    }
    for (const PlanObject* member = obj->firstChild; member; member = member->next) {
        // A ground member is left out together with its own members; a ground object passed in
        // directly is still measured.
        if (member->kind != Kind::Ground) {
            ExtendExtentsByOutline3D(member, selectedOnly, box, straightOnly);
        }
    }
}

void UpdateObjectWindowsRedraw() {
    Document* document = g_View.document;
    if (!document) {
        return;
    }
    for (Layer* floor = document->firstFloor; floor; floor = floor->next) {
        for (PlanObject* obj = floor->firstObject; obj; obj = obj->next) {
            SetObjectWindowRedraw(obj);
        }
    }
}

void SetObjectWindowRedraw(PlanObject* obj) {
    if (!obj || !obj->layer) {
        return;
    }
    if (obj->kind == Kind::ChildWindow && obj->extra) {
        // The extra field holds a window handle for this kind only, hence the kind test before the
        // cast. FALSE stops the window from repainting while its floor is hidden.
        SendMessageA(static_cast<HWND>(obj->extra), WM_SETREDRAW, obj->layer->visible ? TRUE : FALSE, 0);
    }
    for (PlanObject* member = obj->firstChild; member; member = member->next) {
        SetObjectWindowRedraw(member);
    }
}

void FinishPendingPlacement() {
    Document* document = g_View.document;
    if (!document) {
        return;
    }
    document->highlightedItem = -1;
    document->placementFlag = 0;
}

} // namespace scaler

// Vertical moves of the selection to an elevation.
#include "workshop/edit/elevation_moves.h"

#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/readouts.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Shifts every point, selected or not, so the shape keeps its form. A positive shift lowers it and
// a negative one raises it. The bounds are recomputed last, after the members have moved.
void ShiftShapeDown(PlanObject* shape, float shift) {
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        p->y += shift;
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        ShiftShapeDown(member, shift);
    }
    UpdateObjectBoundsAll(shape);
}

} // namespace

void ApplyElevation(float elevation, PlanObject* shape) {
    const DesignSettings* s = CurrentSettings();
    if (!shape || !s) {
        return;
    }
    float box[6];
    ResetExtentBox(box);
    ExtendBoundsByShape(shape, true, box, true);
    // A minimum above the maximum means that no selected point extended the box, so there is no
    // height to measure from.
    if (box[0] > box[3]) {
        return;
    }
    // y grows downwards: the largest y of the selected points is the shape's lowest point.
    const float current = DisplayUnitsToPlan(-box[3], s, false);
    // Leaving unit conversion aside, a lowest point at y = -20 has elevation 20; asking for 50
    // gives a shift of 20 - 50 = -30, and y becomes -50.
    ShiftShapeDown(shape, PlanUnitsToDisplay(current - elevation, s, false));
}

void ApplyObjectElevation(float elevation) {
    const Document* doc = CurrentDocument;
    if (!doc) {
        return;
    }
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            // Each top-level shape is placed by its own lowest selected point, so shapes at
            // different heights all end on the same elevation. Members need no visit here, because
            // the shift recurses into them.
            if (HasSelectedPointDeep(shape)) {
                MeshesStale = true;
                ApplyElevation(elevation, shape);
            }
        }
    }
    DesignChangedFlag = true;
    InvalidateDesignView();
    RefreshAfterSelectionChange();
    UpdateReadoutsFromSelection();
}

} // namespace workshop

// Skylight and dormer cut-out outlines made from the box of their placed parts.
#include "core/geometry/roof_openings.h"

#include "core/geometry/extents.h"
#include "core/ids/object_kinds.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"

// Turns the placed outline parts of an opening into a plan rectangle. GetOpeningBounds gathers the
// parts' boxes and AddOpeningPoints makes four corners of the 3D one; both rely on the same extent
// order, with the lowest x and y at 1 and 2 and the highest at 4 and 5.
void GetOpeningBounds(PlanObject* opening, float* bounds, float* extent) {
    if (!opening || !bounds || !extent) {
        return;
    }
    // Emptied before the kind is checked, so an object of another kind leaves empty boxes, not the
    // caller's old values.
    SetEmptyScreenBox(bounds);
    SetEmptyExtentBox(extent);
    if (opening->Kind != ObjectKind::Skylight && opening->Kind != ObjectKind::DormerCutout) {
        return;
    }
    const RoofOpeningRecord* record = static_cast<const RoofOpeningRecord*>(opening->KindData);
    if (!record) {
        return;
    }
    for (const PlanObject* part = record->PartLists[0]; part; part = part->Next) {
        if (part->Kind == ObjectKind::OutlinePart) {
            AddObjectExtent(part, 0, bounds, 0, 0);
            ExtendExtentsByObject(part, 0, extent, 0);
        }
    }
}

void AddOpeningPoints(PlanObject* obj, const float* extent) {
    if (!obj || !extent) {
        return;
    }
    FreePathPoints(obj);
    const float corners[4][2] = {
        {extent[1], extent[2]}, {extent[4], extent[2]}, {extent[4], extent[5]}, {extent[1], extent[5]}};
    for (const auto& corner : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, corner[0], 0.0f, corner[1], nullptr, nullptr, obj), obj);
    }
}

// The planar texture mapping of shapes.
#include "workshop/model/texture_mapping.h"

#include <cmath>

#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Each shape gets a flat mapping on the plane across its thinnest direction, with every point's u
// and v scaled to 0..1 inside a box. That box is the shape's own first row or, for mapping mode 1,
// the design-wide g_MappingBox. The shared box is only as fresh as the last ComputeMappingBox, so
// a caller that asks for no refresh must have run it first, as RefreshShapesAfterLoad does before
// it walks the shapes.
float g_MappingBox[6] = {kUnsetCoordinate, kUnsetCoordinate, kUnsetCoordinate,
                         -kUnsetCoordinate, -kUnsetCoordinate, -kUnsetCoordinate};

namespace {

// A 3D box's minimum and maximum of an axis (0 x, 1 y, 2 z).
float BoxMin(const float* box, int axis) {
    // Boxes store y before x, so axis 0 reads entry 1 and axis 1 entry 0; each maximum lies three
    // entries after its minimum.
    return axis == 0 ? box[1] : (axis == 1 ? box[0] : box[2]);
}
float BoxMax(const float* box, int axis) {
    return axis == 0 ? box[4] : (axis == 1 ? box[3] : box[5]);
}

// Limiting is needed because the box may cover only the first row, and points of later rows can
// lie outside it.
float Limit01(float value) {
    return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

void ComputeMappingBox() {
    const Document* doc = CurrentDocument;
    if (!doc || !doc->Settings) {
        return;
    }
    // Without the reset the box could only grow and would keep room for shapes since moved or
    // removed.
    ResetExtentBox(g_MappingBox);
    for (const Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            ExtendBoundsByShape(shape, false, g_MappingBox, false);
        }
    }
}

void RebuildShapeMapping(PlanObject* shape, bool refreshDesignBox) {
    if (!CurrentSettings() || !shape || shape->pointRows < 1 || !shape->firstPoint) {
        return;
    }
    // 12 points in 3 rows give 4 per row. With fewer points than rows this is 0, and the box falls
    // back to the first point below.
    const int32_t perRow = shape->pointCount / shape->pointRows;
    float box[6];
    ResetExtentBox(box);
    int32_t taken = 0;
    for (const PathPoint* p = shape->firstPoint; p && taken < perRow; p = p->next, taken++) {
        ExtendExtentsByPoint(p->x, p->y, p->z, box);
    }
    if (taken == 0) {
        ExtendExtentsByPoint(shape->firstPoint->x, shape->firstPoint->y, shape->firstPoint->z, box);
    }
    const float dx = box[4] - box[1];
    const float dy = box[3] - box[0];
    const float dz = box[5] - box[2];
    int16_t plane = kFloorPlane;
    // The smallest extent decides, and ties go to the floor, then to the front: extents 10, 4, 0
    // in x, y, z give the front plane, a cube the floor.
    if (dy <= dx && dy <= dz) {
        plane = kFloorPlane;
    } else if (dz <= dx && dz <= dy) {
        plane = kFrontPlane;
    } else if (dx <= dz && dx <= dy) {
        plane = kSidePlane;
    }
    int first = 0;
    int second = 2;
    PlaneAxisIndices(plane, &first, &second);
    const float* source = box;
    // Mode 1 changes only the box; the plane still comes from the shape's own first row.
    if (shape->mappingMode == 1) {
        if (refreshDesignBox) {
            ComputeMappingBox();
        }
        source = g_MappingBox;
    }
    const float minFirst = BoxMin(source, first);
    const float maxFirst = BoxMax(source, first);
    const float minSecond = BoxMin(source, second);
    const float maxSecond = BoxMax(source, second);
    // The second axis comes before the first in each pair, so the order is not that of BoxMin and
    // BoxMax calls above.
    const float bounds[4] = {minSecond, minFirst, maxSecond, maxFirst};
    for (int i = 0; i < 4; i++) {
        shape->textureBounds[i] = bounds[i];
        shape->savedTextureBounds[i] = bounds[i];
    }
    shape->projection = plane;
    float width = maxFirst - minFirst;
    float height = maxSecond - minSecond;
    // A flat extent would divide zero by zero; with 1 a point on the minimum gets 0.
    if (width == 0.0f) {
        width = 1.0f;
    }
    if (height == 0.0f) {
        height = 1.0f;
    }
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        const float position[3] = {p->x, p->y, p->z};
        // With a first row from 0 to 20, a point at 5 gets 0.25, and one at 25 gets 1.25, limited
        // to 1.
        p->u = Limit01((position[first] - minFirst) / width);
        p->v = Limit01((position[second] - minSecond) / height);
    }
}

void RebuildShapeTree(PlanObject* shape) {
    if (!shape) {
        return;
    }
    if (shape->kind != kShapeGroup) {
        // No refresh is asked for here, which spares a walk over the whole design for each shape
        // of a tree.
        RebuildShapeMapping(shape, false);
        return;
    }
    // Groups get no mapping themselves; nested ones are followed down to their plain shapes.
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        RebuildShapeTree(member);
    }
}

void RefreshShapesAfterLoad() {
    const Document* doc = CurrentDocument;
    if (!doc || !doc->Settings) {
        return;
    }
    ComputeMappingBox();
    for (Layer* layer = doc->FirstLayer; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            RebuildShapeTree(shape);
        }
    }
}

} // namespace workshop

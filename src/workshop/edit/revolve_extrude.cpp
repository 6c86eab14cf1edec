// Revolving and extruding a profile into a solid of several rows.
#include "workshop/edit/revolve_extrude.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/base/memory.h"
#include "core/geometry/angles.h"
#include "workshop/edit/list_operations.h"
#include "workshop/edit/point_transforms.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/texture_mapping.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Turns a profile of one row into a shape of several rows by appending moved or turned copies of
// its points to the same point list, row after row. Each operation refuses a shape that already
// has more rows, checks the new positions before creating anything, and removes the appended
// points if one cannot be made. Only with all rows in place does it store pointRows and renew the
// bounds. Revolving turns every row from the profile itself, while extruding steps each row from
// the one before by a constant vector.
constexpr double kQuarterTolerance = 1e-5;

float Clamped(float c) {
    // A NaN comes out as +kFarthestCoordinate, because std::min returns its first argument when
    // the comparison is false.
    return std::max(-kFarthestCoordinate, std::min(kFarthestCoordinate, c));
}

bool InRange(const float xyz[3]) {
    for (int i = 0; i < 3; i++) {
        // Written as a negated comparison so that NaN is refused as well.
        if (!(std::fabs(xyz[i]) <= kFarthestCoordinate)) {
            return false;
        }
    }
    return true;
}

// A new point of the shape made from `source` at the position, unlinked.
PathPoint* PointLike(const PathPoint* source, const float xyz[3], PlanObject* shape) {
    // Materials and texture coordinates are not carried over here; AppendSteppedRows sets them
    // itself.
    return CreateShapePoint(source->segmentKind, source->selected, source->locked, source->curveA, xyz[0], xyz[1],
                            xyz[2], source->curveB, source->curveC, shape);
}

// Frees every point after the first `keep` (the rows an interrupted operation appended).
void KeepFirstPoints(PlanObject* shape, int32_t keep) {
    PathPoint* last = shape->firstPoint;
    // Counting starts at 1 with the first point in hand, so a keep of 4 takes three steps and
    // stops on the fourth.
    for (int32_t i = 1; last && i < keep; i++) {
        last = last->next;
    }
    if (!last) {
        return;
    }
    PathPoint* extra = last->next;
    last->next = nullptr;
    while (extra) {
        // The link must be read before the record holding it is freed.
        PathPoint* next = extra->next;
        FreeRecord(extra);
        extra = next;
    }
    shape->pointCount = keep;
}

// Whether the profile moved by `rows` steps of `delta` stays in range (the farthest row decides,
// the rows in between lying on the line to it).
bool ProfileStepsInRange(const PlanObject* shape, const float delta[3], int32_t rows) {
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        const float farthest[3] = {p->x + delta[0] * rows, p->y + delta[1] * rows, p->z + delta[2] * rows};
        if (!InRange(farthest)) {
            return false;
        }
    }
    return true;
}

// Appends `rows` rows, each the previous one moved by `delta`, with the source points' materials
// and texture coordinates; on a point that cannot be made every appended row is removed again.
bool AppendSteppedRows(PlanObject* shape, const float delta[3], int32_t rows) {
    // The count is taken before anything is appended. The source pointer then runs on from the
    // profile into the new rows: with 4 points and 3 rows, 12 points are made, and the fifth is
    // copied from the first appended one, which is how delta adds up from row to row.
    const int32_t n = shape->pointCount;
    const PathPoint* source = shape->firstPoint;
    for (int32_t i = 0; i < n * rows; i++) {
        if (!source) {
            KeepFirstPoints(shape, n);
            return false;
        }
        const float xyz[3] = {source->x + delta[0], source->y + delta[1], source->z + delta[2]};
        PathPoint* point = PointLike(source, xyz, shape);
        if (!point) {
            KeepFirstPoints(shape, n);
            return false;
        }
        point->materialA = source->materialA;
        point->materialB = source->materialB;
        point->u = source->u;
        point->v = source->v;
        AppendPathPoint(point, shape);
        // Advancing must follow the append: the last profile point has no successor until the
        // first new point is linked, and a profile of one point depends on this at every step.
        source = source->next;
    }
    return true;
}

// Both extrusions store pointRows before calling this, so the mapping and the row measures are
// made from the finished shape.
void FinishExtrusion(PlanObject* shape) {
    UpdateObjectBounds(shape, false, false);
    shape->cutout = 0;
    RebuildShapeMapping(shape, true);
    MeasureRowPaths(shape);
}

} // namespace

void LeastSpreadPlane(const PathPoint* a, const PathPoint* b, const PathPoint* c, int* first, int* second) {
    float extent[3];
    const PathPoint* p[3] = {a, b, c};
    for (int axis = 0; axis < 3; axis++) {
        // Starting from opposite limits works because every value is clamped to that same range
        // first.
        float lo = kFarthestCoordinate;
        float hi = -kFarthestCoordinate;
        for (const PathPoint* q : p) {
            const float xyz[3] = {q->x, q->y, q->z};
            const float v = Clamped(xyz[axis]);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        extent[axis] = hi - lo;
    }
    // The axis with the smallest extent is dropped, leaving the projection in which the triangle
    // appears largest: extents of 10, 0 and 5 drop y and give x and z. On a tie y goes first, then
    // z.
    if (extent[1] <= extent[0] && extent[1] <= extent[2]) {
        *first = 0;
        *second = 2;
    } else if (extent[2] <= extent[0]) {
        *first = 0;
        *second = 1;
    } else {
        *first = 2;
        *second = 1;
    }
}

bool IsTriangleCounterClockwise(const PathPoint* p0, const PathPoint* p1, const PathPoint* p2) {
    int a = 0;
    int b = 2;
    LeastSpreadPlane(p0, p1, p2, &a, &b);
    const PathPoint* p[3] = {p0, p1, p2};
    float sum = 0.0f;
    for (int i = 0; i < 3; i++) {
        const PathPoint* u = p[i];
        const PathPoint* w = p[(i + 1) % 3];
        const float ua[3] = {Clamped(u->x), Clamped(u->y), Clamped(u->z)};
        const float wa[3] = {Clamped(w->x), Clamped(w->y), Clamped(w->z)};
        // The sum is twice the signed area in the chosen plane: (0,0), (1,0), (1,1) gives 0 + 1 +
        // 0 = 1, and the reverse order gives -1. An area of zero counts as counter-clockwise.
        sum += ua[a] * wa[b] - ua[b] * wa[a];
    }
    return sum >= 0.0f;
}

bool ComputeExtrusionVector(float depth, const PathPoint* p0, const PathPoint* p1, const PathPoint* p2,
                            float vector[3]) {
    const float u[3] = {p0->x - p1->x, p0->y - p1->y, p0->z - p1->z};
    const float w[3] = {p2->x - p1->x, p2->y - p1->y, p2->z - p1->z};
    // This is the cross product of the two edges leaving p1. It is zero when the three points
    // coincide or lie on one line, and then `vector` is left unwritten.
    const float n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - w[2] * u[0], w[1] * u[0] - u[1] * w[0]};
    if (n[0] == 0.0f && n[1] == 0.0f && n[2] == 0.0f) {
        return false;
    }
    // The normal is divided by its largest component, not its length, so that component gets the
    // full depth: a normal of (3, 0, 4) with a depth of 8 and clockwise points gives (6, 0, 8).
    const float m = std::max(std::fabs(n[0]), std::max(std::fabs(n[1]), std::fabs(n[2])));
    // Reversing the three points negates the normal and the winding alike, so the two changes of
    // sign cancel and the vector keeps its side.
    const float s = IsTriangleCounterClockwise(p0, p1, p2) ? -depth : depth;
    for (int i = 0; i < 3; i++) {
        vector[i] = n[i] / m * s;
    }
    return true;
}

void RevolveShape(PlanObject* shape, PointTransformParams* params) {
    if (!shape || !params || !CurrentSettings() || shape->pointRows != 1) {
        return;
    }
    const int32_t n = shape->pointCount;
    const double sweepDegrees = params->sweep * kDegreesPerRadian;
    // A whole number of quarter turns entered in degrees arrives a hair above it through the
    // single-precision radians (360 as 360.00001): that still counts as those quarters.
    int32_t quarters = static_cast<int32_t>(std::ceil(std::fabs(sweepDegrees) / 90.0 - kQuarterTolerance));
    // A sweep of 0 still gets one quarter, which keeps the division by segments defined.
    if (quarters == 0) {
        quarters = 1;
    }
    // A sweep of 100 degrees rounds up to 2 quarters, so 8 segments of 12.5 degrees; 360 gives 16
    // of 22.5. The quarters ignore the sign but the step keeps it, so a negative sweep turns the
    // other way.
    const int32_t segments = 4 * quarters;
    const float step = static_cast<float>(sweepDegrees / segments * kRadiansPerDegree);

    // Every row is checked before the first is made: a revolution is made whole or not at all.
    for (int pass = 0; pass < 2; pass++) {
        float angle = params->startAngle;
        for (int32_t row = 0; row < segments; row++) {
            angle += step;
            // RotateShapePoint subtracts startAngle again, so row k is turned by k steps from the
            // profile. The caller's record is written here and ends up holding the last row's
            // angle.
            params->angle = angle;
            const PathPoint* source = shape->firstPoint;
            for (int32_t i = 0; i < n; i++, source = source->next) {
                // A list shorter than pointCount is noticed in the checking pass, before any point
                // has been appended.
                if (!source) {
                    return;
                }
                const float xyz[3] = {source->x, source->y, source->z};
                if (pass == 0) {
                    // The check turns a scratch copy, because the profile has to stay as it is for
                    // every row that follows.
                    PathPoint scratch = *source;
                    RotateShapePoint(&scratch, 0, params);
                    const float turned[3] = {scratch.x, scratch.y, scratch.z};
                    if (!InRange(turned)) {
                        return;
                    }
                    continue;
                }
                PathPoint* point = PointLike(source, xyz, shape);
                if (!point) {
                    KeepFirstPoints(shape, n);
                    return;
                }
                RotateShapePoint(point, 0, params);
                AppendPathPoint(point, shape);
            }
        }
    }
    // The profile itself is the first row, hence one more than the segments: a full turn has 17
    // rows, the last lying on the first.
    shape->pointRows = static_cast<int16_t>(segments + 1);
    shape->smooth = 1;
    shape->cutout = 0;
    UpdateObjectBounds(shape, false, false);
}

void ExtrudeShape(PlanObject* shape, float spacing, int32_t count) {
    if (!shape || !CurrentSettings() || shape->pointRows != 1) {
        return;
    }
    if (count < kFewestExtrudeSegments || count > kMostExtrudeSegments) {
        return;
    }
    const PathPoint* first = shape->firstPoint;
    float delta[3] = {0.0f, 0.0f, 0.0f};
    // The first three points must exist and span a plane for the normal to be used. Otherwise
    // delta is still all zero, and the switch below fills in one axis.
    const bool useVector = shape->pointCount > 2 && first && first->next && first->next->next &&
                           ComputeExtrusionVector(spacing, first, first->next, first->next->next, delta);
    if (!useVector) {
        // The fallback goes by the plane stored in the shape, not the current drawing plane, and
        // floor and side take the spacing negated, unlike ExtrudeShapeOnce.
        switch (shape->projection) {
        case kFrontPlane:
            delta[2] = spacing;
            break;
        case kFloorPlane:
            delta[1] = -spacing;
            break;
        case kSidePlane:
            delta[0] = -spacing;
            break;
        default:
            return;
        }
    }
    // The order matters: the range test has to pass before a point is made, and either failure
    // leaves the profile with one row.
    if (!ProfileStepsInRange(shape, delta, count) || !AppendSteppedRows(shape, delta, count)) {
        return;
    }
    shape->pointRows = static_cast<int16_t>(count + 1);
    // A single segment has no rows in between, so the shape keeps its own smooth setting.
    if (shape->pointRows > 2) {
        shape->smooth = 1;
    }
    FinishExtrusion(shape);
}

void ExtrudeShapeOnce(PlanObject* shape, float depth) {
    const DesignSettings* s = CurrentSettings();
    if (!shape || !s || shape->pointRows != 1) {
        return;
    }
    float delta[3] = {0.0f, 0.0f, 0.0f};
    // The depth runs along the axis across the current drawing plane with its sign unchanged; the
    // profile's own tilt plays no part.
    switch (s->drawingPlane) {
    case kFrontPlane:
        delta[2] = depth;
        break;
    case kFloorPlane:
        delta[1] = depth;
        break;
    case kSidePlane:
        delta[0] = depth;
        break;
    default:
        return;
    }
    if (!ProfileStepsInRange(shape, delta, 1) || !AppendSteppedRows(shape, delta, 1)) {
        return;
    }
    shape->pointRows = 2;
    FinishExtrusion(shape);
}

} // namespace workshop

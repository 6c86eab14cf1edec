// Smoothing and unsmoothing the selected points of a shape.
#include "workshop/edit/curve_smoothing.h"

#include <initializer_list>
#include <vector>

#include "workshop/edit/revolve_extrude.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

int16_t PathKind(const PlanObject* shape) {
    return shape->closed ? kShapeClosedPath : kShapeOpenPath;
}

// Both tangents of p, in the two coordinates of the plane the three points spread least in,
// become tension times the chord from a to b.
void SmoothPoint(PathPoint* p, const PathPoint* a, const PathPoint* b, float tension) {
    int first = 0;
    int second = 2;
    LeastSpreadPlane(a, p, b, &first, &second);
    const float from[3] = {a->x, a->y, a->z};
    const float to[3] = {b->x, b->y, b->z};
    // The third coordinate's tangents keep their earlier values. With tension 0.5 and neighbours
    // at 10 and 30, both tangents become 0.5 * 20 = 10 on that axis.
    for (int axis : {first, second}) {
        const float t = tension * (to[axis] - from[axis]);
        p->curveA[axis] = t;
        p->curveB[axis] = t;
    }
}

} // namespace

void SmoothShape(PlanObject* shape) {
    const DesignSettings* s = CurrentSettings();
    if (!s || !shape || !shape->firstPoint || shape->pointRows < 1) {
        return;
    }
    // The setting is held in tenths: 5 means a tension of 0.5.
    const float tension = s->curveTension / 10.0f;
    const int32_t rows = shape->pointRows;
    // The rows lie one after another in a single point list, so this is the number of points in
    // each row.
    const int32_t m = shape->pointCount / rows;
    if (m < 3) {
        return;
    }
    // A single-row shape becomes a path even when none of its points is selected; with several
    // rows the kind changes only in the loop below.
    if (rows == 1) {
        shape->kind = PathKind(shape);
    }
    // Gathering a row first gives access to both neighbours, including the last point when the
    // first one is smoothed. Only tangents are written and only positions read, so the order of
    // smoothing does not affect the result.
    std::vector<PathPoint*> row(m);
    PathPoint* p = shape->firstPoint;
    for (int32_t r = 0; r < rows; r++) {
        for (int32_t i = 0; i < m; i++) {
            // The list ended before the counts said it would; rows already finished keep their new
            // tangents.
            if (!p) {
                return;
            }
            row[i] = p;
            p = p->next;
        }
        // In a closed outline the end points are each other's neighbours. In an open one they have
        // a neighbour on one side only and are left as they are.
        if (shape->closed && row[0]->selected) {
            SmoothPoint(row[0], row[m - 1], row[1], tension);
        }
        for (int32_t i = 1; i < m - 1; i++) {
            if (row[i]->selected) {
                SmoothPoint(row[i], row[i - 1], row[i + 1], tension);
                shape->kind = PathKind(shape);
            }
        }
        if (shape->closed && row[m - 1]->selected) {
            SmoothPoint(row[m - 1], row[m - 2], row[0], tension);
        }
    }
}

void UnsmoothShape(PlanObject* shape) {
    if (!shape) {
        return;
    }
    for (PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (!p->selected) {
            continue;
        }
        // Set only once a selected point is found, so a shape without one keeps its kind.
        shape->kind = PathKind(shape);
        for (int i = 0; i < 3; i++) {
            p->curveA[i] = 0.0f;
            p->curveB[i] = 0.0f;
        }
    }
}

} // namespace workshop

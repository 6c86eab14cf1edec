// Boxes around shapes and layers, a shape's stored bounds, and lengths along its rows.
#include "workshop/model/bounds.h"

#include <cmath>
#include <vector>

#include "core/geometry/curves.h"
#include "core/view/view_projection.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Kinds whose segments may curve (their points carry tangents).
bool KindHasCurves(int16_t kind) {
    // A range test on the kind numbers: it depends on the order of the shape kinds, and a kind
    // numbered between these two counts as curved.
    return kind >= kShapeRectangle && kind <= kShapeOpenPath;
}

// The number of steps a curve is sampled in for the boxes. Without settings, or with a smoothness
// of zero or less, it is 1, so the callers can divide by it; a curve then adds just its two ends.
int CurvePieces() {
    const DesignSettings* s = CurrentSettings();
    return s && s->curveSmoothness2D > 0 ? s->curveSmoothness2D : 1;
}

// Segments whose ends are arc centres or stops are drawn straight in the view's bounds.
bool EndsMarkStraight(const PathPoint* a, const PathPoint* b) {
    return a->segmentKind == 2 || a->segmentKind == kArcCentrePoint || b->segmentKind == 2 ||
           b->segmentKind == kArcCentrePoint;
}

// Follows the list to its end; null for a shape without points.
const PathPoint* LastPoint(const PlanObject* shape) {
    const PathPoint* p = shape->firstPoint;
    while (p && p->next) {
        p = p->next;
    }
    return p;
}

// Hands the outline over piece by piece: `addPoint` gets a single point, `addCurve` both ends of a
// curved segment. A straight segment needs no more than its end points to be bounded, while a
// curve can bulge beyond them and has to be sampled.
template <typename AddPoint, typename AddCurve>
void WalkShapeOutline(const PlanObject* shape, bool selectedOnly, bool pointsOnly, bool viewRules, AddPoint addPoint,
                      AddCurve addCurve) {
    const bool curves = KindHasCurves(shape->kind);
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        // A segment belongs to the point it ends at. With `selectedOnly`, a curve from an
        // unselected point to a selected one is taken in, the reverse is not.
        if (selectedOnly && !p->selected) {
            continue;
        }
        const PathPoint* q = p->prev;
        if (!curves || !q || pointsOnly || IsStraightSegment(q, p) || (viewRules && EndsMarkStraight(q, p))) {
            addPoint(p);
        } else {
            addCurve(q, p);
        }
    }
    // The closing segment runs from the last point to the first and is not met in the loop, so it
    // is handled here and counts as the first point's. A straight one is left out because the
    // first point was already handed over.
    const PathPoint* first = shape->firstPoint;
    const PathPoint* last = LastPoint(shape);
    if (shape->closed && !pointsOnly && first && last && (!selectedOnly || first->selected) && curves &&
        !IsStraightSegment(last, first) && !(viewRules && EndsMarkStraight(last, first))) {
        addCurve(last, first);
    }
}

// Visits `shape`, its following siblings and their members at every depth. A group adds no corners
// of its own, but its members are still visited.
void ExtendCornersOf(const PlanObject* shape, bool selectedOnly, void (*add)(float, float, float, float*),
                     float* box) {
    for (; shape; shape = shape->next) {
        if (shape->kind != kShapeGroup && (!selectedOnly || HasSelectedPointDeep(shape))) {
            const float* e = shape->extent3D;
            for (int corner = 0; corner < 8; corner++) {
                // The stored box is ordered min y, min x, min z, max y, max x, max z, while `add`
                // takes x, y, z. Bit 0 of `corner` picks x, bit 1 y and bit 2 z: corner 5 is max
                // x, min y, max z. Eight corners are needed because a projection can make any of
                // them the outermost.
                add(corner & 1 ? e[4] : e[1], corner & 2 ? e[3] : e[0], corner & 4 ? e[5] : e[2], box);
            }
        }
        ExtendCornersOf(shape->firstChild, selectedOnly, add, box);
    }
}

// Skips hidden layers and hands over top-level shapes; going down into members is left to
// `perShape`.
template <typename PerShape>
void WalkVisibleLayers(const Layer* first, PerShape perShape) {
    for (const Layer* layer = first; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            perShape(shape);
        }
    }
}

float SegmentLength(const PathPoint* a, const PathPoint* b) {
    if (IsStraightSegment(a, b)) {
        return std::sqrt((b->x - a->x) * (b->x - a->x) + (b->y - a->y) * (b->y - a->y) +
                         (b->z - a->z) * (b->z - a->z));
    }
    // A curve is measured as ten chords, so the result falls slightly short of the true length.
    // The count is fixed, which keeps lengths independent of the curve smoothness setting.
    const int pieces = 10;
    float length = 0.0f;
    float previous[3] = {a->x, a->y, a->z};
    for (int i = 1; i <= pieces; i++) {
        float point[3];
        EvaluateSegmentPoint(a, b, float(i) / pieces, point);
        length += std::sqrt((point[0] - previous[0]) * (point[0] - previous[0]) +
                            (point[1] - previous[1]) * (point[1] - previous[1]) +
                            (point[2] - previous[2]) * (point[2] - previous[2]));
        for (int k = 0; k < 3; k++) {
            previous[k] = point[k];
        }
    }
    return length;
}

// Distances along one row from its first point to each of its points, and the row's length
// (the closing segment included for a closed shape).
void MeasureRow(const std::vector<const PathPoint*>& row, bool closed, std::vector<float>* distances,
                float* length) {
    // The first point stays at distance 0. Points at x = 0, 3 and 7 on a line get 0, 3 and 7; the
    // row's length is 7 when open and 14 when closed, with the way back added.
    distances->assign(row.size(), 0.0f);
    float along = 0.0f;
    for (size_t i = 1; i < row.size(); i++) {
        along += SegmentLength(row[i - 1], row[i]);
        (*distances)[i] = along;
    }
    if (closed && row.size() > 1) {
        along += SegmentLength(row.back(), row.front());
    }
    *length = along;
}

} // namespace

// An empty box is inside out, minimums at kUnsetCoordinate and maximums at its negative.
// ExtendExtentsByPoint recognises exactly this pattern, so the two must change together.
void ResetExtentBox(float box[6]) {
    box[0] = box[1] = box[2] = kUnsetCoordinate;
    box[3] = box[4] = box[5] = -kUnsetCoordinate;
}

// The order is min y, min x, max y, max x. ExtendViewBoxByPoint has no test for an empty box and
// relies on these values lying beyond every projected coordinate.
void ResetViewBox(float box[4]) {
    box[0] = box[1] = kUnsetCoordinate;
    box[2] = box[3] = -kUnsetCoordinate;
}

void ExtendExtentsByPoint(float x, float y, float z, float box[6]) {
    if (!box) {
        return;
    }
    // Exact comparison is right here, since the reset stores these same values unchanged. The
    // first point then becomes both minimum and maximum.
    if (box[0] == kUnsetCoordinate && box[1] == kUnsetCoordinate && box[2] == kUnsetCoordinate &&
        box[3] == -kUnsetCoordinate && box[4] == -kUnsetCoordinate && box[5] == -kUnsetCoordinate) {
        box[0] = box[3] = y;
        box[1] = box[4] = x;
        box[2] = box[5] = z;
        return;
    }
    box[0] = std::fmin(box[0], y);
    box[1] = std::fmin(box[1], x);
    box[2] = std::fmin(box[2], z);
    box[3] = std::fmax(box[3], y);
    box[4] = std::fmax(box[4], x);
    box[5] = std::fmax(box[5], z);
}

// Each axis is its own Hermite cubic, leaving `from` with its `curveB` tangent and reaching `to`
// with its `curveA` tangent; `t` goes from 0 to 1 between them.
void EvaluateSegmentPoint(const PathPoint* from, const PathPoint* to, float t, float out[3]) {
    const float starts[3] = {from->x, from->y, from->z};
    const float ends[3] = {to->x, to->y, to->z};
    for (int axis = 0; axis < 3; axis++) {
        float a3, a2, a1, a0;
        HermiteCoefficients(starts[axis], from->curveB[axis], ends[axis], to->curveA[axis], &a3, &a2, &a1, &a0);
        out[axis] = EvalCubic(a3, a2, a1, a0, t, t * t, t * t * t);
    }
}

// Looks at the two tangents facing this segment; the other tangent of each point belongs to its
// neighbouring segment. The test is exact, so even a tiny tangent makes a curve.
bool IsStraightSegment(const PathPoint* from, const PathPoint* to) {
    for (int i = 0; i < 3; i++) {
        if (from->curveB[i] != 0.0f || to->curveA[i] != 0.0f) {
            return false;
        }
    }
    return true;
}

void ExtendExtentsByCurve(const PathPoint* from, const PathPoint* to, float box[6]) {
    const float step = 1.0f / CurvePieces();
    // The limit lies a little above 1 because the steps add up rounding errors: ten steps of 0.1
    // end just over 1, and a limit of 1 would miss the end point. Four pieces give five samples:
    // 0, 0.25, 0.5, 0.75 and 1.
    for (float t = 0.0f; t <= 1.01f; t += step) {
        float point[3];
        EvaluateSegmentPoint(from, to, t, point);
        ExtendExtentsByPoint(point[0], point[1], point[2], box);
    }
}

void ExtendViewBoxByPoint(float x, float y, float z, float box[4]) {
    // The coordinates are the function's own copies, projected in place; the perspective division
    // works on the projected values, so it has to come second.
    ProjectPoint(&x, &y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    box[0] = std::fmin(box[0], y);
    box[1] = std::fmin(box[1], x);
    box[2] = std::fmax(box[2], y);
    box[3] = std::fmax(box[3], x);
}

void ExtendViewBoxByCurve(const PathPoint* from, const PathPoint* to, float box[4]) {
    const float step = 1.0f / CurvePieces();
    for (float t = 0.0f; t <= 1.01f; t += step) {
        float point[3];
        EvaluateSegmentPoint(from, to, t, point);
        ExtendViewBoxByPoint(point[0], point[1], point[2], box);
    }
}

// Widens the box without resetting it, so calls can be chained over several shapes; the caller
// resets it before the first. Members are taken in at every depth.
void ExtendBoundsByShape(const PlanObject* shape, bool selectedOnly, float box[6], bool pointsOnly) {
    if (!shape) {
        return;
    }
    WalkShapeOutline(
        shape, selectedOnly, pointsOnly, false, [box](const PathPoint* p) { ExtendExtentsByPoint(p->x, p->y, p->z, box); },
        [box](const PathPoint* a, const PathPoint* b) { ExtendExtentsByCurve(a, b, box); });
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        ExtendBoundsByShape(member, selectedOnly, box, pointsOnly);
    }
}

void ExtendViewBoundsByShape(const PlanObject* shape, bool selectedOnly, float box[4], bool pointsOnly) {
    if (!shape) {
        return;
    }
    // The view rules are on here, unlike in ExtendBoundsByShape: segments touching an arc centre
    // or stop count by their end point and are not sampled as curves.
    WalkShapeOutline(
        shape, selectedOnly, pointsOnly, true, [box](const PathPoint* p) { ExtendViewBoxByPoint(p->x, p->y, p->z, box); },
        [box](const PathPoint* a, const PathPoint* b) { ExtendViewBoxByCurve(a, b, box); });
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        ExtendViewBoundsByShape(member, selectedOnly, box, pointsOnly);
    }
}

void ExtendPlaneBoundsByShape(const PlanObject* shape, bool selectedOnly, float box[4]) {
    if (!shape) {
        return;
    }
    // The shape itself, then its members (ExtendCornersOf walks siblings, so start at the shape alone).
    if (shape->kind != kShapeGroup && (!selectedOnly || HasSelectedPointDeep(shape))) {
        // Reads the stored box, not the points, so the result is only as current as the shape's
        // last bounds update.
        const float* e = shape->extent3D;
        for (int corner = 0; corner < 8; corner++) {
            ExtendViewBoxByPoint(corner & 1 ? e[4] : e[1], corner & 2 ? e[3] : e[0], corner & 4 ? e[5] : e[2], box);
        }
    }
    ExtendCornersOf(shape->firstChild, selectedOnly, ExtendViewBoxByPoint, box);
}

void ExtendStoredExtentsByShape(const PlanObject* shape, bool selectedOnly, float box[6]) {
    if (!shape) {
        return;
    }
    if (shape->kind != kShapeGroup && (!selectedOnly || HasSelectedPointDeep(shape))) {
        const float* e = shape->extent3D;
        for (int corner = 0; corner < 8; corner++) {
            ExtendExtentsByPoint(corner & 1 ? e[4] : e[1], corner & 2 ? e[3] : e[0], corner & 4 ? e[5] : e[2], box);
        }
    }
    ExtendCornersOf(shape->firstChild, selectedOnly, ExtendExtentsByPoint, box);
}

void GetLayersBounds(const Layer* first, bool selectedOnly, float box[6], bool pointsOnly) {
    GetSelectionBounds(first, selectedOnly, box, pointsOnly);
    // Rounding comes after the gathering and covers the whole box, including what it held before
    // the call.
    for (int i = 0; i < 6; i++) {
        box[i] = RoundToPrecision(box[i]);
    }
}

void GetSelectionBounds(const Layer* first, bool selectedOnly, float box[6], bool pointsOnly) {
    WalkVisibleLayers(first, [&](const PlanObject* shape) { ExtendBoundsByShape(shape, selectedOnly, box, pointsOnly); });
}

void GetLayersViewBounds(const Layer* first, bool selectedOnly, float box[4], bool pointsOnly) {
    WalkVisibleLayers(first,
                      [&](const PlanObject* shape) { ExtendViewBoundsByShape(shape, selectedOnly, box, pointsOnly); });
}

void GetLayersPlaneBounds(const Layer* first, bool selectedOnly, float box[4]) {
    WalkVisibleLayers(first, [&](const PlanObject* shape) { ExtendPlaneBoundsByShape(shape, selectedOnly, box); });
}

void GetLayersStoredExtents(const Layer* first, bool selectedOnly, float box[6]) {
    WalkVisibleLayers(first, [&](const PlanObject* shape) { ExtendStoredExtentsByShape(shape, selectedOnly, box); });
}

float RoundToPrecision(float value) {
    const float sign = value < 0.0f ? -1.0f : 1.0f;
    // The magnitude is worked on and the sign put back at the end, so both signs are cut towards
    // zero: 2.7508 gives 2.75 and -2.7508 gives -2.75.
    const float a = std::fabs(value);
    float whole = std::floor(a);
    float fraction = a - whole;
    // A fraction this close to 1 goes up to the next whole number, so 7.9997 gives 8 and not
    // 7.999.
    if (fraction >= 0.9995f) {
        fraction = 0.0f;
        whole += 1.0f;
    }
    fraction = std::floor(fraction * 1000.0f) / 1000.0f;
    return (whole + fraction) * sign;
}

void UpdateObjectBounds(PlanObject* shape, bool selectedOnly, bool pointsOnly) {
    if (!shape) {
        return;
    }
    // Both boxes are reset first, or they could grow but not shrink after an edit. The view box
    // depends on the current camera, so it goes out of date when the view changes.
    ResetViewBox(shape->bounds2D);
    ExtendViewBoundsByShape(shape, selectedOnly, shape->bounds2D, pointsOnly);
    ResetExtentBox(shape->extent3D);
    // The stored extents cover the whole shape even when `selectedOnly` narrows the view box
    // above.
    ExtendBoundsByShape(shape, false, shape->extent3D, pointsOnly);
}

void UpdateObjectBoundsAll(PlanObject* shape) {
    UpdateObjectBounds(shape, false, false);
}

void MeasureRowPaths(PlanObject* shape) {
    if (!shape || shape->pointRows < 2) {
        return;
    }
    // The point list holds the rows end to end, so 12 points in 3 rows are 4 each. Points left
    // over by the division are not measured and keep their old values.
    const int32_t perRow = shape->pointCount / shape->pointRows;
    if (perRow < 2) {
        return;
    }
    std::vector<std::vector<PathPoint*>> rows(shape->pointRows);
    PathPoint* p = shape->firstPoint;
    for (int r = 0; r < shape->pointRows; r++) {
        // The test on `p` ends the filling early when the list is shorter than `pointCount` says.
        for (int32_t c = 0; c < perRow && p; c++, p = p->next) {
            rows[r].push_back(p);
        }
    }
    // The measured rows: the first for rows 1 and 2, the third for the rest.
    std::vector<float> firstDistances, thirdDistances;
    float firstLength = 0.0f, thirdLength = 0.0f;
    MeasureRow({rows[0].begin(), rows[0].end()}, shape->closed, &firstDistances, &firstLength);
    // With just two rows there is no third to measure, and the loop below does not ask for it.
    if (rows.size() > 2) {
        MeasureRow({rows[2].begin(), rows[2].end()}, shape->closed, &thirdDistances, &thirdLength);
    }
    for (size_t r = 0; r < rows.size(); r++) {
        const bool useFirst = r < 2;
        const std::vector<float>& distances = useFirst ? firstDistances : thirdDistances;
        for (size_t c = 0; c < rows[r].size(); c++) {
            // A point takes the distance of its column in the measured row, not one measured along
            // its own. With five rows, the first two use the first row's values and the other
            // three the third row's, so points in one column share a distance within each set. A
            // column the measured row lacks gets 0.
            rows[r][c]->pathDistance = c < distances.size() ? distances[c] : 0.0f;
            rows[r][c]->pathLength = useFirst ? firstLength : thirdLength;
        }
    }
}

} // namespace workshop

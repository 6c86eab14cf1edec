// Hit tests of the outlines: corner handles, points and sampled segments.
#include "workshop/model/hit_testing.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/curves.h"
#include "core/view/view_projection.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/region_selection.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/mesh_records.h"

namespace workshop {

// Finds what lies under a surface position by projecting design points through the current camera
// and comparing whole pixels. The search runs down from layers to shapes, segments and sampled
// curve pieces and stops at the first accepted hit, while faces of the 3D view are searched
// separately by greatest depth. Results go into the caller's SnapHit; a failed test can leave
// positions and samples in it, so those count only when a hit flag is set. Camera, settings and
// g_HitOrdinal are shared state, so the right document and view must be current before a search.
int16_t g_HitOrdinal = 1;

namespace {

// The pixel tolerance of points and segments: the sensitivity, 2 for 1 or less, 5 without settings.
int Tolerance() {
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return 5;
    }
    return s->selectionSensitivity <= 1 ? 2 : s->selectionSensitivity;
}

// Left and top inclusive, right and bottom exclusive.
bool Inside(const SnapHit* hit, int left, int top, int right, int bottom) {
    return hit->x >= left && hit->x < right && hit->y >= top && hit->y < bottom;
}

// Adds a half and lets the cast cut toward zero: 2.5 gives 3 and 2.4 gives 2, while -1.7 gives -1.
int Round(float value) {
    return static_cast<int>(value + 0.5f);
}

bool KindListed(int16_t kind, const int16_t* kinds, int count) {
    if (!kinds || count <= 0) {
        return true;
    }
    return std::find(kinds, kinds + count, kind) != kinds + count;
}

// A found hit that is not the wanted one in its layer is forgotten (the samples stay).
void DiscardHit(SnapHit* hit) {
    hit->hit = 0;
    hit->pointHit = hit->segmentHit = hit->faceHit = hit->handleHit = 0;
    hit->handleIndex = 0;
    hit->point = hit->point2 = nullptr;
    hit->shape = nullptr;
    hit->hitX = hit->hitY = hit->hitZ = 0.0f;
}

bool Detectable(const PathPoint* p) {
    return p->detectable || g_IgnoreDetection;
}

// The corners of the shape's 3D box in handle order; true with the first one hit.
bool HitTestHandles(PlanObject* shape, SnapHit* hit) {
    const float* e = shape->extent3D;  // min y, min x, min z, max y, max x, max z
    const float xs[4] = {e[1], e[4], e[4], e[1]};
    const float ys[4] = {e[0], e[0], e[3], e[3]};
    // Handles 1 to 4 go round the min z side and 5 to 8 repeat that round at max z. For i = 6 the
    // corner is max x, max y, max z, reported as handle 7. Where corners overlap on the surface,
    // the lower number wins.
    for (int i = 0; i < 8; i++) {
        const float z = i < 4 ? e[2] : e[5];
        if (HitTestCorner(xs[i % 4], ys[i % 4], z, hit)) {
            hit->handleHit = 1;
            hit->handleIndex = static_cast<int16_t>(i + 1);
            hit->shape = shape;
            hit->hitX = xs[i % 4], hit->hitY = ys[i % 4], hit->hitZ = z;
            return true;
        }
    }
    return false;
}

} // namespace

// Works on a copy, so `design` stays as it was. The divide must follow the projection because it
// uses the depth that ProjectPoint leaves in out[2].
void ProjectToSurface(const float design[3], float out[3]) {
    out[0] = design[0], out[1] = design[1], out[2] = design[2];
    ProjectPoint(&out[0], &out[1], &out[2], true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&out[0], &out[1], &out[2], g_Camera.EyeDistance, 0.0f, 0.0f, 0.0f);
    }
}

bool SurfacePointOnPlane(float sx, float sy, int fixedAxis, float level, float out[3]) {
    // The view is linear in the design point, and the perspective divide by 1 - depth / eye stays
    // linear once multiplied out: two equations in the two free coordinates.
    const CameraMap m = CurrentCameraMap();
    // The fallback of 600 keeps the two divisions below defined when the eye distance is zero.
    const float eye = g_Camera.EyeDistance != 0.0f ? g_Camera.EyeDistance : 600.0f;
    const float kx = g_Camera.PerspectiveView ? sx / eye : 0.0f;
    const float ky = g_Camera.PerspectiveView ? sy / eye : 0.0f;
    float row[2][3];
    for (int k = 0; k < 3; k++) {
        // From sx * (1 - depth / eye) = view x follows view x + (sx / eye) * depth = sx, so the
        // depth row is added in with weight kx. Without perspective kx and ky are 0 and the plain
        // camera rows remain.
        row[0][k] = m.linear[0][k] + kx * m.linear[2][k];
        row[1][k] = m.linear[1][k] + ky * m.linear[2][k];
    }
    // The camera offset and the share of the known coordinate move to the right side, leaving two
    // unknowns.
    const float rhs[2] = {sx - m.offset[0] - kx * m.offset[2] - row[0][fixedAxis] * level,
                          sy - m.offset[1] - ky * m.offset[2] - row[1][fixedAxis] * level};
    // The two free axes in rising order: fixedAxis 0 gives 1 and 2, 1 gives 0 and 2, 2 gives 0 and
    // 1.
    const int a = fixedAxis == 0 ? 1 : 0;
    const int b = fixedAxis == 2 ? 1 : 2;
    const float det = row[0][a] * row[1][b] - row[0][b] * row[1][a];
    const float scale = std::fabs(row[0][a]) + std::fabs(row[0][b]) + std::fabs(row[1][a]) + std::fabs(row[1][b]);
    // The determinant is a sum of products of two coefficients, so the limit grows with the square
    // of their size and a uniform scaling does not change the verdict. With all four at zero, `<=`
    // still rejects the plane.
    if (std::fabs(det) <= 1e-5f * scale * scale) {
        return false;
    }
    out[fixedAxis] = level;
    out[a] = (rhs[0] * row[1][b] - rhs[1] * row[0][b]) / det;
    out[b] = (row[0][a] * rhs[1] - row[1][a] * rhs[0]) / det;
    return true;
}

// Compares the hit position with face bounds and vertices directly, so the meshes must already
// hold surface coordinates for the current view.
RenderMesh* HitTestFace(RenderMesh* first, SnapHit* hit, int16_t* faceTag) {
    if (!first || !hit) {
        return nullptr;
    }
    const float at[2] = {static_cast<float>(hit->x), static_cast<float>(hit->y)};
    RenderMesh* bestMesh = nullptr;
    const MeshFace* best = nullptr;
    float bestDepth = 0.0f;
    for (RenderMesh* mesh = first; mesh; mesh = mesh->next) {
        for (const MeshFace* face = mesh->firstFace; face; face = face->next) {
            // Skipping such a face lets one behind it be found; a face without a shape stays in
            // the search.
            if (face->shape && HasUndetectablePoint(face->shape)) {
                continue;
            }
            const float* b = face->bounds;  // min y, min x, min z, max y, max x, max z
            // The cheap bounds test spares most polygon tests. Right and bottom are exclusive, so
            // a face whose left and right both round to 10 cannot be hit.
            if (!Inside(hit, Round(b[1]), Round(b[0]), Round(b[4]), Round(b[3])) ||
                !PointInPolygonF(at, face->vertices, face->vertexCount)) {
                continue;
            }
            // Depth is taken on the face's plane at the hit position itself, so tilted faces are
            // ordered by what lies under the cursor there.
            const float depth = PlaneSolveZ(at[0], at[1], face->normal[0], face->normal[1], face->normal[2],
                                            face->offset);
            // `!best` lets the first face in even at a negative depth, which would lose against
            // the starting 0.
            if (!best || depth > bestDepth) {
                best = face;
                bestMesh = mesh;
                bestDepth = depth;
            }
        }
    }
    // A face without a shape can still win over those behind it: its mesh is returned, but the hit
    // record and faceTag stay untouched.
    if (!best || !best->shape) {
        return bestMesh;
    }
    hit->faceHit = 1;
    hit->point = best->shape->firstPoint;
    hit->shape = best->shape;
    // Filled beforehand because ViewPointToDesign leaves its output alone when the camera cannot
    // be inverted.
    float design[3] = {at[0], at[1], 0.0f};
    ViewPointToDesign(at[0], at[1], bestDepth, design);
    hit->hitX = design[0], hit->hitY = design[1], hit->hitZ = design[2];
    if (faceTag) {
        *faceTag = best->tag;
    }
    return bestMesh;
}

// Undoes ProjectToSurface in reverse order: first the perspective, then the offset, then the
// linear part by solving three equations. `depth` must be the view depth that belongs to this
// surface position, or the design point comes out elsewhere on the sight line.
void ViewPointToDesign(float x, float y, float depth, float out[3]) {
    // The surface point back before the perspective divide, then through the inverse of the
    // camera's turn.
    float v[3] = {x, y, depth};
    if (g_Camera.PerspectiveView) {
        PerspectiveScale(&v[0], &v[1], &v[2], g_Camera.EyeDistance, 0.0f, 0.0f, 0.0f);
    }
    const CameraMap m = CurrentCameraMap();
    const float r[3] = {v[0] - m.offset[0], v[1] - m.offset[1], v[2] - m.offset[2]};
    const auto& a = m.linear;
    const float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                      a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                      a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    // A determinant this near zero means the camera map flattens space, and dividing by it would
    // give meaningless coordinates.
    if (std::fabs(det) < 1e-12f) {
        return;
    }
    // Cramer's rule, one column replaced by the point at a time.
    for (int column = 0; column < 3; column++) {
        float c[3][3];
        for (int i = 0; i < 3; i++) {
            for (int j = 0; j < 3; j++) {
                c[i][j] = j == column ? r[i] : a[i][j];
            }
        }
        out[column] = (c[0][0] * (c[1][1] * c[2][2] - c[1][2] * c[2][1]) -
                       c[0][1] * (c[1][0] * c[2][2] - c[1][2] * c[2][0]) +
                       c[0][2] * (c[1][0] * c[2][1] - c[1][1] * c[2][0])) /
                      det;
    }
}

bool HitTestCorner(float x, float y, float z, const SnapHit* hit) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s || !hit) {
        return false;
    }
    const float p[3] = {x, y, z};
    float v[3];
    ProjectToSurface(p, v);
    const int cx = Round(v[0]);
    const int cy = Round(v[1]);
    // Handles use the raw sensitivity, without the minimum of 2 that Tolerance applies. A size of
    // 3 around pixel 100 accepts 97 to 102; a size of 0 accepts nothing.
    const int size = s->selectionSensitivity;
    return Inside(hit, cx - size, cy - size, cx + size, cy + size);
}

bool HitTestVertex(const PathPoint* point, const SnapHit* hit, int growX, int growY) {
    if (!point || !hit) {
        return false;
    }
    const float p[3] = {point->x, point->y, point->z};
    float v[3];
    ProjectToSurface(p, v);
    // At tolerance 5 and no growth, a point at pixel 100 accepts 95 to 104, as the far edge is
    // exclusive.
    const int t = Tolerance();
    const int cx = Round(v[0]);
    const int cy = Round(v[1]);
    return Inside(hit, cx - t - growX, cy - t - growY, cx + t + growX, cy + t + growY);
}

bool HitTestCurve(const PathPoint* first, const PathPoint* second, SnapHit* hit, int growX, int growY,
                  bool straight) {
    if (!first || !second || !hit) {
        return false;
    }
    // At least 1, since Tolerance gives 2 or more. A level piece of curve has equal top and
    // bottom, and without widening the exclusive bottom edge would leave its box empty.
    const int widen = Tolerance() - 1;
    const float from[3] = {first->x, first->y, first->z};
    const float to[3] = {second->x, second->y, second->z};
    float a[3][4];
    for (int axis = 0; axis < 3; axis++) {
        // Zero tangents at both ends keep the samples on the straight line between the points,
        // whatever curves are stored there.
        const float leaving = straight ? 0.0f : first->curveB[axis];
        const float arriving = straight ? 0.0f : second->curveA[axis];
        HermiteCoefficients(from[axis], leaving, to[axis], arriving, &a[axis][0], &a[axis][1], &a[axis][2],
                            &a[axis][3]);
    }
    constexpr float kStep = 1.0f / 200.0f;
    float previous[3] = {};
    float previousT = 0.0f;
    bool havePrevious = false;
    // Repeated adding of 1/200 drifts in float, so the bound lies one step past 1 to be sure the
    // far end is sampled. The reported t can therefore come out slightly above 1.
    for (float t = 0.0f; t < 1.0f + kStep; t += kStep) {
        float design[3];
        for (int axis = 0; axis < 3; axis++) {
            design[axis] = EvalCubic(a[axis][0], a[axis][1], a[axis][2], a[axis][3], t, t * t, t * t * t);
        }
        float view[3];
        ProjectToSurface(design, view);
        // Only x and y become whole pixels; the depth in view[2] is stored as projected.
        view[0] = static_cast<float>(Round(view[0]));
        view[1] = static_cast<float>(Round(view[1]));
        // A box needs two samples, so the first pass only remembers its own.
        if (havePrevious) {
            const int left = static_cast<int>(std::min(previous[0], view[0])) - widen - growX;
            const int right = static_cast<int>(std::max(previous[0], view[0])) + widen + growX;
            const int top = static_cast<int>(std::min(previous[1], view[1])) - widen - growY;
            const int bottom = static_cast<int>(std::max(previous[1], view[1])) + widen + growY;
            // The first matching piece along the curve wins, even if a later one runs closer to
            // the position. For samples at x 100 and 104 with widen 4, pixels 96 to 107 match. The
            // design position recorded is that of the later sample.
            if (Inside(hit, left, top, right, bottom)) {
                std::copy(previous, previous + 3, hit->sampleFrom);
                std::copy(view, view + 3, hit->sampleTo);
                hit->tFrom = previousT;
                hit->t = t;
                hit->hitX = design[0], hit->hitY = design[1], hit->hitZ = design[2];
                return true;
            }
        }
        std::copy(view, view + 3, previous);
        previousT = t;
        havePrevious = true;
    }
    return false;
}

bool HitTestSegment(PlanObject* shape, PathPoint* first, PathPoint* second, SnapHit* hit, int growX, int growY,
                    bool straight) {
    // The curve test comes first and already writes samples, t and position into the record, even
    // if the detection checks below then refuse the hit.
    if (!hit || !HitTestCurve(first, second, hit, growX, growY, straight)) {
        return false;
    }
    // Ends take precedence over the segment, and `first` over `second` when both are in reach. An
    // undetectable end in reach refuses the whole segment at once, without trying the other end.
    for (PathPoint* end : {first, second}) {
        if (HitTestVertex(end, hit, growX, growY)) {
            if (!Detectable(end)) {
                return false;
            }
            hit->pointHit = 1;
            hit->point = end;
            hit->shape = shape;
            hit->hitX = end->x, hit->hitY = end->y, hit->hitZ = end->z;
            return true;
        }
    }
    // One detectable end is enough to hit the segment between its points.
    if (!Detectable(first) && !Detectable(second)) {
        return false;
    }
    hit->segmentHit = 1;
    hit->point = first;
    hit->point2 = second;
    hit->shape = shape;
    return true;
}

bool HitTestShapeSegments(PlanObject* shape, SnapHit* hit) {
    if (!shape || !hit || !shape->firstPoint) {
        return false;
    }
    const int rows = shape->pointRows;
    if (rows <= 1) {
        PathPoint* p = shape->firstPoint;
        // After the loop `p` is the last point, which the closing segment below starts from; a
        // single point has no closing segment.
        for (; p->next; p = p->next) {
            if (HitTestSegment(shape, p, p->next, hit, 0, 0, false)) {
                return true;
            }
        }
        return shape->closed && p != shape->firstPoint &&
               HitTestSegment(shape, p, shape->firstPoint, hit, 0, 0, false);
    }
    // Rows share one point chain, stored one after another: 12 points in 3 rows give 4 columns.
    const int columns = shape->pointCount / rows;
    if (columns < 1) {
        return false;
    }
    // The row starts, for walking rows and columns.
    PathPoint* at = shape->firstPoint;
    // Walks the chain from its start on each call: with 4 columns, row 1 column 2 is 6 links on. A
    // chain that ends early gives null, which HitTestCurve refuses.
    auto pointAt = [&](int row, int column) {
        PathPoint* p = at;
        for (int i = 0; p && i < row * columns + column; i++) {
            p = p->next;
        }
        return p;
    };
    for (int r = 0; r + 1 < rows; r++) {
        for (int c = 0; c + 1 < columns; c++) {
            // Each pass tests row r + 1, so row 0 needs this extra test in the first pass and no
            // row is tested twice.
            if (r == 0 && HitTestSegment(shape, pointAt(0, c), pointAt(0, c + 1), hit, 0, 0, false)) {
                return true;
            }
            if (HitTestSegment(shape, pointAt(r + 1, c), pointAt(r + 1, c + 1), hit, 0, 0, false) ||
                HitTestSegment(shape, pointAt(r, c), pointAt(r + 1, c), hit, 0, 0, true)) {
                return true;
            }
        }
        const int last = columns - 1;
        // Closed rows join their last point to their first; with one column that would join a
        // point to itself.
        if (shape->closed && columns > 1) {
            if (r == 0 && HitTestSegment(shape, pointAt(0, last), pointAt(0, 0), hit, 0, 0, false)) {
                return true;
            }
            if (HitTestSegment(shape, pointAt(r + 1, last), pointAt(r + 1, 0), hit, 0, 0, false)) {
                return true;
            }
        }
        // The column loop stops one short, so the cross line of the last column is tested here.
        // With a single column these are the only lines tested.
        if (HitTestSegment(shape, pointAt(r, last), pointAt(r + 1, last), hit, 0, 0, true)) {
            return true;
        }
    }
    return false;
}

bool HitTestShape(PlanObject* shape, SnapHit* hit, bool selectedOnly, const int16_t* kinds, int kindCount) {
    if (!shape || !hit) {
        return false;
    }
    // The kind and selection filters hold back this shape only; its members are searched below
    // either way.
    const bool tested = KindListed(shape->kind, kinds, kindCount) && (!selectedOnly || HasSelectedPointDeep(shape));
    if (tested) {
        float box[4];
        ResetViewBox(box);
        ExtendPlaneBoundsByShape(shape, false, box);
        const int widen = Tolerance() - 1;
        // Clamping first keeps the cast to int defined for extreme projections. An empty box still
        // matches nothing: at tolerance 5 its top is 31996 and its bottom -31995.
        auto side = [](float v) { return Round(std::max(-32767.0f, std::min(32767.0f, v))); };
        const int top = side(box[0]) - widen;
        const int left = side(box[1]) - widen;
        const int bottom = side(box[2]) + widen;
        const int right = side(box[3]) + widen;
        if (Inside(hit, left, top, right, bottom)) {
            // These two kinds are hit by their box alone and report their first point; the hit
            // position is not written.
            if (shape->kind == 15 || shape->kind == 301) {
                hit->pointHit = 1;
                hit->point = shape->firstPoint;
                hit->shape = shape;
                return true;
            }
            if (HitTestShapeSegments(shape, hit)) {
                return true;
            }
        }
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        if (HitTestShape(member, hit, selectedOnly, kinds, kindCount)) {
            return true;
        }
    }
    return false;
}

bool HitTestLayer(Layer* layer, SnapHit* hit, bool selectedOnly, const int16_t* kinds, int kindCount) {
    if (!layer || !hit || !layer->visible || !layer->selectable || !layer->firstShape) {
        return false;
    }
    const DesignSettings* s = CurrentSettings();
    // Without settings this is false, so handles are not tested.
    const bool objectSelection = s && !s->pointSelection;
    PlanObject* shape = layer->firstShape;
    // The search starts at the end of the chain, so later shapes win over earlier ones.
    while (shape->next) {
        shape = shape->next;
    }
    int n = 1;
    for (; shape; shape = shape->prev) {
        bool found = false;
        // Handles of a selected shape come before its outline. With selectedOnly its handles alone
        // count, and its outline is not tried.
        if (objectSelection && HasSelectedPointDeep(shape)) {
            found = HitTestHandles(shape, hit);
            if (!found && !selectedOnly) {
                found = HitTestShape(shape, hit, selectedOnly, kinds, kindCount);
            }
        } else {
            found = HitTestShape(shape, hit, selectedOnly, kinds, kindCount);
        }
        if (!found) {
            continue;
        }
        // With g_HitOrdinal at 2 the first shape hit is wiped from the record, n becomes 2 and the
        // next shape hit is accepted.
        if (n == g_HitOrdinal) {
            return true;
        }
        DiscardHit(hit);
        n++;
    }
    return false;
}

bool HitTestFloors(Layer* first, SnapHit* hit, bool selectedOnly, const int16_t* kinds, int kindCount) {
    if (!first || !hit) {
        return false;
    }
    Layer* layer = first;
    while (layer->next) {
        layer = layer->next;
    }
    // The ordinal count starts again in each layer, so at 2 a pair of layers with one shape each
    // under the position gives no hit.
    for (; layer; layer = layer->prev) {
        if (HitTestLayer(layer, hit, selectedOnly, kinds, kindCount)) {
            return true;
        }
    }
    return false;
}

} // namespace workshop

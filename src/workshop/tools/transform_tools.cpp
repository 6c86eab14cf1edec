// Move, resize, rotate, skew and extrude of the selection with the mouse.
#include "workshop/tools/transform_tools.h"

#include <algorithm>
#include <cmath>

#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_shell.h"
#include "core/win32/wait_cursor.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/readouts.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/shape_completion.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// Where an axis (0 x, 1 y, 2 z) keeps its minimum and maximum in a 3D box (min y, x, z, max y, x, z).
constexpr int kMinSlot[3] = {1, 0, 2};
constexpr int kMaxSlot[3] = {4, 3, 5};

// Every read of an extent goes through the slot tables because y comes first in the box: axis 0
// reads box[1] for its minimum and box[4] for its maximum, axis 1 reads box[0] and box[3].
float Low(const float box[6], int axis) {
    return box[kMinSlot[axis]];
}
float High(const float box[6], int axis) {
    return box[kMaxSlot[axis]];
}

// On any other plane, move, resize and rotate draw no band and apply nothing, but they still end
// the capture at the release.
bool KnownPlane(int16_t plane) {
    return plane == kFrontPlane || plane == kFloorPlane || plane == kSidePlane;
}

bool ShiftHeld() {
    return (g_ToolModifiers & kShiftModifier) != 0;
}

// A right drag outside the Top view keeps to the vertical on the front plane.
bool SideRightDrag() {
    return g_ToolDrag.rightDrag && GetCurrentViewId() != kViewTop;
}

// One operation on the selection, with the wait cursor shown meanwhile.
void ApplyWithWaitCursor(int32_t op, ShapeCommandParams* params) {
    WaitCursor wait;
    ApplyOperationToSelection(CurrentDocument->FirstLayer, true, op, params);
}

// Above this many selected points the bands leave out the point discs.
constexpr int32_t kBandPointDiscLimit = 4000;

// Counts the shape's own selected points and, by recursion, those of its members at any depth of
// grouping.
int32_t SelectedPointsOf(const PlanObject* shape) {
    int32_t n = 0;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        n += p->selected ? 1 : 0;
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        n += SelectedPointsOf(member);
    }
    return n;
}

// Runs for every band drawn, so both loops stop at the first shape that takes the count past the
// limit. The count may overshoot and is good only for this comparison; exactly 4000 points still
// get their discs.
bool LargeSelection() {
    int32_t n = 0;
    for (const Layer* layer = CurrentDocument->FirstLayer; layer && n <= kBandPointDiscLimit; layer = layer->next) {
        for (const PlanObject* shape = layer->firstShape; shape && n <= kBandPointDiscLimit; shape = shape->next) {
            n += SelectedPointsOf(shape);
        }
    }
    return n > kBandPointDiscLimit;
}

// The selected shapes drawn once more in XOR through the preview transform.
void DrawSelectionBand(uint32_t previewBit, int phase, const PointTransformParams& preview) {
    SurfaceDC dc;
    if (!dc.get()) {
        return;
    }
    // previewBit names the transform (move, rotate or skew) that the preview applies to the
    // points; the caller must fill the matching fields of `preview`.
    uint32_t mode = kDrawSelectedOnly | kDrawXor | 0x100u | previewBit;
    if (LargeSelection()) {
        mode |= kDrawWithoutPointHandles;
    }
    if (phase == kToolPress) {
        mode |= kDrawBlackPen;
    }
    if (ShiftHeld()) {
        mode |= 0x200u;
    }
    // A new drag draws its first band afresh; the design may have changed since the last one.
    if (phase == kToolPress) {
        ForgetSelectionBand();
    }
    DrawSelectionBandLayers(dc.get(), CurrentDocument->FirstLayer, mode, preview);
    // Forgetting comes after the draw here, while at the press it comes before: the release's own
    // draw still belongs to the running drag.
    if (phase == kToolRelease) {
        ForgetSelectionBand();
    }
}

void DrawBoxBand(const float box[6]) {
    SurfaceDC dc;
    if (dc.get()) {
        DrawExtentBox(dc.get(), box);
    }
}

// Repaints the screen rectangle of the selection's plane extent, with a margin of 3 pixels.
void InvalidateSelectionArea() {
    if (!CurrentSurface) {
        return;
    }
    float view[4];
    ResetViewBox(view);
    GetLayersPlaneBounds(CurrentDocument->FirstLayer, true, view);  // top, left, bottom, right
    // A box still at its reset extremes has met no selected shape, so there is nothing to repaint.
    if (view[0] >= 30000.0f || view[2] <= -30000.0f) {
        return;
    }
    // The view box is ordered top, left, bottom, right, so x comes from slots 1 and 3 and y from
    // slots 0 and 2.
    POINT corners[2] = {{NearestInteger(view[1]), NearestInteger(view[0])}, {NearestInteger(view[3]), NearestInteger(view[2])}};
    HDC dc = GetDC(CurrentSurface);
    // InvalidateRect takes client pixels, so the logical corners are converted with the surface's
    // own mapping. That mapping may reverse an axis, which is why the rectangle is rebuilt with
    // min and max: corners at 100 and 40 give 37 to 103 with the margin.
    LPtoDP(dc, corners, 2);
    ReleaseDC(CurrentSurface, dc);
    const RECT r = {std::min(corners[0].x, corners[1].x) - 3, std::min(corners[0].y, corners[1].y) - 3,
                    std::max(corners[0].x, corners[1].x) + 3, std::max(corners[0].y, corners[1].y) + 3};
    InvalidateRect(CurrentSurface, &r, TRUE);
}

// Takes the press from pressCopy, since the resize overwrites g_ToolDrag.start. Centre and start
// angle are defaults from the drag state; rotate and skew replace the centre with that of the
// press extent.
PointTransformParams PreviewFromDrag(float x, float y, float z) {
    PointTransformParams p = {};
    p.fromX = g_ToolDrag.pressCopy[0];
    p.fromY = g_ToolDrag.pressCopy[1];
    p.fromZ = g_ToolDrag.pressCopy[2];
    p.toX = x;
    p.toY = y;
    p.toZ = z;
    p.centreX = g_ToolDrag.referenceCentre[0];
    p.centreY = g_ToolDrag.referenceCentre[1];
    p.centreZ = g_ToolDrag.referenceCentre[2];
    p.startAngle = g_ToolDrag.pressAngle;
    return p;
}

// The centre of the press extent on the plane axes; the normal axis keeps the reference centre's.
void PlaneCentre(int h, int v, float centre[3]) {
    for (int i = 0; i < 3; i++) {
        centre[i] = g_ToolDrag.referenceCentre[i];
    }
    // An extent of 10 to 30 gives 10 + 20 / 2 = 20. The extent is the one stored at the press, so
    // the centre stays put during the drag.
    for (int axis : {h, v}) {
        const float lo = Low(g_ToolDrag.pressExtent, axis);
        centre[axis] = lo + (High(g_ToolDrag.pressExtent, axis) - lo) / 2.0f;
    }
}

// Tells a real drag from a click, for move and rotate. The comparison is exact, so a difference on
// one axis is enough, however small.
bool EndsApart() {
    for (int i = 0; i < 3; i++) {
        if (g_ToolDrag.end[i] != g_ToolDrag.start[i]) {
            return true;
        }
    }
    return false;
}

// The turn from one angle to another, each above a half turn taken as negative first.
float TurnBetween(float start, float angle) {
    // From 350 to 10 degrees this gives 10 - (-10) = 20. From 170 to 190 it gives -170 - 170 =
    // -340, the same turn as 20, so the result may exceed a half turn and a caller that shows it
    // must fold it.
    const float a = start > kPiF ? start - 2.0f * kPiF : start;
    const float b = angle > kPiF ? angle - 2.0f * kPiF : angle;
    return b - a;
}

// Whether the box lies within the grid on both plane axes.
bool InsideGrid(const DesignSettings* s, const float box[6], int h, int v) {
    // Edges lying exactly on the bounds count as inside.
    for (int axis : {h, v}) {
        if (Low(box, axis) < Low(s->workspaceBounds, axis) || High(box, axis) > High(s->workspaceBounds, axis)) {
            return false;
        }
    }
    return true;
}

// The outer limits of an axis: three times the grid; heights grow to negative y, so y's upper
// limit follows its minimum.
void OuterLimits(const DesignSettings* s, int axis, float* lower, float* upper) {
    *lower = 3.0f * Low(s->workspaceBounds, axis);
    *upper = axis == 1 ? -3.0f * Low(s->workspaceBounds, 1) : 3.0f * High(s->workspaceBounds, axis);
}

} // namespace

// The correction is to be added to the move, not used in its place. With a grid from 0 to 100, a
// box at 60 to 80 moved by 30 would end at 110, so the correction is -10. Without settings both
// corrections are 0.
void LimitMovedBox(const float extent[6], int h, int v, const float move[2], float correction[2]) {
    correction[0] = correction[1] = 0.0f;
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return;
    }
    // Judged on the box before the move: one that already sticks out of the grid is not pulled
    // back in, but gets the wider outer limits.
    const bool inside = s->constrainToGrid && InsideGrid(s, extent, h, v);
    // Indexed by the axis each grid stands across: the side grid across x, the floor grid across
    // y, the front grid across z. gridPlanePosition is read with the same index.
    const uint8_t shown[3] = {s->sideGridUsed, s->floorGridUsed, s->frontGridUsed};
    const int axes[2] = {h, v};
    for (int k = 0; k < 2; k++) {
        const int a = axes[k];
        const float lo = Low(extent, a) + move[k];
        const float hi = High(extent, a) + move[k];
        float c = 0.0f;
        if (inside) {
            // A box that started inside is no wider than the grid, so at most one of its two edges
            // can pass a bound.
            if (lo < Low(s->workspaceBounds, a)) {
                c = Low(s->workspaceBounds, a) - lo;
            } else if (hi > High(s->workspaceBounds, a)) {
                c = High(s->workspaceBounds, a) - hi;
            }
            if (shown[a]) {
                // A shown grid across the axis is a wall the box cannot pass from its side.
                const float wall = std::trunc(s->gridPlanePosition[a]);
                // Only a box wholly beyond the wall in whole units is stopped; one touching or
                // straddling it passes freely. With the wall at 50, a box at 60 to 80 moved by -20
                // has its low edge at 40 and gets c = 10. The result replaces the grid correction
                // instead of adding to it, because both are measured from the uncorrected edge.
                if (std::trunc(Low(extent, a)) > wall && std::trunc(lo + c) < wall) {
                    c = wall - lo;
                } else if (std::trunc(High(extent, a)) < wall && std::trunc(hi + c) > wall) {
                    c = wall - hi;
                }
            }
        } else {
            float lower = 0.0f, upper = 0.0f;
            OuterLimits(s, a, &lower, &upper);
            // The lower limit is tested first, so it wins for a box too wide for both.
            if (lo < lower) {
                c = lower - lo;
            } else if (hi > upper) {
                c = upper - hi;
            }
        }
        correction[k] = c;
    }
}

// The returned axis also indexes the coordinate that is equal in all four corners, which is how
// ExtrudeTool reads the depth from the first corner alone. For an unknown plane `base` is left
// unwritten.
int ExtrudeBaseRectangle(int16_t plane, const float e[6], float base[12]) {
    const float minX = Low(e, 0), maxX = High(e, 0), minY = Low(e, 1), maxY = High(e, 1);
    const float minZ = Low(e, 2), maxZ = High(e, 2);
    if (plane == kFrontPlane) {
        const float corners[12] = {minX, maxY, minZ, maxX, maxY, minZ, maxX, minY, minZ, minX, minY, minZ};
        std::copy(corners, corners + 12, base);
        return 2;
    }
    if (plane == kFloorPlane) {
        // At the largest y, the lowest level.
        const float corners[12] = {minX, maxY, minZ, maxX, maxY, minZ, maxX, maxY, maxZ, minX, maxY, maxZ};
        std::copy(corners, corners + 12, base);
        return 1;
    }
    if (plane == kSidePlane) {
        const float corners[12] = {maxX, maxY, minZ, maxX, minY, minZ, maxX, minY, maxZ, maxX, maxY, maxZ};
        std::copy(corners, corners + 12, base);
        return 0;
    }
    return -1;
}

// Works in two steps, since the order in which distances are compared differs from the corner
// order of the base. On the front plane with x from 0 to 10 and y from 0 to 20, a press at (9, 18)
// is nearest to (max, max), entry 2 of `order`, which is corner 1 of the base. An unknown plane
// gives 0.
int GrabCorner(int16_t plane, const float extent[6], const float press[3]) {
    float base[12];
    if (ExtrudeBaseRectangle(plane, extent, base) < 0) {
        return 0;
    }
    int h = 0, v = 2;
    PlaneAxisIndices(plane, &h, &v);
    const float lo[2] = {Low(extent, h), Low(extent, v)};
    const float hi[2] = {High(extent, h), High(extent, v)};
    const float order[4][2] = {{lo[0], lo[1]}, {hi[0], lo[1]}, {hi[0], hi[1]}, {lo[0], hi[1]}};
    int best = 0;
    float bestDistance = 0.0f;
    for (int i = 0; i < 4; i++) {
        const float d = std::hypot(press[h] - order[i][0], press[v] - order[i][1]);
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    for (int i = 0; i < 4; i++) {
        // Exact float equality works here because both sides are unaltered copies of the same
        // extent values. In a flat box several corners coincide and the first match is returned.
        if (base[3 * i + h] == order[best][0] && base[3 * i + v] == order[best][1]) {
            return i;
        }
    }
    return 0;
}

int MoveSelectionTool(int, int, float x, float y, float z, int phase) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return 0;
    }
    if (g_PressHit.hit && KnownPlane(s->drawingPlane)) {
        int h = 0, v = 2;
        PlaneAxisIndices(s->drawingPlane, &h, &v);
        float point[3] = {x, y, z};
        // Measured from the press, not from the previous step, so corrections of earlier steps do
        // not pile up.
        float d[2] = {point[h] - g_ToolDrag.pressCopy[h], point[v] - g_ToolDrag.pressCopy[v]};
        const bool sideRight = SideRightDrag() && s->drawingPlane == kFrontPlane;
        if (sideRight) {
            d[0] = 0.0f;
        }
        if (ShiftHeld()) {
            // Shift keeps only the larger part: a drag of (5, 3) becomes (5, 0). On a tie the
            // horizontal part is dropped.
            d[std::fabs(d[0]) <= std::fabs(d[1]) ? 0 : 1] = 0.0f;
        }
        float correction[2];
        LimitMovedBox(g_ToolDrag.pressExtent, h, v, d, correction);
        point[h] += correction[0];
        point[v] += correction[1];
        if (sideRight) {
            // Set after the correction, so that a horizontal correction cannot push the point off
            // the vertical.
            point[0] = g_ToolDrag.pressCopy[0];
        }
        if (s->pointSelection) {
            DrawSelectionBand(kPreviewMove, phase, PreviewFromDrag(point[0], point[1], point[2]));
        } else {
            float moved[6];
            for (int i = 0; i < 6; i++) {
                moved[i] = g_ToolDrag.pressExtent[i];
            }
            // Both edges of an axis get the same shift, so the band keeps the size of the press
            // extent. It is built from d, which already lacks the part dropped by Shift or by the
            // right drag.
            const float shift[2] = {d[0] + correction[0], d[1] + correction[1]};
            const int axes[2] = {h, v};
            for (int k = 0; k < 2; k++) {
                moved[kMinSlot[axes[k]]] += shift[k];
                moved[kMaxSlot[axes[k]]] += shift[k];
            }
            DrawBoxBand(moved);
        }
        if (phase == kToolRelease && EndsApart()) {
            // Unlike d, the offset also covers the normal axis, where no grid limit was applied.
            float offset[3] = {point[0] - g_ToolDrag.pressCopy[0], point[1] - g_ToolDrag.pressCopy[1],
                               point[2] - g_ToolDrag.pressCopy[2]};
            if (SideRightDrag()) {
                offset[0] = offset[2] = 0.0f;
            }
            if (ShiftHeld()) {
                // `point` still carries both parts of the drag, so the smaller one has to be
                // dropped again for the operation.
                offset[std::fabs(offset[h]) <= std::fabs(offset[v]) ? h : v] = 0.0f;
            }
            ShapeCommandParams params = {};
            params.moveX = offset[0];
            params.moveY = offset[1];
            params.moveZ = offset[2];
            ApplyWithWaitCursor(kOpMove, &params);
            PushUndoState(GetLocalizedString("Move/Resize"));
            InvalidateDesignView();
        }
    }
    if (phase == kToolRelease) {
        EndToolCapture();
    }
    return phase;
}

// Each phase starts again from pressCopy and pressExtent, so the factors always relate to the box
// at the press. Anchor, handle and limited point give one factor per axis, and the band, the
// readouts and the final operation all use these factors.
int ResizeSelectionTool(int, int, float x, float y, float z, int phase) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return 0;
    }
    if (KnownPlane(s->drawingPlane)) {
        int h = 0, v = 2;
        PlaneAxisIndices(s->drawingPlane, &h, &v);
        // The three axis numbers add up to 3, so plane axes 0 and 2 leave 1 as the normal.
        const int normal = 3 - h - v;
        const float* e = g_ToolDrag.pressExtent;
        float point[3] = {x, y, z};
        float anchor[3], handle[3];
        for (int axis = 0; axis < 3; axis++) {
            anchor[axis] = g_ToolDrag.referenceCentre[axis];
            handle[axis] = g_ToolDrag.pressCopy[axis];
        }
        for (int axis : {h, v}) {
            // The corner the press is nearer to is dragged; the opposite one stays.
            const bool beyond = g_ToolDrag.pressCopy[axis] > Low(e, axis) + (High(e, axis) - Low(e, axis)) / 2.0f;
            // In a box from 10 to 30, a press at 27 drags the edge at 30 and anchors the one at
            // 10; a press at 12 does the reverse. Each plane axis decides for itself.
            anchor[axis] = beyond ? Low(e, axis) : High(e, axis);
            handle[axis] = beyond ? High(e, axis) : Low(e, axis);
            g_ToolDrag.start[axis] = handle[axis];
            // Within one unit of the anchor the box would collapse to almost nothing, so the point
            // jumps back to the handle and the factor becomes 1.
            if (anchor[axis] - 1.0f < point[axis] && point[axis] < anchor[axis] + 1.0f) {
                point[axis] = handle[axis];
            }
        }
        const bool sideRight = SideRightDrag();
        if (sideRight && s->drawingPlane == kFrontPlane) {
            point[0] = handle[0];
        }
        // The free edge follows the point, so limiting the point limits the scaled box.
        const bool inside = s->constrainToGrid && InsideGrid(s, e, h, v);
        for (int axis : {h, v}) {
            float lower = Low(s->workspaceBounds, axis), upper = High(s->workspaceBounds, axis);
            // A box that began outside the grid, or a drag without the constraint, gets the outer
            // limits instead.
            if (!inside) {
                OuterLimits(s, axis, &lower, &upper);
            }
            point[axis] = point[axis] < lower ? lower : (point[axis] > upper ? upper : point[axis]);
        }
        auto factorOf = [&](int axis) {
            // An axis without extent has handle and anchor at one place; factor 1 avoids the
            // division by zero. Otherwise, with anchor 10 and handle 30, a point at 50 gives 2 and
            // a point at 0 gives -0.5, which mirrors the selection.
            return handle[axis] == anchor[axis] ? 1.0f : (point[axis] - anchor[axis]) / (handle[axis] - anchor[axis]);
        };
        float f[3] = {1.0f, 1.0f, 1.0f};
        f[h] = factorOf(h);
        f[v] = factorOf(v);
        if (phase == kToolRelease) {
            // On the normal axis the anchor is the reference centre and the handle the press
            // point, so the factor is 1 whenever the release lies at the press's level.
            f[normal] = factorOf(normal);
        }
        if (ShiftHeld()) {
            // The factor of smaller magnitude goes back to 1, the horizontal one on a tie: (1.5,
            // 0.8) becomes (1.5, 1).
            f[std::fabs(f[h]) <= std::fabs(f[v]) ? h : v] = 1.0f;
        }
        if (sideRight) {
            f[phase == kToolRelease && s->drawingPlane == kSidePlane ? normal : h] = 1.0f;
            if (phase == kToolRelease) {
                f[0] = 1.0f;
            }
        }
        float scaled[6];
        for (int i = 0; i < 6; i++) {
            scaled[i] = e[i];
        }
        for (int axis : {h, v}) {
            const float a = anchor[axis] + (Low(e, axis) - anchor[axis]) * f[axis];
            const float b = anchor[axis] + (High(e, axis) - anchor[axis]) * f[axis];
            // A negative factor swaps the two edges, so they are sorted again before they go into
            // the box.
            scaled[kMinSlot[axis]] = std::min(a, b);
            scaled[kMaxSlot[axis]] = std::max(a, b);
        }
        // The size the selection will have, from the sizes shown at the last release.
        float size[3];
        for (int axis = 0; axis < 3; axis++) {
            size[axis] = g_ToolDrag.readout[axis] * (axis == normal && phase != kToolRelease ? 1.0f : f[axis]);
        }
        // Mirroring makes a size negative, but the readouts show plain lengths.
        UpdateSizeReadouts(std::fabs(size[0]), std::fabs(size[1]), std::fabs(size[2]));
        if (phase != kToolRelease) {
            float box[6];
            ResetExtentBox(box);
            GetLayersBounds(CurrentDocument->FirstLayer, true, box, s->pointSelection != 0);
            const bool empty = box[0] >= 30000.0f || box[3] <= -30000.0f;
            const bool verticalY = s->drawingPlane != kFloorPlane;
            // box[3] is the largest y. On the floor plane y is the normal axis, which the drag
            // leaves unscaled, so no factor is applied there.
            UpdateElevationReadout(empty ? kNoReadoutValue : box[3] * (verticalY ? f[1] : 1.0f));
            UpdateAngleReadout(kNoReadoutValue);
        }
        DrawBoxBand(scaled);
        if (phase == kToolRelease) {
            ShapeCommandParams params = {};
            params.scaleX = f[0];
            params.scaleY = f[1];
            params.scaleZ = f[2];
            // The operation scales about the same anchor as the band, which keeps the opposite
            // corner in place.
            params.originX = anchor[0];
            params.originY = anchor[1];
            params.originZ = anchor[2];
            ApplyWithWaitCursor(kOpScale, &params);
            PushUndoState(GetLocalizedString("Move/Resize"));
            InvalidateDesignView();
        }
    }
    if (phase == kToolRelease) {
        EndToolCapture();
    }
    return phase;
}

int RotateSelectionTool(int, int, float x, float y, float z, int phase) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return 0;
    }
    // Cleared at the press even if nothing was hit, so no values of an earlier action stay on
    // show.
    if (phase == kToolPress) {
        UpdateSizeReadouts(0.0f, 0.0f, 0.0f);
        UpdateElevationReadout(kNoReadoutValue);
        UpdateAngleReadout(0.0f);
    }
    if (g_PressHit.hit && KnownPlane(s->drawingPlane)) {
        int h = 0, v = 2;
        PlaneAxisIndices(s->drawingPlane, &h, &v);
        float centre[3];
        PlaneCentre(h, v, centre);
        const float point[3] = {x, y, z};
        float length = 0.0f;
        // The angle is in radians. Below it is cut, not rounded, to whole degrees: 37.9 becomes
        // 37.
        const float measured = VectorAngleAndLength(centre[h], centre[v], point[h], point[v], &length);
        // Whole degrees only.
        const float angle =
            static_cast<float>(static_cast<int>(measured * 180.0f / kPiF)) * 0.017453292519943295f;
        if (phase == kToolPress) {
            // Replaces the angle the framework took about the reference centre, since this tool
            // turns about the centre of the press extent. It is cut to whole degrees like the
            // later angles, so the turn is a whole number of degrees too.
            g_ToolDrag.pressAngle = angle;
        }
        const float turn = TurnBetween(g_ToolDrag.pressAngle, angle);
        float shown = turn * 180.0f / kPiF;
        // Folds the turn into 0 to 180 for display, without its direction: -90 becomes 270 and
        // then 90, and -340 becomes 20.
        if (shown < 0.0f) {
            shown += 360.0f;
        }
        if (shown > 180.0f) {
            shown = 360.0f - shown;
        }
        UpdateAngleReadout(shown);
        const bool apply = phase == kToolRelease && EndsApart();
        if (apply) {
            // Must come before the operation, while the bounds still describe the area the
            // selection is about to leave.
            InvalidateSelectionArea();
        }
        PointTransformParams preview = PreviewFromDrag(x, y, z);
        // The preview must use the same centre as the operation below, or the shapes would jump at
        // the release.
        preview.centreX = centre[0];
        preview.centreY = centre[1];
        preview.centreZ = centre[2];
        preview.startAngle = g_ToolDrag.pressAngle;
        preview.angle = angle;
        DrawSelectionBand(kPreviewRotate, phase, preview);
        if (apply) {
            ShapeCommandParams params = {};
            params.angle = turn;
            params.originX = centre[0];
            params.originY = centre[1];
            params.originZ = centre[2];
            ApplyWithWaitCursor(kOpRotate, &params);
            PushUndoState(GetLocalizedString("Rotate"));
            InvalidateDesignView();
        }
    }
    if (phase == kToolRelease) {
        EndToolCapture();
    }
    return phase;
}

int SkewSelectionTool(int, int, float x, float y, float z, int phase) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return 0;
    }
    int h = 0, v = 2;
    PlaneAxisIndices(s->drawingPlane, &h, &v);
    float anchor[3];
    PlaneCentre(h, v, anchor);
    float to[3] = {x, y, z};
    // One axis only: the larger part of the drag decides, the vertical one on a tie.
    if (std::fabs(to[v] - g_ToolDrag.pressCopy[v]) >= std::fabs(to[h] - g_ToolDrag.pressCopy[h])) {
        // The weaker axis is put back to its press coordinate, so its part of the drag is exactly
        // zero in both the preview and the operation.
        to[h] = g_ToolDrag.pressCopy[h];
    } else {
        to[v] = g_ToolDrag.pressCopy[v];
    }
    if (g_PressHit.hit) {
        if (phase == kToolRelease) {
            InvalidateSelectionArea();
        }
        PointTransformParams preview = PreviewFromDrag(to[0], to[1], to[2]);
        preview.centreX = anchor[0];
        preview.centreY = anchor[1];
        preview.centreZ = anchor[2];
        DrawSelectionBand(kPreviewSkew, phase, preview);
    }
    if (phase == kToolRelease) {
        ShapeCommandParams params = {};
        params.originX = anchor[0];
        params.originY = anchor[1];
        params.originZ = anchor[2];
        // The operation gets the press and the limited release point themselves, as the preview
        // does, not a ready shear factor.
        params.skewFromX = g_ToolDrag.pressCopy[0];
        params.skewFromY = g_ToolDrag.pressCopy[1];
        params.skewFromZ = g_ToolDrag.pressCopy[2];
        params.skewToX = to[0];
        params.skewToY = to[1];
        params.skewToZ = to[2];
        ApplyWithWaitCursor(kOpSkew, &params);
        // The repaint before the operation covered the old extent; this one covers the extent
        // after the shear, which may reach further.
        InvalidateSelectionArea();
        PushUndoState(GetLocalizedString("Skew"));
        EndToolCapture();
    }
    return phase;
}

namespace {

// The depth an extrude's press tracked, kept from the press to the release.
float g_ExtrudeDepth = 0.0f;

} // namespace

// The whole pull happens inside the press: TrackExtrudeDepth follows the mouse there and the depth
// waits in g_ExtrudeDepth. Drag steps do nothing, and the release applies the stored depth.
int ExtrudeTool(int, int, float, float, float, int phase) {
    DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s || !g_PressHit.hit || !g_PressHit.shape) {
        if (phase == kToolRelease) {
            EndToolCapture();
        }
        return 0;
    }
    if (phase == kToolPress) {
        // Cleared before anything can return, so a press on an unknown plane leaves 0 and its
        // release extrudes nothing.
        g_ExtrudeDepth = 0.0f;
        float base[12];
        const int normal = ExtrudeBaseRectangle(s->drawingPlane, g_ToolDrag.pressExtent, base);
        if (normal < 0) {
            return 0;
        }
        float moving[12];
        std::copy(base, base + 12, moving);
        TrackExtrudeDepth(base, moving, 4, GrabCorner(s->drawingPlane, g_ToolDrag.pressExtent, g_ToolDrag.pressCopy));
        // The tracker works on the copy and `base` stays as reference. The sign is kept: a first
        // corner going from 0 to -35 along the normal gives a depth of -35.
        g_ExtrudeDepth = moving[normal] - base[normal];
        return phase;
    }
    if (phase == kToolRelease) {
        // Here the capture ends before the operation, whereas the other tools end it last.
        EndToolCapture();
        const float depth = g_ExtrudeDepth;
        g_ExtrudeDepth = 0.0f;
        if (depth != 0.0f) {
            ShapeCommandParams params = {};
            params.depth = depth;
            ApplyWithWaitCursor(kOpExtrudeOnce, &params);
        }
        // The undo step depends on the design's change flag, not on the depth, so an extrude that
        // leaves the flag clear stores none.
        if (DesignChangedFlag) {
            PushUndoState(GetLocalizedString("Extrude"));
        }
    }
    return phase;
}

} // namespace workshop

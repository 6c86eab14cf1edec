// Align to Grid and Align Objects, and the snap-grid rounding.
#include "workshop/edit/alignment.h"

#include <cmath>

#include "workshop/app/workshop_ids.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Box slots of the minima of y, x and z; each maximum lies three slots further on.
constexpr int kMinY = 0;
constexpr int kMinX = 1;
constexpr int kMinZ = 2;

// The axis an Align Objects command lines up (0 x, 1 y, 2 z): top, centre and bottom align y,
// left to right x, back to front z.
int AlignedAxis(int command) {
    // The tests rely on the command ids running in threes, one group per axis. Id 5489 lies past
    // the bottom command but not past the right one, so it gives 0, the x axis.
    return command <= IDM_WS_ALIGN_BOTTOM ? 1 : (command <= IDM_WS_ALIGN_RIGHT ? 0 : 2);
}

// 0 the smaller side, 1 the centre, 2 the larger side.
int AlignedEdge(int command) {
    // Each group of three runs smaller side, centre, larger side, so the remainder picks the edge:
    // 5489 is four past the first, and 4 % 3 = 1, the centre.
    return (command - IDM_WS_ALIGN_FIRST) % 3;
}

// floor keeps `below` on the lower side for negative coordinates too. With g = 10, 16 goes to 20,
// 15 stays at 10 because the comparison is strict, and -5 goes to -10. g must not be 0; the caller
// checks that.
float RoundToGrid(float c, float g) {
    const float below = g * std::floor(c / g);
    return c - below > below + g - c ? below + g : below;
}

// Moves every shape of the tree (the shape itself when it has no members) by the vector.
void MoveTree(PlanObject* shape, ShapeCommandParams* move) {
    // Only leaves are moved and mark the design changed; a shape with members passes the same
    // vector down and its own points are left alone.
    if (!shape->firstChild) {
        MoveShapePoints(shape, move);
        MeshesStale = true;
        DesignChangedFlag = true;
        return;
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        MoveTree(member, move);
    }
}

} // namespace

bool SnapPointToGrid(const DesignSettings* s, float* x, float* y, float* z) {
    if (!s) {
        return false;
    }
    const float gh = PlanUnitsToDisplay(s->snapSpacingH, s, false);
    const float gv = PlanUnitsToDisplay(s->snapSpacingV, s, false);
    if (gh == 0.0f || gv == 0.0f) {
        return false;
    }
    // Only the two coordinates lying in the drawing plane are rounded; the depth coordinate keeps
    // its value.
    switch (s->drawingPlane) {
    case kFrontPlane:
        *x = RoundToGrid(*x, gh);
        *y = RoundToGrid(*y, gv);
        break;
    case kFloorPlane:
        *x = RoundToGrid(*x, gh);
        *z = RoundToGrid(*z, gv);
        break;
    case kSidePlane:
        *y = RoundToGrid(*y, gv);
        *z = RoundToGrid(*z, gv);
        break;
    // Another plane value leaves the point as it came in, yet the result is still true.
    default:
        break;
    }
    return true;
}

bool SnapPointToGrid2D(const DesignSettings* s, int32_t x, int32_t y, float out[2]) {
    if (!s) {
        return false;
    }
    const float gh = UnscaleFloatByPrintScale(PlanUnitsToDisplay(s->snapSpacingH, s, true));
    const float gv = UnscaleFloatByPrintScale(PlanUnitsToDisplay(s->snapSpacingV, s, true));
    // `out` is not written on this path, so the caller's values survive a false result.
    if (gh == 0.0f || gv == 0.0f) {
        return false;
    }
    // Halfway goes up here, unlike RoundToGrid: at a spacing of 10, 15 gives floor(2.0) * 10 = 20,
    // and -15 gives -10.
    out[0] = gh * std::floor(x / gh + 0.5f);
    out[1] = gv * std::floor(y / gv + 0.5f);
    return true;
}

void AlignSelectionToGrid(int command) {
    Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !s) {
        return;
    }
    float b[6];
    ResetExtentBox(b);
    GetLayersBounds(doc->FirstLayer, true, b, s->pointSelection != 0);
    int hAxis = 0;
    int vAxis = 2;
    PlaneAxisIndices(s->drawingPlane, &hAxis, &vAxis);
    // Box slots of the minimum of each axis x, y, z; the maximum is three further on.
    const int minSlot[3] = {kMinX, kMinY, kMinZ};
    // The corner is chosen by two independent flags, so a command matching neither falls through
    // to top-left. y grows downwards, so in a plane with vertical y the bottom is the larger
    // value: bottom-right then reads slots 4 (max x) and 3 (max y).
    const bool right = command == IDM_WS_ALIGN_GRID_TOP_RIGHT || command == IDM_WS_ALIGN_GRID_BOTTOM_RIGHT;
    const bool bottom = command == IDM_WS_ALIGN_GRID_BOTTOM_RIGHT || command == IDM_WS_ALIGN_GRID_BOTTOM_LEFT;
    const float h = b[minSlot[hAxis] + (right ? 3 : 0)];
    const float v = b[minSlot[vAxis] + (bottom ? 3 : 0)];
    // The grid lookup takes whole coordinates, so only the lookup uses the rounded corner; the
    // move below is measured from the exact one.
    const int32_t rh = static_cast<int32_t>(h + 0.5f);
    const int32_t rv = static_cast<int32_t>(v + 0.5f);
    float grid[2] = {h, v};
    // Without a usable spacing the target is the corner itself, which makes the move zero.
    if (!SnapPointToGrid2D(s, rh, rv, grid)) {
        grid[0] = h;
        grid[1] = v;
    }
    ShapeCommandParams move = {};
    float vector[3] = {0.0f, 0.0f, 0.0f};
    // The exact corner is subtracted, so it lands on the grid without a leftover fraction: for a
    // corner at 12.4 and a grid point at 10 the move is -2.4. The axis outside the plane stays 0.
    vector[hAxis] = grid[0] - h;
    vector[vAxis] = grid[1] - v;
    move.moveX = vector[0];
    move.moveY = vector[1];
    move.moveZ = vector[2];
    // The zero-initialised parameters would otherwise carry a scale of 0.
    move.scaleX = 1.0f;
    move.scaleY = 1.0f;
    ApplyOperationToSelection(doc->FirstLayer, true, kOpMove, &move);
}

bool AlignSelectionToAnchor(int command) {
    Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !g_AnchorShape) {
        return false;
    }
    PlanObject* found = nullptr;
    // The anchor is only compared by address until it turns up in the current design, so a pointer
    // to a shape that has left the design is not followed.
    for (Layer* layer = doc->FirstLayer; layer && !found; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape && !found; shape = shape->next) {
            if (shape == g_AnchorShape) {
                found = shape;
            }
            for (PlanObject* member = shape->firstChild; member && !found; member = member->next) {
                if (member == g_AnchorShape) {
                    // An anchor that is a direct member stands for its top-level shape, whose
                    // bounds then give the reference.
                    found = shape;
                }
            }
        }
    }
    if (!found || !s || !HasSelectedPointDeep(found)) {
        return false;
    }
    float e[6];
    ResetExtentBox(e);
    ExtendBoundsByShape(GetRootObject(found), false, e, s->pointSelection != 0);
    // This has to come before the axis and edge are derived, since both assume an id inside the
    // range.
    if (command < IDM_WS_ALIGN_FIRST || command > IDM_WS_ALIGN_LAST) {
        command = IDM_WS_ALIGN_TOP;
    }
    // Only the aligned axis gets a value. For a box from 100 to 300 the target is 100, 200 or 300,
    // depending on the edge.
    float target[3] = {0.0f, 0.0f, 0.0f};
    const int axis = AlignedAxis(command);
    const int minSlot[3] = {kMinX, kMinY, kMinZ};
    const float lo = e[minSlot[axis]];
    const float hi = e[minSlot[axis] + 3];
    switch (AlignedEdge(command)) {
    case 0:
        target[axis] = lo;
        break;
    case 1:
        target[axis] = lo + (hi - lo) / 2.0f;
        break;
    default:
        target[axis] = hi;
        break;
    }
    // The command id doubles as the operation code, with the target point as its parameter.
    ApplyOperationToSelection(doc->FirstLayer, true, command, target);
    return true;
}

void AlignShapeToTarget(PlanObject* shape, int32_t op, const float target[3]) {
    DesignSettings* s = CurrentSettings();
    if (!shape || !target || !s || (shape->parent && shape->parent->kind == kShapeGroup)) {
        return;
    }
    const int16_t plane = s->drawingPlane;
    SelectShape(shape, kSelect, true);
    float b[6];
    ResetExtentBox(b);
    ExtendBoundsByShape(GetRootObject(shape), false, b, false);
    // Starts as the target and has the shape's own side subtracted on the aligned axis: target 200
    // and a shape from 50 to 90, by centre, give 200 - 70 = 130. The other two components are used
    // as plain offsets, so they must be 0 for a move along one axis.
    float vector[3] = {target[0], target[1], target[2]};
    const int axis = AlignedAxis(op);
    const int minSlot[3] = {kMinX, kMinY, kMinZ};
    const float lo = b[minSlot[axis]];
    const float hi = b[minSlot[axis] + 3];
    switch (AlignedEdge(op)) {
    case 0:
        vector[axis] -= lo;
        break;
    case 1:
        vector[axis] -= lo + (hi - lo) / 2.0f;
        break;
    default:
        vector[axis] -= hi;
        break;
    }
    // The drawing plane is switched for the move to one that contains the aligned axis: front for
    // y, floor for x and z. It is a shared setting, so every path from here must reach the restore
    // at the end.
    s->drawingPlane = axis == 1 ? kFrontPlane : kFloorPlane;
    // A shape already in place is skipped, which also leaves the mesh and design-changed flags as
    // they were.
    if (vector[0] != 0.0f || vector[1] != 0.0f || vector[2] != 0.0f) {
        ShapeCommandParams move = {};
        move.moveX = vector[0];
        move.moveY = vector[1];
        move.moveZ = vector[2];
        MoveTree(shape, &move);
    }
    s->drawingPlane = plane;
}

} // namespace workshop

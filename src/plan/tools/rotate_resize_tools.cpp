// The Rotate and Resize tools' press, drag and release.
#include "plan/tools/rotate_resize_tools.h"

#include <windows.h>

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/edits/point_drag_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/drag_frames.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_painting.h"
#include "plan/view/plan_view_state.h"

namespace {

// A turned pathway shows its turned points rebuilt; a stairway turns whole.
void DrawTurnedCopy(HDC dc, const DragRecord* drag) {
    // The frame hands over only the device context and the record, so the object comes from the
    // press hit. It may be null here, hence the test before its kind is read.
    PlanObject* obj = g_PressHit.object;
    const bool stairway = obj && obj->Kind == ObjectKind::Stairway;
    DrawRebuiltDragCopy(dc, obj, kDragTurn | kDragSelectedPointsOnly, drag, stairway);
}

constexpr int16_t kFrontPlane = 1;
constexpr int16_t kPlanPlane = 2;
constexpr int16_t kSidePlane = 3;
// A selection resized in the plan keeps at least this share of its size on each axis.
constexpr float kPlanLeastFactor = 0.125f;
// In an elevation a side keeps at least this many units, and a press this near the middle of an
// axis leaves that axis as it is.
constexpr float kElevationLeastSide = 10.0f;
// Measured to either side of the middle, bounds included: on a side from 0 to 100, a press from 46
// to 54 counts as the middle.
constexpr float kMiddleBand = 4.0f;

// The index in an extent box (lowest height, min x, min y, highest height, max x, max y) of the
// minimum of a point axis (x, height, y).
const int kExtentMin[3] = {1, 0, 2};

// What the press works out and later phases reuse: the selection's box, the centre of the turn,
// the cursor's angle at the press and the two point axes (0 x, 1 height, 2 y) the view plane
// shows. The centre is stored in the order of axes, not as a point.
struct RotateState {
    float box[6];
    float centre[2];
    float startAngle;
    int axes[2];
};
RotateState g_Rotate = {};

// Kept from press to release. The factors are worked out afresh on each call from the box and axes
// found at the press, so they don't accumulate from one drag step to the next.
struct ResizeState {
    float box[6];
    ResizeAxis axes[2];
    int axisIndex[2];
    uint8_t ready;
    uint8_t heightOnly;
    // Holds a value only while heightOnly is set.
    int16_t savedViewPlane;
};
ResizeState g_Resize = {};

// The extent of the selection on every floor, as the press finds it.
void SelectionExtent(float* box) {
    // The box starts empty so that a selection without extent can be told apart afterwards; both
    // tools test for it. The callers have already checked that there is a current document.
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors(g_App.currentDocument->firstLayer, 1, box, 0);
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        // Cleared before the release, because ReleaseCapture sends WM_CAPTURECHANGED at once and
        // its handler should find the capture already ended.
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}



// The factor that holds one axis to its least magnitude, keeping its sign.
float HeldFactor(const ResizeAxis& axis, float at) {
    // Exactly 1, so the release's comparison with 1.0 sees an untouched axis.
    if (axis.fixed) {
        return 1.0f;
    }
    float f = ScaleFactorAbout(axis.edge, at, axis.anchor);
    // A negative factor mirrors the selection past the anchor and stays negative: with a minimum
    // of 0.125, 0.05 becomes 0.125 and -0.05 becomes -0.125. Zero becomes the positive minimum, so
    // the selection can't collapse to nothing.
    if (std::fabs(f) < axis.minimum) {
        f = f < 0.0f ? -axis.minimum : axis.minimum;
    }
    return f;
}

// The side that was pressed becomes the edge that follows the cursor; the opposite side becomes
// the anchor, which stays in place. With relative, least is already a share of the size; otherwise
// it is a length in plan units.
void SetUpAxis(float low, float high, bool pressAtHighSide, float least, bool relative,
               ResizeAxis* axis) {
    axis->fixed = 0;
    if (pressAtHighSide) {
        axis->anchor = low;
        axis->edge = high;
    } else {
        axis->anchor = high;
        axis->edge = low;
    }
    const float span = axis->anchor - axis->edge;
    if (span == 0.0f) {
        // Nothing to scale: a least side divided by no extent would give an endless factor.
        axis->fixed = 1;
        axis->minimum = 1.0f;
        return;
    }
    // The span is negative when the high side was pressed, so its sign is dropped. A side of 40
    // units with a least length of 10 gives a minimum factor of 0.25.
    axis->minimum = relative ? least : std::fabs(least / span);
}

} // namespace

float RotationReadoutDegrees(float radians) {
    float degrees = (float)(radians * kDegreesPerRadian);
    // One full turn is added, which is enough for angles above -360 degrees: a quarter turn
    // backward reads 270.
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

float RoundToFiveDegrees(float radians) {
    // Adding a half and taking the floor rounds to the nearest step for negative angles too: 13
    // degrees gives 2.6, then 3 steps, so 15; -12 gives -2.4, then -2 steps, so -10.
    const double steps = std::floor(radians * kDegreesPerRadian / 5.0 + 0.5);
    return (float)(steps * 5.0 * kRadiansPerDegree);
}

bool SetUpResizeAxes(const float* box, const float* press, int16_t viewPlane, ResizeAxis* first, ResizeAxis* second) {
    int a, b;
    // On failure the two axes are left unwritten, so the caller must not use them.
    if (!box || !press || !first || !second || !ViewPlaneAxes(viewPlane, &a, &b)) {
        return false;
    }
    const int axes[2] = {a, b};
    ResizeAxis* out[2] = {first, second};
    const bool plan = viewPlane == kPlanPlane;
    for (int i = 0; i < 2; ++i) {
        // The box and the press point order their axes differently, so the box is read through
        // kExtentMin; each maximum lies three places after its minimum.
        const float low = box[kExtentMin[axes[i]]];
        const float high = box[kExtentMin[axes[i]] + 3];
        const float middle = (low + high) * 0.5f;
        // The side nearer the press follows the cursor; a press at the middle moves the low side.
        const bool highSide = press[axes[i]] > middle;
        SetUpAxis(low, high, highSide, plan ? kPlanLeastFactor : kElevationLeastSide, plan, out[i]);
    }
    if (!plan) {
        // Pressed at the middle across: only the height scales; else at the middle in height.
        for (int i = 0; i < 2; ++i) {
            const float low = box[kExtentMin[axes[i]]];
            const float high = box[kExtentMin[axes[i]] + 3];
            if (std::fabs(press[axes[i]] - (low + high) * 0.5f) <= kMiddleBand) {
                out[i]->fixed = 1;
                // Stopping here fixes at most one axis by this rule: a press at the very centre
                // fixes the across axis and leaves the height free.
                break;
            }
        }
    }
    return true;
}

void ResizeFactors(const ResizeAxis& first, const ResizeAxis& second, float atFirst, float atSecond, bool oneAxis,
                   bool heightOnly, float* factors) {
    if (!factors) {
        return;
    }
    factors[0] = HeldFactor(first, atFirst);
    factors[1] = HeldFactor(second, atSecond);
    if (oneAxis) {
        // Magnitudes are compared, not distances from 1: 0.5 and 0.8 become 1 and 0.8, while -2
        // and 1.5 become -2 and 1. A tie keeps the first axis.
        if (std::fabs(factors[0]) >= std::fabs(factors[1])) {
            factors[1] = 1.0f;
        } else {
            factors[0] = 1.0f;
        }
    }
    // Relies on the front plane's first axis being the one across and the second the height.
    if (heightOnly) {
        factors[0] = 1.0f;
    }
}

// Runs once per phase. The press must come first, since it fills g_Rotate, which drag and release
// read; the design itself changes only at the release.
void RotateTool(float x, float height, float y, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    const int16_t plane = doc->settings->ViewPlane;
    RotateState& r = g_Rotate;
    if (phase == kToolPress) {
        BeginDragFrames();
        ShowSizeReadout(0.0f, 0.0f, 0.0f);
        // A view plane without axes of its own falls back to x and y, so the indices below stay
        // valid.
        if (!ViewPlaneAxes(plane, &r.axes[0], &r.axes[1])) {
            r.axes[0] = 0;
            r.axes[1] = 2;
        }
        SelectionExtent(r.box);
        const float* box = r.box;
        for (int i = 0; i < 2; ++i) {
            const int m = kExtentMin[r.axes[i]];
            // The turn goes about the middle of the selection's box, or about the tool's pivot
            // when the box is empty.
            r.centre[i] = IsEmptyExtentBox(box) ? g_ToolTrack.pivot[i] : (box[m] + box[m + 3]) * 0.5f;
        }
    }
    float p[3] = {x, height, y};
    float* pa = &p[r.axes[0]];
    float* pb = &p[r.axes[1]];
    float length = 0.0f;
    float angle = VectorAngleAndLength(r.centre[0], r.centre[1], *pa, *pb, &length);
    // The press angle is rounded as well, so in the plan the turn is a whole number of 5-degree
    // steps: a press at 12 degrees counts as 10 and a cursor at 48 as 50, a turn of 40. Other
    // planes turn freely.
    if (plane == kPlanPlane) {
        // The cursor goes onto the nearest 5-degree direction at its distance.
        angle = RoundToFiveDegrees(angle);
        float da = 0.0f, db = 0.0f;
        PolarOffset(angle, length, &da, &db);
        *pa = r.centre[0] + da;
        *pb = r.centre[1] + db;
    }
    // Must follow the rounding and precede the difference below, so that the press itself gives no
    // turn.
    if (phase == kToolPress) {
        r.startAngle = angle;
    }
    const float turn = AngleDifference(r.startAngle, angle);
    if (plane == kPlanPlane && phase != kToolRelease) {
        ShowAngleReadout(RotationReadoutDegrees(turn));
    }
    if (g_PressHit.object && phase != kToolRelease) {
        DragRecord drag = {};
        drag.dragCentre[r.axes[0]] = r.centre[0];
        drag.dragCentre[r.axes[1]] = r.centre[1];
        drag.startAngle = r.startAngle;
        drag.currentAngle = angle;
        int32_t flags = kDrawSelectedOnly | kDrawHighlightPass | kDragTurn | kDragSelectedPointsOnly;
        if (phase == kToolPress) {
            flags |= kDrawShapesDotted;
        }
        if (g_ToolModifiers & kShiftModifier) {
            flags |= kDragConstrained;
        }
        DrawDragFrame(flags, &drag, DrawTurnedCopy);
    }
    if (phase != kToolRelease) {
        return;
    }
    const float* press = g_ToolTrack.pressPoint;
    // A plain click leaves the design unchanged, and so does a movement in the plan that stays
    // within the same 5-degree step.
    if (g_PressHit.object && (x != press[0] || height != press[1] || y != press[2]) && turn != 0.0f) {
        TransformRecord record = {};
        record.angle = turn;
        record.centre[r.axes[0]] = r.centre[0];
        record.centre[r.axes[1]] = r.centre[1];
        HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        // The pressed object only decides whether to turn; the command itself goes through all
        // floors from the first.
        ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kRotateCommand, &record);
        SetCursor(cursor);
        UpdatePropertyPanel(1);
    }
    EndCapture();
    RedrawDesignViews();
    ShowAngleReadout(kNoReadoutAngle);
}

void ResizeTool(float x, float height, int16_t phase) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    DesignSettings* s = doc->settings;
    ResizeState& r = g_Resize;
    // The handler is given no depth: the plan's y is the tool's current point.
    const float p[3] = {x, height, g_ToolTrack.currentPoint[2]};
    if (phase == kToolPress) {
        // Clears everything left by the previous drag, heightOnly included, before the modifiers
        // are read.
        r = ResizeState{};
        BeginDragFrames();
        // Ctrl counts only at the press, unlike Shift, which is read on each call. The design's
        // view plane is really switched, so until the release puts it back, whatever reads the
        // setting sees the front plane. The switch must come before the axes are set up from it.
        if ((g_ToolModifiers & kCtrlModifier) && GetViewDirectionCommand() != kPlanViewCommand) {
            r.heightOnly = 1;
            r.savedViewPlane = s->ViewPlane;
            s->ViewPlane = kFrontPlane;
        }
        SelectionExtent(r.box);
        // The order matters: the axis indices are filled before the axes are set up. If one test
        // fails, the factors stay at 1 and the release scales nothing.
        r.ready = !IsEmptyExtentBox(r.box) && ViewPlaneAxes(s->ViewPlane, &r.axisIndex[0], &r.axisIndex[1]) &&
                  SetUpResizeAxes(r.box, g_ToolTrack.pressPoint, s->ViewPlane, &r.axes[0], &r.axes[1]);
    }
    const bool oneAxis = (g_ToolModifiers & kShiftModifier) != 0;
    float factors[2] = {1.0f, 1.0f};
    if (r.ready) {
        ResizeFactors(r.axes[0], r.axes[1], p[r.axisIndex[0]], p[r.axisIndex[1]], oneAxis, r.heightOnly, factors);
    }
    const float* box = r.box;
    if (r.ready) {
        float size[3];
        for (int axis = 0; axis < 3; ++axis) {
            size[axis] = box[kExtentMin[axis] + 3] - box[kExtentMin[axis]];
        }
        // A mirrored side has a negative factor, but its size is shown positive: 200 units at -0.5
        // read 100. The axis outside the view plane keeps its full size.
        size[r.axisIndex[0]] *= std::fabs(factors[0]);
        size[r.axisIndex[1]] *= std::fabs(factors[1]);
        ShowSizeReadout(size[0], size[2], size[1]);
    }
    if (r.ready && phase != kToolRelease && g_PressHit.object) {
        DragRecord drag = {};
        for (int i = 0; i < 2; ++i) {
            const int axis = r.axisIndex[i];
            drag.dragCentre[axis] = r.axes[i].anchor;
            drag.dragStart[axis] = r.axes[i].edge;
            // Worked back from the held factor rather than taken from the cursor, so the preview
            // stops where the result will: anchor 0, edge 100 and factor 0.125 give 12.5.
            drag.dragCurrent[axis] = r.axes[i].anchor + factors[i] * (r.axes[i].edge - r.axes[i].anchor);
        }
        int32_t flags = kDrawSelectedOnly | kDrawHighlightPass | kDragResize | kDragSelectedPointsOnly;
        if (phase == kToolPress) {
            flags |= kDrawShapesDotted;
        }
        if (oneAxis) {
            flags |= kDragConstrained;
        }
        DrawDragFrame(flags, &drag);
    }
    if (phase != kToolRelease) {
        return;
    }
    if (r.ready && g_PressHit.object && (factors[0] != 1.0f || factors[1] != 1.0f)) {
        TransformRecord record = {};
        // The record starts zeroed, and a factor of 0 on the axis outside the view plane would
        // flatten the selection, so all three are set to 1 first.
        record.factors[0] = record.factors[1] = record.factors[2] = 1.0f;
        for (int i = 0; i < 2; ++i) {
            record.factors[r.axisIndex[i]] = factors[i];
            record.centre[r.axisIndex[i]] = r.axes[i].anchor;
        }
        HCURSOR cursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
        ApplyObjectCommandToAllFloors(doc->firstLayer, 1, kScaleCommand, &record);
        SetCursor(cursor);
    }
    EndCapture();
    // Put back after the command and before the redraw, so the views are drawn with the design's
    // own plane.
    if (r.heightOnly) {
        s->ViewPlane = r.savedViewPlane;
    }
    // A further drag or release without a new press then keeps both factors at 1 and changes
    // nothing.
    r.ready = 0;
    RedrawDesignViews();
}

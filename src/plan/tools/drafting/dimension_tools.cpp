// The dimension tools: the drag with its live dimension, the steps that follow the cursor after
// the release, and the dimension object each use leaves on the current floor.
#include "plan/tools/drafting/dimension_tools.h"

#include <cmath>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/selection/hit_testing.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_press.h"
#include "plan/view/plan_scrolling.h"
#include "plan/view/plan_view_state.h"

namespace {

// Divisor and multiplier of the rounding in StepTo15Degrees, so the tools that step their cursor
// share the same grid of directions.
constexpr float kAngleStep = 15.0f;
// Extension lines start this far from their point and reach this far beyond the dimension line.
constexpr float kExtensionGap = 5.0f;
constexpr float kExtensionOverrun = 7.0f;
// The resting step waits this long (ms) between looks at a cursor that has not moved.
constexpr DWORD kRestWait = 5;
// Spans per arc whatever its size: a sweep of 180 degrees is drawn in steps of 3.75 degrees, one
// of 30 in steps of 0.625.
constexpr int32_t kArcSamples = 48;
// Stored in the x and y of g_AngleAnchor at a press, when there is no line yet whose direction
// could be measured.
constexpr int32_t kNoAnchor = 32000;
// The tangents of a straight two-point line.
constexpr float kStraight[6] = {};
// Full strength of one 16-bit colour channel; the leader tool pairs it with zero green and blue.
constexpr uint16_t kLeaderRed = 65535;

// Null without a document or without its settings. The drawing helpers below dereference the
// result unchecked, so they may run only after DesignOpen has held.
DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Reads the stored modifier state, not the keyboard. In a modal step it is therefore only as fresh
// as the last ReadModifierKeys call, which RunModalToolStep makes when its followKeys argument is
// set.
bool ShiftHeld() {
    return (g_ToolModifiers & kShiftModifier) != 0;
}

// No snap target is active: the snap engine found nothing and aligns to nothing.
bool NoSnapTarget() {
    return !g_SnapHit.hit && !g_XAlignActive && !g_YAlignActive;
}




// The elevation the design shows, in whole degrees: a dimension drawn there shows only there.
int32_t ElevationAngle(const DesignSettings* s) {
    // The cast drops the fraction towards zero, so 89.9 gives 89.
    return (int32_t)s->ElevationView[0];
}

// The fields every tool-made dimension gets after its constructor.
void FinishDimension(PlanObject* obj, bool elevationAngle) {
    // A constructor may have made nothing. The handlers pass its result straight on and rely on
    // this test; the views are then not redrawn either.
    if (!obj) {
        return;
    }
    const DesignSettings* s = Settings();
    obj->PlanBits = (int32_t)s->CurrentPlanBits;
    // With false the object keeps the ViewLink its constructor gave it, as the diameter and angle
    // dimensions do.
    if (elevationAngle) {
        obj->ViewLink = ElevationAngle(s);
    }
    RedrawDesignViews();
}

// A plan point (x, height, y) in window units of the plan view.
void ToWindow(const float* p, float* wx, float* wy) {
    // ProjectSegment works on two ends and overwrites them with window coordinates. The point is
    // copied in as both ends, which leaves the caller's plan point untouched and makes either
    // result usable.
    float a[3] = {p[0], p[1], p[2]};
    float b[3] = {p[0], p[1], p[2]};
    ProjectSegment(a, b, g_ViewProjection.Perspective != 0);
    *wx = a[0];
    *wy = a[1];
}


// The live dimension from a to b (plan points) at no offset.
void LiveDimension(HDC dc, const float* a, const float* b, float offset = 0.0f, uint8_t side = 1) {
    // Dimensions are measured in the plan, so only x and y (indices 0 and 2) are taken and a
    // difference in height does not lengthen them. The points serve both as the measured points
    // and as the ends of the line; `offset` alone moves it away.
    const float p[2] = {a[0], a[2]};
    const float q[2] = {b[0], b[2]};
    DrawDimensionLine(dc, p, q, p, q, side, offset, 1, 0, 0.0f, 0, nullptr, 0, 1);
}

// The plan length that shows as `windowUnits` at the current zoom.
float PlanLength(float windowUnits) {
    return UnscaleFloatByPrintScale(windowUnits);
}


// --- The offset and length tools' offset step -------------------------------------------------

struct OffsetStep {
    // The two measured points, fixed at the release, with the choice between the two tools. Only
    // the cursor changes during the step, so the frame drawer can work everything else out from
    // here.
    float a[3], b[3];
    bool aligned;    // the length tool (211); else the offset tool (210)
    bool vertical;   // the offset tool's last orientation
};

// The cursor gives two things at once: its distance from the line through a and b becomes the
// offset, and the side it lies on becomes the side flag.
void DrawAlignedOffset(HDC dc, const OffsetStep& s, const float* p) {
    float offset = 0.0f;
    const bool side = LengthDimensionSide(s.a[0], s.a[2], s.b[0], s.b[2], p[0], p[2], &offset);
    LiveDimension(dc, s.a, s.b, offset, side ? 1 : 0);
}

void DrawOffsetDimension(HDC dc, OffsetStep& s, const float* p, POINT mouse) {
    float ax, ay, bx, by;
    ToWindow(s.a, &ax, &ay);
    ToWindow(s.b, &bx, &by);
    // The choice is made in window units, with both points projected first, because the mouse is
    // in window units too. It is stored in the step, so the orientation can flip from frame to
    // frame as the cursor moves round the points.
    s.vertical = OffsetDimensionRunsVertically(ax, ay, bx, by, (float)mouse.x, (float)mouse.y);
    // The dimension line at the cursor, parallel to one axis; extension lines from each point.
    const int across = s.vertical ? 0 : 2;
    // Both ends take the cursor's coordinate on the crossing axis and keep their own on the other,
    // which makes the line parallel to an axis. With A at (0, 0), B at (100, 40) and the cursor at
    // x = 130, a vertical line runs from (130, 0) to (130, 40) and measures 40.
    float lineA[3] = {s.a[0], s.a[1], s.a[2]};
    float lineB[3] = {s.b[0], s.b[1], s.b[2]};
    lineA[across] = p[across];
    lineB[across] = p[across];
    const float gap = PlanLength(kExtensionGap);
    const float overrun = PlanLength(kExtensionOverrun);
    // The list holds the addresses of the step's own arrays, so comparing the pointer with s.a
    // tells which end of the dimension line belongs to the point.
    for (const float* point : {s.a, s.b}) {
        float* end = point == s.a ? lineA : lineB;
        // The direction is found for each point on its own, since the cursor may lie between the
        // two and the extension lines then run opposite ways. At a zoom where plan and window
        // units agree, a point at x = 0 with the line at 130 gets an extension from 5 to 137.
        const float direction = end[across] >= point[across] ? 1.0f : -1.0f;
        float from[3] = {point[0], point[1], point[2]};
        float to[3] = {end[0], end[1], end[2]};
        from[across] += direction * gap;
        to[across] += direction * overrun;
        DrawToolSegment(dc, from, to);
    }
    LiveDimension(dc, lineA, lineB);
}

// The context must be the OffsetStep that was given to RunModalToolStep. It is changed here, not
// just read, because the offset branch records its orientation in it.
void DrawOffsetStep(void* context, const float* p, POINT mouse) {
    OffsetStep& s = *static_cast<OffsetStep*>(context);
    DrawToolFeedback([&](HDC dc) {
        if (s.aligned) {
            DrawAlignedOffset(dc, s, p);
        } else {
            DrawOffsetDimension(dc, s, p, mouse);
        }
    });
}

// --- The leader's tail step -------------------------------------------------------------------

struct LeaderStep {
    // Both points are fixed before the step starts; the tail is left out because it is the point
    // that RunModalToolStep hands back.
    float tip[3], elbow[3];
};

// A null tail draws the first line alone, as during the drag, when no tail has been chosen yet.
void DrawLeader(HDC dc, const float* tip, const float* elbow, const float* tail) {
    DrawToolSegment(dc, tip, elbow);
    float t[3] = {tip[0], tip[1], tip[2]};
    float e[3] = {elbow[0], elbow[1], elbow[2]};
    // The line end marks are drawn from window points while DrawToolSegment takes plan points. The
    // projection overwrites its arguments, hence the copies of tip and elbow.
    ProjectSegment(t, e, g_ViewProjection.Perspective != 0);
    DrawDimensionEnds(dc, t, e, Settings()->DimensionStyle, 0);
    if (tail) {
        DrawToolSegment(dc, elbow, tail);
    }
}

void DrawLeaderStep(void* context, const float* p, POINT) {
    LeaderStep& s = *static_cast<LeaderStep*>(context);
    float tail[3] = {p[0], p[1], p[2]};
    // Only the local copy is turned to the 15-degree grid; the step's own point stays where the
    // cursor was snapped. LeaderDimensionTool has to apply the same rule again after the click, or
    // the tail would be placed elsewhere than it was shown.
    if (!ShiftHeld() && NoSnapTarget()) {
        StepTo15Degrees(s.elbow[0], s.elbow[2], &tail[0], &tail[2]);
    }
    DrawToolFeedback([&](HDC dc) { DrawLeader(dc, s.tip, s.elbow, tail); });
}

// --- The angle tool's two steps ---------------------------------------------------------------

struct AngleStep {
    // State shared by both steps. In the first, the cursor sets the second ray and the radius
    // together; in the second, start and sweep stay fixed and only the radius follows the cursor.
    float vertex[3], firstEnd[3];
    float secondPoint[3];   // fixed by the first step
    float radius;           // plan units
    int32_t start, sweep;   // compass degrees
    bool radiusStep;
};

int32_t CompassDegrees(const float* from, const float* to) {
    // The helper hands back a length as well, which is not needed here. The result is in whole
    // degrees, so the live arc may differ from the true rays by a fraction of a degree.
    float length = 0.0f;
    const float angle = VectorAngleAndLength(from[0], from[2], to[0], to[2], &length);
    return AngleToCompassDegrees(angle, nullptr);
}

// The point at `radius` from the vertex in the direction of `through`.
void AtRadius(const float* vertex, const float* through, float radius, float* out) {
    const float dx = through[0] - vertex[0];
    const float dy = through[2] - vertex[2];
    const float length = std::sqrt(dx * dx + dy * dy);
    // The factor scales the vector from the vertex. With the vertex at (0, 0) and `through` at (3,
    // 4), a radius of 10 gives (6, 8) and one of -10 gives (-6, -8), which the diameter tool uses
    // for the opposite end. When the two points coincide there is no direction and the vertex
    // itself comes back.
    const float k = length > 0.0f ? radius / length : 0.0f;
    out[0] = vertex[0] + dx * k;
    out[1] = vertex[1];
    out[2] = vertex[2] + dy * k;
}

// The arc about the vertex from compass angle `start` over `sweep` degrees (clockwise positive),
// as plan segments.
void DrawCompassArc(HDC dc, const float* vertex, float radius, int32_t start, int32_t sweep) {
    float last[3] = {};
    for (int32_t i = 0; i <= kArcSamples; ++i) {
        // The sweep is made a double before the division; in whole numbers a 90-degree sweep would
        // advance by 1 degree at the first sample instead of 1.875. A negative sweep walks the arc
        // the other way with the same code.
        const double compass = (start + (double)sweep * i / kArcSamples) * kRadiansPerDegree;
        // Compass: 0 up on screen (smaller plan y), clockwise.
        const float p[3] = {vertex[0] + radius * (float)std::sin(compass), vertex[1],
                            vertex[2] - radius * (float)std::cos(compass)};
        // The first sample only sets the starting point, so the 49 samples give 48 segments.
        if (i > 0) {
            DrawToolSegment(dc, last, p);
        }
        last[0] = p[0], last[1] = p[1], last[2] = p[2];
    }
}

// A ray's extension: from `gap` beyond `from` (along the ray from the vertex) to the radius plus
// the overrun.
void DrawRayExtension(HDC dc, const float* vertex, const float* from, float fromDistance, float radius) {
    float a[3], b[3];
    // Both distances count from the vertex. With plan and window units equal, a ray dragged to 40
    // and an arc of radius 100 give a line from 45 to 107; a radius of 20 gives one from 45 back
    // to 27, towards the vertex.
    AtRadius(vertex, from, fromDistance + PlanLength(kExtensionGap), a);
    AtRadius(vertex, from, radius + PlanLength(kExtensionOverrun), b);
    DrawToolSegment(dc, a, b);
}

void DrawAngleStep(void* context, const float* p, POINT) {
    AngleStep& s = *static_cast<AngleStep*>(context);
    const float firstLength = Distance2D(s.vertex[0], s.vertex[2], s.firstEnd[0], s.firstEnd[2]);
    DrawToolFeedback([&](HDC dc) {
        if (!s.radiusStep) {
            // One cursor point fixes the second ray and the radius, so the arc passes through the
            // cursor. The second ray has no drawn line yet, and its extension therefore starts a
            // gap away from the vertex itself.
            s.radius = Distance2D(s.vertex[0], s.vertex[2], p[0], p[2]);
            s.start = CompassDegrees(s.vertex, s.firstEnd);
            s.sweep = AngleDimensionSweep(s.start, CompassDegrees(s.vertex, p));
            DrawRayExtension(dc, s.vertex, s.firstEnd, firstLength, s.radius);
            DrawRayExtension(dc, s.vertex, p, 0.0f, s.radius);
        } else {
            // Start and sweep are left as the first step ended them, so turning the cursor round
            // the vertex changes nothing but the distance.
            s.radius = Distance2D(s.vertex[0], s.vertex[2], p[0], p[2]);
            const float secondLength = Distance2D(s.vertex[0], s.vertex[2], s.secondPoint[0], s.secondPoint[2]);
            DrawRayExtension(dc, s.vertex, s.firstEnd, firstLength, s.radius);
            DrawRayExtension(dc, s.vertex, s.secondPoint, secondLength, s.radius);
        }
        DrawCompassArc(dc, s.vertex, s.radius, s.start, s.sweep);
    });
}

// The cursor point of a drag phase with the 15-degree rule applied when `step` holds; with
// `intoRelease` the stepped point also becomes the release point.
void PhasePoint(float x, float height, float y, bool step, bool intoRelease, float* p) {
    p[0] = x, p[1] = height, p[2] = y;
    if (step) {
        // The turn is about the press point, and the height is not touched.
        StepTo15Degrees(g_ToolTrack.startPoint[0], g_ToolTrack.startPoint[2], &p[0], &p[2]);
        if (intoRelease) {
            // The press record must agree with the stepped point, since code that reads endPoint
            // later would otherwise see the unstepped release.
            g_ToolTrack.endPoint[0] = p[0];
            g_ToolTrack.endPoint[2] = p[2];
        }
    }
}

// Reads the document without a test, so it is for use after DesignOpen only.
Layer* CurrentFloor() {
    return g_App.currentDocument->activeLayer;
}

// The precondition of each handler here: it guarantees what Settings and CurrentFloor dereference
// or return.
bool DesignOpen() {
    return g_App.currentDocument && g_App.currentDocument->settings && g_App.currentDocument->activeLayer;
}

} // namespace

void StepTo15Degrees(float fromX, float fromY, float* x, float* y) {
    const double dx = (double)*x - fromX;
    const double dy = (double)*y - fromY;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Without a length there is no direction to round, and the point is left exactly as it was.
    if (length == 0.0) {
        return;
    }
    // Adding a half before the floor rounds to the nearest step: 22.5 degrees becomes 30 and -22.5
    // becomes -15. From (0, 0) the point (10, 3) lies at about 16.7 degrees, so it turns to 15 and
    // lands near (10.08, 2.70) at its old distance of about 10.44.
    const double degrees = std::floor(std::atan2(dy, dx) * kDegreesPerRadian / kAngleStep + 0.5) * kAngleStep;
    const double radians = degrees * kRadiansPerDegree;
    *x = (float)(fromX + length * std::cos(radians));
    *y = (float)(fromY + length * std::sin(radians));
}


bool OffsetDimensionRunsVertically(float ax, float ay, float bx, float by, float mouseX, float mouseY) {
    const float across = std::fabs(mouseX - (ax + bx) / 2.0f);
    const float upDown = std::fabs(mouseY - (ay + by) / 2.0f);
    // For A at (0, 0) and B at (100, 40) the middle is (50, 20). A mouse at (130, 30) is 80 to the
    // side and 10 below, so the line is vertical; at (60, 90) it is 10 and 70, so horizontal. A
    // tie is horizontal. Points sharing an x are forced vertical, as a horizontal line would
    // measure zero, and points sharing only a y are forced horizontal.
    return ax == bx || (upDown < across && ay != by);
}

bool LengthDimensionSide(float ax, float ay, float bx, float by, float px, float py, float* offset) {
    float length = 0.0f;
    const float angle = VectorAngleAndLength(ax, ay, bx, by, &length);
    float q1x, q1y, q2x, q2y;
    PolarOffset(angle + (float)(90.0 * kRadiansPerDegree), 100.0f, &q1x, &q1y);
    PolarOffset(angle - (float)(90.0 * kRadiansPerDegree), 100.0f, &q2x, &q2y);
    float fx, fy;
    // The offset carries no sign; which way it goes is told by the return value alone, so callers
    // need both. For the line from (0, 0) to (10, 0) and p at (4, 7) the foot is (4, 0) and the
    // offset 7.
    PerpendicularFoot(ax, ay, bx, by, px, py, &fx, &fy);
    *offset = Distance2D(px, py, fx, fy);
    // The two trial points mirror each other across the line at A, so the nearer one tells the
    // side wherever p lies along it. A point on the line is equally far from both and gives false.
    return Distance2D(px, py, ax + q1x, ay + q1y) < Distance2D(px, py, ax + q2x, ay + q2y);
}

bool CircleShapeDiameter(const float* xs, const float* ys, int32_t count, float* centreX, float* centreY,
                         float* diameter) {
    // The fourth point is read below, so a shorter outline must be turned away before any distance
    // is taken.
    if (count < 4) {
        return false;
    }
    const float first = Distance2D(xs[0], ys[0], xs[2], ys[2]);
    const float second = Distance2D(xs[1], ys[1], xs[3], ys[3]);
    // The comparison is of rounded values, not of a difference: 99.6 and 100.4 both round to 100
    // and pass, while 100.4 and 100.6 round to 100 and 101 and do not. The outputs are left
    // unwritten on refusal.
    if (std::floor(first + 0.5f) != std::floor(second + 0.5f)) {
        return false;
    }
    *centreX = (xs[0] + xs[2]) / 2.0f;
    *centreY = (ys[0] + ys[2]) / 2.0f;
    *diameter = first;
    return true;
}

int32_t AngleDimensionSweep(int32_t start, int32_t end) {
    // One correction is enough for angles less than a full turn apart. From 350 to 20 the
    // difference of -330 becomes 30, and from 10 to 200 the 190 becomes -170. Exactly 180 or -180
    // stays as it is, so the sign of a half turn depends on the order of the angles.
    int32_t sweep = end - start;
    if (sweep > 180) {
        sweep -= 360;
    } else if (sweep < -180) {
        sweep += 360;
    }
    return sweep;
}

void RunModalToolStep(HWND view, ModalStepDrawer draw, void* context, bool followKeys, float* point, POINT* mouse) {
    bool redraw = true;
    bool seen = false;
    POINT last = {0, 0};
    for (;;) {
        MSG msg = {};
        // Input is looked at before the cursor, so a left click ends the loop with `point` and
        // `mouse` still holding what the last frame showed, not a later cursor place.
        if (PeekMouseClick(&msg)) {
            if (msg.message == WM_LBUTTONDOWN) {
                break;
            }
            if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
                // The cycling is enabled just round this call and switched off again. A changed
                // snap mode can move the snapped point under a resting cursor, so a new frame is
                // asked for.
                g_TabCyclingEnabled = 1;
                CycleSnapMode();
                g_TabCyclingEnabled = 0;
                redraw = true;
            }
        }
        POINT at = {0, 0};
        ReadPointEntryCursor(&at);
        // The first pass counts as moved wherever the cursor is, which draws a frame without
        // waiting for the mouse.
        const bool moved = !seen || at.x != last.x || at.y != last.y;
        bool keys = false;
        // Needed by steps whose drawing depends on Shift, such as the leader's tail: the picture
        // changes although the cursor rests.
        if (followKeys && GetConstraintKeyState()) {
            ReadModifierKeys();
            keys = true;
        }
        if (!moved && !redraw && !keys) {
            Sleep(kRestWait);
            continue;
        }
        redraw = false;
        seen = true;
        last = at;
        RestoreFeedbackBuffer();
        // Cleared before snapping, so that a hit left from the frame before is not marked when
        // this one finds nothing.
        g_SnapHit.hit = 0;
        SnapCursorToPlan(at.x, at.y, &point[0], &point[1], &point[2], 1, nullptr, 1);
        // A scroll moves the plan under the feedback, so the buffer is restored once more before
        // this frame is drawn on it.
        if (view && AutoScrollPlanView(view, at.x, at.y)) {
            RestoreFeedbackBuffer();
        }
        *mouse = at;
        draw(context, point, at);
        if (g_SnapHit.hit) {
            DrawSnapIndicator(&g_SnapHit);
        } else if (g_XAlignActive || g_YAlignActive) {
            DrawSnapGuides(point[0], point[1], point[2]);
        }
        FlushPlanBackBuffer();
    }
    // On this path `draw` has never run, so whatever it would have stored in its context is still
    // unset. Callers must work out such values themselves after the step instead of relying on the
    // last frame.
    if (!seen) {
        // The click came before the cursor was ever read: it counts where the cursor is.
        POINT at = {0, 0};
        ReadPointEntryCursor(&at);
        SnapCursorToPlan(at.x, at.y, &point[0], &point[1], &point[2], 1, nullptr, 1);
        *mouse = at;
    }
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
}

void DimensionTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    if (!DesignOpen()) {
        return;
    }
    const float* start = g_ToolTrack.startPoint;
    if (phase == kToolPress) {
        // The press has no direction yet; from the first drag sample on, the press point is the
        // anchor.
        g_AngleAnchor[0] = g_AngleAnchor[2] = (float)kNoAnchor;
    } else {
        g_AngleAnchor[0] = start[0];
        g_AngleAnchor[2] = start[2];
    }
    float end[3];
    // A point that snapped or aligned to something is kept exactly, as turning it would pull it
    // off its target. Shift frees the direction altogether. The press record keeps the unstepped
    // release.
    PhasePoint(x, height, y, !ShiftHeld() && NoSnapTarget(), false, end);
    end[1] = start[1];
    DrawToolFeedback([&](HDC dc) { LiveDimension(dc, start, end); });
    if (phase != kToolRelease) {
        return;
    }
    if (ReleaseNearPress()) {
        AbandonToolUse();
    } else {
        // Both ends take the height of the press, so the line stays level whatever height the
        // cursor snapped to. The zero controls passed with it make the single span straight.
        const float positions[6] = {start[0], start[1], start[2], end[0], start[1], end[2]};
        PlanObject* obj =
            CreatePolylineObject(positions, nullptr, kStraight, kStraight, nullptr, nullptr, 2, CurrentFloor(), 1);
        if (obj) {
            obj->Kind = ObjectKind::DimensionLine;
            obj->LineWidth = 1.0f;
            obj->LineStyle = kInsideFrameLineStyle;
            obj->LineColour = Settings()->DimensionColor;
        }
        FinishDimension(obj, true);
    }
    EndToolCapture();
}

void LengthDimensionTool(float x, float height, float y, int16_t phase) {
    if (!DesignOpen()) {
        return;
    }
    const bool aligned = g_App.currentToolId == kLengthDimensionTool;
    const float* start = g_ToolTrack.startPoint;
    float p[3];
    // Here Shift turns the 15-degree rule on, the reverse of DimensionTool, and it applies even
    // when the point has snapped.
    PhasePoint(x, height, y, ShiftHeld(), phase == kToolRelease, p);
    DrawToolFeedback([&](HDC dc) {
        if (aligned) {
            LiveDimension(dc, start, p);
            return;
        }
        // The offset tool shows the sides of the box round the drag, since its dimension will
        // measure one of them. From (0, 0) to (30, 20) the live dimensions are 30 along x at y =
        // 20 and 20 along y at x = 30.
        const float across[3] = {p[0], start[1], p[2]};
        const float alongX[3] = {start[0], start[1], p[2]};
        const float alongY[3] = {p[0], start[1], start[2]};
        DrawToolSegment(dc, start, across);
        LiveDimension(dc, alongX, across);
        LiveDimension(dc, alongY, across);
    });
    if (phase != kToolRelease) {
        return;
    }
    if (ReleaseNearPress()) {
        AbandonToolUse();
        EndToolCapture();
        return;
    }
    // The points are copied out of the press record before the modal loop begins, both at the
    // press height, so the dimension is measured on one level.
    OffsetStep step = {{start[0], start[1], start[2]}, {p[0], start[1], p[2]}, aligned, false};
    float offset[3] = {p[0], p[1], p[2]};
    POINT mouse = {g_ToolTrack.releaseWindowPoint[0], g_ToolTrack.releaseWindowPoint[1]};
    RunModalToolStep(PlanViewWindow(), DrawOffsetStep, &step, false, offset, &mouse);
    if (!aligned) {
        // The orientation of the frame the click ended.
        float ax, ay, bx, by;
        ToWindow(step.a, &ax, &ay);
        ToWindow(step.b, &bx, &by);
        // Worked out again because a click before the first frame leaves step.vertical at its
        // initial false.
        step.vertical = OffsetDimensionRunsVertically(ax, ay, bx, by, (float)mouse.x, (float)mouse.y);
    }
    Layer* floor = CurrentFloor();
    PlanObject* obj =
        aligned ? CreateKind143Object(step.a[0], step.a[2], step.b[0], step.b[2], offset[0], offset[2], floor)
                : CreateCornerObject(step.a[0], step.a[2], step.b[0], step.b[2], offset[0], offset[2], floor,
                                     step.vertical ? 1 : 0);
    FinishDimension(obj, true);
    EndToolCapture();
}

void DiameterDimensionTool(float, float, float, int16_t phase) {
    // The whole use happens inside the press: the loop below follows the mouse until the button
    // comes up, so the later phases have nothing to do.
    if (!DesignOpen() || phase != kToolPress) {
        return;
    }
    HitRecord hit = {};
    hit.cursorX = g_ToolTrack.pressWindowPoint[0];
    hit.cursorY = g_ToolTrack.pressWindowPoint[1];
    Document* doc = g_App.currentDocument;
    if (!PressHitTest(doc->firstLayer, &hit, 0, nullptr, 0) || !hit.object ||
        hit.object->Subkind != kSubkindDetailCircle) {
        return;
    }
    float xs[4], ys[4];
    int32_t count = 0;
    // The walk stops at the fourth point, which keeps it inside the arrays. A shorter outline
    // leaves a count below four, which CircleShapeDiameter refuses.
    for (const PathPoint* q = hit.object->FirstPoint; q && count < 4; q = q->Next, ++count) {
        xs[count] = q->X;
        ys[count] = q->Y;
    }
    float cx, cy, diameter;
    if (!CircleShapeDiameter(xs, ys, count, &cx, &cy, &diameter)) {
        return;
    }
    const float height = g_ToolTrack.startPoint[1];
    const float centre[3] = {cx, height, cy};
    // Starts at the press point, so a button released before the first pass still gives the
    // diameter a direction.
    float cursor[3] = {g_ToolTrack.startPoint[0], height, g_ToolTrack.startPoint[2]};
    HWND view = PlanViewWindow();
    POINT last = {-1, -1};
    // The diameter follows the cursor while the button stays down.
    while (GetMouseButtonState()) {
        POINT at = {0, 0};
        ReadPointEntryCursor(&at);
        if (at.x == last.x && at.y == last.y) {
            Sleep(kRestWait);
            continue;
        }
        last = at;
        RestoreFeedbackBuffer();
        SnapCursorToPlan(at.x, at.y, &cursor[0], &cursor[1], &cursor[2], 1, nullptr, 1);
        float a[3], b[3];
        // The cursor gives only the direction. The two ends lie at plus and minus half the
        // diameter from the centre, so the length shown does not change as it turns.
        AtRadius(centre, cursor, diameter / 2.0f, a);
        AtRadius(centre, cursor, -diameter / 2.0f, b);
        DrawToolFeedback([&](HDC dc) { DrawToolSegment(dc, a, b); });
        FlushPlanBackBuffer();
        (void)view;
    }
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
    // AtRadius would return the centre for both ends here and the dimension would have no length.
    if (cursor[0] == cx && cursor[2] == cy) {
        cursor[0] += 1.0f;   // no direction: the diameter lies along x
    }
    float a[3], b[3];
    AtRadius(centre, cursor, diameter / 2.0f, a);
    AtRadius(centre, cursor, -diameter / 2.0f, b);
    PlanObject* obj = CreateKind104Segment(a[0], a[2], b[0], b[2], CurrentFloor(), 0.0f);
    FinishDimension(obj, false);
}

void LeaderDimensionTool(float x, float, float y, int16_t phase) {
    if (!DesignOpen()) {
        return;
    }
    DesignSettings* s = Settings();
    // Leaders show in red while the tool draws them and keep it as their line colour; the design's
    // colour comes back on every way out of the handler.
    const RGB16 kept = s->ShapeLineColor;
    s->ShapeLineColor = {kLeaderRed, 0, 0};
    const float* tip = g_ToolTrack.startPoint;
    const float cursor[3] = {x, tip[1], y};
    DrawToolFeedback([&](HDC dc) { DrawLeader(dc, tip, cursor, nullptr); });
    if (phase == kToolRelease) {
        if (ReleaseNearPress()) {
            AbandonToolUse();
        } else {
            LeaderStep step = {{tip[0], tip[1], tip[2]},
                               {g_ToolTrack.endPoint[0], tip[1], g_ToolTrack.endPoint[2]}};
            float tail[3] = {step.elbow[0], step.elbow[1], step.elbow[2]};
            POINT mouse = {};
            RunModalToolStep(PlanViewWindow(), DrawLeaderStep, &step, true, tail, &mouse);
            // Must stay the same test and the same turn as in DrawLeaderStep, which changed only
            // its own copy; then the tail is placed where the last frame showed it.
            if (!ShiftHeld() && NoSnapTarget()) {
                StepTo15Degrees(step.elbow[0], step.elbow[2], &tail[0], &tail[2]);
            }
            PlanObject* obj = CreateKind108Object(step.tip[0], step.tip[2], step.elbow[0], step.elbow[2], tail[0],
                                                  tail[2], CurrentFloor());
            FinishDimension(obj, true);
        }
        EndToolCapture();
    }
    // Reached in each phase, since the swap is made anew at each call. A return added between the
    // swap and this line would leave the design's shape colour red.
    s->ShapeLineColor = kept;
}

void AngleDimensionTool(float x, float height, float y, int16_t phase) {
    (void)height;
    if (!DesignOpen()) {
        return;
    }
    const float* vertex = g_ToolTrack.startPoint;
    float p[3];
    PhasePoint(x, height, y, ShiftHeld(), phase == kToolRelease, p);
    DrawToolFeedback([&](HDC dc) { DrawToolSegment(dc, vertex, p); });
    if (phase != kToolRelease) {
        return;
    }
    // The ray is copied out of the press record and levelled to the vertex's height before the
    // modal steps use it.
    AngleStep step = {};
    for (int i = 0; i < 3; ++i) {
        step.vertex[i] = vertex[i];
        step.firstEnd[i] = p[i];
    }
    step.firstEnd[1] = vertex[1];
    float point[3] = {p[0], p[1], p[2]};
    POINT mouse = {};
    HWND view = PlanViewWindow();
    RunModalToolStep(view, DrawAngleStep, &step, false, point, &mouse);
    step.secondPoint[0] = point[0], step.secondPoint[1] = vertex[1], step.secondPoint[2] = point[2];
    // Worked out from the clicked point instead of taken from the drawing, which may not have run
    // if the click came at once. It has to happen before the second step, whose drawer no longer
    // computes start or sweep.
    step.start = CompassDegrees(step.vertex, step.firstEnd);
    step.sweep = AngleDimensionSweep(step.start, CompassDegrees(step.vertex, step.secondPoint));
    step.radiusStep = true;
    RunModalToolStep(view, DrawAngleStep, &step, false, point, &mouse);
    // Measured from the returned point for the same reason: step.radius is written only when a
    // frame is drawn.
    const float radius = Distance2D(vertex[0], vertex[2], point[0], point[2]);
    float secondAtRadius[3], firstAtRadius[3];
    // The arc's two ends: each ray's point is moved along its own ray to the chosen radius, so
    // both lie equally far from the vertex however long the rays were drawn.
    AtRadius(step.vertex, step.secondPoint, radius, secondAtRadius);
    AtRadius(step.vertex, step.firstEnd, radius, firstAtRadius);
    PlanObject* obj = CreateKind103Object(step.vertex[0], step.vertex[2], step.firstEnd[0], step.firstEnd[2],
                                          step.secondPoint[0], step.secondPoint[2], secondAtRadius[0],
                                          secondAtRadius[2], firstAtRadius[0], firstAtRadius[2], CurrentFloor());
    FinishDimension(obj, false);
    EndToolCapture();
}

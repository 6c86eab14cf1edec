// The quarter-ellipse and circular arc tools.
#include "workshop/tools/arc_tool.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/geometry/plane_geometry.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/shape_completion.h"
#include "workshop/tools/shape_tools.h"
#include "workshop/tools/tool_framework.h"

namespace workshop {

namespace {

// The four ids combine two separate traits, closed or open and quarter-ellipse or circular.
// ArcTool tests each trait on its own, so an id added here has to be put into both tests.
constexpr int16_t kClosedArcTool = 304;
constexpr int16_t kClosedCircularArcTool = 305;
constexpr int16_t kOpenArcTool = 308;
constexpr int16_t kOpenCircularArcTool = 309;
constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kDegreesPerRadian = 57.29577951308232f;

// Adds a half and cuts off the fraction, so 2.6 becomes 3.1 and then 3. The value must fit an
// int16_t, or the cast has no defined result.
float WholeUnit(float value) {
    return static_cast<float>(static_cast<int16_t>(value + 0.5f));
}

// Reads the shared modifier state, not the keyboard. DrawCircularArcPreview takes its direction
// from here, so this state must not change between drawing a preview and drawing it again to
// remove it.
bool Shifted() {
    return (g_ToolModifiers & kShiftModifier) != 0;
}

// A design point's (u, v) on the drawing plane.
void PlanePair(const PlaneAxes& axes, const float p[3], float out[2]) {
    out[0] = p[axes.u];
    out[1] = p[axes.v];
}

void DrawPlaneLine(HDC dc, const PlaneAxes& axes, float level, float u1, float v1, float u2, float v2) {
    // Both arrays start uninitialised. They are filled only because u, v and normal name three
    // different axes.
    float a[3], b[3];
    a[axes.u] = u1, a[axes.v] = v1, a[axes.normal] = level;
    b[axes.u] = u2, b[axes.v] = v2, b[axes.normal] = level;
    DrawViewLine3D(dc, a[0], a[1], a[2], b[0], b[1], b[2], false);
}

// The circle's box about the centre.
void CircleBox(float cu, float cv, float r, float box[4]) {
    // The order is top, left, bottom, right, so v comes before u: centre (10, 20) with radius 5
    // gives 15, 5, 25, 15.
    box[0] = cv - r;
    box[1] = cu - r;
    box[2] = cv + r;
    box[3] = cu + r;
}

// The cursor's (u, v) on the drawing plane, whole units.
void CursorOnPlane(const PlaneAxes& axes, POINT* lastCursor, float out[2], bool* moved) {
    const POINT p = LogicalSurfaceCursor();
    *moved = p.x != lastCursor->x || p.y != lastCursor->y;
    *lastCursor = p;
    float design[3] = {0.0f, 0.0f, 0.0f};
    ViewPointToDesignPoint(p.x, p.y, &design[0], &design[1], &design[2], true, nullptr, true);
    out[0] = WholeUnit(design[axes.u]);
    out[1] = WholeUnit(design[axes.v]);
}

// The sweep after the drag: the cursor turns the arc about the centre until a left press. False
// when the radius is too short for an arc.
bool TrackSweep(HDC dc, const PlaneAxes& axes, float level, const float centre[2], const float end[2],
                float* startAngle, float* sweep) {
    // The angle stays in radians for the preview and is turned into degrees only on the way out.
    // On a false return startAngle and sweep are left unwritten, so the caller must not use them.
    float radius = 0.0f;
    const float angle = VectorAngleAndLength(centre[0], centre[1], end[0], end[1], &radius);
    if (radius < 0.1f) {
        return false;
    }
    (void)level;
    // With the cursor on the drag's end both angles are equal, so the first sweep is 0 with Shift
    // held and -360 without.
    float cursor[2] = {end[0], end[1]};
    *sweep = DrawCircularArcPreview(dc, centre[0], centre[1], end[0], end[1], cursor[0], cursor[1], angle, radius);
    // A position no real cursor has makes the first pass count as moved, so the preview goes to
    // the actual cursor at once.
    POINT lastCursor = {INT32_MIN, INT32_MIN};
    bool shift = Shifted();
    bool redraw = false;
    for (;;) {
        MSG m = {};
        if (PeekInterruptInput(&m)) {
            if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK) {
                break;
            }
            if (m.message == WM_KEYDOWN && m.wParam == VK_TAB) {
                // The call stands left of the || so that the snap mode steps even when a redraw is
                // already pending.
                redraw = StepSnapModeInTool() || redraw;
            }
            continue;
        }
        // Quitting leaves the loop just as a press does: the function still returns true with the
        // last sweep.
        if (m.message == WM_QUIT) {
            break;
        }
        float now[2];
        bool moved = false;
        CursorOnPlane(axes, &lastCursor, now, &moved);
        const bool shiftNow = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (!moved && !redraw && shiftNow == shift) {
            Sleep(1);
            continue;
        }
        redraw = false;
        // Repeating the preview with unchanged arguments takes the old one off. This has to come
        // before scrolling, before UpdateShiftState and before the cursor is replaced, since each
        // could make the second drawing differ from the first.
        DrawCircularArcPreview(dc, centre[0], centre[1], end[0], end[1], cursor[0], cursor[1], angle, radius);
        AutoScrollDuringTool(lastCursor);
        shift = shiftNow;
        UpdateShiftState();
        cursor[0] = now[0];
        cursor[1] = now[1];
        *sweep = DrawCircularArcPreview(dc, centre[0], centre[1], end[0], end[1], cursor[0], cursor[1], angle, radius);
    }
    // Removes the last preview. Its return value is dropped because sweep already holds the same
    // angle.
    DrawCircularArcPreview(dc, centre[0], centre[1], end[0], end[1], cursor[0], cursor[1], angle, radius);
    *startAngle = angle * kDegreesPerRadian;
    return true;
}

} // namespace

// Builds the box of the whole ellipse of which the arc is a quarter. Its centre is always (pu,
// sv), so both given points lie on the ellipse. From (0, 0) to (40, 30), w is 40 and h is 30, the
// box becomes top -30, left 0, bottom 30, right 80, and the start angle is -90. Each start angle
// is matched to the fixed -90 degree sweep in ArcTool; changing one means changing the other.
void QuarterArcBox(float su, float sv, float pu, float pv, bool square, float box[4], float* startAngle) {
    if (square) {
        // The height takes the width, towards the given point's side.
        const float width = std::fabs(pu - su);
        // This must precede the min and max below, which take the changed height: (0, 0) to (40,
        // 30) becomes (40, 40).
        pv = pv >= sv ? sv + width : sv - width;
    }
    float top = std::fmin(sv, pv), bottom = std::fmax(sv, pv);
    float left = std::fmin(su, pu), right = std::fmax(su, pu);
    const float w = right - left, h = bottom - top;
    if (pu >= su && pv >= sv) {
        *startAngle = -90.0f;
        right += w;
        top -= h;
    } else if (pu < su && pv >= sv) {
        *startAngle = 0.0f;
        left -= w;
        top -= h;
    } else if (pu < su) {
        *startAngle = 90.0f;
        left -= w;
        bottom += h;
    } else {
        *startAngle = -180.0f;
        right += w;
        bottom += h;
    }
    box[0] = top;
    box[1] = left;
    box[2] = bottom;
    box[3] = right;
}

float DrawCircularArcPreview(HDC dc, float centreU, float centreV, float endU, float endV, float cursorU,
                             float cursorV, float startAngle, float radius) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return 0.0f;
    }
    float length = 0.0f;
    float cursorAngle = VectorAngleAndLength(centreU, centreV, cursorU, cursorV, &length);
    float start = startAngle;
    // Both angles are brought to at most half a turn before they are subtracted, so that one
    // correction of 360 is enough for the difference.
    if (cursorAngle > kTwoPi / 2.0f) {
        cursorAngle -= kTwoPi;
    }
    if (start > kTwoPi / 2.0f) {
        start -= kTwoPi;
    }
    float sweep = (cursorAngle - start) * kDegreesPerRadian;
    if (sweep < 0.0f) {
        sweep += 360.0f;
    }
    // Shift selects the direction. The sweep is 0 up to 360 with it and -360 up to 0 without: a
    // start at 90 degrees and a cursor at 30 give -60, then 300, which stays 300 with Shift and
    // returns to -60 without.
    if (!Shifted()) {
        sweep -= 360.0f;
    }
    const PlaneAxes axes = AxesOfPlane(s->drawingPlane);
    const float level = g_ToolDrag.start[axes.normal];
    float box[4];
    CircleBox(centreU, centreV, radius, box);
    TraceEllipsePoints(dc, box, startAngle * kDegreesPerRadian, sweep, s->drawingPlane, level, nullptr, nullptr,
                       nullptr, true, false);
    float du = 0.0f, dv = 0.0f;
    // Only the cursor's direction counts. The line ends on the circle at that angle, however far
    // away the cursor is.
    PolarOffset(VectorAngleAndLength(centreU, centreV, cursorU, cursorV, &length), radius, &du, &dv);
    DrawPlaneLine(dc, axes, level, centreU, centreV, WholeUnit(centreU + du), WholeUnit(centreV + dv));
    DrawPlaneLine(dc, axes, level, centreU, centreV, endU, endV);
    return sweep;
}

int ArcTool(int, int, float x, float y, float z, int phase) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        if (phase == kToolRelease) {
            // A release must end the capture even when there is nothing to draw on.
            EndToolCapture();
        }
        return 0;
    }
    const int16_t tool = CurrentToolId;
    const bool circular = tool == kClosedCircularArcTool || tool == kOpenCircularArcTool;
    const PlaneAxes axes = AxesOfPlane(s->drawingPlane);
    const float level = g_ToolDrag.start[axes.normal];
    const float given[3] = {x, y, z};
    float start[2], point[2];
    PlanePair(axes, g_ToolDrag.start, start);
    PlanePair(axes, given, point);
    SurfaceDC dcScope;
    HDC dc = dcScope.get();
    float box[4];
    float startAngle = 0.0f;
    float sweep = -90.0f;
    if (circular) {
        // While dragging, the whole circle is shown with its radius; the arc's extent is chosen
        // only after the release, in TrackSweep.
        const float r = Distance2D(start[0], start[1], point[0], point[1]);
        CircleBox(start[0], start[1], r, box);
        TraceEllipsePoints(dc, box, 0.0f, 360.0f, s->drawingPlane, level, nullptr, nullptr, nullptr, true, false);
        DrawPlaneLine(dc, axes, level, start[0], start[1], point[0], point[1]);
    } else {
        QuarterArcBox(start[0], start[1], point[0], point[1], Shifted(), box, &startAngle);
        TraceEllipsePoints(dc, box, startAngle, sweep, s->drawingPlane, level, nullptr, nullptr, nullptr, true, false);
    }
    if (phase != kToolRelease) {
        return 0;
    }
    if (circular) {
        float end[2];
        PlanePair(axes, g_ToolDrag.end, end);
        const float centre[2] = {WholeUnit(start[0]), WholeUnit(start[1])};
        const float radiusEnd[2] = {WholeUnit(end[0]), WholeUnit(end[1])};
        if (!TrackSweep(dc, axes, level, centre, radiusEnd, &startAngle, &sweep)) {
            // This path never reaches CompleteShape, so it ends the capture itself.
            EndToolCapture();
            return 0;
        }
        CircleBox(start[0], start[1], Distance2D(start[0], start[1], end[0], end[1]), box);
    }
    const bool closed = tool == kClosedArcTool || tool == kClosedCircularArcTool;
    ToolOutline outline = {};
    outline.closed = closed;
    outline.caption = "Arc";
    const int32_t n = TraceEllipsePoints(dc, box, startAngle, sweep, s->drawingPlane, level, &outline.points,
                                         &outline.curveA, &outline.curveB, false, false);
    // With no points, 3 * (n - 1) would index before the start of curveB. The lists hold three
    // floats per point, so for n = 5 the last point's values are at 12 to 14.
    if (n > 0) {
        // The arc's ends leave and arrive straight: the chord or the radii close it.
        for (int i = 0; i < 3; i++) {
            outline.curveA[i] = 0.0f;
            outline.curveB[3 * (n - 1) + i] = 0.0f;
        }
    }
    if (tool == kClosedCircularArcTool && n > 0) {
        // Adding the centre after the arc's last point makes the closed outline run along one
        // radius to the centre and back along the other. The zero curve values keep both straight,
        // and all three lists must grow together. The closed quarter arc skips this and is closed
        // by its chord.
        outline.points.insert(outline.points.end(), g_ToolDrag.start, g_ToolDrag.start + 3);
        outline.curveA.insert(outline.curveA.end(), 3, 0.0f);
        outline.curveB.insert(outline.curveB.end(), 3, 0.0f);
    }
    // A circular arc is made wherever the drag ended; its sweep gave its size.
    outline.pointByPoint = circular;
    CompleteShape(outline);
    return 0;
}

} // namespace workshop

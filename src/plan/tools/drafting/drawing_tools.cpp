// The line, polygon, curve, quarter-arc and multigon tools: the rubber band with its live
// dimensions while the mouse is held, and the detail shape, contour or deck made at the release.
#include "plan/tools/drafting/drawing_tools.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/drafting/shape_tools.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

// Choices shared by the handlers below: which outlines close and whether a line grows from its
// middle. They are read at each phase instead of being kept from the press, so a change in
// mid-drag takes effect at the next sample.
DrawingToolMethods g_DrawingMethods;

namespace {

constexpr double kFullTurnRadians = 6.283185307179586;
// Sizes the fixed vertex arrays of MultigonTool, so the side count must be checked against it
// before they are filled.
constexpr int32_t kMostMultigonSides = 100;
// A quarter arc in one span, like the oval's quarters.
constexpr float kArcSpan = 90.0f;
// ArcTool's arrays have this many places, and their size is not passed to SampleArcPoints. A
// smaller kArcSpan yields more points and would need a larger number here.
constexpr int32_t kMostArcPoints = 4;
// The line tool's live dimension stands this far off the line.
constexpr float kLineDimensionOffset = 5.0f;
constexpr float kNoAnchor = 32000.0f;
// The tangents of a straight two-point line.
constexpr float kStraight[6] = {};
// Curves and arcs show no automatic dimensions.
constexpr int32_t kAutoDimensionsOff = 1;

DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Each handler asks this first; PlaneAxes and LiveDimension then use the settings without a test
// of their own.
bool DesignOpen() {
    return g_App.currentDocument && g_App.currentDocument->settings && g_App.currentDocument->activeLayer;
}

// The two axes of the view's plane (x and y in the plan).
void PlaneAxes(int* a, int* b) {
    // A view plane without axes of its own is treated as the plan, so the indices are set in
    // either case.
    if (!ViewPlaneAxes(Settings()->ViewPlane, a, b)) {
        *a = kAxisX;
        *b = kAxisY;
    }
}






// The live dimension from a to b in the plan; the elevations show the shape alone.
void LiveDimension(HDC dc, const float* a, const float* b, float offset) {
    if (Settings()->ViewPlane != 2) {
        return;
    }
    const float p[2] = {a[0], a[2]};
    const float q[2] = {b[0], b[2]};
    DrawDimensionBetweenPoints(dc, p, q, p, q, 1, offset, 1, 0, offset, 0, nullptr);
}

// A copy of `base` with its plane coordinates (a, b) set.
void InPlane(const float* base, int a, int b, float u, float v, float* out) {
    // The whole base is copied first, so the coordinate that belongs to neither axis survives. In
    // the plan, with a = 0 and b = 2, that is the height at index 1.
    out[0] = base[0], out[1] = base[1], out[2] = base[2];
    out[a] = u;
    out[b] = v;
}

// --- Line -------------------------------------------------------------------------------------

// The segment the press snapped onto (plane coordinates), kept for the use.
struct LineCapture {
    // The segment's ends are copied as numbers because the snap state changes with each cursor
    // sample of the drag, while the line must stay tied to the segment under the press.
    bool onSegment;
    float segment[4];
};
LineCapture g_lineCapture;

void CaptureSegmentAtPress() {
    // Cleared before the test, so a press away from a segment cannot inherit the one of an earlier
    // use.
    g_lineCapture.onSegment = false;
    // Both ends are needed to tell the segment's direction; a hit of another kind, or one lacking
    // either point, counts as a free press.
    if (!g_SnapHit.hit || g_SnapHit.kind != kSnapOnSegment || !g_SnapHit.point || !g_SnapHit.nextPoint) {
        return;
    }
    int a, b;
    PlaneAxes(&a, &b);
    g_lineCapture.onSegment = true;
    g_lineCapture.segment[0] = PointCoordinate(g_SnapHit.point, a);
    g_lineCapture.segment[1] = PointCoordinate(g_SnapHit.point, b);
    g_lineCapture.segment[2] = PointCoordinate(g_SnapHit.nextPoint, a);
    g_lineCapture.segment[3] = PointCoordinate(g_SnapHit.nextPoint, b);
}

// --- Polygon and curve ------------------------------------------------------------------------

struct OutlineChoice {
    bool curved, closed;
    int16_t kind;
};

OutlineChoice OutlineForTool(int16_t tool) {
    if (tool == kTopographyTool) {
        // The contour tool has a draw method of its own, and straight and curved contours each
        // keep a separate choice of closing. A method other than the polygon counts as curved.
        const bool straight = TopographyDrawMethod() == kPolygonTool;
        return {!straight,
                (straight ? g_DrawingMethods.topographyStraightClosed : g_DrawingMethods.topographyCurvedClosed) != 0,
                ObjectKind::Topography};
    }
    if (tool == kCurveTool) {
        return {true, g_DrawingMethods.curveClosed != 0, ObjectKind::DetailObject};
    }
    // What is neither the contour tool nor the curve tool is drawn as a straight detail polygon.
    return {false, g_DrawingMethods.polygonClosed != 0, ObjectKind::DetailObject};
}

// The arc is circular by the even-arc choice of the tool's panel, Shift inverting it.
bool ArcIsCircular(int16_t tool) {
    const ShapeToggles& t = tool == kTopographyTool ? g_ShapeToggles.topography : g_ShapeToggles.shapes;
    // The comparison is an exclusive or: with the even choice off, Shift makes the arc circular,
    // and with it on, Shift frees it.
    return (t.arcEven != 0) != ((g_ToolModifiers & kShiftModifier) != 0);
}

// The end of the arc's drag: the snap keeps a circular drag square, and the tool holds it so too.
void ArcEnd(const float* press, const float* p, int a, int b, bool circular, float* end) {
    end[0] = p[0], end[1] = p[1], end[2] = p[2];
    if (circular) {
        // The extent along the first axis decides and the second takes it over, keeping its
        // direction. From (0, 0) a cursor at (30, -12) gives the end (30, -30); a cursor level
        // with the press counts as the positive direction.
        const float width = std::fabs(p[a] - press[a]);
        end[b] = p[b] >= press[b] ? press[b] + width : press[b] - width;
    }
}

} // namespace

void LineStartPoint(const float* press, const float* current, const float* segment, bool fromCentre, float* start) {
    start[0] = press[0];
    start[1] = press[1];
    if (segment) {
        // On a segment the press point is given up: the start is the foot of the perpendicular
        // from the cursor, so it slides as the cursor moves and the line stays square to the
        // segment.
        PerpendicularFoot(segment[0], segment[1], segment[2], segment[3], current[0], current[1], &start[0],
                          &start[1]);
    }
    if (fromCentre) {
        // Mirrors the cursor through the start, which becomes the middle of the line: a start of
        // (10, 10) and a cursor at (14, 13) give (6, 7). It has to come after the foot is found,
        // so that the middle lies on the segment.
        start[0] -= current[0] - start[0];
        start[1] -= current[1] - start[1];
    }
}

void QuarterArcBox(const float* press, const float* current, float* rect, float* startAngle) {
    const float width = std::fabs(current[0] - press[0]);
    const float height = std::fabs(current[1] - press[1]);
    // The ellipse's centre is level with the press and in line with the cursor, so both points lie
    // on its axes and a quarter joins them. From (0, 0) to (30, 20) the centre is (30, 0) and the
    // box, in the order top, left, bottom, right, is (-20, 0, 20, 60), with the start angle -90.
    const float cx = current[0];
    const float cy = press[1];
    rect[0] = cy - height;
    rect[1] = cx - width;
    rect[2] = cy + height;
    rect[3] = cx + width;
    const bool right = current[0] >= press[0];
    const bool below = current[1] >= press[1];
    *startAngle = right ? (below ? -90.0f : -180.0f) : (below ? 0.0f : 90.0f);
}

void MultigonVertices(float cx, float cy, float px, float py, int32_t sides, float* vertices) {
    // Nothing is written for fewer than three sides; the caller's array, which needs two floats
    // per side, keeps what it held.
    if (sides < 3) {
        return;
    }
    const double radius = std::hypot((double)px - cx, (double)py - cy);
    const double first = std::atan2((double)py - cy, (double)px - cx);
    const double step = kFullTurnRadians / sides;
    for (int32_t k = 1; k <= sides; ++k) {
        // Counting from 1 puts the dragged corner last and its neighbour first. With centre (0,
        // 0), corner (10, 0) and four sides the order is (0, 10), (-10, 0), (0, -10), (10, 0).
        const double angle = first + k * step;
        vertices[2 * (k - 1)] = (float)(cx + radius * std::cos(angle));
        vertices[2 * (k - 1) + 1] = (float)(cy + radius * std::sin(angle));
    }
    // The last vertex is the corner itself, not a rounded copy of it.
    vertices[2 * (sides - 1)] = px;
    vertices[2 * (sides - 1) + 1] = py;
}

void LineTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    if (!DesignOpen()) {
        return;
    }
    int a, b;
    PlaneAxes(&a, &b);
    const float* pressPoint = g_ToolTrack.startPoint;
    if (phase == kToolPress) {
        // Has to come before LineStartPoint below, which already uses the capture for the press's
        // own frame.
        CaptureSegmentAtPress();
        g_AngleAnchor[0] = g_AngleAnchor[2] = kNoAnchor;
    }
    const float current[3] = {x, height, y};
    const float press2[2] = {pressPoint[a], pressPoint[b]};
    const float current2[2] = {current[a], current[b]};
    float start2[2];
    LineStartPoint(press2, current2, g_lineCapture.onSegment ? g_lineCapture.segment : nullptr,
                   g_DrawingMethods.lineFromCentre != 0, start2);
    float start[3], end[3];
    InPlane(pressPoint, a, b, start2[0], start2[1], start);
    InPlane(pressPoint, a, b, current2[0], current2[1], end);
    if (phase != kToolPress) {
        // The anchor is the computed start, not the press, because the start moves when the line
        // stands on a segment or grows from its middle.
        g_AngleAnchor[0] = start[0];
        g_AngleAnchor[2] = start[2];
    }
    DrawToolFeedback([&](HDC dc) {
        DrawToolSegment(dc, start, end);
        LiveDimension(dc, start, end, kLineDimensionOffset);
    });
    if (phase != kToolRelease) {
        return;
    }
    if (ReleaseNearPress()) {
        AbandonToolUse();
    } else {
        // The points are those of the frame just drawn, so the object lies where the feedback
        // showed it, with the press's coordinate on the axis outside the view plane.
        const float positions[6] = {start[0], start[1], start[2], end[0], end[1], end[2]};
        PlanObject* obj = CreatePolylineObject(positions, nullptr, kStraight, kStraight, nullptr, nullptr, 2,
                                               g_App.currentDocument->activeLayer, 1);
        if (obj) {
            FinishDrawnShape(obj, kLineTool, kSubkindDetailLine);
            obj->Option = 0;
        }
        RedrawDesignViews();
    }
    // Dropped after an abandoned drag as well as a finished one, so the segment serves one use
    // only.
    g_lineCapture.onSegment = false;
    EndToolCapture();
}

void PolygonCurveTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    if (!DesignOpen()) {
        return;
    }
    // Read once before the point entry runs, so the outline is finished by the rules of the tool
    // it was chosen for.
    const int16_t tool = g_App.currentToolId;
    const OutlineChoice choice = OutlineForTool(tool);
    PlanObject* obj =
        RunPointEntryTool(windowX, windowY, x, height, y, phase, choice.curved ? 1 : 0, choice.closed ? 1 : 0, choice.kind);
    if (phase != kToolRelease) {
        return;
    }
    if (obj) {
        if (!choice.closed || tool == kTopographyTool) {
            obj->Option = 0;
        }
        if (tool == kTopographyTool) {
            FinishDrawnShape(obj, tool, 0);
            // Two points enclose nothing, so such a contour is opened even when the closed choice
            // was on.
            if (obj->PointCount < 3) {
                obj->Closed = 0;
            }
        } else {
            FinishDrawnShape(obj, kPolygonTool, choice.curved ? kSubkindDetailCurve : kSubkindDetailPolygon);
            if (choice.curved) {
                // Added to the flags already there, since setting the constant alone would clear
                // the others.
                SetDetailShapeFlags(obj, DetailShapeFlags(obj) | kAutoDimensionsOff);
            }
        }
        RedrawDesignViews();
        if (tool == kTopographyTool) {
            // The terrain is derived from the contours, so it is rebuilt only after this one has
            // its final points and closing.
            RegenerateTopography(0, 1);
        }
    }
    EndToolCapture();
}

void ArcTool(int32_t, int32_t, float x, float height, float y, int16_t phase, int16_t toolId) {
    if (!DesignOpen()) {
        return;
    }
    int a, b;
    PlaneAxes(&a, &b);
    const float* press = g_ToolTrack.startPoint;
    const float p[3] = {x, height, y};
    float end[3];
    // The end is squared before the box is made; feedback, dimensions and the final object all
    // start from this one point.
    ArcEnd(press, p, a, b, ArcIsCircular(toolId), end);
    const float press2[2] = {press[a], press[b]};
    const float end2[2] = {end[a], end[b]};
    float box[4], startAngle;
    QuarterArcBox(press2, end2, box, &startAngle);
    const int16_t plane = Settings()->ViewPlane;
    // The axis indices 0, 1 and 2 add up to 3, so this is the one the view plane leaves out. In
    // the plan, with 0 and 2, it is 1, the height, and the arc lies at the press's height.
    const int fixedAxis = 3 - a - b;
    DrawToolFeedback([&](HDC dc) {
        int32_t count = 0;
        SampleArcPoints(dc, box, startAngle, kQuarterArcSweep, plane, press[fixedAxis], nullptr, nullptr, nullptr, 1,
                        &count, 0, kArcSpan);
        float corner[3];
        // This corner is the centre QuarterArcBox chose, so the dimension from the press to it
        // shows the arc's half-width.
        InPlane(press, a, b, end[a], press[b], corner);
        LiveDimension(dc, press, corner, 0.0f);
        if (ArcIsCircular(toolId)) {
            LiveDimension(dc, corner, end, 0.0f);
        }
    });
    if (phase != kToolRelease) {
        return;
    }
    if (ReleaseNearPress()) {
        AbandonToolUse();
        EndToolCapture();
        return;
    }
    float positions[3 * kMostArcPoints] = {}, curveA[3 * kMostArcPoints] = {}, curveB[3 * kMostArcPoints] = {};
    int32_t count = 0;
    HWND view = PlanViewWindow();
    // Sampling takes a drawing context even when it is the points that are wanted. If none can be
    // had, the count stays 0 and no object is made.
    if (HDC dc = GetPlanDC(view)) {
        // The same box, angle and span as in the feedback, now with arrays to receive the points
        // and their curve controls.
        SampleArcPoints(dc, box, startAngle, kQuarterArcSweep, plane, press[fixedAxis], positions, curveA, curveB, 0,
                        &count, 0, kArcSpan);
        ReleasePlanDC(view, dc);
    }
    // A single point is no arc. The capture is ended below in either case.
    if (count > 1) {
        PlanObject* obj = CreatePolylineObject(positions, nullptr, curveA, curveB, nullptr, nullptr, count,
                                               g_App.currentDocument->activeLayer, 1);
        if (obj) {
            const bool topography = toolId == kTopographyTool;
            FinishDrawnShape(obj, topography ? kTopographyTool : kArcTool, kSubkindDetailArc);
            obj->Option = 0;
            if (!topography) {
                SetDetailShapeFlags(obj, DetailShapeFlags(obj) | kAutoDimensionsOff);
            }
        }
        RedrawDesignViews();
        if (toolId == kTopographyTool) {
            RegenerateTopography(0, 1);
        }
    }
    EndToolCapture();
}

void MultigonTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    if (!DesignOpen()) {
        return;
    }
    int a, b;
    PlaneAxes(&a, &b);
    DesignSettings* s = Settings();
    int32_t sides = s->MultigonSides;
    // The setting is not trusted to be in range: too few sides make no polygon and more than 100
    // would overrun the arrays. Either way a hexagon is drawn.
    if (sides < 3 || sides > kMostMultigonSides) {
        sides = 6;
    }
    const float* centre = g_ToolTrack.startPoint;
    const float p[3] = {x, height, y};
    float vertices[2 * kMostMultigonSides];
    MultigonVertices(centre[a], centre[b], p[a], p[b], sides, vertices);
    DrawToolFeedback([&](HDC dc) {
        float first[3], previous[3], current[3];
        InPlane(centre, a, b, vertices[0], vertices[1], first);
        previous[0] = first[0], previous[1] = first[1], previous[2] = first[2];
        for (int32_t k = 1; k <= sides; ++k) {
            // The last turn of the loop goes back to the first vertex and closes the outline;
            // index 2 * k would by then lie past the vertices that were filled.
            if (k < sides) {
                InPlane(centre, a, b, vertices[2 * k], vertices[2 * k + 1], current);
            } else {
                current[0] = first[0], current[1] = first[1], current[2] = first[2];
            }
            DrawToolSegment(dc, previous, current);
            previous[0] = current[0], previous[1] = current[1], previous[2] = current[2];
        }
        float cursor[3], last[3];
        InPlane(centre, a, b, p[a], p[b], cursor);
        InPlane(centre, a, b, vertices[2 * (sides - 1)], vertices[2 * sides - 1], last);
        LiveDimension(dc, centre, cursor, 0.0f);
        // The first and the last vertex are neighbours, as the last is the dragged corner, so this
        // dimension shows the length of one side, while the one above shows the radius.
        LiveDimension(dc, first, last, kLineDimensionOffset);
    });
    if (phase != kToolRelease) {
        return;
    }
    if (ReleaseNearPress()) {
        AbandonToolUse();
        EndToolCapture();
        return;
    }
    const int16_t tool = g_App.currentToolId;
    const float* release = g_ToolTrack.endPoint;
    PlanObject* shape = CreateRegularPolygonObject(centre[a], centre[b], release[a], release[b],
                                                   g_App.currentDocument->activeLayer, (int16_t)sides, 1, centre[1]);
    if (shape) {
        float positions[3 * kMostMultigonSides];
        int32_t count = 0;
        for (const PathPoint* q = shape->FirstPoint; q && count < kMostMultigonSides; q = q->Next, ++count) {
            InPlane(centre, a, b, q->X, q->Height, &positions[3 * count]);
        }
        // The constructed polygon is only a source of points. They must be copied out before it is
        // freed, and MakeDrawnShape then builds the object that stays.
        FreePlanObject(shape);
        // Zero curve controls make each side straight. One array serves for both the incoming and
        // the outgoing ones.
        const float none[3 * kMostMultigonSides] = {};
        // Contours and the two deck tools keep their own id so that they are finished as such;
        // whatever else uses this handler becomes a detail multigon.
        MakeDrawnShape(positions, none, none, count, tool == kTopographyTool || tool == kDeckTool ||
                                                             tool == kDeckWithoutRailingTool
                                                         ? tool
                                                         : kMultigonTool,
                       kSubkindDetailMultigon);
    }
    EndToolCapture();
}

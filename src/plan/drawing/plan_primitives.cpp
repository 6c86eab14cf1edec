// The plan's line primitives: segments to screen, printer and export, outline segments and rungs
// with their curves, the cursor guide lines and the small rules the drawers share.
#include "plan/drawing/plan_primitives.h"

#include <cmath>
#include <initializer_list>

#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/edits/selection.h"
#include "core/geometry/curves.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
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
#include "plan/view/plan_drawing_context.h"

namespace {

// How far from the target's window origin a stroke may reach: more than any view is wide.
constexpr float kStrokeReach = 30000.0f;
// This is 2 to the power 24. Up to there a float holds every whole number, and the cast to int32_t
// can't overflow.
constexpr float kDeviceLimit = 16777216.0f;
constexpr int16_t kGateSegment = 6;
constexpr int kGatePenWidth = 3;
constexpr int kCurveStepsLeast = 8;
constexpr int kCurveStepsMost = 20;
// The green halo of objects that have a green tip: a wide light stroke under a narrower green one.
constexpr COLORREF kHaloOuterColour = RGB(142, 221, 142);
constexpr COLORREF kHaloInnerColour = RGB(9, 200, 0);

// Null without a document, and also when the document has no settings, so the result has to be
// tested before use.
const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Print mode alone is not enough. When it is set without a printer context this is false, so
// PlanOutputDC gives back the caller's context and the Print functions do nothing.
bool IsPrinting() {
    return g_App.printMode && g_App.printDC;
}

// The dimensions export plain lines; everything else carries its colours, width and line type.
bool IsDimensionKind(int16_t kind) {
    constexpr int16_t kSecondDiameter = 106;
    return kind == ObjectKind::DiameterDimension || kind == kSecondDiameter || kind == ObjectKind::LeaderDimension ||
           kind == ObjectKind::DimensionLine || kind == ObjectKind::OffsetDimension ||
           kind == ObjectKind::OffsetDimensionAlongX || kind == ObjectKind::LengthDimension;
}

} // namespace

// The plan segment goes to the exchange file before any clipping: the export is in plan units.
void ExportSegment(float x1, float y1, float x2, float y2) {
    // Gathering comes first: while it is on, segments of any kind become polyline points.
    // Otherwise an object must have been set as exportCurrentObject, and with neither the segment
    // is not exported.
    if (g_App.exportCollecting) {
        AddExportPolylinePoint(x1, y1, x2, y2);
    } else if (const PlanObject* obj = g_App.exportCurrentObject) {
        if (IsDimensionKind(obj->Kind)) {
            WriteExportLineRecord(x1, y1, x2, y2);
        } else {
            WriteExportStyledSegment(x1, y1, x2, y2);
        }
    }
}

namespace {

// The pen that was selected before is back when this returns, which StrokePlanSegment counts on
// for the stroke it adds on top. If the pen can't be made, nothing is stroked.
void StrokeWithPen(HDC dc, COLORREF colour, int width, const POINT& a, const POINT& b) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    if (!pen) {
        return;
    }
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

// A piece of an outline: to the printer while printing, else through DrawPlanLineSegment.
void DrawPiece(HDC dc, const float* a, const float* b) {
    // Points are held as x, height, y. The final 0 tells DrawPlanLineSegment that they are still
    // in plan units and must not be scaled first.
    if (g_App.printMode) {
        DrawProjectedLine(a[0], a[1], a[2], b[0], b[1], b[2]);
    } else {
        DrawPlanLineSegment(dc, a[0], a[1], a[2], b[0], b[1], b[2], 0);
    }
}

// The arrowhead of a stairway at the end of its last piece, pointing the way the piece runs.
void DrawStairArrow(HDC dc, PlanObject* obj, const float* from, const float* to) {
    // ProjectSegment writes its results over its arguments, so it gets copies and the caller's
    // points stay as they were.
    float a[3] = {from[0], from[1], from[2]};
    float b[3] = {to[0], to[1], to[2]};
    ProjectSegment(a, b, g_App.perspectiveFlag != 0);
    DrawArrowHead(g_App.printMode && g_App.printDC ? g_App.printDC : dc, obj, b[0], b[1], a[0], a[1]);
}

// Draws the span from `from` to `to` in `steps` pieces when curved, else in one; `arrowSubkind`
// is the stair subkind that ends it with an arrowhead (0 for none).
void DrawSpan(HDC dc, PlanObject* obj, const PathPoint& from, const PathPoint& to, int steps, int32_t arrowSubkind) {
    // A straight span is one piece and ignores `steps`. Note the order in the arrays: the height
    // sits between X and Y.
    if (IsStraightSpan(&from, &to)) {
        const float start[3] = {from.X, from.Height, from.Y};
        const float end[3] = {to.X, to.Height, to.Y};
        DrawPiece(dc, start, end);
        if (arrowSubkind == kSubkindStraightStair) {
            DrawStairArrow(dc, obj, start, end);
        }
        return;
    }
    ForEachCurvePiece(from, to, steps, [&](const float* a, const float* b, bool last) {
        DrawPiece(dc, a, b);
        // Each stair subkind has its arrowhead on its own sort of span: the straight one above,
        // and the curved one here, after the last piece of the curve.
        if (arrowSubkind == kSubkindCurvedStair && last) {
            DrawStairArrow(dc, obj, a, b);
        }
    });
}

// Draws the span on copies of the points moved by the drag; without a drag the points themselves
// are read, as most spans are drawn.
void DrawDraggedSpan(HDC dc, PlanObject* obj, const PathPoint& from, const PathPoint& to, int32_t flags,
                     const DragRecord* drag, int steps, int32_t arrowSubkind) {
    if (!drag) {
        DrawSpan(dc, obj, from, to, steps, arrowSubkind);
        return;
    }
    // The drag moves these copies, so the stored points don't change until the drag is applied
    // elsewhere. Each end is moved on its own, and just the low sixteen bits of `flags` go along.
    PathPoint a = from;
    PathPoint b = to;
    ApplyDragToPoint(&a, obj->Kind, (int16_t)flags, drag);
    ApplyDragToPoint(&b, obj->Kind, (int16_t)flags, drag);
    DrawSpan(dc, obj, a, b, steps, arrowSubkind);
}

// Steps of a curved span: halved while only outlines are drawn, never below one.
int BaseCurveSteps() {
    int steps = CurveSegmentCount();
    // For example 12 steps become 6. A single step would halve to 0, and is raised back to 1 so
    // that the span is still drawn.
    if (g_App.outlineOnlyPass) {
        steps /= 2;
        if (steps < 1) {
            steps = 1;
        }
    }
    return steps;
}

} // namespace

// The search for a tip runs last, and just when the mode is on and an object is being drawn. An
// answer of -1 means that the object has none.
bool ObjectBeingDrawnHasGreenTip() {
    return g_App.greenTipMode && g_App.objectBeingDrawn && FindGreenTipForObject(g_App.objectBeingDrawn) != -1;
}

// The steps are halved first if asked, then scaled with the zoom, then held between 8 and 20. A
// count of 12 halved to 6, with a scale that leaves it at 6, ends as 8. Rungs take BaseCurveSteps
// directly and have neither the scale nor these bounds.
int OutlineCurveSteps(bool halveForOutlinePass) {
    int steps = halveForOutlinePass ? BaseCurveSteps() : CurveSegmentCount();
    steps = (int)ScaleIntByPrintScale(steps);
    return steps < kCurveStepsLeast ? kCurveStepsLeast : steps > kCurveStepsMost ? kCurveStepsMost : steps;
}

int32_t RoundToDevice(float value) {
    const float rounded = value + 0.5f;
    // Casting NaN or a value outside the integer range is undefined in C++, so both are dealt with
    // before the cast. Infinities are caught by the limit tests below.
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= kDeviceLimit) {
        return (int32_t)kDeviceLimit;
    }
    if (rounded <= -kDeviceLimit) {
        return -(int32_t)kDeviceLimit;
    }
    return (int32_t)rounded;
}

// Shortens the segment in place to the square that reaches `reach` to each side of (cx, cy). When
// it returns false nothing of the segment lies inside, and a and b are unchanged.
bool ClipSegmentToBox(float* a, float* b, float cx, float cy, float reach) {
    // NaN makes every comparison false, so such a segment would slip through the tests below as if
    // it were inside.
    if (std::isnan(a[0]) || std::isnan(a[1]) || std::isnan(b[0]) || std::isnan(b[1])) {
        return false;
    }
    // Liang-Barsky: the part of a + t (b - a), 0 <= t <= 1, inside the four edges.
    const float dx = b[0] - a[0], dy = b[1] - a[1];
    // One entry for each edge, in the order low x, high x, low y, high y. A negative p means that
    // the segment runs inward across that edge, a positive p outward. A q below zero means that
    // the start lies outside it.
    const float p[4] = {-dx, dx, -dy, dy};
    const float q[4] = {a[0] - (cx - reach), (cx + reach) - a[0], a[1] - (cy - reach), (cy + reach) - a[1]};
    // Take a segment from (-40000, 0) to (40000, 0) with a reach of 30000 around the origin. The
    // low x edge gives t = -10000 / -80000 = 0.125 for `enter`, and the high x edge 70000 / 80000
    // = 0.875 for `leave`. The segment is cut to run from -30000 to 30000.
    float enter = 0.0f, leave = 1.0f;
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge, so there is no crossing and a division would be
        // by zero. It is either outside for its whole length or not limited by this edge.
        if (p[i] == 0.0f) {
            if (q[i] < 0.0f) {
                return false;
            }
            continue;
        }
        const float t = q[i] / p[i];
        if (p[i] < 0.0f) {
            enter = t > enter ? t : enter;
        } else {
            leave = t < leave ? t : leave;
        }
    }
    if (enter > leave) {
        return false;
    }
    // Both new ends are measured from the original start, which is kept because `a` is
    // overwritten. An end that was inside is not touched and keeps its exact value.
    const float start[2] = {a[0], a[1]};
    if (leave < 1.0f) {
        b[0] = start[0] + leave * dx, b[1] = start[1] + leave * dy;
    }
    if (enter > 0.0f) {
        a[0] = start[0] + enter * dx, a[1] = start[1] + enter * dy;
    }
    return true;
}

HDC PlanOutputDC(HDC dc) {
    return IsPrinting() ? g_App.printDC : dc;
}

bool WholeLogicalSegment(const float* first, const float* second, POINT* a, POINT* b, HDC target) {
    POINT origin = {0, 0};
    // The reach is counted from the window origin, which moves with the scroll. Without a target
    // the origin stays (0, 0).
    if (target) {
        GetWindowOrgEx(target, &origin);
    }
    float from[2] = {first[0], first[1]};
    float to[2] = {second[0], second[1]};
    // The cut is made on floats, along the line. If far ends were left to RoundToDevice, it would
    // pin x and y separately and tilt the line. On false, a and b are not set and must not be
    // used.
    if (!ClipSegmentToBox(from, to, (float)origin.x, (float)origin.y, kStrokeReach)) {
        return false;
    }
    a->x = RoundToDevice(from[0]), a->y = RoundToDevice(from[1]);
    b->x = RoundToDevice(to[0]), b->y = RoundToDevice(to[1]);
    return true;
}

bool WithinDrawingReach(HDC target, float x, float y) {
    POINT origin = {0, 0};
    if (target) {
        GetWindowOrgEx(target, &origin);
    }
    // The same square as for segments, but tested for one point. NaN coordinates fail the
    // comparison and count as out of reach.
    return std::fabs(x - (float)origin.x) < kStrokeReach && std::fabs(y - (float)origin.y) < kStrokeReach;
}

void StrokeLogicalLine(HDC dc, float x1, float y1, float x2, float y2) {
    // While printing, `dc` is ignored, and the line goes through the print scale without being cut
    // to the reach. On screen the coordinates are taken as logical units and stroked with the pen
    // that is selected.
    if (IsPrinting()) {
        PrintLine(x1, y1, x2, y2);
        return;
    }
    const float from[2] = {x1, y1};
    const float to[2] = {x2, y2};
    POINT a, b;
    if (dc && WholeLogicalSegment(from, to, &a, &b, dc)) {
        MoveToEx(dc, a.x, a.y, nullptr);
        LineTo(dc, b.x, b.y);
    }
}

// Projects copies of both points, then applies the print scale, then cuts and rounds. The scale
// has to follow the projection, because it belongs to the output axes and not to the plan. On
// false the results are not set.
bool ProjectPlanSegment(const float* first, const float* second, POINT* a, POINT* b, HDC target) {
    float p[3] = {first[0], first[1], first[2]};
    float q[3] = {second[0], second[1], second[2]};
    ProjectSegment(p, q, g_App.perspectiveFlag != 0);
    if (g_App.printMode) {
        p[0] *= g_App.printScaleX, p[1] *= g_App.printScaleY;
        q[0] *= g_App.printScaleX, q[1] *= g_App.printScaleY;
    }
    const float from[2] = {p[0], p[1]};
    const float to[2] = {q[0], q[1]};
    return WholeLogicalSegment(from, to, a, b, target);
}

void ProjectPlanPoint(float x, float height, float y, bool printScale, float* out) {
    float p[3] = {x, height, y};
    // ProjectSegment takes points in pairs, so the second is a copy of the first whose result is
    // dropped.
    float unused[3] = {x, height, y};
    ProjectSegment(p, unused, g_App.perspectiveFlag != 0);
    if (printScale && g_App.printMode) {
        p[0] *= g_App.printScaleX, p[1] *= g_App.printScaleY;
    }
    out[0] = p[0], out[1] = p[1];
}

void StrokePlanSegment(HDC dc, const float* first, const float* second) {
    // Unlike PlanOutputDC, this does not fall back to `dc`: print mode without a printer context
    // strokes nothing.
    HDC target = g_App.printMode ? g_App.printDC : dc;
    POINT a, b;
    if (!target || !ProjectPlanSegment(first, second, &a, &b, target)) {
        return;
    }
    // The order makes the halo: 5 wide, then 3 wide, then the object's own pen, each narrower
    // stroke lying on the one before. The reverse order would cover the line.
    if (!g_App.printMode && ObjectBeingDrawnHasGreenTip()) {
        StrokeWithPen(target, kHaloOuterColour, 5, a, b);
        StrokeWithPen(target, kHaloInnerColour, 3, a, b);
    }
    MoveToEx(target, a.x, a.y, nullptr);
    LineTo(target, b.x, b.y);
}

void DrawPlanLineSegment(HDC dc, float x1, float height1, float y1, float x2, float height2, float y2,
                         uint8_t scaleFirst) {
    // Printing leaves here, so neither scaleFirst nor the export below has any effect on paper.
    if (g_App.printMode) {
        DrawProjectedLine(x1, height1, y1, x2, height2, y2);
        return;
    }
    if (!dc) {
        return;
    }
    if (scaleFirst) {
        for (float* v : {&x1, &height1, &y1, &x2, &height2, &y2}) {
            *v = ScaleFloatByPrintScale(*v);
        }
    }
    // The export gets x and y as they are before projection, so the view direction does not change
    // the file. The height is not passed on. The segment is stroked to `dc` as well.
    if (g_App.dxfExportActive) {
        ExportSegment(x1, y1, x2, y2);
    }
    const float first[3] = {x1, height1, y1};
    const float second[3] = {x2, height2, y2};
    StrokePlanSegment(dc, first, second);
}

void DrawProjectedLine(float x1, float height1, float y1, float x2, float height2, float y2) {
    if (!IsPrinting()) {
        return;
    }
    const float first[3] = {x1, height1, y1};
    const float second[3] = {x2, height2, y2};
    StrokePlanSegment(g_App.printDC, first, second);
}

// Leaves the pen position in the printer's context for PrintLineTo. Nothing else may draw lines
// there between the two calls, or the line starts from the wrong place. The result is 0 in any
// case and says nothing about success.
int PrintMoveTo(float x, float y) {
    if (IsPrinting()) {
        MoveToEx(g_App.printDC, RoundToDevice(x * g_App.printScaleX), RoundToDevice(y * g_App.printScaleY), nullptr);
    }
    return 0;
}

int PrintLineTo(float x, float y) {
    if (IsPrinting()) {
        LineTo(g_App.printDC, RoundToDevice(x * g_App.printScaleX), RoundToDevice(y * g_App.printScaleY));
    }
    return 0;
}

int PrintLine(float x1, float y1, float x2, float y2) {
    PrintMoveTo(x1, y1);
    return PrintLineTo(x2, y2);
}

void DrawRubberLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t scaleFirst) {
    HWND view = PlanViewWindow();
    if (!view) {
        return;
    }
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    // The scaled values go back into sixteen bits, so at a large zoom they must still fit in that
    // range.
    if (scaleFirst) {
        for (int16_t* v : {&x1, &y1, &x2, &y2}) {
            *v = (int16_t)ScaleIntByPrintScale(*v);
        }
    }
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
    ReleasePlanDC(view, dc);
}

// The context is released again before PlanWindowLineTo fetches one. The position set here lasts
// until then if the window keeps a context of its own; a shared one would be reset in between.
void PlanWindowMoveTo(int16_t x, int16_t y, uint8_t scaleFirst) {
    HWND view = PlanViewWindow();
    HDC dc = view ? GetDC(view) : nullptr;
    if (!dc) {
        return;
    }
    ForgetShownFeedback();
    MoveToEx(dc, scaleFirst ? (int16_t)ScaleIntByPrintScale(x) : x, scaleFirst ? (int16_t)ScaleIntByPrintScale(y) : y,
             nullptr);
    ReleaseDC(view, dc);
}

void PlanWindowLineTo(int16_t x, int16_t y, uint8_t scaleFirst) {
    HWND view = PlanViewWindow();
    HDC dc = view ? GetDC(view) : nullptr;
    if (!dc) {
        return;
    }
    ForgetShownFeedback();
    LineTo(dc, scaleFirst ? (int16_t)ScaleIntByPrintScale(x) : x, scaleFirst ? (int16_t)ScaleIntByPrintScale(y) : y);
    ReleaseDC(view, dc);
}

void HalfWidthOffsets(int16_t width, int16_t* outA, int16_t* outB) {
    // On this return the outputs keep their old values, so the caller must give them a start
    // value.
    if (width < 2 || !outA || !outB) {
        return;
    }
    *outA = (int16_t)(width / -2);
    *outB = (int16_t)(width / -2);
}

void DrawWindowGuideLines(float x, float height, float y) {
    HWND view = PlanViewWindow();
    HDC dc = view ? GetDC(view) : nullptr;
    if (!dc) {
        return;
    }
    ForgetShownFeedback();
    DrawGuideLinesOn(dc, x, height, y);
    ReleaseDC(view, dc);
}

void DrawGuideLinesOn(HDC dc, float x, float height, float y) {
    (void)height;
    HWND view = PlanViewWindow();
    if (!dc || !view) {
        return;
    }
    RECT client = {};
    GetClientRect(view, &client);
    // GetClientRect answers in device pixels, while the lines below are drawn in logical units. A
    // RECT is laid out as two points, which allows both corners to be converted in one call.
    DPtoLP(dc, reinterpret_cast<POINT*>(&client), 2);
    // The view's own context carries the scroll in its window origin, so the centre is the zoomed
    // plan point itself in logical units.
    const int cx = RoundToDevice(ScaleFloatByPrintScale(x));
    const int cy = RoundToDevice(ScaleFloatByPrintScale(y));

    // If the pen can't be made, the stock black pen takes its place. It needs no deletion, hence
    // the test on `light` at the end.
    HPEN light = CreatePen(PS_SOLID, 0, PlanDeviceColour(g_App.crossHairColour));
    HGDIOBJ previous = SelectObject(dc, light ? light : GetStockObject(BLACK_PEN));
    // LineTo leaves out its end pixel. At one unit to the pixel, the left arm stops at cx - 27 and
    // the right one begins at cx + 27, so the gap is even on both sides.
    MoveToEx(dc, client.left, cy, nullptr);
    LineTo(dc, cx - 26, cy);
    MoveToEx(dc, cx + 27, cy, nullptr);
    LineTo(dc, client.right, cy);
    MoveToEx(dc, cx, client.top, nullptr);
    LineTo(dc, cx, cy - 26);
    MoveToEx(dc, cx, cy + 27, nullptr);
    LineTo(dc, cx, client.bottom);

    // The sight: the arms, with the centre pixel stroked once, and four corner marks.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    // The horizontal arm covers cx - 23 to cx + 23, centre included. The vertical one is split so
    // that it skips the centre: under an inverting drawing mode a second stroke there would undo
    // the first.
    MoveToEx(dc, cx - 23, cy, nullptr);
    LineTo(dc, cx + 24, cy);
    MoveToEx(dc, cx, cy - 23, nullptr);
    LineTo(dc, cx, cy);
    MoveToEx(dc, cx, cy + 1, nullptr);
    LineTo(dc, cx, cy + 24);
    for (int sx : {-1, 1}) {
        for (int sy : {-1, 1}) {
            // For sx = 1 and sy = -1 the mark runs from (cx + 1, cy - 3) to (cx + 3, cy - 3) and
            // down to (cx + 3, cy). Polyline leaves out that last pixel, which lies on the arm and
            // is already stroked.
            const POINT mark[3] = {{cx + sx, cy + 3 * sy}, {cx + 3 * sx, cy + 3 * sy}, {cx + 3 * sx, cy}};
            Polyline(dc, mark, 3);
        }
    }
    SelectObject(dc, previous);
    if (light) {
        DeleteObject(light);
    }
}

bool ShouldDrawObject(const PlanObject* obj, int32_t flags) {
    if (!obj) {
        return false;
    }
    // The order ranks the flags: kDrawEveryObject wins over kDrawSelectedOnly when both are set.
    // With neither, the document's viewModeFlag decides for all objects alike.
    if (flags & kDrawEveryObject) {
        return true;
    }
    if (flags & kDrawSelectedOnly) {
        return IsObjectSelected(obj);
    }
    return g_App.currentDocument && g_App.currentDocument->viewModeFlag;
}

void DrawOutlineSegment(HDC dc, PlanObject* obj, const PathPoint* from, const PathPoint* to, int32_t flags,
                        const DragRecord* drag) {
    const DesignSettings* settings = Settings();
    if (!from || !to || !settings || !obj) {
        return;
    }
    // ExportSegment looks up this object for segments that are not being gathered, so it must be
    // set before the span is drawn.
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = obj;
    }
    HDC target = g_App.printMode && g_App.printDC ? g_App.printDC : dc;
    HPEN gatePen = nullptr;
    HGDIOBJ previousPen = nullptr;
    // A gate swaps in a wider pen for this one span. The segment's kind is read from its starting
    // point, so `from` and `to` can't be exchanged.
    if (obj->Kind == ObjectKind::Fence && from->SegmentKind == kGateSegment && target) {
        // On screen, a highlight or dotted pass draws the gate in black. Paper takes the working
        // colour whatever the flags are.
        const bool black = !g_App.printMode && (flags & (kDrawHighlightPass | kDrawShapesDotted));
        gatePen = CreatePen(PS_SOLID, kGatePenWidth, black ? RGB(0, 0, 0) : PlanDeviceColour(settings->ForegroundColor));
        if (gatePen) {
            previousPen = SelectObject(target, gatePen);
        }
    }
    DrawDraggedSpan(dc, obj, *from, *to, flags, drag, OutlineCurveSteps(true), obj->Subkind);
    if (gatePen) {
        SelectObject(target, previousPen);
        DeleteObject(gatePen);
    }
}

void DrawObjectRung(HDC dc, PlanObject* obj, const PathPoint* from, const PathPoint* to, int32_t flags,
                    const DragRecord* drag) {
    if (!from || !to || !obj) {
        return;
    }
    // A rung has no arrowhead, hence the 0, and no gate pen. It does not set exportCurrentObject
    // either, so in an export it goes under the object set last.
    DrawDraggedSpan(dc, obj, *from, *to, flags, drag, BaseCurveSteps(), 0);
}

bool IsObjectInClipRect(const PlanObject* obj, const RECT* rect) {
    if (!obj || !rect) {
        return false;
    }
    // Dimension parts are drawn with their dimension whatever their own bounds say.
    if ((obj->Kind >= 100 && obj->Kind <= 107) || g_App.printMode) {
        return true;
    }
    float box[4] = {obj->Bounds2D[0], obj->Bounds2D[1], obj->Bounds2D[2], obj->Bounds2D[3]};
    ScaleRectByPrintScale(box);
    // Bounds2D is ordered top, left, bottom, right, so the indices change places for a RECT. The
    // extra unit on each side matters for flat objects: a level line at 50 would give an empty
    // rectangle, which IntersectRect never reports as a hit, while 49 to 51 can meet the clip.
    const RECT bounds = {RoundToDevice(box[1]) - 1, RoundToDevice(box[0]) - 1, RoundToDevice(box[3]) + 1,
                         RoundToDevice(box[2]) + 1};
    RECT common;
    return IntersectRect(&common, &bounds, rect) != 0;
}

// Takes four corners in order around the rectangle, and moves the side with the smaller x and the
// side with the smaller y inward by one. Corners (0,0), (10,0), (10,5), (0,5) become (1,1),
// (10,1), (10,5), (1,5). It works for either direction of travel and any starting corner. A turned
// rectangle, with no upright or level side at the first corner, is left alone.
void NudgeRectangleCorners(POINT* c) {
    if (!c) {
        return;
    }
    if (c[0].x == c[3].x) {
        if (c[0].x < c[1].x) {
            c[0].x++, c[3].x++;
        } else {
            c[1].x++, c[2].x++;
        }
    } else if (c[0].x == c[1].x) {
        if (c[0].x < c[3].x) {
            c[0].x++, c[1].x++;
        } else {
            c[2].x++, c[3].x++;
        }
    }
    // The y step is separate from the x step: it compares and changes y values alone, so the shift
    // made above does not affect it.
    if (c[0].y == c[1].y) {
        if (c[0].y < c[3].y) {
            c[0].y++, c[1].y++;
        } else {
            c[2].y++, c[3].y++;
        }
    } else if (c[0].y == c[3].y) {
        if (c[0].y < c[1].y) {
            c[0].y++, c[3].y++;
        } else {
            c[1].y++, c[2].y++;
        }
    }
}

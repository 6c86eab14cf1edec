// The Mezura: its hit geometry, drawing, drag and centring.
#include "plan/view/mezura.h"

#include <initializer_list>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/tools/tool_drag.h"

namespace {

// This width, the handle sizes, the mark length and the circle size go through
// ScaleFloatByPrintScale before use, and all but the mark length are full extents that the code
// halves around a centre.
constexpr float kBarWidth = 10.0f;
// The end squares are larger until the Mezura has been drawn once.
constexpr float kHandleSizeBeforeDrawing = 14.0f;
constexpr float kHandleSize = 6.0f;
constexpr float kMarkLength = 10.0f;
constexpr float kEndCircleSize = 6.0f;
// Lengths along the bar, in plan coordinates.
constexpr float kEndTickHalf = 5.0f;
constexpr float kMajorTick = 5.0f;
constexpr float kMinorTick = 3.0f;
constexpr float kLengthOffset = 5.0f;
// A cursor at rest is read again after this pause, so a held button does not spin the processor.
constexpr DWORD kRestingWait = 1;

// A pair of floats used both for plan coordinates and for the view's logical coordinates. The type
// does not tell them apart, so the two kinds must not be mixed in one calculation.
struct Spot {
    float x, y;
};

// The two ends projected into the view's logical coordinates, and the bar's direction there.
struct ScreenBar {
    Spot start, end;
    float angle;
};

// Null covers both "no design" and "hidden". Hit testing, dragging and DrawMezuraIfShown begin
// here. The geometry getters and DrawMezura read the current document directly, so they also work
// while the Mezura is hidden.
Document* DocumentShowingMezura() {
    Document* doc = g_App.currentDocument;
    return doc && doc->rulerShown ? doc : nullptr;
}

// The plan's y travels in the third element with height 0 in the second. ProjectSegment overwrites
// both arrays in place, and their first two elements are then the view's x and y. The angle is
// taken after projection, so it fits offsets in the view, not in the plan.
ScreenBar ProjectBar(const Document* doc) {
    float s[3] = {doc->rulerX, 0.0f, doc->rulerY};
    float e[3] = {doc->rulerEndX, 0.0f, doc->rulerEndY};
    ProjectSegment(s, e, g_App.perspectiveFlag != 0);
    ScreenBar bar = {{s[0], s[1]}, {e[0], e[1]}, 0.0f};
    float length;
    bar.angle = VectorAngleAndLength(s[0], s[1], e[0], e[1], &length);
    return bar;
}

// A negative length steps backwards, which CenterMezura uses to find the start from the middle.
Spot Along(Spot from, float angle, float length) {
    float dx, dy;
    PolarOffset(angle, length, &dx, &dy);
    return {from.x + dx, from.y + dy};
}

// A logical value as the GDI calls take it: plus 0.5, truncated.
LONG Whole(float value) {
    return (LONG)(value + 0.5f);
}

POINT WholePoint(Spot spot) {
    return {Whole(spot.x), Whole(spot.y)};
}

float HandleSize() {
    return g_App.mezuraDrawn ? kHandleSize : kHandleSizeBeforeDrawing;
}

// Half the bar's width is laid off on either side of each end: with a scale factor of 1, w is 5.
// The corners run around the outline (start, end, end, start). Swapping the last two would make
// the edges cross, spoiling both the hit region and the filled polygon.
void BarCorners(const ScreenBar& bar, POINT* corners) {
    const float w = ScaleFloatByPrintScale(kBarWidth) / 2.0f;
    corners[0] = WholePoint(Along(bar.start, bar.angle + kQuarterTurnF, w));
    corners[1] = WholePoint(Along(bar.end, bar.angle + kQuarterTurnF, w));
    corners[2] = WholePoint(Along(bar.end, bar.angle - kQuarterTurnF, w));
    corners[3] = WholePoint(Along(bar.start, bar.angle - kQuarterTurnF, w));
}

// With a scale factor of 1 and a centre at 100, the square spans 93 to 107 before the first
// drawing and 97 to 103 afterwards.
RECT SquareAround(Spot centre) {
    const float h = ScaleFloatByPrintScale(HandleSize()) / 2.0f;
    return {Whole(centre.x - h), Whole(centre.y - h), Whole(centre.x + h), Whole(centre.y + h)};
}

// LineTo leaves out its end point, so the pixel at `to` is not touched.
void Stroke(HDC dc, Spot from, Spot to) {
    MoveToEx(dc, Whole(from.x), Whole(from.y), nullptr);
    LineTo(dc, Whole(to.x), Whole(to.y));
}

// The drag feedback: the end marks and the bar, both inverting what lies under them, so drawing
// it twice takes it away.
void DrawDragFeedback(HDC dc) {
    // The marks restore the pen and raster mode they change, so the polygon is still drawn with
    // those chosen by DragMezura. The corners are filled only while a design is current, which
    // DragMezura checks first.
    DrawMezuraDragMarks(dc);
    POINT corners[4];
    GetMezuraBodyPolygon(corners);
    Polygon(dc, corners, 4);
}

// A window point as a plan point through the snapping of the plan.
Spot SnapToPlan(int32_t x, int32_t y) {
    float px = 0.0f, height = 0.0f, py = 0.0f;
    SnapCursorToPlan(x, y, &px, &height, &py, 1, nullptr, 1);
    return {px, py};
}

// Puts `moved` kMezuraShortestLength from `fixed` when it lies closer, in the direction from the
// fixed end to it (+x when the two coincide).
void KeepShortestLength(float fixedX, float fixedY, float* movedX, float* movedY) {
    float length;
    const float angle = VectorAngleAndLength(fixedX, fixedY, *movedX, *movedY, &length);
    if (length >= kMezuraShortestLength) {
        return;
    }
    // Only the moved end changes. With the fixed end at (0, 0) and the moved one at (10, 0), the
    // moved end goes to (24, 0).
    const Spot placed = Along({fixedX, fixedY}, angle, kMezuraShortestLength);
    *movedX = placed.x;
    *movedY = placed.y;
}

float MezuraLength(const Document* doc) {
    return Distance2D(doc->rulerX, doc->rulerY, doc->rulerEndX, doc->rulerEndY);
}

// A tick across the bar at `at` (plan coordinates) from the point `length` to the +90 degree side.
void DrawTick(HDC dc, Spot at, float angle, float length) {
    const Spot to = Along(at, angle + kQuarterTurnF, length);
    DrawPlanLineSegment(dc, at.x, 0.0f, at.y, to.x, 0.0f, to.y, 0);
}

// Ticks every `spacing` (plan coordinates) from the start, short of the end.
void DrawTicks(HDC dc, Spot start, float angle, float length, float spacing, float tick) {
    // Written as a negation so that a NaN spacing is turned away along with zero and negative
    // ones. A zero spacing would otherwise keep k * spacing below the length and the loop would
    // not end.
    if (!(spacing > 0.0f)) {
        return;
    }
    // Each position is computed from k rather than by adding up, so rounding errors do not build
    // up. For length 96 and spacing 24 the ticks fall at 24, 48 and 72; 96 is left to the end
    // tick.
    for (int k = 1; k * spacing < length; k++) {
        DrawTick(dc, Along(start, angle, k * spacing), angle, tick);
    }
}

// One spacing serves the whole bar whatever its direction: a grid of 24 by 12 gives ticks from 12.
float SmallerSpacing(float x, float y, const DesignSettings* settings) {
    return PlanUnitsToDisplay(x < y ? x : y, settings, false);
}

} // namespace

bool HitTestMezura(POINT point, int16_t* part) {
    const Document* doc = DocumentShowingMezura();
    if (!doc || !part) {
        return false;
    }
    *part = kMezuraMissed;
    POINT corners[4];
    GetMezuraBodyPolygon(corners);
    // The region belongs to this function and is deleted before the result is looked at, so both
    // returns below are covered.
    HRGN region = CreatePolygonRgn(corners, 4, ALTERNATE);
    if (!region) {
        return false;
    }
    const bool onBar = PtInRegion(region, point.x, point.y) != 0;
    DeleteObject(region);
    if (!onBar) {
        return false;
    }
    // The start is tested first, so where the two squares overlap on a short bar the press takes
    // the start handle.
    RECT start, end;
    GetMezuraStartHandleRect(&start);
    GetMezuraEndHandleRect(&end);
    *part = PtInRect(&start, point) ? kMezuraStartHandle : PtInRect(&end, point) ? kMezuraEndHandle : kMezuraBar;
    return true;
}

void GetMezuraBodyPolygon(POINT* corners) {
    const Document* doc = g_App.currentDocument;
    if (doc && corners) {
        BarCorners(ProjectBar(doc), corners);
    }
}

void GetMezuraStartHandleRect(RECT* rect) {
    const Document* doc = g_App.currentDocument;
    if (doc && rect) {
        *rect = SquareAround(ProjectBar(doc).start);
    }
}

void GetMezuraEndHandleRect(RECT* rect) {
    const Document* doc = g_App.currentDocument;
    if (doc && rect) {
        *rect = SquareAround(ProjectBar(doc).end);
    }
}

void DrawMezuraDragMarks(HDC dc) {
    const Document* doc = g_App.currentDocument;
    if (!doc || !dc) {
        return;
    }
    const ScreenBar bar = ProjectBar(doc);
    const float w = ScaleFloatByPrintScale(kBarWidth) / 2.0f;
    const float m = ScaleFloatByPrintScale(kMarkLength);
    const int oldMode = SetROP2(dc, R2_NOTXORPEN);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    // Each stroke runs inwards from m + w to w off the centre line, 15 to 5 with a scale factor of
    // 1. It stops at the bar's edge, so it does not invert the bar's own area a second time.
    for (Spot end : {bar.start, bar.end}) {
        for (float side : {kQuarterTurnF, -kQuarterTurnF}) {
            Stroke(dc, Along(end, bar.angle + side, m + w), Along(end, bar.angle + side, w));
        }
    }
    SelectObject(dc, oldPen);
    SetROP2(dc, oldMode);
}

void DrawMezuraIfShown(HDC dc) {
    if (DocumentShowingMezura()) {
        DrawMezura(dc);
    }
}

void DrawMezura(HDC dc) {
    const Document* doc = g_App.currentDocument;
    DesignSettings* settings = doc ? doc->settings : nullptr;
    if (!settings || !dc) {
        return;
    }
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    const Spot start = {doc->rulerX, doc->rulerY};
    const Spot end = {doc->rulerEndX, doc->rulerEndY};
    DrawPlanLineSegment(dc, start.x, 0.0f, start.y, end.x, 0.0f, end.y, 0);

    float length;
    const float angle = VectorAngleAndLength(start.x, start.y, end.x, end.y, &length);
    // The tick begins 5 on the -90 degree side and runs 10 to the other, so it is centred on the
    // bar's line. The grid ticks below start on the line and stand on one side only.
    DrawTick(dc, Along(start, angle - kQuarterTurnF, kEndTickHalf), angle, 2.0f * kEndTickHalf);
    DrawTicks(dc, start, angle, length, SmallerSpacing(settings->GridSpacingX, settings->GridSpacingZ, settings),
              kMajorTick);
    DrawTicks(dc, start, angle, length, SmallerSpacing(settings->SnapGridX, settings->SnapGridZ, settings),
              kMinorTick);
    DrawTick(dc, Along(end, angle - kQuarterTurnF, kEndTickHalf), angle, 2.0f * kEndTickHalf);

    // The length is written as a finished segment dimension in black, whatever the design's own
    // dimension switch and drawing colour are.
    const uint8_t autoDimensions = settings->AutoDimensions;
    const RGB16 drawingColour = settings->ForegroundColor;
    settings->AutoDimensions = 1;
    settings->ForegroundColor = RGB16{0, 0, 0};
    const float a[2] = {start.x, start.y};
    const float b[2] = {end.x, end.y};
    DrawDimensionBetweenPoints(dc, a, b, a, b, 1, kLengthOffset, 0, 0, 0.0f, 0, nullptr);
    settings->AutoDimensions = autoDimensions;
    settings->ForegroundColor = drawingColour;

    // From here on HandleSize gives the smaller squares.
    g_App.mezuraDrawn = 1;
    const ScreenBar bar = ProjectBar(doc);
    const float r = ScaleFloatByPrintScale(kEndCircleSize) / 2.0f;
    for (Spot centre : {bar.start, bar.end}) {
        Ellipse(dc, Whole(centre.x - r), Whole(centre.y - r), Whole(centre.x + r), Whole(centre.y + r));
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

void DragMezura(HDC dc, HWND window, POINT, int16_t part) {
    Document* doc = DocumentShowingMezura();
    if (!doc || !doc->settings || !dc || !window) {
        return;
    }
    // With a black brush this mode inverts the pixels below, and the null pen keeps the polygon
    // from getting an outline of its own.
    const int oldMode = SetROP2(dc, R2_NOTXORPEN);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));

    DragReading last = ReadDrag(window);
    const Spot pressed = SnapToPlan(last.x, last.y);
    // Every move is measured from these original ends, not from the previous step. If the start
    // was at x 100, the press snapped to 130 and the cursor now snaps to 154, the start goes to
    // 124.
    const Spot start0 = {doc->rulerX, doc->rulerY};
    const Spot end0 = {doc->rulerEndX, doc->rulerEndY};
    ShowLengthReadout(0.0f);
    DrawDragFeedback(dc);
    for (;;) {
        const DragReading reading = ReadDrag(window);
        if (!reading.held) {
            break;
        }
        if (reading.x == last.x && reading.y == last.y) {
            Sleep(kRestingWait);
            continue;
        }
        last = reading;
        // The feedback is computed from the document's ruler fields, so it must be taken away
        // before they change and drawn again after. Otherwise the old image would stay on the
        // view.
        DrawDragFeedback(dc);
        const Spot at = SnapToPlan(reading.x, reading.y);
        const float dx = at.x - pressed.x, dy = at.y - pressed.y;
        // A bar drag adds the same move to both ends, which keeps length and direction. That is
        // why only the handle drags need the shortest length enforced below.
        if (part == kMezuraBar || part == kMezuraStartHandle) {
            doc->rulerX = start0.x + dx;
            doc->rulerY = start0.y + dy;
        }
        if (part == kMezuraBar || part == kMezuraEndHandle) {
            doc->rulerEndX = end0.x + dx;
            doc->rulerEndY = end0.y + dy;
        }
        DrawDragFeedback(dc);
        ShowLengthReadout(DisplayUnitsToPlan(MezuraLength(doc), doc->settings, false));
    }
    // This last call removes the feedback while the fields still hold the values it was drawn
    // with. KeepShortestLength may change them, so it comes afterwards.
    DrawDragFeedback(dc);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    SetROP2(dc, oldMode);

    if (part == kMezuraStartHandle) {
        KeepShortestLength(doc->rulerEndX, doc->rulerEndY, &doc->rulerX, &doc->rulerY);
    } else if (part == kMezuraEndHandle) {
        KeepShortestLength(doc->rulerX, doc->rulerY, &doc->rulerEndX, &doc->rulerEndY);
    }
    RedrawDesignViews();
}

void CenterMezura() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !FrameWindow() || !PlanViewWindow()) {
        return;
    }
    doc->rulerShown = 1;
    Spot centre = SnapToPlan(0, 0);
    centre = {(float)Whole(centre.x), (float)Whole(centre.y)};
    float length;
    const float angle = VectorAngleAndLength(doc->rulerX, doc->rulerY, doc->rulerEndX, doc->rulerEndY, &length);
    // Half the length goes to each side: a middle at x 100 and a length of 60 along +x give ends
    // at 70 and 130 before rounding to the grid.
    const Spot start = Along(centre, angle, -length / 2.0f);
    const Spot end = Along(centre, angle, length / 2.0f);
    float height = 0.0f;
    doc->rulerX = start.x;
    doc->rulerY = start.y;
    doc->rulerEndX = end.x;
    doc->rulerEndY = end.y;
    RoundToGrid(doc->settings, &doc->rulerX, &height, &doc->rulerY);
    RoundToGrid(doc->settings, &doc->rulerEndX, &height, &doc->rulerEndY);
    RedrawDesignViews();
}

void ToggleMezura() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    if (doc->rulerShown) {
        doc->rulerShown = 0;
    } else {
        doc->rulerShown = 1;   // shown even where there is no view to centre it in
        CenterMezura();
    }
    // The strip is repainted only after rulerShown has its new value, because RDW_UPDATENOW paints
    // before the call returns.
    if (doc->statusWindow) {
        RedrawWindow(doc->statusWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
    RedrawDesignViews();
}

// End marks of dimensions, the style-bit arrowheads of the per-kind drawers and the stairway's
// direction arrowhead, on screen, on paper and in the DXF export.
#include <initializer_list>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/needs_exchange.h"
#include "core/plan_object.h"
#include "core/plan_zoom.h"
#include "core/plane_geometry.h"
#include "plan/dimension_lines.h"
#include "plan/gdi_scopes.h"
#include "plan/plan_primitives.h"

namespace {

// Draws the marks on the ends of dimensions and stairway arrows from two projected points: the
// mark sits on the first point, and the direction to the second one turns it. DrawDimensionEnds
// picks one mark from a style value, DrawDimensionArrows picks one from a set of bits, and
// DrawArrowHead has a fixed two-stroke head. They build their corners with Along, in radians and
// in lengths already zoomed, then draw through Stroke, FillTriangle or FillRound. The print state
// and the export flag in g_App decide about scaling, brushes and export records, so both must be
// set before a call.
constexpr float kArrowAngle = 0.2617993877991494f;      // 15 degrees
constexpr float kTickAngle = 0.7853981633974483f;       // 45 degrees
// Together with the 45 degree angle this makes the ticks straight: +45 and -135 degrees are 180
// apart, and so are +135 and -45.
constexpr float kBackTickAngle = 2.356194490192345f;    // 135 degrees
constexpr float kStairArrowAngle = 0.43633232f;         // 25 degrees
constexpr float kArrowLength = 12.0f;
constexpr float kTickLength = 9.0f;
constexpr float kDotRadius = 2.0f;
constexpr float kCircleRadius = 6.0f;
constexpr float kTailLength = 36.0f;
constexpr float kStairArrowLength = 50.0f;
// The one object kind whose turned arrowheads are drawn without a tail.
constexpr int16_t kKindDimensionSegment = 103;

// The entity records of exported arrowheads: filled ones as closed filled polygons, open and line
// ones as plain polylines.
constexpr int32_t kFilledArrowEntity = 600;
constexpr int32_t kOutlineArrowEntity = 200;
constexpr int32_t kArrowExportStyle = 6;

// Kept in floats so that a corner is made whole only once, when it is drawn or exported.
struct Spot {
    float x, y;
};

// The length is used as given, so a caller must apply the zoom first.
Spot Along(Spot from, float angle, float length) {
    float dx, dy;
    PolarOffset(angle, length, &dx, &dy);
    return {from.x + dx, from.y + dy};
}

// Needs both the mode and a printer context: with the mode set but no context, the marks take the
// screen path.
bool Printing() {
    return g_App.printMode && g_App.printDC;
}

// A projected point as drawn: times the print scales on paper, made whole.
POINT Whole(Spot p) {
    // The scale comes before the rounding, or the rounding error would be multiplied too: at scale
    // 4, 10.4 becomes 41.6 and then a whole number, instead of 4 times 10. The point is a copy, so
    // the caller's corner stays unscaled and can still be exported.
    if (Printing()) {
        p.x *= g_App.printScaleX, p.y *= g_App.printScaleY;
    }
    return {RoundToDevice(p.x), RoundToDevice(p.y)};
}

// Passes the points on as they are: neither the print scales nor the rounding of Whole is applied
// here.
void Stroke(HDC dc, Spot a, Spot b) {
    StrokeLogicalLine(dc, a.x, a.y, b.x, b.y);
}

// A polygon of projected points filled with `brush` and outlined in the context's pen.
void FillTriangle(HDC target, const Spot* corners, HBRUSH brush, bool ownBrush) {
    // A named scope, so that the brush stays selected until Polygon has run. Callers pass ownBrush
    // as true for a brush they have just created and false for a stock brush, which is not theirs
    // to delete.
    SelectedGdiObject fill(target, brush, ownBrush);
    POINT points[3];
    for (int i = 0; i < 3; ++i) {
        points[i] = Whole(corners[i]);
    }
    // Polygon joins the last corner to the first by itself, so three points are enough.
    Polygon(target, points, 3);
}

// An ellipse in the box from p - r to p + r + 1 (zoomed r on screen; the raw box times the print
// scales on paper).
void FillRound(HDC target, Spot p, float zoomedRadius, float rawRadius, HBRUSH brush, bool ownBrush) {
    SelectedGdiObject fill(target, brush, ownBrush);
    if (Printing()) {
        const float sx = g_App.printScaleX, sy = g_App.printScaleY;
        // The radius on paper is the raw one, so the plan's zoom does not change it; zoomedRadius
        // is not read here. With p at 100, radius 2 and scale 4 the box runs from 392 to 412.
        Ellipse(target, RoundToDevice((p.x - rawRadius) * sx), RoundToDevice((p.y - rawRadius) * sy),
                RoundToDevice((p.x + rawRadius + 1.0f) * sx), RoundToDevice((p.y + rawRadius + 1.0f) * sy));
    } else {
        // GDI leaves out the right and bottom edge of the box, hence the extra 1: p at 100 with
        // radius 2 gives 98 to 103, five pixels centred on 100.
        Ellipse(target, RoundToDevice(p.x - zoomedRadius), RoundToDevice(p.y - zoomedRadius),
                RoundToDevice(p.x + zoomedRadius + 1.0f), RoundToDevice(p.y + zoomedRadius + 1.0f));
    }
}

// Sends the points as segments between neighbours, so three points give two segments. The last
// side of a triangle has to come from the closed flag or from a repeated first point. Nothing is
// converted here; callers pass points that went through Unzoomed or DevicePoint.
void WriteArrowPolyline(std::initializer_list<Spot> points, int32_t entity, int32_t closed, int32_t filled) {
    const Spot* previous = nullptr;
    for (const Spot& p : points) {
        if (previous) {
            AddExportPolylinePoint(previous->x, previous->y, p.x, p.y);
        }
        previous = &p;
    }
    // Written after the segments were added, since the record itself carries no points. It starts
    // zeroed so that fields not set here are 0.
    ExportPolylineRecord record = {};
    record.entityCode = entity;
    record.closed = closed;
    record.lineStyle = kArrowExportStyle;
    record.reserved3 = filled;
    WriteExportPolyline(&record);
}

// The exported form of a point of an end mark: in plan units, the zoom taken off.
Spot Unzoomed(Spot p) {
    return {UnscaleFloatByPrintScale(p.x), UnscaleFloatByPrintScale(p.y)};
}

// The exported form of a point of a style-bit arrowhead: the whole device point.
Spot DevicePoint(Spot p) {
    return {(float)RoundToDevice(p.x), (float)RoundToDevice(p.y)};
}

} // namespace

// Only the direction of q counts, not its distance. To mark the other end, call again with p and q
// exchanged. A raw value other than 0 keeps the mark's sizes free of the zoom.
void DrawDimensionEnds(HDC dc, const float* p, const float* q, int16_t style, uint8_t raw) {
    const DesignSettings* settings = CurrentDesignSettings();
    HDC target = PlanOutputDC(dc);
    // The reach test reads p, so it must stay behind the null tests.
    if (!dc || !target || !p || !q || !settings || !WithinDrawingReach(dc, p[0], p[1])) {
        return;
    }
    const Spot at = {p[0], p[1]};
    float length;
    const float theta = VectorAngleAndLength(p[0], p[1], q[0], q[1], &length);
    auto size = [raw](float value) { return raw ? value : ScaleFloatByPrintScale(value); };
    switch (style) {
    case kEndFilledArrow:
    case kEndOpenArrow: {
        const bool filled = style == kEndFilledArrow;
        // The tip lies on the point and the head opens toward q. With theta 0 and length 12 the
        // two back corners lie 11.6 along the line and 3.1 to either side.
        const Spot corners[3] = {at, Along(at, theta + kArrowAngle, size(kArrowLength)),
                                 Along(at, theta - kArrowAngle, size(kArrowLength))};
        // Paper uses plain black or white and returns here, so no export record is written while
        // printing.
        if (Printing()) {
            FillTriangle(target, corners, (HBRUSH)GetStockObject(filled ? BLACK_BRUSH : WHITE_BRUSH), false);
            return;
        }
        // An open arrow is filled in the background colour, which hides the dimension line under
        // it and makes the head look empty.
        const RGB16& colour = filled ? settings->DimensionColor : settings->BackgroundColor;
        FillTriangle(target, corners, CreateSolidBrush(PlanDeviceColour(colour)), true);
        if (g_App.dxfExportActive) {
            WriteArrowPolyline({Unzoomed(corners[0]), Unzoomed(corners[1]), Unzoomed(corners[2])},
                               filled ? kFilledArrowEntity : kOutlineArrowEntity, 1, filled ? 1 : 0);
        }
        return;
    }
    case kEndLineArrow:
        for (float turn : {kArrowAngle, -kArrowAngle}) {
            Stroke(target, at, Along(at, theta + turn, size(kArrowLength)));
        }
        return;
    case kEndSlash:
        // With theta 0 the ends lie at 45 and -135 degrees, 9 away each, so the tick is one
        // straight line of length 18 with the point in its middle.
        Stroke(target, Along(at, theta + kTickAngle, size(kTickLength)),
               Along(at, theta - kBackTickAngle, size(kTickLength)));
        return;
    case kEndBackslash:
        Stroke(target, Along(at, theta + kBackTickAngle, size(kTickLength)),
               Along(at, theta - kTickAngle, size(kTickLength)));
        return;
    case kEndDot:
        if (Printing()) {
            // The zoomed radius is 0 because FillRound reads only the raw one on paper.
            FillRound(target, at, 0.0f, kDotRadius, (HBRUSH)GetStockObject(BLACK_BRUSH), false);
        } else {
            FillRound(target, at, size(kDotRadius), kDotRadius, CreateSolidBrush(PlanDeviceColour(settings->DimensionColor)),
                      true);
        }
        return;
    case kEndCircle:
        // The hollow brush leaves the lines inside the circle visible.
        FillRound(target, at, size(kCircleRadius), kCircleRadius, (HBRUSH)GetStockObject(HOLLOW_BRUSH), false);
        return;
    default:
        return;
    }
}

// Draws at most one mark, whatever bits are set: arrowheads go before ticks, ticks before the dot,
// the dot before the circle. The tail is separate and may come with a mark or alone. A null obj is
// allowed and counts as a kind that gets a tail.
void DrawDimensionArrows(HDC dc, const PlanObject* obj, const float* p, const float* q, int32_t bits) {
    const DesignSettings* settings = CurrentDesignSettings();
    HDC target = PlanOutputDC(dc);
    if (!dc || !target || !p || !q || !settings || !bits || !WithinDrawingReach(dc, p[0], p[1])) {
        return;
    }
    const Spot at = {p[0], p[1]};
    float length;
    float theta = VectorAngleAndLength(p[0], p[1], q[0], q[1], &length);
    if (bits & kArrowTail) {
        // The arrowhead turns round and a tail leads away behind it.
        theta = VectorAngleAndLength(q[0], q[1], p[0], p[1], &length);
        // With p at (0, 0) and q at (100, 0) the direction is now 180 degrees: the tail ends at
        // (-36, 0) before zoom and the head lies outside the span, its tip still on p. Kind 103
        // gets the turned head without the tail.
        if (!obj || obj->Kind != kKindDimensionSegment) {
            Stroke(target, at, Along(at, theta, ScaleFloatByPrintScale(kTailLength)));
        }
    }
    // Unlike in DrawDimensionEnds, the paper path does not return early, so printing has to be
    // ruled out here.
    const bool exporting = g_App.dxfExportActive && !Printing();
    if (bits & (kArrowFilled | kArrowOpen | kArrowLines)) {
        const float arrow = ScaleFloatByPrintScale(kArrowLength);
        const Spot corners[3] = {at, Along(at, theta + kArrowAngle, arrow), Along(at, theta - kArrowAngle, arrow)};
        // Filled wins over open, and open over plain lines, when several of these bits are set.
        if (bits & kArrowFilled) {
            FillTriangle(target, corners, CreateSolidBrush(PlanDeviceColour(settings->DimensionColor)), true);
            if (exporting) {
                WriteArrowPolyline({DevicePoint(corners[0]), DevicePoint(corners[1]), DevicePoint(corners[2])},
                                   kFilledArrowEntity, 1, 0);
            }
        } else if (bits & kArrowOpen) {
            FillTriangle(target, corners, (HBRUSH)GetStockObject(Printing() ? HOLLOW_BRUSH : WHITE_BRUSH), false);
            if (exporting) {
                // The first corner is repeated because the record is not marked closed; without it
                // the third side would be missing.
                WriteArrowPolyline({DevicePoint(corners[0]), DevicePoint(corners[1]), DevicePoint(corners[2]),
                                    DevicePoint(corners[0])},
                                   kOutlineArrowEntity, 0, 0);
            }
        } else {
            Stroke(target, at, corners[1]);
            Stroke(target, at, corners[2]);
            if (exporting) {
                // Runs from one back corner over the tip to the other, so that both strokes form a
                // single polyline.
                WriteArrowPolyline({DevicePoint(corners[1]), DevicePoint(corners[0]), DevicePoint(corners[2])},
                                   kOutlineArrowEntity, 0, 0);
            }
        }
    } else if (bits & (kArrowSlash | kArrowBackslash)) {
        const float tick = ScaleFloatByPrintScale(kTickLength);
        // When both tick bits are set, the slash is drawn.
        const float first = (bits & kArrowSlash) ? kTickAngle : kBackTickAngle;
        const float second = (bits & kArrowSlash) ? -kBackTickAngle : -kTickAngle;
        Stroke(target, Along(at, theta + first, tick), Along(at, theta + second, tick));
    } else if (bits & kArrowDot) {
        FillRound(target, at, ScaleFloatByPrintScale(kDotRadius), kDotRadius,
                  CreateSolidBrush(PlanDeviceColour(settings->DimensionColor)), true);
    } else if (bits & kArrowCircle) {
        FillRound(target, at, ScaleFloatByPrintScale(kCircleRadius), kCircleRadius,
                  (HBRUSH)GetStockObject(HOLLOW_BRUSH), false);
    }
}

// The tip is at the first point and the head opens toward the second. Neither the design settings
// nor the drawing reach is checked, and the object is not used.
void DrawArrowHead(HDC dc, PlanObject* obj, float x1, float y1, float x2, float y2) {
    (void)obj;
    HDC target = PlanOutputDC(dc);
    if (!dc || !target) {
        return;
    }
    const Spot tip = {x1, y1};
    float length;
    const float theta = VectorAngleAndLength(x1, y1, x2, y2, &length);
    const float stroke = ScaleFloatByPrintScale(kStairArrowLength);
    // With theta 0 and no zoom the strokes end 45.3 back from the tip and 21.1 to either side.
    for (float turn : {kStairArrowAngle, -kStairArrowAngle}) {
        Stroke(target, tip, Along(tip, theta + turn, stroke));
    }
}

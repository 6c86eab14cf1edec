// Slope lots and slope sections in the plan, on screen, on paper and in the DXF export.
#include "plan/drawing/slope_drawers.h"

#include <cmath>
#include <cstdio>

#include "building/site/lot_line_clipping.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

// Both drawers take a slope from its first point a, the high end, to its second point b, and work
// from the direction back, which points from b to a. The arrow head lies at b, cross lines stand
// at right angles to back, and texts sit 15 units off the ends or the middle. The lot is drawn at
// fixed sizes with a figure of its own for the export; the section also computes the elevation at
// b and clips its cross lines to the lot.
constexpr float kLotHeadLength = 150.0f;
constexpr float kExportedHeadLength = 100.0f;
constexpr float kLotCrossHalf = 200.0f;
constexpr float kSectionHeadLength = 75.0f;
constexpr float kSectionEndCrossHalf = 100.0f;
constexpr float kTextDistance = 15.0f;
constexpr float kDimensionOffset = 5.0f;
constexpr float kDimensionGap = 5.0f;
constexpr float kDegreesToRadians = 0.017453292f;

// The descent kept with the high end, in degrees.
float DescentOf(const PlanObject* obj) {
    // Reads the first point unchecked, so callers must have had success from FirstTwoPoints.
    return obj->FirstPoint->SegmentParams[0];
}

// "Descent: 12º" beside the middle of the slope.
void DrawDescentText(HDC dc, const PlanObject* obj, Pt a, Pt b, float along, float degrees) {
    char text[128];
    // The angle is rounded to whole degrees, 12.4 to 12. The hexadecimal escape has to end the
    // literal, since a hex digit after it would be read as part of it.
    snprintf(text, sizeof text, "%s%0.0f\xBA", GetLocalizedString("Descent: "), DescentOf(obj));
    Label(dc, text, Middle(a, b) + Polar(along - kHalfPi, kTextDistance), degrees);
}

void DrawElevationText(HDC dc, float elevation, Pt at, float degrees) {
    char length[kMeasureTextSize];
    char text[2 * kMeasureTextSize];
    FormatLength(elevation, length);
    snprintf(text, sizeof text, GetLocalizedString("Elevation: %s"), length);
    Label(dc, text, at, degrees);
}

// A cross line carried across the lot where it meets the lot's bounds.
void DrawCrossLine(HDC dc, Pt from, Pt to) {
    float first[2] = {from.x, from.y};
    float second[2] = {to.x, to.y};
    // The call changes both points in place, so the segment is drawn from the clipped values.
    ClipLineToLotForDrawing(first, second, false);
    ExportedSegment(dc, {first[0], first[1]}, {second[0], second[1]});
}

} // namespace

// Takes off at most one full turn and leaves negative angles alone: 200 becomes 20, 450 becomes
// 90, and exactly 90 or 270 stays.
float UprightTextDegrees(float degrees) {
    if (degrees > 360.0f) {
        degrees -= 360.0f;
    }
    if (degrees > 90.0f && degrees < 270.0f) {
        degrees -= 180.0f;
    }
    return degrees;
}

void DrawSlopeLot(HDC dc, PlanObject* obj) {
    Pt a, b;
    if (!dc || !FirstTwoPoints(obj, &a, &b)) {
        return;
    }
    // Adding to back moves away from b: at a that is off the slope's end, at b it is up the slope,
    // which is why the wings trail from the tip.
    const float back = AngleFrom(b, a);
    const Pt wing1 = b + Polar(back + kThirtyDegrees, kLotHeadLength);
    const Pt wing2 = b + Polar(back - kThirtyDegrees, kLotHeadLength);
    ExportedSegment(dc, b, a);
    ExportedSegment(dc, b, wing1);
    ExportedSegment(dc, b, wing2);
    const Pt cross = Polar(back + kHalfPi, kLotCrossHalf);
    ExportedSegment(dc, a - cross, a + cross);
    if (g_App.dxfExportActive) {
        // The exchange file's figure has a narrower head of its own.
        const Pt figure[7] = {a - cross, a + cross, a, b, b + Polar(back + kQuarterPi, kExportedHeadLength), b,
                              b + Polar(back - kQuarterPi, kExportedHeadLength)};
        ExportPolyline(figure, 7, 0, false, kExportDashedStyle, false);
    }
    Label(dc, GetLocalizedString("Elevation=0"), a + Polar(back, kTextDistance), (back + kHalfPi) * kDegreesPerRadian);
    DrawDescentText(dc, obj, a, b, back, AngleFrom(a, b) * kDegreesPerRadian);
}

void DrawSlopeSection(HDC dc, PlanObject* obj) {
    const Document* doc = g_App.currentDocument;
    Pt a, b;
    if (!dc || !doc || !doc->settings || !FirstTwoPoints(obj, &a, &b)) {
        return;
    }
    float length;
    const float back = AngleFrom(b, a, &length);
    ExportedSegment(dc, b, b + Polar(back + kThirtyDegrees, kSectionHeadLength));
    ExportedSegment(dc, b, b + Polar(back - kThirtyDegrees, kSectionHeadLength));

    const float across = UprightTextDegrees((back + kHalfPi) * kDegreesPerRadian);
    DrawElevationText(dc, obj->Elevation, a + Polar(back, kTextDistance), across);
    // The fall over the slope's length: 12 degrees over 100 gives about 21.3. It is converted to
    // plan units first because it is taken from Elevation, which holds the height at a.
    const float drop =
        DisplayUnitsToPlan(std::tan(DescentOf(obj) * kDegreesToRadians) * length, doc->settings, false);
    // The negative distance puts this text beyond b, as the other one lies beyond a, so neither
    // sits on the slope.
    DrawElevationText(dc, obj->Elevation - drop, b + Polar(back, -kTextDistance), across);
    DrawDescentText(dc, obj, a, b, back, UprightTextDegrees(AngleFrom(a, b) * kDegreesPerRadian));
    if (doc->settings->AutoDimensions) {
        const float from[2] = {a.x, a.y};
        const float to[2] = {b.x, b.y};
        DrawDimensionBetweenPoints(dc, from, to, from, to, 0, kDimensionOffset, 0, 0, kDimensionGap, 1, nullptr);
    }

    // Lives until the routine returns, so it has to be made before the two cross lines and covers
    // nothing drawn above.
    const ForegroundPen pen(dc);
    const Pt endCross = Polar(back + kHalfPi, kSectionEndCrossHalf);
    DrawCrossLine(dc, b + endCross, b - endCross);
    const Pt startCross = Polar(back + kHalfPi, kLotCrossHalf);
    DrawCrossLine(dc, a - startCross, a + startCross);
}

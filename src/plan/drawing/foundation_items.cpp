// Foundation and duct items in the plan.
#include "plan/drawing/foundation_items.h"

#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/object_bounds.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

constexpr float kBeamDimensionOffset = -9.0f;
constexpr float kStrandTickHalf = 5.0f;
constexpr float kSlopeWingLength = 50.0f;
constexpr float kTextDistance = 15.0f;
constexpr float kPierTextBeyond = 33.0f;
constexpr float kImperialFlowStep = 25.0f;
constexpr float kMetricFlowStep = 55.0f;
// A divisor, not a factor: the flow arrow's shaft is its step divided by this, so a step of 25
// gives a shaft of about 16.7.
constexpr float kFlowShaftShare = 1.5f;
constexpr float kDuctDimensionMargin = 5.0f;

// Null when no document is open; the drawers below then return before drawing anything.
const DesignSettings* CurrentSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The long sides of a box `half` to either side of A-B (offset o), drawn and, while exporting,
// written as a closed dashed polyline.
void DrawBox(HDC dc, Pt a, Pt b, Pt o) {
    // Only the two long sides are stroked, so the ends stay open unless the caller adds them.
    PlainSegment(dc, a + o, b + o);
    PlainSegment(dc, a - o, b - o);
}

void ExportBox(Pt a, Pt b, Pt o) {
    if (g_App.dxfExportActive) {
        // The corners run around the box, out along one side and back along the other. Swapping
        // the last two would make the closed polyline cross itself.
        const Pt corners[4] = {a + o, b + o, b - o, a - o};
        ExportPolyline(corners, 4, 0, true, kExportDashedStyle, false);
    }
}

// A length dimension from A to B on the +90 degree side, text alone.
void LengthDimension(HDC dc, Pt a, Pt b, float offset, const char* suffix) {
    const float from[2] = {a.x, a.y};
    const float to[2] = {b.x, b.y};
    DrawDimensionBetweenPoints(dc, from, to, from, to, 1, offset, 0, 0, 0.0f, 1, suffix);
}

} // namespace

void DrawStiffenerBeam(HDC dc, PlanObject* beam) {
    const DesignSettings* settings = CurrentSettings();
    Pt a, b;
    if (!dc || !settings || !FirstTwoPoints(beam, &a, &b)) {
        return;
    }
    // Width is parameter 3 and depth parameter 2 here; the duct below keeps its width in parameter
    // 2, so the indices can't be shared.
    const float width = beam->Params[3];
    const float depth = beam->Params[2];
    // Half the width, turned 90 degrees from the axis: a width of 12 display units puts the sides
    // 6 to either side of A-B. Only this offset is converted; the texts are formatted from the
    // stored values.
    const Pt o = Polar(AngleFrom(a, b) + kHalfPi, PlanUnitsToDisplay(width, settings, false) / 2.0f);
    DrawBox(dc, a, b, o);
    ExportBox(a, b, o);
    if (settings->AutoDimensions) {
        char widthText[kMeasureTextSize], depthText[kMeasureTextSize];
        char suffix[3 * kMeasureTextSize];
        FormatLength(width, widthText);
        FormatLength(depth, depthText);
        // The suffix follows the measured length, so it opens with the L that belongs to that
        // number.
        snprintf(suffix, sizeof suffix, "L, %s W, %s D", widthText, depthText);
        LengthDimension(dc, a, b, kBeamDimensionOffset, suffix);
    }
}

void DrawPostTensionStrand(HDC dc, PlanObject* strand) {
    Pt a, b;
    if (!dc || !CurrentSettings() || !FirstTwoPoints(strand, &a, &b)) {
        return;
    }
    // The tick crosses the strand at A, reaching 5 to either side, 10 in all.
    const Pt o = Polar(AngleFrom(a, b) + kHalfPi, kStrandTickHalf);
    PlainSegment(dc, a + o, a - o);
    PlainSegment(dc, a, b);
    if (g_App.dxfExportActive) {
        // The tick and the strand start the polyline the arrowhead ends.
        AddExportPolylinePoint(a.x + o.x, a.y + o.y, a.x - o.x, a.y - o.y);
        // Goes back over half of the tick, from its far end to A, so that the path stays unbroken
        // before it runs on to B.
        AddExportPolylinePoint(a.x - o.x, a.y - o.y, a.x, a.y);
        AddExportPolylinePoint(a.x, a.y, b.x, b.y);
    }
    const Pt head = ProjectedPoint(b), tail = ProjectedPoint(a);
    const float p[2] = {head.x, head.y};
    const float q[2] = {tail.x, tail.y};
    DrawDimensionArrows(dc, strand, p, q, kArrowFilled);
}

void DrawFoundationSlope(HDC dc, PlanObject* slope) {
    Pt a, b;
    if (!dc || !CurrentSettings() || !FirstTwoPoints(slope, &a, &b)) {
        return;
    }
    // The direction from the tip B back to A, so that the wings fold back along the shaft. With A
    // at (0, 0) and B at (100, 0), both wings end near x = 56.7, 25 to either side.
    const float back = AngleFrom(b, a);
    const Pt wing1 = b + Polar(back + kThirtyDegrees, kSlopeWingLength);
    const Pt wing2 = b + Polar(back - kThirtyDegrees, kSlopeWingLength);
    if (g_App.dxfExportActive) {
        // B appears twice because one open polyline has to return to the tip between the two
        // wings.
        const Pt figure[5] = {a, b, wing1, b, wing2};
        ExportPolyline(figure, 5, 0, false, kExportSolidStyle, false);
    } else {
        ExportedSegment(dc, b, a);
        ExportedSegment(dc, b, wing1);
        ExportedSegment(dc, b, wing2);
    }
    // A quarter turn back from the B-to-A direction is the +90 degree side of A-B, so the text
    // sits 15 from the middle on that side.
    Label(dc, GetLocalizedString("Slope"), Middle(a, b) + Polar(back - kHalfPi, kTextDistance),
          AngleFrom(a, b) * kDegreesPerRadian);
}

void DrawFoundationPier(HDC dc, PlanObject* pier) {
    const DesignSettings* settings = CurrentSettings();
    PathPoint* corners[4] = {pier ? pier->FirstPoint : nullptr, nullptr, nullptr, nullptr};
    // The walk stops at the first missing point, so a null pier or one with fewer than four points
    // leaves the last corner null and draws nothing.
    for (int i = 1; i < 4 && corners[i - 1]; ++i) {
        corners[i] = corners[i - 1]->Next;
    }
    if (!dc || !settings || !corners[3]) {
        return;
    }
    const float diameter = pier->Params[0];
    const float r = PlanUnitsToDisplay(diameter, settings, false) / 2.0f;
    // Corners 0 and 2 are opposite, so their middle is the centre even of a stretched box.
    const Pt c = Middle({corners[0]->X, corners[0]->Y}, {corners[2]->X, corners[2]->Y});
    // A resize may have stretched the square; the pier is round, so its square follows its
    // diameter again.
    if (corners[0]->X != c.x - r) {
        // Drawing changes the stored points here. With r = 12 and opposite corners at (0, 0) and
        // (30, 24), the centre is (15, 12) and the square becomes 3 to 27 by 0 to 24.
        const Pt square[4] = {{c.x - r, c.y - r}, {c.x + r, c.y - r}, {c.x + r, c.y + r}, {c.x - r, c.y + r}};
        for (int i = 0; i < 4; ++i) {
            corners[i]->X = square[i].x;
            corners[i]->Y = square[i].y;
        }
        // The bounds come from the points just moved, so they must be refreshed after all four are
        // written.
        UpdateObjectBoundsAll(pier);
    }

    HDC target = PlanOutputDC(dc);
    const Pt low = ProjectedPoint({c.x - r, c.y - r});
    const Pt high = ProjectedPoint({c.x + r, c.y + r});
    // A circle out of reach is left out on this device only; the export and the label below still
    // go ahead.
    if (target && WithinDrawingReach(target, low.x, low.y) && WithinDrawingReach(target, high.x, high.y)) {
        // Ellipse fills with the selected brush, so a hollow one keeps what lies under the pier
        // visible.
        HGDIOBJ previous = SelectObject(target, GetStockObject(HOLLOW_BRUSH));
        Ellipse(target, RoundToDevice(low.x), RoundToDevice(low.y), RoundToDevice(high.x), RoundToDevice(high.y));
        SelectObject(target, previous);
    }
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = pier;
        WriteExportCircle(c.x - r, c.y - r, c.x + r, c.y + r);
    }
    char length[kMeasureTextSize];
    char text[kMeasureTextSize + 8];
    FormatLength(diameter, length);
    snprintf(text, sizeof text, "%s DIA", length);
    Label(dc, text, {c.x + r + kPierTextBeyond, c.y}, 0.0f);
}

void DrawAirDuct(HDC dc, PlanObject* duct) {
    const DesignSettings* settings = CurrentSettings();
    Pt a, b;
    if (!dc || !settings || !FirstTwoPoints(duct, &a, &b)) {
        return;
    }
    const float width = duct->Params[2];
    const float height = duct->Params[3];
    const float along = AngleFrom(a, b);
    const Pt o = Polar(along + kHalfPi, PlanUnitsToDisplay(width, settings, false) / 2.0f);
    DrawBox(dc, a, b, o);
    // Unlike the beam, the duct also has its two ends stroked.
    PlainSegment(dc, a + o, a - o);
    PlainSegment(dc, b + o, b - o);
    ExportBox(a, b, o);

    {
        const ForegroundPen pen(dc);
        const float step = settings->UnitSystem == kUnitSystemImperial ? kImperialFlowStep : kMetricFlowStep;
        // The arrow's tip is at B and its length ignores the duct's: 25 / 1.5 is about 16.7 in
        // imperial units, 55 / 1.5 about 36.7 otherwise. On a shorter duct the shaft starts before
        // A.
        const Pt start = b - Polar(along, step) / kFlowShaftShare;
        PlainSegment(dc, start, b);
        if (g_App.dxfExportActive) {
            // The shaft starts the polyline the arrowhead's lines end; in plan units throughout.
            AddExportPolylinePoint(start.x, start.y, b.x, b.y);
            const float p[2] = {b.x, b.y};
            const float q[2] = {start.x, start.y};
            DrawDimensionArrows(dc, duct, p, q, kArrowLines);
        } else {
            // Outside an export the arrowhead gets projected points, unlike the plan points above,
            // and is filled on paper but made of lines on screen.
            const Pt head = ProjectedPoint(b), tail = ProjectedPoint(start);
            const float p[2] = {head.x, head.y};
            const float q[2] = {tail.x, tail.y};
            DrawDimensionArrows(dc, duct, p, q, g_App.printMode ? kArrowFilled : kArrowLines);
        }
    }

    if (settings->AutoDimensions) {
        char widthText[kMeasureTextSize], heightText[kMeasureTextSize];
        // Room for both texts, the x between them and the terminator.
        char text[2 * kMeasureTextSize + 2];
        FormatLength(width, widthText);
        FormatLength(height, heightText);
        snprintf(text, sizeof text, "%sx%s", widthText, heightText);
        Label(dc, text, Middle(a, b), along * kDegreesPerRadian);
        LengthDimension(dc, a, b, width + kDuctDimensionMargin, nullptr);
    }
}

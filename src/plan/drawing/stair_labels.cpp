// The stairway's plan labels.
#include "plan/drawing/stair_labels.h"

#include <cmath>
#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/curves.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/measurement.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

// Only this subkind takes its direction from a sampled curve; every other stairway uses the
// straight line between its first two points.
constexpr int32_t kCurvedStairway = 801;
constexpr float kWidthTextDistance = 10.0f;
// Also the unit for "Up" and the arrow, so a change here moves all three together.
constexpr float kStepTextDistance = 27.0f;
constexpr float kUpTextShare = 0.75f;
// Fewer curve pieces than this would make the direction's sample meaningless.
constexpr int kLeastCurveSegments = 2;

// The point of the span from a to b (a's outgoing and b's incoming tangents) at the parameter t.
Pt CurvePointAt(const PathPoint& a, const PathPoint& b, float t) {
    float at[3];
    for (int axis = 0; axis < 3; ++axis) {
        float c3, c2, c1, c0;
        HermiteCoefficients(PointCoordinate(&a, axis), a.ControlB[axis], PointCoordinate(&b, axis), b.ControlA[axis],
                            &c3, &c2, &c1, &c0);
        at[axis] = EvalCubic(c3, c2, c1, c0, t, t * t, t * t * t);
    }
    // Coordinates run x, height, y, so the plan point is entries 0 and 2.
    return {at[0], at[2]};
}

} // namespace

long StairwayRiserCount(float totalRise, float riserHeight) {
    // Written as a negated test so that a NaN riser height also ends here.
    if (!(riserHeight > 0.0f)) {
        return 1;
    }
    const float quotient = totalRise / riserHeight + 0.5f;
    // Beyond this no stairway could be built; it also keeps the conversion defined.
    if (!std::isfinite(quotient) || quotient >= 2147483647.0f) {
        return 1;
    }
    // The cast cuts off the fraction, and the half added above turns that into rounding: a rise of
    // 110 over 7.5 gives 14.67, then 15.17, so 15 risers.
    const long count = (long)quotient;
    return count < 1 ? 1 : count;
}

void DrawStairwayPlanLabels(HDC dc, PlanObject* stairway) {
    const Document* doc = g_App.currentDocument;
    // Each pointer is null when the one before it is, so testing the second point alone covers the
    // stairway and its first point too.
    const PathPoint* first = stairway ? stairway->FirstPoint : nullptr;
    const PathPoint* second = first ? first->Next : nullptr;
    if (!dc || !doc || !doc->settings || !second || !doc->settings->AutoDimensions) {
        return;
    }
    const Pt a = {first->X, first->Y};
    const Pt b = {second->X, second->Y};
    const long risers = StairwayRiserCount(stairway->Params[4], stairway->Params[1]);

    // The direction from the flight back out of its start.
    float theta;
    if (stairway->Subkind == kCurvedStairway) {
        int segments = doc->settings->CurveSegments;
        if (segments < kLeastCurveSegments) {
            segments = kLeastCurveSegments;
        }
        // A point very near the start stands in for the tangent there. With 10 segments it is
        // sampled at t = 1/60; the chord to the second point would miss the bend.
        theta = AngleFrom(CurvePointAt(*first, *second, 1.0f / (6.0f * (float)segments)), a);
    } else {
        theta = AngleFrom(b, a);
    }

    // A quarter turn from the flight's direction makes the texts run across the stairway.
    const float degrees = (theta + kHalfPi) * kDegreesPerRadian;
    // Adding this offset to the start leads out of the flight, subtracting it leads in.
    const Pt step = Polar(theta, kStepTextDistance);
    char length[kMeasureTextSize];
    char text[2 * kMeasureTextSize];
    FormatLength(stairway->Params[0], length);
    snprintf(text, sizeof text, "%sW", length);
    Label(dc, text, a + Polar(theta, kWidthTextDistance), degrees);
    // The buffer can be reused because the width text is already drawn.
    FormatLength(stairway->Params[2], length);
    snprintf(text, sizeof text, "%ldR x %sT", risers, length);
    Label(dc, text, a + step, degrees);
    Label(dc, GetLocalizedString("Up"), a - kUpTextShare * step, degrees);

    // The arrow points on into the flight.
    const Pt nearEnd = a - step;
    const Pt farEnd = a - 2.0f * step;
    PlainSegment(dc, nearEnd, farEnd);
    // The arrowhead is given projected points, while the shaft and the export take plan
    // coordinates.
    const Pt head = ProjectedPoint(farEnd);
    const Pt tail = ProjectedPoint(nearEnd);
    const float p[2] = {head.x, head.y};
    const float q[2] = {tail.x, tail.y};
    DrawDimensionArrows(dc, stairway, p, q, kArrowFilled);
    if (g_App.dxfExportActive) {
        // The segment call has no object parameter, so the stairway is recorded first.
        g_App.exportCurrentObject = stairway;
        WriteExportStyledSegment(nearEnd.x, nearEnd.y, farEnd.x, farEnd.y);
    }
}

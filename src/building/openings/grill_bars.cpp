// Grill bars of sliding glass doors and standard windows.
#include "building/openings/grill_bars.h"

#include <cmath>

#include "building/openings/opening_parts.h"
#include "core/geometry/outline_offsets.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/opening_record.h"
#include "core/records/plan_object.h"

namespace {

// Half widths of the bars: a sliding glass door's, a single bar of a window's, a grid's.
constexpr float kSlidingDoorHalfWidth = 3.0f;
constexpr float kSingleBarHalfWidth = 2.0f;
constexpr float kGridHalfWidth = 1.0f;
// Vertical bars stand this far toward -y, whatever the wall's direction.
constexpr float kVerticalBarShift = 0.5f;

int16_t VerticalBars(const OpeningRecord* r) {
    return r->optionB;
}

int16_t HorizontalBars(const OpeningRecord* r) {
    return r->optionC;
}

float HalfWidth(const OpeningRecord* r) {
    if (r->style == 502) {
        return kSlidingDoorHalfWidth;
    }
    const int16_t v = VerticalBars(r), h = HorizontalBars(r);
    return (v == 1 && h == 0) || (v == 0 && h == 1) ? kSingleBarHalfWidth : kGridHalfWidth;
}

// One bar of four points (x, height, y), listed behind the parts made so far; false when a point
// could not be made (the build stops).
bool AddBar(const OpeningBuild& b, const float (&points)[4][3], const PartSurface& surface) {
    PlanObject* bar = NewOpeningPart(b, ObjectKind::BarPart, true, 1);
    if (!bar) {
        return true;
    }
    PathPoint* last = nullptr;
    for (const auto& p : points) {
        last = AppendPartPoint(bar, last, p[0], p[1], p[2], surface);
        if (!last) {
            FreePlanObject(bar);
            return false;
        }
    }
    ReversePointRows(bar);
    FinishOpeningPart(bar);
    AppendOpeningPart(b.record, bar);
    return true;
}

} // namespace

void BuildGrillBars(PlanObject* item, OpeningRecord* record, const float* c1, const float* c2,
                    const float* c3, const float* c4) {
    OpeningBuild b;
    if (!item || !record || !c1 || !c2 || !c3 || !c4 || !BeginOpeningBuild(item, &b) || b.record != record) {
        return;
    }
    const float t = HalfWidth(record);
    const PartSurface surface = ItemSurface(item);
    const int16_t rows = HorizontalBars(record);
    const float height = std::fabs(c1[1] - c2[1]);
    for (int i = 0; i < rows; i++) {
        const float p = (float)(i + 1) * (height / (float)(rows + 1));
        const float lower = c1[1] - (p - t), upper = c1[1] - (p + t);
        const float points[4][3] = {
            {c1[0], lower, c1[2]}, {c1[0], upper, c1[2]}, {c4[0], upper, c4[2]}, {c4[0], lower, c4[2]}};
        if (!AddBar(b, points, surface)) {
            return;
        }
    }
    const int16_t columns = VerticalBars(record);
    float length = 0.0f;
    const float a = VectorAngleAndLength(c1[0], c1[2], c4[0], c4[2], &length);
    const float step = length / (float)(columns + 1);
    for (int j = 0; j < columns; j++) {
        const float p = (float)(j + 1) * step;
        const PlanXYPoint nearEdge = Toward(c1[0], c1[2], a, p - t);
        const PlanXYPoint farEdge = Toward(c1[0], c1[2], a, p + t);
        const float nearEdgeY = nearEdge.y - kVerticalBarShift, farEdgeY = farEdge.y - kVerticalBarShift;
        const float points[4][3] = {{nearEdge.x, c1[1], nearEdgeY},
                                    {nearEdge.x, c2[1], nearEdgeY},
                                    {farEdge.x, c3[1], farEdgeY},
                                    {farEdge.x, c4[1], farEdgeY}};
        if (!AddBar(b, points, surface)) {
            return;
        }
    }
}

// Offset outlines, bands, the side of an outline's region, and reversal of point rows.
#include "core/geometry/outline_offsets.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_in_polygon.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;
// How far outside the design bounds a mitred corner may fall before it counts as a needle.
constexpr float kBoundsSlack = 100.0f;

struct MovedSegment {
    float startX, startHeight, startY;
    float endX, endHeight, endY;
};

MovedSegment Moved(const PathPoint* p, const PathPoint* q, int16_t sign, float distance) {
    MovedSegment s;
    OffsetSegment(p, q, &s.startX, &s.startHeight, &s.startY, &s.endX, &s.endHeight, &s.endY, sign, distance);
    return s;
}

// How the corner of two moved segments is found when their lines do not give a usable crossing.
enum class CornerRule { Parallel, WithinBounds };

bool IsUsableCorner(float x, float y, CornerRule rule, const DesignSettings* settings) {
    if (x == kNoIntersection && y == kNoIntersection) {
        return false;
    }
    if (rule == CornerRule::Parallel) {
        return true;
    }
    return x >= settings->BoundsMinX - kBoundsSlack && x <= settings->BoundsMaxX + kBoundsSlack &&
           y >= settings->BoundsMinZ - kBoundsSlack && y <= settings->BoundsMaxZ + kBoundsSlack;
}

// The corner between the moved segment into a point and the moved segment out of it, at the
// height of the first segment's start.
void Corner(const MovedSegment& in, const MovedSegment& out, CornerRule rule, const DesignSettings* settings,
            float* x, float* height, float* y) {
    IntersectLines(in.startX, in.startY, in.endX, in.endY, out.startX, out.startY, out.endX, out.endY, x, y);
    if (!IsUsableCorner(*x, *y, rule, settings)) {
        *x = out.startX;
        *y = out.startY;
    }
    *height = in.startHeight;
}

bool AppendNewPoint(PlanObject* obj, float x, float height, float y) {
    PathPoint* point = CreatePathPoint(1, 1, 0, nullptr, x, height, y, nullptr, nullptr, obj);
    if (!point) {
        return false;
    }
    AppendPathPoint(point, obj);
    return true;
}

PlanObject* MakeOffset(const PlanObject* obj, int16_t side, float distance, bool link, CornerRule rule) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !obj->FirstPoint || !settings) {
        return nullptr;
    }
    PlanObject* result = CreatePlanObject(obj->Kind, obj->Closed, obj->Selectable, &obj->FillColour, &obj->LineColour,
                                          obj->LineWidth, obj->LineStyle, obj->Option, obj->Bounds2D, nullptr, nullptr,
                                          nullptr, obj->Layer, nullptr);
    if (!result) {
        return nullptr;
    }
    const int16_t sign = side == kOffsetRight ? -1 : 1;
    const PathPoint* first = obj->FirstPoint;
    const PathPoint* last = LastPathPoint(obj);
    // Each segment is moved once: the segment leaving a point is the one entering the next. A
    // closed outline's closing segment enters its first point and leaves its last.
    const MovedSegment closing = obj->Closed ? Moved(last, first, sign, distance) : MovedSegment{};
    MovedSegment in = closing;
    for (const PathPoint* p = first; p; p = p->Next) {
        const PathPoint* before = p->Prev ? p->Prev : obj->Closed ? last : nullptr;
        const PathPoint* after = p->Next ? p->Next : obj->Closed ? first : nullptr;
        MovedSegment out = {};
        if (after) {
            out = p == last && obj->Closed ? closing : Moved(p, after, sign, distance);
        }
        float x, height, y;
        if (!before) {
            // The open start, or a lone point, moves with the segment leaving it.
            if (!after) {
                out = Moved(p, p, sign, distance);
            }
            x = out.startX, height = p->Height, y = out.startY;
        } else if (!after) {
            x = in.endX, height = in.endHeight, y = in.endY;
        } else {
            Corner(in, out, rule, settings, &x, &height, &y);
        }
        if (!AppendNewPoint(result, x, height, y)) {
            FreePlanObject(result);
            return nullptr;
        }
        in = out;
    }
    if (link) {
        AddObjectToLayer(result, obj->Layer);
    }
    UpdateObjectBoundsAll(result);
    return result;
}

PlanObject* OffsetByDesignLength(const PlanObject* obj, float distance, int16_t side, bool closed) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!obj || !settings || (obj->Closed != 0) != closed) {
        return nullptr;
    }
    return OffsetOutline(obj, side, PlanUnitsToDisplay(distance, settings, false), 1);
}

// Appends to the object a point at its first point, closing its ring.
void RepeatFirstPoint(PlanObject* obj) {
    const PathPoint* first = obj->FirstPoint;
    if (first) {
        AppendNewPoint(obj, first->X, first->Height, first->Y);
    }
}

// Moves every point of `from` onto the end of `to`, the last point first.
void MovePointsReversed(PlanObject* from, PlanObject* to) {
    PathPoint* p = LastPathPoint(from);
    from->FirstPoint = nullptr;
    from->PointCount = 0;
    while (p) {
        PathPoint* before = p->Prev;
        p->Prev = p->Next = nullptr;
        AppendPathPoint(p, to);
        p = before;
    }
}

int32_t CountPoints(const PlanObject* obj) {
    int32_t count = 0;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        count++;
    }
    return count;
}

bool ReversesRows(int16_t kind) {
    switch (kind) {
    case 3: case ObjectKind::Polygon: case ObjectKind::Polyline: case ObjectKind::SolidPart:
    case ObjectKind::WallOutline: case ObjectKind::Wall: case ObjectKind::OpenPart: case ObjectKind::BarPart:
    case ObjectKind::PlainPanelPart:
        return true;
    default:
        return false;
    }
}

void ReverseRows(PlanObject* obj) {
    if (!obj || obj->PointRows < 1 || !obj->FirstPoint) {
        return;
    }
    const int32_t perRow = obj->PointCount / obj->PointRows;
    if (perRow < 1) {
        return;
    }
    PathPoint* cursor = obj->FirstPoint;
    PathPoint* newFirst = nullptr;
    PathPoint* previousRowEnd = nullptr;
    for (int32_t row = 0; row < obj->PointRows && cursor; row++) {
        PathPoint* rowFirst = cursor;
        PathPoint* rest = rowFirst;
        for (int32_t i = 0; i < perRow && rest; i++) {
            rest = rest->Next;
        }
        PathPoint* reversed = ReversePointRun(rowFirst, perRow);
        if (!reversed) {
            reversed = rowFirst;  // a lone last point is its own reversal
        }
        reversed->Prev = previousRowEnd;
        if (previousRowEnd) {
            previousRowEnd->Next = reversed;
        } else {
            newFirst = reversed;
        }
        previousRowEnd = rowFirst;
        rowFirst->Next = rest;
        if (rest) {
            rest->Prev = rowFirst;
        }
        cursor = rest;
    }
    obj->FirstPoint = newFirst;
}

// How far the quarter-turned unit vector of a segment may lie from the offset its angle gives:
// far more than the rounding of the angle's cosine, arc cosine, sine and cosine can move it (a
// few thousandths at worst, for nearly level segments).
constexpr float kTurnedVectorSlack = 1.0f / 64.0f;

struct TestPixel {
    int32_t x, y;
};

// The pixel 2 units to the left (on screen) of the middle of the segment a-b: the segment's angle
// turned a quarter, offset by 2 and rounded to whole units. Every part made is oriented, so the
// offset is first taken from the segment's unit vector turned, without trigonometry; only when
// the slack around it could round to another pixel is the angle worked out, so that the pixel is
// always the one the angle gives. Both sums only grow with the offset added, so the pixels of its
// two slack ends agreeing settles the pixel.
TestPixel RegionTestPixel(float ax, float ay, float bx, float by) {
    const float middleX = (ax + bx) / 2, middleY = (ay + by) / 2;
    const float length = Distance2D(ax, ay, bx, by);
    if (length > 0.0f && std::isfinite(length)) {
        // A quarter turn to the left on screen (where y grows downward) takes (ux, uy) to (uy, -ux).
        const float dx = 2.0f * ((by - ay) / length), dy = -2.0f * ((bx - ax) / length);
        const int16_t lowX = RoundToInt16(middleX + (dx - kTurnedVectorSlack));
        const int16_t lowY = RoundToInt16(middleY + (dy - kTurnedVectorSlack));
        if (lowX == RoundToInt16(middleX + (dx + kTurnedVectorSlack)) &&
            lowY == RoundToInt16(middleY + (dy + kTurnedVectorSlack))) {
            return {lowX, lowY};
        }
    }
    float unused, dx, dy;
    const float angle = (float)(VectorAngleAndLength(ax, ay, bx, by, &unused) + kQuarterTurn);
    PolarOffset(angle, 2.0f, &dx, &dy);
    return {RoundToInt16(middleX + dx), RoundToInt16(middleY + dy)};
}

} // namespace

void OffsetSegment(const PathPoint* p, const PathPoint* q, float* startX, float* startHeight, float* startY,
                   float* endX, float* endHeight, float* endY, int16_t sign, float distance) {
    if (!p || !q || !startX || !startHeight || !startY || !endX || !endHeight || !endY) {
        return;
    }
    float length;
    float angle = (float)(VectorAngleAndLength(p->X, p->Y, q->X, q->Y, &length) + sign * kQuarterTurn);
    float dx, dy;
    PolarOffset(angle, distance, &dx, &dy);
    *startX = p->X + dx;
    *startY = p->Y + dy;
    *endX = q->X + dx;
    *endY = q->Y + dy;
    *startHeight = p->Height;
    *endHeight = p->Height;
}

PlanObject* OffsetOutline(const PlanObject* obj, int16_t side, float distance, uint8_t link) {
    return MakeOffset(obj, side, distance, link != 0, CornerRule::Parallel);
}

PlanObject* OffsetOutlineWithinBounds(const PlanObject* obj, int16_t side, float distance) {
    return MakeOffset(obj, side, distance, true, CornerRule::WithinBounds);
}

PlanObject* OffsetOpenOutline(const PlanObject* obj, float distance, int16_t side) {
    return OffsetByDesignLength(obj, distance, side, false);
}

PlanObject* OffsetClosedOutline(const PlanObject* obj, float distance, int16_t side) {
    return OffsetByDesignLength(obj, distance, side, true);
}

PlanObject* BuildBandOutline(PlanObject* obj, float width, uint8_t link) {
    if (!obj || !g_App.currentDocument) {
        return nullptr;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return obj;
    }
    const float d = PlanUnitsToDisplay(width, settings, false);
    const bool closed = obj->Closed != 0;
    PlanObject* a = nullptr;
    PlanObject* b = nullptr;
    switch (obj->IntParams[0]) {
    case 0:
        a = OffsetOutline(obj, kOffsetRight, d / 2, link);
        b = OffsetOutline(obj, kOffsetLeft, d / 2, link);
        if (!a) {
            // Without one side there is no band; the other side must not be left behind.
            FreePlanObject(b);
            return obj;
        }
        FreePlanObject(obj);
        break;
    case 1:
        a = obj;
        b = OffsetOutline(obj, kOffsetLeft, d, link);
        break;
    case 2:
        a = obj;
        b = OffsetOutline(obj, kOffsetRight, d, link);
        break;
    default:
        return obj;
    }
    if (!b) {
        return a;
    }
    if (closed) {
        RepeatFirstPoint(a);
        RepeatFirstPoint(b);
    }
    MovePointsReversed(b, a);
    FreePlanObject(b);
    a->Closed = 1;
    a->PointRows = 1;
    a->PointCount = CountPoints(a);
    return a;
}

int16_t ObjectRegionContains(const PlanObject* obj) {
    if (!obj || !g_App.currentDocument) {
        return 1;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return 0;
    }
    const int32_t rows = obj->PointRows < 1 ? 1 : obj->PointRows;
    int32_t count = 0;
    for (const PathPoint* p = obj->FirstPoint; p && count < obj->PointCount / rows; p = p->Next) {
        count++;
    }
    if (count < 2) {
        return 1;
    }
    int first, second;
    if (!ViewPlaneAxes(settings->ViewPlane, &first, &second)) {
        return 0;
    }
    const PathPoint* a = obj->FirstPoint;
    const PathPoint* b = a->Next;
    const float ax = PointCoordinate(a, first), ay = PointCoordinate(a, second);
    const float bx = PointCoordinate(b, first), by = PointCoordinate(b, second);
    // The region of the row's points rounded to whole units, as the screen would fill it, asked
    // edge by edge: outlines are oriented for every part made, too often to build the region.
    const TestPixel test = RegionTestPixel(ax, ay, bx, by);
    WindingPixelProbe probe(test.x, test.y);
    const int32_t startX = RoundToInt16(ax), startY = RoundToInt16(ay);
    int32_t x = startX, y = startY;
    const PathPoint* p = a->Next;
    for (int32_t i = 1; i < count; i++, p = p->Next) {
        const int32_t nextX = RoundToInt16(PointCoordinate(p, first)), nextY = RoundToInt16(PointCoordinate(p, second));
        probe.AddEdge(x, y, nextX, nextY);
        x = nextX, y = nextY;
    }
    probe.AddEdge(x, y, startX, startY);
    return probe.Holds() ? 1 : -1;
}

uint8_t OrientOutline(PlanObject* obj, uint8_t reverse) {
    const int16_t contains = ObjectRegionContains(obj);
    if (contains == 1) {
        return 1;
    }
    if (contains == -1 && reverse) {
        ReversePointRows(obj);
    }
    return 0;
}

void ReversePointRows(PlanObject* obj) {
    if (obj && ReversesRows(obj->Kind)) {
        ReverseRows(obj);
    }
}

void ReverseObjectDirection(PlanObject* obj) {
    if (!obj) {
        return;
    }
    ReverseRows(obj);
    // Travelled backwards, the span that left a point now arrives at it: its tangents trade places
    // and turn around.
    for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        for (int axis = 0; axis < 3; axis++) {
            float incoming = p->ControlA[axis];
            p->ControlA[axis] = -p->ControlB[axis];
            p->ControlB[axis] = -incoming;
        }
    }
}

void ReverseObjectPoints(PlanObject* obj) {
    if (!obj || !obj->FirstPoint) {
        return;
    }
    if (PathPoint* first = ReversePointRun(obj->FirstPoint, obj->PointCount)) {
        obj->FirstPoint = first;
    }
}

PathPoint* ReversePointRun(PathPoint* first, int32_t count) {
    if (!first || !first->Next) {
        return nullptr;
    }
    PathPoint* current = first;
    PathPoint* reversed = nullptr;
    for (int32_t i = 0; current && (i < count || i == 0); i++) {
        PathPoint* next = current->Next;
        current->Next = reversed;
        if (reversed) {
            reversed->Prev = current;
        }
        reversed = current;
        current = next;
    }
    reversed->Prev = nullptr;
    return reversed;
}

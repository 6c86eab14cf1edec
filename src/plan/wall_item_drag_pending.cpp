// The drag of a wall item stands in without following the mouse: the item takes the span where
// it was pressed, on the side of the section the press fell on.
#include "plan/wall_item_drag_pending.h"

#include <cmath>

#include "plan/wall_spans.h"

int16_t DragItemOnWall(PlanObject* wall, const PathPoint* s, const PathPoint* e, float* size, float room,
                       float rangeStart, float rangeEnd, float pressX, float pressZ, float* firstEnd, float* secondEnd,
                       uint8_t keepFirst, uint8_t keepSecond, int16_t code, const HitRecord* pick,
                       const OpeningRecord* record, PlanObject* object, uint8_t* side, float* thirdPoint) {
    (void)code;
    (void)pick;
    (void)record;
    (void)object;
    if (!wall || !s || !e || !size || !firstEnd || !secondEnd) {
        return 0;
    }
    SpanSide at = {};
    SpanAtFoot(s, e, size, room, rangeStart, rangeEnd, pressX, pressZ, firstEnd, secondEnd, keepFirst, keepSecond,
               &at);
    if (side) {
        *side = at.side;
    }
    if (thirdPoint) {
        const float toFace = at.angle + (at.side ? 1.0f : -1.0f) * 1.57079633f;
        thirdPoint[0] = at.midpoint[0] + size[1] * std::cos(toFace);
        thirdPoint[1] = at.midpoint[1] + size[1] * std::sin(toFace);
    }
    return 0;
}

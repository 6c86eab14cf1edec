// The room of a wall section and the spans attachments take on it.
#include "building/walls/wall_spans.h"

#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/records/path_points.h"

namespace {

// Added only to the length that AttachmentClearance returns; the range it hands out still stops at
// the segment's end.
constexpr float kRoomBeyondEnd = 5.0f;
// The gap PlaceSpan leaves between a span and either end of its range, in the same units as the
// plan points.
constexpr float kEndClearance = 2.0f;
// Only the sign of a comparison depends on this probe, so its length does not limit how far off
// the wall the cursor may be.
constexpr float kSideProbe = 100.0f;

void PointAlong(const PathPoint* s, float angle, float distance, float* out) {
    float dx, dy;
    PolarOffset(angle, distance, &dx, &dy);
    out[0] = s->X + dx;
    out[1] = s->Y + dy;
}

// The shared body of the span family, with c already found.
void PlaceSpan(const PathPoint* s, float angle, float width, float rangeStart, float rangeEnd, float c,
               float* firstEnd, float* secondEnd, uint8_t keepFirst, uint8_t keepSecond, float leastWidth) {
    float start = c - width / 2;
    float end = c + width / 2;
    // Shifts the span back into the range without changing its width. With range 0 to 100 and
    // width 30, c = 10 gives -5 to 25, moved to 2 to 32; c = 95 gives 80 to 110, moved to 68 to
    // 98.
    if (rangeStart + kEndClearance >= start) {
        start = rangeStart + kEndClearance;
        end = start + width;
    } else if (rangeEnd - kEndClearance <= end) {
        end = rangeEnd - kEndClearance;
        start = end - width;
    }
    if (keepSecond) {
        // The free end goes to the centre of the shifted span, not to its edge, so it follows the
        // cursor while the other end stays put.
        float moving = start + width / 2;
        const float kept = Distance2D(s->X, s->Y, secondEnd[0], secondEnd[1]);
        // Stops the free end short of the kept one. With the kept end at 40, a least width of 6
        // and the cursor at 38, the free end lands at 34.
        if (kept - moving < leastWidth) {
            moving = kept - leastWidth;
        }
        PointAlong(s, angle, moving, firstEnd);
    } else if (keepFirst) {
        float moving = end - width / 2;
        const float kept = Distance2D(s->X, s->Y, firstEnd[0], firstEnd[1]);
        if (moving - kept < leastWidth) {
            moving = kept + leastWidth;
        }
        PointAlong(s, angle, moving, secondEnd);
    } else {
        PointAlong(s, angle, start, firstEnd);
        PointAlong(s, angle, end, secondEnd);
    }
}

float SectionAngle(const PathPoint* s, const PathPoint* e) {
    float length;
    return VectorAngleAndLength(s->X, s->Y, e->X, e->Y, &length);
}

bool SpanArgumentsGiven(const PathPoint* s, const PathPoint* e, const float* size, const float* firstEnd,
                        const float* secondEnd) {
    return s && e && size && firstEnd && secondEnd;
}

// The foot-based spans: c from the foot of the perpendicular; also the side and midpoint.
void SpanFromFoot(const PathPoint* s, const PathPoint* e, const float* size, float rangeStart, float rangeEnd,
                  float cursorX, float cursorZ, float* firstEnd, float* secondEnd, uint8_t keepFirst,
                  uint8_t keepSecond, float leastWidth, SpanSide* side, float* footDistance) {
    float footX, footZ;
    PerpendicularFoot(s->X, s->Y, e->X, e->Y, cursorX, cursorZ, &footX, &footZ);
    const float angle = SectionAngle(s, e);
    const float c = Distance2D(s->X, s->Y, footX, footZ);
    PlaceSpan(s, angle, size[0], rangeStart, rangeEnd, c, firstEnd, secondEnd, keepFirst, keepSecond, leastWidth);
    // For SpanForWallDimension this points at size[1], apart from the width in size[0] that
    // PlaceSpan has already used.
    if (footDistance) {
        *footDistance = Distance2D(footX, footZ, cursorX, cursorZ);
    }
    // Needs the ends PlaceSpan has just written. Two probes stand square to the wall on either
    // side of the first end, and the one nearer the cursor tells the side: 1 for the plus quarter
    // turn, 0 for the minus one or a tie.
    if (side) {
        float dx, dy;
        PolarOffset(angle - kQuarterTurnF, kSideProbe, &dx, &dy);
        const float toMinus = Distance2D(firstEnd[0] + dx, firstEnd[1] + dy, cursorX, cursorZ);
        PolarOffset(angle + kQuarterTurnF, kSideProbe, &dx, &dy);
        const float toPlus = Distance2D(firstEnd[0] + dx, firstEnd[1] + dy, cursorX, cursorZ);
        side->angle = angle;
        side->side = toPlus < toMinus ? 1 : 0;
        side->midpoint[0] = (firstEnd[0] + secondEnd[0]) / 2;
        side->midpoint[1] = (firstEnd[1] + secondEnd[1]) / 2;
    }
}

} // namespace

float AttachmentClearance(float x, float z, const PathPoint* s, const PathPoint* e, float* rangeStart,
                          float* rangeEnd) {
    (void)x;
    (void)z;
    // On a missing argument the range outputs are not written, so the caller can't rely on them
    // after a 0.
    if (!s || !e || !rangeStart || !rangeEnd) {
        return 0.0f;
    }
    const float length = Distance2D(s->X, s->Y, e->X, e->Y);
    *rangeStart = 0.0f;
    *rangeEnd = length;
    // A segment 120 long gives the range 0 to 120 and returns 125.
    return length + kRoomBeyondEnd;
}

void SpanAtDistance(const PathPoint* s, const PathPoint* e, const float* size, float room, float rangeStart,
                    float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd, uint8_t keepFirst,
                    uint8_t keepSecond) {
    (void)room;
    if (!SpanArgumentsGiven(s, e, size, firstEnd, secondEnd)) {
        return;
    }
    // Measures straight to the cursor, not to its foot on the wall: with s at (0, 0), a wall along
    // x and the cursor at (30, 40), c is 50 where SpanAtFoot would use 30.
    const float c = Distance2D(s->X, s->Y, cursorX, cursorZ);
    PlaceSpan(s, SectionAngle(s, e), size[0], rangeStart, rangeEnd, c, firstEnd, secondEnd, keepFirst, keepSecond,
              kLeastSpanWidth);
}

void SpanAtFoot(const PathPoint* s, const PathPoint* e, const float* size, float room, float rangeStart,
                float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd, uint8_t keepFirst,
                uint8_t keepSecond, SpanSide* side) {
    SpanAtFootMinWidth(s, e, size, room, rangeStart, rangeEnd, cursorX, cursorZ, firstEnd, secondEnd, keepFirst,
                       keepSecond, kLeastSpanWidth, side);
}

void SpanAtFootMinWidth(const PathPoint* s, const PathPoint* e, const float* size, float room, float rangeStart,
                        float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd,
                        uint8_t keepFirst, uint8_t keepSecond, float leastWidth, SpanSide* side) {
    (void)room;
    // `side` is not part of the check because SpanFromFoot skips it when null.
    if (!SpanArgumentsGiven(s, e, size, firstEnd, secondEnd)) {
        return;
    }
    SpanFromFoot(s, e, size, rangeStart, rangeEnd, cursorX, cursorZ, firstEnd, secondEnd, keepFirst, keepSecond,
                 leastWidth, side, nullptr);
}

// `size` is both input and output: size[0] is the width asked for, and size[1] receives the
// cursor's distance from its foot on the wall line.
void SpanForWallDimension(const PathPoint* s, const PathPoint* e, float* size, float room, float rangeStart,
                          float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd,
                          uint8_t keepFirst, uint8_t keepSecond, SpanSide* side) {
    (void)room;
    if (!SpanArgumentsGiven(s, e, size, firstEnd, secondEnd)) {
        return;
    }
    SpanFromFoot(s, e, size, rangeStart, rangeEnd, cursorX, cursorZ, firstEnd, secondEnd, keepFirst, keepSecond,
                 kLeastSpanWidth, side, &size[1]);
}

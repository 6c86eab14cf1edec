// Spans on a wall section: the room a section offers an attachment and the stretch of a given
// width that an attachment takes on it where the user points, kept 2 units inside the section's
// ends while it fits. Lengths are plan units, points (x, z) pairs of plan coordinates.
#pragma once
#include <cstdint>

struct PathPoint;

// The room of the section from S to E: its length plus 5 (an attachment may overhang the far end
// by that much). Sets *rangeStart = 0 and *rangeEnd = the length. 0, setting nothing, when a point
// or an output is missing. x and z are not used.
float AttachmentClearance(float x, float z, const PathPoint* s, const PathPoint* e, float* rangeStart,
                          float* rangeEnd);

// The least width an attachment resized by one end keeps.
constexpr float kLeastSpanWidth = 18.0f;

// What the foot-based spans report besides the ends: the section's angle (radians from S to E),
// the middle of the span (x, z) and the side of the section the cursor is on (1: the side at the
// section's angle + 90 degrees, 0 the other).
struct SpanSide {
    float angle;
    float midpoint[2];
    uint8_t side;
};

// The span of `size[0]` centred where the cursor falls on the section, c along it from S: from
// c - w/2 to c + w/2, moved to start 2 after rangeStart or to end 2 before rangeEnd when it would
// come nearer than that (the start wins when both do, so a span wider than the section runs past
// its end). With neither keep flag both ends are written; with keepSecond only the first end moves
// (to the cursor, held at least the least width before the kept second end), with keepFirst only
// the second end. `room` is not used.
// SpanAtDistance takes c as the distance from S to the cursor.
void SpanAtDistance(const PathPoint* s, const PathPoint* e, const float* size, float room, float rangeStart,
                    float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd, uint8_t keepFirst,
                    uint8_t keepSecond);
// SpanAtFoot takes c as the distance from S to the foot of the perpendicular from the cursor on the
// section's line, and reports the side. SpanAtFootMinWidth is the same with its own least width.
void SpanAtFoot(const PathPoint* s, const PathPoint* e, const float* size, float room, float rangeStart,
                float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd, uint8_t keepFirst,
                uint8_t keepSecond, SpanSide* side);
void SpanAtFootMinWidth(const PathPoint* s, const PathPoint* e, const float* size, float room, float rangeStart,
                        float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd,
                        uint8_t keepFirst, uint8_t keepSecond, float leastWidth, SpanSide* side);
// SpanAtFoot for a wall dimension, whose size is its width and depth: the depth (size[1]) becomes
// the distance from the foot to the cursor.
void SpanForWallDimension(const PathPoint* s, const PathPoint* e, float* size, float room, float rangeStart,
                          float rangeEnd, float cursorX, float cursorZ, float* firstEnd, float* secondEnd,
                          uint8_t keepFirst, uint8_t keepSecond, SpanSide* side);

// Room geometry: where wall lines meet, points on lines and inside outlines, the way an outline
// runs, its area, net area and bounds, and the order of rooms and of wall-side sections. All
// coordinates are plan coordinates of a room set's point table; outlines are a room's point
// indices or plain lists of points.
#pragma once
#include <cstdint>

struct Room;
struct RoomPoint;
struct RoomSet;
struct WallSideSection;

// True when the lines (ax1, az1)-(ax2, az2) and (bx1, bz1)-(bx2, bz2) cross within both spans,
// each widened at its ends by 0.65 times the thickness (inches) in plan units: so walls that stop
// short of another's centre line, or run past it, by less than about two thirds of the wall
// meet it. The crossing goes to (*x, *z) whenever the lines are computed, also when the answer is
// false. False for parallel lines, without a design with settings, or without outputs.
bool IntersectRoomLines(float ax1, float az1, float ax2, float az2, float bx1, float bz1, float bx2,
                        float bz2, float thickness, float* x, float* z);

// True when the point lies on the line's span: a probe reaching 0.005 to either side of it, at
// right angles to the line, meets the line with the slack of a wall 1/130 inch thick.
bool IsPointOnRoomLine(float x1, float z1, float x2, float z2, float x, float z);

// Even-odd test of a point against a room's outline, and against a plain list of points; false
// for fewer than 3 points. A point on an edge is decided by the half-open rule of the crossing
// count, so callers that need a firm answer test a point moved off the walls.
bool PointInRoom(float x, float z, const RoomSet* set, const Room* room);
bool PointInPointList(float x, float z, const RoomPoint* points, int32_t count);

// True when the outline's shoelace sum is 0 or more; false for fewer than 3 points.
bool RoomWindingPositive(const RoomSet* set, const Room* room);

// True when both outlines have the same number of points and every point index of `a` occurs in `b`.
bool SameRoomOutline(const Room* a, const Room* b);

// Area of the room's outline in square feet, whatever the design's units; 0 for fewer than 3
// points or without a design with settings.
float ComputeRoomArea(const RoomSet* set, const Room* room);

// The room's area less the net areas of the earlier (smaller) rooms of the set that lie wholly
// inside it. The rooms must already be sorted and the earlier net areas final.
float ComputeNetRoomArea(const RoomSet* set, int32_t roomIndex);

// Writes least z, least x, greatest z and greatest x of the room's outline; nothing for a room
// without one.
void ComputeRoomBounds(const RoomSet* set, const Room* room, float* bounds);

// Sort rooms[first, end) by area and sections[first, end) by distance from the side's start,
// smallest first, on keys in hundredths truncated toward zero. Equal keys end in the order the
// sort's own steps leave them, which the stored parent indices depend on, so the steps are
// always the same: a quicksort with the first element as pivot.
void SortRoomsByArea(Room* rooms, int32_t first, int32_t end);
void SortWallSideSections(WallSideSection* sections, int32_t first, int32_t end);

// The automatic dimensions of a floor, drawn afresh from its room set with every paint, print and
// export of the Floor plan: on each of the four sides of every outer wall perimeter its overall
// extent, the string of the corners seen from that side and the locations of its doors and
// windows; every wall segment those leave out, and every wall that is no edge of an outer
// perimeter, dimensioned alongside itself; and the size callouts of the doors and windows.
#pragma once
#include <windows.h>

#include <cstdint>

struct Layer;
struct PathPoint;
struct PlanObject;
struct Room;
struct RoomSet;

// How far beyond a perimeter's bounds, in plan units, the dimension lines of a side run.
constexpr float kOverallLineDistance = 200.0f;
constexpr float kStringLineDistance = 175.0f;
constexpr float kEdgeOpeningsDistance = 150.0f;
// The gap between a wall face and the start of an extension line.
constexpr float kExtensionGap = 6.0f;

// Every automatic dimension and callout of the floor, in a solid pen of the dimension colour:
// the free walls' first, then each outer perimeter's. Nothing without a design with settings or a
// room set on the floor.
void DrawRoomDimensions(HDC dc, Layer* floor);

// The dimensions of one wall segment alongside the wall: its openings located from the face start,
// their callouts, and its overall length; nothing when the segment has no wall side with a face
// line (a wall not regenerated yet has none).
void DrawWallSegmentDimensions(HDC dc, RoomSet* set, PlanObject* wall, PathPoint* start, PathPoint* end);

// Whether outline point `vertex` of the region can be seen from `side` (0 above, 1 below, 2 left,
// 3 right): no edge of the outline from `start` to `end` crosses the ray from it toward that side
// away from the edge's own ends.
bool IsVertexVisibleFromSide(const RoomSet* set, const Room* region, int side, int32_t start, int32_t end,
                             int32_t vertex);

// Whether the outline from point i to point j (by increasing index, around) runs along one wall
// segment; that segment's key goes to *key (-1 when the run has none or is not one wall).
bool IsOneWallSpan(RoomSet* set, const Room* region, int32_t i, int32_t j, int32_t* key);

// Room geometry: areas, bounds and the order of rooms and regions.
#pragma once
#include <cstdint>

struct Room;
struct RoomSet;

// Area of the room's outline in square feet; 0 for fewer than 3 points.
float ComputeRoomArea(const RoomSet* set, const Room* room);

// The room's area less the net areas of the earlier (smaller) rooms of the set lying wholly inside.
float ComputeNetRoomArea(const RoomSet* set, int32_t roomIndex);

// Writes least z, least x, greatest z and greatest x of the room's outline.
void ComputeRoomBounds(const RoomSet* set, const Room* room, float* bounds);

// Sorts rooms[first, end) by area, smallest first.
void SortRoomsByArea(Room* rooms, int32_t first, int32_t end);

// What the 3D view asks of the room sets while it draws: the room beside a wall segment, the
// outermost region of a room, the span a room's surfaces are shaded along, and the elevation range
// of a room slab.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;
struct Room;
struct RoomSet;

// The index of the room that borders the wall segment with this key, or -1.
int32_t FindRoomOfWall(const RoomSet* set, int32_t segmentKey);

// Follows the parent indices (into the set's regions) from the room to the outermost region and
// returns that region's index; -1 when the set has no rooms or regions, no room is given, or the
// room has no parent.
int32_t FindRootRegion(const RoomSet* set, const Room* room);

// The shade ramp span (f, the end, and e, the start) of region `index` of the set; false when the
// room records carry none, which leaves the design's span in force.
bool GetRoomRampSpan(const RoomSet* set, int32_t index, float* f, float* e);

// The low and high elevation (inches) of the slab of a room floor or ceiling object on the floor.
// Nothing when an output or the object is missing.
void GetRoomSlabRange(const Layer* floor, const PlanObject* surface, float* low, float* high);

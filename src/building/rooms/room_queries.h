// What the rest of the program asks a floor's rooms: how many there are, which wall perimeter holds
// a wall, the slab under a wall item, floor areas, the room at a point, the wall side of a wall
// segment, whether a wall uses a material, where the perimeters lie; and the numbering of wall
// sides for paper models and the point ids an object made from a wall carries. Queries read only
// and give the empty result (0, -1, null, false) for a missing floor, set or table.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;
struct Room;
struct RoomSet;
struct WallSide;

// Number of rooms of the floor's set.
int32_t CountRooms(const Layer* floor);

// The outermost region above the room (an index into regions); -1 for a room in no region.
int32_t FindRootRegion(const RoomSet* set, const Room* room);

// The region that encloses the wall segment keyed `key`: the root region of the first room with
// that edge, or, when no room has it, the first outermost region holding one of the side's ends.
// -1 when none.
int32_t FindRoomOfWall(RoomSet* set, int32_t key);

// True, with its index, when an outermost region has the key among its edge keys (the first such
// region); false and -1 otherwise.
bool FindRegionOfKey(const RoomSet* set, int32_t key, int32_t* index);

// True when the region is an outermost one (a wall perimeter) and selected; false for an index out
// of range.
bool IsSelectedPerimeter(const RoomSet* set, int32_t region);

// True when the object is an automatic roof plane of an outermost region of the set.
bool IsRegionAutoRoof(const RoomSet* set, const PlanObject* obj);

// The slab height (inches) of the perimeter that holds the wall segment keyed `key`; 0 for none.
float GetRoomFloorDepth(RoomSet* set, int32_t key);

// The floor's area under its outermost wall perimeters, in square feet, or square metres in a
// metric design; 0 without a design.
float TotalRoomArea(const Layer* floor);

// The first room of the current floor that holds the point (lent); null for none.
Room* FindRoomContainingPoint(float x, float z);

// The wall side of the wall's floor whose end point serials are id1 and id2 in either order, or,
// when the two are equal, the first side that starts or ends at that point (lent).
WallSide* FindWallSideByKeyPair(const PlanObject* wall, uint32_t id1, uint32_t id2);

// True when a wall side of this wall uses the material in a finish or trim.
bool IsMaterialUsedByWall(const PlanObject* wall, int32_t material);

// The outlines of the floor's outermost regions, in region order, as a list of nodes the caller
// frees with FreeRegionOutlines. A region whose node or points cannot be had is left out.
struct RegionOutline {
    RegionOutline* prev;
    int32_t pointCount;
    float* points; // pointCount pairs (x, z)
    RegionOutline* next;
};
RegionOutline* CollectRegionOutlines(const Layer* floor);
void FreeRegionOutlines(RegionOutline* list);

// Grow an extent (least z, least x, greatest z, greatest x) by 200 around every outermost region of
// every floor of the current design, or of one floor.
void ExtendExtentsByRooms(float* rect);
void ExtendExtentsByFloorRegions(const Layer* floor, float* rect);

// Gives each wall side of the floor's set, in order, the next paper-model template number.
void NumberWallSides(Layer* floor);

// Gives each point of `derived`, an object made from the wall `source`, the serial of the wall
// point it came from: the first row one side of the wall in order, the closing points the first
// point, the other side in reverse order; every other point -1. Nothing unless the derived object
// has rows and more points than the wall.
void CopySourcePointIds(const PlanObject* source, PlanObject* derived);

// The shade ramp span (f, the end, and e, the start) of region `index` of the set; false when the
// room records carry none, which leaves the design's span in force.
bool GetRoomRampSpan(const RoomSet* set, int32_t index, float* f, float* e);

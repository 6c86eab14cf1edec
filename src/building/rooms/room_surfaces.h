// The floor surface, floor underside and ceiling objects of rooms: built at their elevations from
// the room's outline and the walls around it, the slab range they belong to, objects lifted onto
// room floors, and refreshes for palette changes and reflections.
#pragma once
#include <cstdint>

struct Layer;
struct PlanObject;
struct Room;
struct RoomSet;

// Frees the room's floor surface and underside and, when the room shows its floor, builds both:
// the surface at the lowest wall base + 0.2 per region level above the room's own + the slab of
// its outermost region + the floor depth, the underside at the lowest wall base. Nothing unless
// the set has a floor, wall sides and regions, the room an outline, and a design is open.
void BuildRoomFloorSurfaces(RoomSet* set, Room* room);

// The floor surfaces of every room of the floor built again (BuildRoomFloorSurfaces) after its
// walls changed height, and the 3D records of each room that has a floor refreshed. Nothing for a
// floor without rooms.
void RebuildRoomFloors(Layer* floor);

// Frees the room's ceiling and, when the room shows its ceiling, builds it 0.1 below the lowest
// wall top, raised by the slab of the room's outermost region. Same preconditions.
void BuildRoomCeiling(RoomSet* set, Room* room);

// The same two builds for many rooms of one set in a row: the walls along the outlines are found
// through an index of the set's wall sides and the floor's walls, made once (or, while the plain
// room scans are chosen, by the plain look-ups). The set's wall sides and the floor's objects must
// not change while the builder lives.
class RoomSurfaceBuilder {
  public:
    explicit RoomSurfaceBuilder(RoomSet* set);
    ~RoomSurfaceBuilder();
    RoomSurfaceBuilder(const RoomSurfaceBuilder&) = delete;
    RoomSurfaceBuilder& operator=(const RoomSurfaceBuilder&) = delete;

    void BuildFloor(Room* room);
    void BuildCeiling(Room* room);

    class WallIndex;

  private:
    RoomSet* set_;
    WallIndex* index_;
};

// BuildRoomCeiling for every room of the floor's set.
void RebuildRoomCeilings(Layer* floor);

// The vertical range of the slab that a room surface of the floor belongs to; 0 and 0 when the
// object is none of them. Nothing without outputs.
void GetRoomSlabRange(const Layer* floor, const PlanObject* obj, float* low, float* high);

// Raises the object onto the highest room floor of the floor whose extent overlaps its own and
// lies above it; true when it was raised.
bool RaiseObjectToRoomFloor(const Layer* floor, PlanObject* obj);

// Rebuilds the 3D records of the room surfaces whose finish refers to palette entry n.
void RefreshRoomSurfacesOfPaletteEntry(RoomSet* set, int32_t n);

// Runs the 3D view's reflection pass on the floor surface of every room that shows its floor;
// true when any of them reflected.
bool ApplyRoomFloorReflections(const Layer* floor);

// The room whose floor surface, floor underside or ceiling the object is, on the object's floor;
// null for any other object.
Room* RoomOfSurface(const PlanObject* surface);

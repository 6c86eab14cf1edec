// The floor and ceiling surface objects of rooms.
#pragma once

struct Room;
struct RoomSet;

// Frees the room's floor surface and underside and, when the room shows its floor, builds both.
void BuildRoomFloorSurfaces(RoomSet* set, Room* room);

// Frees the room's ceiling and, when the room shows its ceiling, builds it.
void BuildRoomCeiling(RoomSet* set, Room* room);

struct PlanObject;

// The room whose floor surface, floor underside or ceiling the object is, on the object's floor;
// null for any other object.
Room* RoomOfSurface(const PlanObject* surface);

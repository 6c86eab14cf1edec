// Room floor and ceiling surfaces in their least form until the surface builders exist: a room
// keeps the surface objects it has.
#include "building/room_surfaces.h"

void BuildRoomFloorSurfaces(RoomSet*, Room*) {}

void BuildRoomCeiling(RoomSet*, Room*) {}

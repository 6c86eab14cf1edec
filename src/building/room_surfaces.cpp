// Room floor and ceiling surfaces in their least form until the surface builders exist: a room
// keeps the surface objects it has.
#include "building/room_surfaces.h"

#include "building/room_sets.h"
#include "core/layers.h"
#include "core/plan_object.h"

void BuildRoomFloorSurfaces(RoomSet*, Room*) {}

void BuildRoomCeiling(RoomSet*, Room*) {}

Room* RoomOfSurface(const PlanObject* surface) {
    const Layer* floor = surface ? surface->Layer : nullptr;
    RoomSet* set = floor ? floor->Rooms : nullptr;
    if (!set) {
        return nullptr;
    }
    for (int32_t i = 0; i < set->roomCount; i++) {
        Room* room = &set->rooms[i];
        if (room->floorSurface == surface || room->floorUnderside == surface || room->ceiling == surface) {
            return room;
        }
    }
    return nullptr;
}

// Room sets: the rooms, regions and wall sides detected on one floor.
#include "building/room_sets.h"

#include "core/memory.h"
#include "core/needs_rooms.h"

void FreeRoomSet(RoomSet* roomSet) {
    FreeRecord(roomSet);
}

void BuildRoomSetsAllFloors() {}

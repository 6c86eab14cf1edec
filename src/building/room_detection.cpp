// Room detection from walls, in its least form until the detection itself is built.
#include "building/room_detection.h"

#include "building/room_sets.h"

void BuildRoomSetsAllFloors() {}

void LinkRoomParents(RoomSet* set) {
    if (!set) {
        return;
    }
    // Without the outline tests no enclosing region is known; -1 keeps every parent a valid index.
    for (int32_t i = 0; set->rooms && i < set->roomCount; i++) {
        set->rooms[i].parent = -1;
    }
    for (int32_t i = 0; set->regions && i < set->regionCount; i++) {
        set->regions[i].parent = -1;
    }
}

void MarkWallInteriorSides(RoomSet*) {}

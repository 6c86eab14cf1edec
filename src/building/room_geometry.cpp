// Room geometry in its least form until the room geometry is built: no outline is measured.
#include "building/room_geometry.h"

#include "building/room_sets.h"

float ComputeRoomArea(const RoomSet*, const Room*) {
    return 0.0f;
}

float ComputeNetRoomArea(const RoomSet* set, int32_t roomIndex) {
    if (!set || !set->rooms || roomIndex < 0 || roomIndex >= set->roomCount) {
        return 0.0f;
    }
    return set->rooms[roomIndex].area;
}

void ComputeRoomBounds(const RoomSet*, const Room*, float*) {}

void SortRoomsByArea(Room*, int32_t, int32_t) {}

// The room queries of the 3D drawing. The room records carry no ramp spans and no wall lists yet:
// the wall lookup finds no room and the span stays the design's, as PENDING.md notes.
#include "building/room_queries.h"

#include "building/room_sets.h"
#include "core/plan_object.h"

int32_t FindRoomOfWall(const RoomSet*, int32_t) {
    return -1;
}

int32_t FindRootRegion(const RoomSet* set, const Room* room) {
    if (!set || !room || set->roomCount <= 0 || set->regionCount <= 0) {
        return -1;
    }
    int32_t index = room->parent;
    // A damaged set could hold a cycle: no chain is longer than the regions it has.
    for (int32_t steps = 0; index >= 0 && index < set->regionCount && steps < set->regionCount; steps++) {
        const int32_t parent = set->regions[index].parent;
        if (parent < 0 || parent >= set->regionCount) {
            return index;
        }
        index = parent;
    }
    return index >= 0 && index < set->regionCount ? index : -1;
}

bool GetRoomRampSpan(const RoomSet*, int32_t, float*, float*) {
    return false;
}

void GetRoomSlabRange(const Layer*, const PlanObject* surface, float* low, float* high) {
    if (!surface || !low || !high) {
        return;
    }
    *low = surface->Elevation;
    *high = surface->Elevation + surface->Params[2];
}

// Room sets that arrive with pasted or inserted walls, in their least form until room sets can be
// read from the clipboard: no pasted set exists yet, so there is nothing to re-key or merge.
#include "core/needs_rooms.h"

void RemapRoomWallRefs(RoomSet*, PlanObject*) {}

void MergeRoomSet(RoomSet*, RoomSet*) {}

void RemapRoomSetPaletteRefs(RoomSet*) {}

// The room passes that take a design older than 11400 over to room sets, in their least form:
// room sets are not built yet, so there is nothing to carry the old wall sides into.
#include "core/needs_rooms.h"

void ImportOldWallSidesAllFloors() {}

void KeyRoomWallSidesAllFloors() {}

void RebuildRoomsAllFloors(Layer* firstLayer) {
    (void)firstLayer;
}

void RefreshRoomDataAllFloors() {}

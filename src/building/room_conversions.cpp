// The room passes that take a design older than 11400 over to room sets, in their least form: the
// old wall side records are not carried into the detected sets yet.
#include "core/needs_rooms.h"

void ImportOldWallSidesAllFloors() {}

void KeyRoomWallSidesAllFloors() {}

void RefreshRoomDataAllFloors() {}

// Keeping the floors' room sets in step with wall edits, in its least form until room detection,
// the automatic roofs and the wall-side bookkeeping are built.
#include "core/needs_rooms.h"

// Room detection is not built yet: floors keep the room sets they have.
void RebuildRooms(Layer* layer) {
    (void)layer;
}

void BuildRoomRoofsAllFloors() {}

void SplitWallSide(PlanObject* wall, PathPoint* point, PathPoint* newPoint) {
    (void)wall;
    (void)point;
    (void)newPoint;
}

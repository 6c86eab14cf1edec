// Stand-ins of the item slides (PENDING.md): each notes its call and moves nothing.
#include "plan/wall_item_slides_pending.h"

#include "core/stand_in_calls.h"

void MoveOpeningOnWall() {
    NoteStandInCall("MoveOpeningOnWall", nullptr);
}

void MoveWallItemOnWall() {
    NoteStandInCall("MoveWallItemOnWall", nullptr);
}

void MoveWallCabinet() {
    NoteStandInCall("MoveWallCabinet", nullptr);
}

void DragDeckStep(float, float, int16_t) {
    NoteStandInCall("DragDeckStep", nullptr);
}

void DragRoofSlopeArrow(float, float, int16_t) {
    NoteStandInCall("DragRoofSlopeArrow", nullptr);
}

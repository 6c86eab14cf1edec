// Stand-ins of the step and slope-arrow drags (PENDING.md): each notes its call and moves nothing.
#include "plan/tools/building/wall_item_slides_pending.h"

#include "core/needs/stand_in_calls.h"

void DragDeckStep(float, float, int16_t) {
    NoteStandInCall("DragDeckStep", nullptr);
}

void DragRoofSlopeArrow(float, float, int16_t) {
    NoteStandInCall("DragRoofSlopeArrow", nullptr);
}

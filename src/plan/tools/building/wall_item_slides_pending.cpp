// Stand-in of the deck step drag (PENDING.md): it notes its call and moves nothing.
#include "plan/tools/building/wall_item_slides_pending.h"

#include "core/needs/stand_in_calls.h"

void DragDeckStep(float, float, int16_t) {
    NoteStandInCall("DragDeckStep", nullptr);
}

// Stand-in of the accessory matching (PENDING.md): no accessory changes.
#include "building/rooms/room_selection_pending.h"

#include "core/needs/stand_in_calls.h"

bool FitWallItemsToOpening(PlanObject* opening) {
    NoteStandInCall("FitWallItemsToOpening", opening);
    return false;
}

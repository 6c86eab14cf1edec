// Stand-ins of the room selection, the room hover and the accessory matching (PENDING.md): no
// room is ever under the cursor and no accessory changes.
#include "building/room_selection_pending.h"

#include "core/stand_in_calls.h"

void SelectRoomAt(int32_t, int32_t, bool) {
    NoteStandInCall("SelectRoomAt", nullptr);
}

bool IsRoomHoverCurrent(int32_t, int32_t, int32_t index, int16_t) {
    return index < 0;
}

int32_t HighlightRoomUnderCursor(HDC, int32_t, int32_t, const RGB16*, int32_t, const RGB16*, int32_t, int16_t* kind) {
    if (kind) {
        *kind = 0;
    }
    return -1;
}

bool FitWallItemsToOpening(PlanObject* opening) {
    NoteStandInCall("FitWallItemsToOpening", opening);
    return false;
}

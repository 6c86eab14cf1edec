// The moving copy of a wall's band, until the wall geometry builds it (PENDING.md).
#include "core/needs_walls.h"

#include "core/stand_in_calls.h"

PlanObject* BuildTransformedWallOutline(PlanObject* wall, int32_t, const DragRecord*) {
    NoteStandInCall("BuildTransformedWallOutline", wall);
    return nullptr;
}

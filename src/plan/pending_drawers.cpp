// Stand-ins of the plan drawers of this module whose own work is not in yet (PENDING.md). Each
// notes its call.
#include "plan/pending_drawers.h"

#include "core/stand_in_calls.h"

void DrawMezuraIfShown(HDC dc) {
    NoteStandInCall("DrawMezuraIfShown", dc);
}

// Stand-in of the segment-offset dialog (PENDING.md): it notes its call and answers cancelled, so
// the offset stays as it is.
#include "shell/snap_offset_pending.h"

#include "core/needs/stand_in_calls.h"

bool ShowSnapOffsetDialog() {
    NoteStandInCall("ShowSnapOffsetDialog", nullptr);
    return false;
}

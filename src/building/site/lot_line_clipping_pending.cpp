// Stand-in of the lot line clip until the terrain work builds it (PENDING.md): every line keeps
// its own two points.
#include "building/site/lot_line_clipping.h"

#include "core/needs/stand_in_calls.h"

bool ClipLineToLotForDrawing(float* first, float* second, bool wide) {
    (void)second;
    (void)wide;
    NoteStandInCall("ClipLineToLotForDrawing", first);
    return false;
}

// The elevation tools stand in until their placement and drag land (see PENDING.md): a press is
// noted and changes nothing.
#include "view3d/window/elevation_tools.h"

#include "core/needs/stand_in_calls.h"

void RunElevationTool(int32_t, int32_t, UINT) {
    NoteStandInCall("RunElevationTool", nullptr);
}

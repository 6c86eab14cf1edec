// The ceiling and floor builder: a dialog of its own, not built yet (its defaults live with the
// design settings).
#include "building/rooms/ceiling_builder.h"

void ShowCeilingFloorBuilder() {}

// The site dialogs the frame opens: the lot properties (the global sun position has its own
// dialogs, plan/dialogs/sun_position_dialogs.h).
#pragma once
#include <windows.h>

struct DesignSettings;

// "Lot Properties" on the design's settings; true when confirmed. Nothing without settings.
bool ShowLotPropertiesDialog(DesignSettings* settings);

// The ceiling and floor builder: a dialog that builds custom ceilings and floors from the selected
// rooms with the builder's defaults.
#pragma once

void ShowCeilingFloorBuilder();

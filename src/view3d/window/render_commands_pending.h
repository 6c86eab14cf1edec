// Services of the 3D view that its commands call and that are not built yet: the light
// fixtures' switches.
#pragma once
#include <windows.h>

#include <cstdint>

// Switches every light fixture of every floor off (true) or on (false). Redraws nothing.
void SwitchAllLights(bool off);

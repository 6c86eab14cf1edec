// The switches of the design's light fixtures, all at once.
#pragma once

// Switches every light fixture of every floor, visible or not, off (true) or on (false): the
// fixtures' switches and glow halos, and for the fixtures that have one their ambient ring. Flood
// lights on walls too. Redraws nothing; the callers do.
void SwitchAllLights(bool off);

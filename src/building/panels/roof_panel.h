// The roof panels: the pitch of drag roofs and of freehand roofs as five presets, a custom rise and
// the roof angle; the freehand panel also sets whether a roof stands at its base or its peak.
#pragma once
#include <cstdint>

// The presets' pitches (rise per 12) by radio 8 to 12: 4, 6, 8, 10, 12 in imperial designs; in
// metric ones the rises 2 to 10 per 10, kept as the floats 2.4, 4.8, 7.2, 9.6 and 12.
float RoofPresetPitch(int16_t radio, bool metric);
// The radio a pitch checks: the preset of exactly that float, else Custom (13).
int16_t RoofPresetRadio(float pitch, bool metric);

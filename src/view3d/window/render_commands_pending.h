// Services of the 3D view that its commands call and that are not built yet: the light
// fixtures' switches, the render options and photo lighting dialogs, and the planting age steps
// of the plant-growth buttons.
#pragma once
#include <windows.h>

#include <cstdint>

// Switches every light fixture of every floor off (true) or on (false). Redraws nothing.
void SwitchAllLights(bool off);

// The "Render Options" property sheet ("Photo Render Options" in the photo-realistic mode);
// positive after OK.
int ShowRenderOptionsSheet();

// The procedure of the photo lighting dialog (template PHOTO_RENDER_LIGHTING).
INT_PTR CALLBACK PhotoLightingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// One step of the plant-growth buttons: the growth stage `stage` moves by `delta` (-1 or +1)
// within 1 and the largest stage, is stored as the design's planting age and the plants grow.
void StepPlantGrowth(int16_t stage, int16_t delta);

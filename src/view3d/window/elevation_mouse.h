// Presses in the elevation view: the middle button pans, the Zoom and Pan tools zoom and pan, the
// custom-angle tool turns the view, and the plan's text and dimension tools draw and edit the
// annotations of the view's angle. Every press runs its own polling loop until the buttons are up.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// The 3D window's left, middle and right presses and its double-click while the design shows its
// elevation view.
void HandleElevationMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Adds `delta` pixels to the horizontal (axis 0) or vertical (axis 1) pan, then keeps both pans
// within the design's reach.
void PanElevation(int axis, int16_t delta);

// Keeps the pans within the design's reach at the current zoom: horizontally the design's half
// width seen from the view's side, vertically from 4800 below to 1200 above (display units times
// the zoom). `box` is the design's 3D extent (lowest height, smallest x, smallest z, highest
// height, largest x, largest z).
void ClampElevationPans(DesignSettings* s, const float* box);

// The zoom a drag of `rise` pixels upward gives (a hundredth per pixel) within the zoom limits.
float ElevationZoomAfterRise(float zoom, int rise, float smallest, float largest);

// Sets a new zoom keeping what the pans show: each pan is scaled with the zoom.
void SetElevationZoom(DesignSettings* s, float zoom);

// The mouse wheel in the elevation view: the point under the cursor (window client coordinates of
// a `width` x `height` window) comes to the middle, and each notch (120) zooms by a tenth.
void WheelZoomElevation(int16_t delta, int x, int y, int width, int height);

// The caption of the undo step an annotation press stores for the tool: null for none (a Select
// press that hit nothing).
const char* ElevationAnnotationCaption(int16_t tool, bool hitObject);

// The mouse movement, in pixels, that turns the custom angle by a third of a degree: 2 at the
// navigation speeds a design holds (6 to 10), 6 at any other; halved unless the design navigates
// in fly-around mode.
int ElevationTurnDivisor(int16_t navigationSpeed, int16_t navigationMode);

// The custom angle after a turn of `movement` steps (a third of a degree each, rightward turning
// it down), kept within 0 to 359.
float ElevationAngleAfterTurn(float angle, int movement);

// What the shell asks of the elevation view's windows.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/needs/needs_elevation_view.h"

// Re-selects an elevation direction 0 to 4 and lays out its windows; nothing for 5 or more.
void LayoutElevationWindows(int16_t previous, int16_t next);

// Its contexts and feedback buffer: core/needs/needs_elevation_view.h.

// Position of the working-elevation slider, 0 to 34 over the elevation pane's height.
int ElevationSliderPosition();

// RedrawElevationIfActive and PositionElevationArrow: core/needs/needs_elevation_view.h.
// Applies the design's working elevation to the elevation view and its slider.
void ApplyWorkingElevation();

// In elevation mode, draws the elevation view of the current floor into the 3D window; nothing yet.
void DrawElevationInRenderWindow();
// The elevation view's handling of a click in the 3D window while elevation mode is on; nothing yet.
void ElevationWindowMouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Leaves elevation mode: for now only its flag in the current design is cleared.
void LeaveElevationMode();
// Enters elevation mode (the elevation view takes the 3D pane's place); nothing yet.
void EnterElevationMode();
// Turns the elevation view to a direction (5151 left, 5152 right, 5153 front, 5154 back, 5455
// custom) and resets its pan and zoom; nothing yet.
void SetElevationDirection(int16_t command);
// The vertical pan that centres the walls of the working floor in the elevation view; 0 yet.
float GetElevationVerticalCentre();
// Brings the elevation view's own state back to its start after its view values were reset;
// nothing yet.
void ResetElevationState();

// A surface found under the selected object (a deck's surface, a room's ceiling ...): its name
// and elevation in inches.
struct DetectedElevation {
    char name[128];
    float elevation;
};
// Fills `*list` (allocated with malloc; the caller frees it) with the surfaces under the selected
// object and `*count` with their number; none yet: 0 and null.
void ListDetectedElevations(int32_t* count, DetectedElevation** list);

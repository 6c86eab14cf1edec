// Elevation mode of the frame: the 3D pane turns into the elevation view, with the row of five
// direction tabs (Front, Back, Left, Right, Custom) above it and the elevation tool strips in
// place of the plan's tools.
#pragma once
#include <windows.h>

#include <cstdint>

// Tabs are 97 pixels apart (a 96-pixel tab and a 1-pixel gap); the strip is one pixel wider than
// its tabs, the front tab covers the selected one.
constexpr int kElevationTabPitch = 97;
constexpr int kElevationTabWidth = 96;
constexpr int kElevationTabHeight = 23;

// The tab under a strip column (0 Front ... 4 Custom); -1 right of the last tab.
int ElevationTabAt(int x);

// Window procedure of the strip (window long 1) and of the front tab (window long 2).
LRESULT CALLBACK ElevationTabsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A press on the strip in its client coordinates (the packed lParam of the press).
void HandleElevationTabClick(HWND window, LPARAM lParam);

// Applies a newly selected tab: remembers the custom angle when leaving Custom, turns the view,
// moves the front tab over the new tab, and starts the new direction with nothing selected.
void SelectElevationTab(int16_t oldTab, int16_t newTab);

// Turns the 3D pane into the elevation view, and back. Leaving does nothing unless the design
// shows its elevation; entering needs a frame and a design with settings.
void EnterElevationMode();
void LeaveElevationMode();

// The rendering-mode command that was current when elevation mode was entered.
int16_t SavedRenderingMode();

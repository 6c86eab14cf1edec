// A mouse press in the plan view: the Zoom and Pan tools and the 3D camera marker drawn in the plan
// run their own drags; any other press is hit-tested for the current tool, changes the selection
// for the select-family tools, opens the plan's menus and double-click actions, updates the
// status readouts and the shared properties, and starts the tool's drag loop.
#pragma once
#include <windows.h>

#include <cstdint>

struct HitRecord;
struct Layer;

// The press of `message` (left down, left double click or right down) at lParam (signed device
// x and y). Makes the view and its design current for good; nothing without dc or window, and
// nothing more without a design with settings. The mouse is captured for the press and released
// at its end.
void HandlePlanMouseDown(HDC dc, HWND window, UINT message, LPARAM lParam);

// What of the walk-through camera marker drawn in the plan lies under the logical point: 0
// nothing, 1 the direction arrow, 2 the marker square (the look-at square outside walk-through).
int HitTestCameraMarker(int32_t x, int32_t y);

// The press for the current tool at the logical point (x, y): selection, menus, readouts, the
// tool's drag loop.
void HandlePlanViewPress(HDC dc, HWND window, int32_t x, int32_t y, UINT message);

// The floor hit test the press and the hover use: HitTestFloors, unless a test installs its own.
// Null puts HitTestFloors back. Returns the one it replaces.
using FloorHitTest = bool (*)(Layer* firstLayer, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds,
                              int16_t kindCount);
FloorHitTest SetPressHitTest(FloorHitTest test);
bool PressHitTest(Layer* firstLayer, HitRecord* record, uint8_t selectedOnly, const int16_t* kinds,
                  int16_t kindCount);

// The three passes of a select press and of the hover: the kinds of the list first (openings,
// so that a door in a wall wins over the wall), then the selection, then anything. The record is
// cleared between passes; true on a hit.
bool HitThreePasses(Layer* first, HitRecord* record, const int16_t* kinds, int16_t kindCount);

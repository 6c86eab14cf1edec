// The drags that start in the plan and change a view: the Zoom tool's drag (zooms the plan, or
// pans a turned projected view), and turning and moving the walk-through camera marker with the 3D
// view following. Each runs until the mouse buttons are up, polling the mouse
// (GetMouseButtonState, GetPolledCursorPos) instead of taking messages.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;

// The view offsets a zoom drag works on, as they were when it started, divided by the zoom.
struct ZoomDragStart {
    float offsets[3];  // the eye's x and y in the plan (A and B), and the view's own offset
};

// Takes the view offsets at the start of a zoom drag.
ZoomDragStart BeginZoomDrag(const DesignSettings* settings);

// One move of the zoom drag from window y `previousY` to `y`: the plain plan zooms by 1 for every
// 200 pixels upwards (within the zoom limits) with the offsets following the zoom; a projected view
// of another factor keeps its zoom and pans one offset by the move, which one by its view angle.
void ApplyZoomDragStep(DesignSettings* settings, const ZoomDragStart& start, int previousY, int y);

// Shows one step of the zoom drag: the grid and every floor drawn into the off-screen picture
// `buffer` (the plan's client area `client` in logical units), copied to the plan in one block,
// and the picture cleared for the next step.
void DrawZoomDragStep(HWND plan, HDC buffer, const RECT& client);

// The walk-through heading (degrees, 0 to 359) that points from the marker at `marker` towards
// `cursor`, both in plan window pixels.
float MarkerHeadingTowards(POINT marker, POINT cursor);

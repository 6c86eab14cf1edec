// The elevation drag: after a press has picked or placed an object, the mouse is followed until
// the button comes up. The dragged rectangle, the guide lines and the readouts are drawn on the
// overlay restored from the last frame for every new point (the scene is not rendered again), the
// rectangle is held inside its limits, and the release moves the selection and stores one undo
// step "Move/Resize".
#pragma once
#include <windows.h>

#include <cstdint>

#include "view3d/window/elevation_view.h"

struct DesignSettings;
struct PlanObject;

// Set by every press that starts a drag and never cleared: the drag's feedback and its move
// work only for an armed Select tool.
extern uint8_t g_ElevationDragArmed;
// The plan zoom the last feedback was drawn with (the elevation's, lent for the drawing).
extern float g_PlanZoomSeenByDrag;

// What a press hands the drag: its point, the dragged object, its rectangle, where it must stay,
// and the rectangle of the whole selection.
struct ElevationDragState {
    PlanObject* object;
    ElevationRect objectRect;
    ElevationRect limits;
    ElevationRect dragRect;
};

// Snaps (x, y) to the design's grid as the elevation shows it (its spacings at the elevation's
// zoom), each to the nearer multiple of its step, a value half-way going down. False, and nothing
// changed, when grid snapping is off or a step is 0.
bool SnapElevationPointToGrid(DesignSettings* settings, float* x, float* y);

// The press point as floats, snapped to the grid when the design snaps and the current tool
// allows it.
void GetElevationPressPoint(int32_t x, int32_t y, float* outX, float* outY);

// The offset the dragged rectangle moves by for the cursor at (x, y) after a press at
// (pressX, pressY): with Shift only the larger of the two moves stays; the rectangle is kept
// inside the limits (when it has any), and the Shift rule applies again to the kept offset.
struct ElevationDragOffset {
    float dx, dy;
};
ElevationDragOffset KeepElevationDragOffset(const ElevationDragState& drag, float pressX, float pressY, float x,
                                            float y, bool shift);

// The plan point (x, plan y) under a wall item moved by the overlay offset along its wall; false
// for anything but a wall item with its section.
bool GetOpeningDragWorldPoint(const PlanObject* item, float dx, float dy, const ElevationMatrices& m, float* out);

// Draws the dragged rectangle (and the selection's when it reaches beyond it), the four guide lines
// and the readouts for the offset onto `dc`, a `width` x `height` overlay.
void DrawElevationDragFeedback(HDC dc, const ElevationDragState& drag, const ElevationDragOffset& offset, int width,
                               int height);

// Runs the drag for the press at (x, y) in the 3D window until the buttons are up, then moves the
// selection by the kept offset and stores the undo step "Move/Resize". Nothing without the window
// or a design.
void RunElevationDrag(HWND window, int32_t x, int32_t y, const ElevationDragState& drag);

// The last readouts the feedback drew (tests and the bench read them): their count and values.
struct ElevationReadout {
    float x1, y1, x2, y2;
    float measured;
};
int TakeElevationReadouts(ElevationReadout* out, int capacity);

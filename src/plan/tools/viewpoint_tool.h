// The Viewpoint tool: pressed where the walk-through eye is to stand and dragged toward what it
// should look at, with a yellow viewing wedge in the plan and the 3D view following the drag.
#pragma once
#include <cstdint>

// A drag shorter than this (window units) gives the tool up and leaves the viewpoint as it was.
constexpr float kLeastViewpointDrag = 5.0f;

// The aim of a drag from the press point P to the current point C, both in window coordinates:
// the eye's heading in degrees (the direction from C back to P, plus 90, unreduced), the drag's
// length, and the wedge P, C + 0.6 L to the left, C + 0.6 L to the right.
struct ViewpointAim {
    float heading;
    float length;
    float wedge[3][2];
};
ViewpointAim AimViewpoint(float pressX, float pressY, float currentX, float currentY);

// The tool's handler, run by the dispatcher with the window point and the plan point (x, height,
// y) of each phase (1 press, 2 drag, 3 release); the press's point comes from the press record.
// Every phase shows the view distance, puts the eye at the press point and turns it toward the
// cursor, with the wedge and the camera marker in the plan and a fast frame in the 3D view. The
// release keeps the viewpoint after a drag of at least kLeastViewpointDrag, and otherwise gives
// the tool up for the Select tool; it always clears the readout, ends the 3D interaction, gives up
// the mouse capture and redraws the views with a fresh 3D frame.
void ViewpointTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase);

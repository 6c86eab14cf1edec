// The Viewpoint tool: pressed where the walk-through eye is to stand and dragged toward what it
// should look at, with a yellow viewing wedge in the plan and the 3D view following the drag.
#pragma once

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

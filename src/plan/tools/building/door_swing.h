// The hinge side and swing of a door, chosen with one more click after the door is placed.
#pragma once
#include <cstdint>

struct PlanObject;

// Draws, in the plan's feedback context, the swing of a leaf hinged at the centre from its closed
// direction `startAngle` (radians) towards the current point: the arc of `radius` in a wide light
// green pen and, in black, the radius to the start point and the one to the current point's
// direction (5 beyond the arc). Returns the swing in degrees (DoorSwingDegrees: -180 to 0, or 90).
float DrawDoorSwingFeedback(float centreX, float centreZ, float startX, float startZ, float currentX, float currentZ,
                            float startAngle, float radius);

// The swing choice of a door just placed on a wall: while the mouse moves, the end of the door
// nearer the cursor is its hinge and the leaf swings towards the cursor's side of the wall, shown
// over an open gap; a left press ends it and stores the hinge (flip 1 at the first outline point),
// the swing angle in radians (swingOrOffset, +-pi/2) and the swing side (optionA 4 or 0). Right
// presses and keys are ignored. Nothing for a door without a wall parent, a record or two points.
void ChooseDoorSwing(PlanObject* door);

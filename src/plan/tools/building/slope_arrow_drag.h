// The Select tool's turn of a freehand roof's slope arrow: the press on the arrow runs its own drag
// until the button goes up, the arrow turning about the middle of its roof after the cursor, and
// the release gives the roof the arrow's direction as its slope.
#pragma once
#include <cstdint>

struct PlanObject;

// The slope direction (plan radians, the arrow running from its first point to its second) that
// a cursor at (x, y) gives an arrow turned about (centreX, centreY): toward the cursor when the
// arrow's first point was pressed, from the cursor when its second was. Unless `free` (Shift held)
// the direction is the nearest multiple of 15 degrees.
float SlopeArrowDirection(float centreX, float centreY, float x, float y, bool pressedFirst, bool free);

// The centre the arrow of `roof` turns about: the middle of the roof's extent.
void SlopeArrowCentre(const PlanObject* roof, float* x, float* y);

// Gives the roof the slope direction (plan radians): its slope in degrees, its plane and arrow
// rebuilt, its 3D refreshed, the views redrawn; then every floor's selection cleared and the arrow
// selected. Nothing for nulls.
void TurnRoofSlope(PlanObject* roof, PlanObject* arrow, float radians);

// The drag the Select tool runs when its press hits a slope arrow (g_PressHit): (x, height) is the
// press point; only a press phase runs it.
void DragRoofSlopeArrow(float x, float height, int16_t phase);

// The outline of a stair that turns through a quarter circle from a start corner to the cursor:
// a quarter of the ellipse centred level with the start and straight across from the cursor,
// sampled every 30 degrees. Plain geometry in display units.
#pragma once

// The four outline points (x, y each), always from `point` to `press`, and the angle (degrees,
// as plan angles go: 0 along +x, 90 up the screen) the quarter arc was sampled from; the sweep
// is always -90. With `square` the turn is circular: the depth takes the width's length on the
// side the cursor went.
struct CurvedStairOutline {
    float points[4][2];
    float startAngle;
};
CurvedStairOutline CurvedStairOutlineOf(const float* press, const float* point, bool square);

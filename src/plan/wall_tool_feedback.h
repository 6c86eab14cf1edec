// What the wall tools draw while the mouse moves: the band of the wall being drawn.
#pragma once
#include <windows.h>

#include <cstdint>

// The rubber band of the wall tool in the plan drawing context `dc`: the band of `thickness`
// (display units) from the first point to the second (x, height, y each; the heights are not
// used), filled light green and outlined in black, with its live length on the side `side`
// chooses (DrawDimensionBetweenPoints, 5 off the centre line). Nothing without a context.
void DrawWallToolPreview(HDC dc, float x1, float height1, float y1, float x2, float height2, float y2,
                         float thickness, int16_t side);

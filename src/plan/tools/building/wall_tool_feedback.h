// What the wall tools draw while the mouse moves: the band of the wall being drawn and the span an
// opening takes on its wall.
#pragma once
#include <windows.h>

#include <cstdint>

struct PlanObject;

// The colour the tools fill their live feedback with.
constexpr COLORREF kToolFeedbackColour = RGB(142, 221, 142);

// The owner kind of DrawOpeningFeedback that shows an open gap in the wall (the door swing choice).
constexpr int16_t kOpenGapFeedback = -1;

// The rubber band of the wall tool in the plan drawing context `dc`: the band of `thickness`
// (display units) from the first point to the second (x, height, y each; the heights are not
// used), filled light green and outlined in black, with its live length on the side `side`
// chooses (DrawDimensionBetweenPoints, 5 off the centre line). Nothing without a context.
void DrawWallToolPreview(HDC dc, float x1, float height1, float y1, float x2, float height2, float y2,
                         float thickness, int16_t side);

// The span (x1, z1)-(x2, z2) of an opening on `wall`, across the wall's whole thickness: filled with
// the feedback colour and outlined in black, 4 wider on each side for a window (kind 17); for a door
// (kind 16) a dotted line runs along the span. kOpenGapFeedback fills it with the design's
// background colour, 1 wider on each side, and draws only its two ends across the wall. Nothing
// without a context, a wall or a design with settings.
void DrawOpeningFeedback(HDC dc, const PlanObject* wall, float x1, float z1, float x2, float z2, int16_t ownerKind);

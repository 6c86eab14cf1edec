// Dashed plan lines: the line styles 7 to 14 are drawn as dashes of their own so that dash lengths
// follow the print scale and the line width and a pattern runs on across an outline's segments.
#pragma once
#include <windows.h>

#include <cstdint>

struct DashPattern {
    int16_t count;       // lengths used: 2, 4 or 6
    float lengths[6];    // alternating dash and gap lengths in device units, a dash first
    int16_t index;       // the length being drawn
    float done;          // how much of it is drawn
};

// Fills the pattern of a line style (7 to 14) for a line width; other styles leave it as it is.
void BuildDashPattern(int16_t lineStyle, DashPattern* pattern, float lineWidth);
// Draws one segment between two logical points with the pattern, going on where the last stopped.
void DrawDashedSegment(HDC dc, float x1, float y1, float x2, float y2, DashPattern* pattern, int continueFlag);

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

// The line styles drawn with a pattern of their own: 7 to 14.
bool IsDashedLineStyle(int16_t lineStyle);
// Fills the pattern of a line style (7 to 14) for a line width, its lengths scaled by the print
// scale and its gaps widened for wide lines, and starts it at its first dash; other styles leave
// it as it is.
void BuildDashPattern(int16_t lineStyle, DashPattern* pattern, float lineWidth);
// Draws one segment between two plan points (x, y, at height 0) with the pattern, going on in the
// pattern where the last segment stopped; the segment's dashes go to GDI in one call and the pen is
// left where the pattern stopped. `continueFlag` is kept for callers that chain segments: every
// dash is drawn from its own start either way. A pattern of empty lengths ends the segment.
// Nothing without a pattern or device context.
void DrawDashedSegment(HDC dc, float x1, float y1, float x2, float y2, DashPattern* pattern, int continueFlag);

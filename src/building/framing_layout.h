// The geometry the framing layout works with: where two member lines cross.
#pragma once

// The point the lines of parallel members report as their crossing.
constexpr float kParallelFramingLines = 7654321.0f;

// The crossing of the line through (x1, y1), (x2, y2) with the line through (x3, y3), (x4, y4).
// Returns false for lines whose slopes differ by less than 0.001 (a line less than a unit wide
// across counts as vertical): they do not cross, and (kParallelFramingLines, kParallelFramingLines)
// is written. Nothing is written through a null output.
bool IntersectFramingLines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                           float* y);

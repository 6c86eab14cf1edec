// Arcs and ovals turned into points: the circle and oval tools, the arc and curved tools and the
// door swings sample an arc once, keep its points (with their curve controls) and draw it as they
// go.
#pragma once
#include <windows.h>

#include <cstdint>

// Samples the arc that CreateArcObject makes in `rect` (first y, first x, second y, second x: two
// opposite corners) from `startAngle` through `sweep` degrees in spans of at most `maxStep`
// degrees, in the plane `plane` (1 x and height, 2 the plan, 3 y and height) at the fixed third
// coordinate `fixed`. A sweep within 0.00001 of 0 samples 1 degree. Point i goes to index i of
// each array given (three floats each: x, height, y of the position, of ControlA, of ControlB);
// with `draw` each span is drawn into `dc` with the pen it holds, as an outline segment is drawn
// (on the printer while printing, into the export polyline while one is collected). `count` gets
// the number of points, one fewer with `dropLast` (a closed oval whose last point repeats its
// first). Nothing without a context, a rectangle or a count; count 0 when no arc can be made. The
// design is left as it was: the arc is a passing object whose serials are given back.
void SampleArcPoints(HDC dc, const float* rect, float startAngle, float sweep, int16_t plane, float fixed,
                     float* positions, float* curveA, float* curveB, uint8_t draw, int32_t* count,
                     uint8_t dropLast, float maxStep);

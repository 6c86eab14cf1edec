// Sampling an arc or a full oval into point arrays (records of three floats x, height, y owned by
// the caller), until the plan drawing work brings its own (PENDING.md).
#pragma once
#include <windows.h>

#include <cstdint>

// The arc in the rectangle (first y, first x, second y, second x) from `startAngle` through
// `sweep` degrees (a sweep within 0.00001 of 0 counts as 1) in spans of at most `maxStep`, in the
// view plane `plane` at the fixed third coordinate: *count points, one fewer with `dropLast` (a
// closed oval's repeated first point), with their curve controls when those arrays are given;
// with `draw` each span is drawn on dc. Nothing, and *count 0, without dc, rect or arc.
void SampleArcPoints(HDC dc, const float* rect, float startAngle, float sweep, int16_t plane, float fixed,
                     float* positions, float* curveA, float* curveB, uint8_t draw, int32_t* count, uint8_t dropLast,
                     float maxStep);

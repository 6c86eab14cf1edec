// Distances, angles, polar offsets and straight lines in the plan, in single precision.
// Plan angles are radians on a screen whose y grows downward: 0 points to +x, pi/2 to -y (up on
// screen), pi to -x, 3pi/2 to +y.
#pragma once
#include <cstdint>

// The slope that stands for a vertical line, and the point that stands for the crossing of two
// parallel lines.
constexpr float kVerticalSlope = 1234567.0f;
constexpr float kNoIntersection = 32000.0f;

float Distance2D(float x1, float y1, float x2, float y2);
float Distance3D(float x1, float height1, float y1, float x2, float height2, float y2);

// Angle in [0, 2pi) of the vector from point 1 to point 2; its length goes to *length. Returns 0
// (and computes nothing) when `length` is null, and 0 for points that coincide.
float VectorAngleAndLength(float x1, float y1, float x2, float y2, float* length);

// The offset of `length` in direction `angle`: dx = cos(angle) x length, dy = -sin(angle) x
// length; the inverse of VectorAngleAndLength. Nothing unless both outputs are given.
void PolarOffset(float angle, float length, float* dx, float* dy);

// Whole compass degrees of a plan angle: 0 up on screen, clockwise (east 90, west 270). Also
// stored through `degrees`; nothing (0) when it is null.
int16_t AngleToCompassDegrees(float angle, int16_t* degrees);

// dy / dx of two points; kVerticalSlope for a vertical line. LineSlope takes -1.5 < dx < 0.5 as
// vertical, LineSlopeExact only dx = 0.
float LineSlope(float x1, float y1, float x2, float y2);
float LineSlopeExact(float x1, float y1, float x2, float y2);
// y - slope x: the y-axis intercept of the line through (x, y).
float LineIntercept(float x, float y, float slope);

// Crossing of the line through (ax1, ay1)-(ax2, ay2) and the line through (bx1, by1)-(bx2, by2);
// (kNoIntersection, kNoIntersection) for parallel lines. Tolerant or exact slope tests.
// Nothing unless both outputs are given.
void IntersectLines(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2,
                    float* x, float* y);
void IntersectLinesExact(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2,
                         float* x, float* y);

// Foot of the perpendicular from (px, py) to the line through (x1, y1)-(x2, y2). Nothing unless
// both outputs are given.
void PerpendicularFoot(float x1, float y1, float x2, float y2, float px, float py, float* x, float* y);
void PerpendicularFootExact(float x1, float y1, float x2, float y2, float px, float py, float* x, float* y);

// True when the three 3D points (x, height, y) lie exactly on one line (cross product exactly 0).
bool ArePointsCollinear(float ax, float aheight, float ay, float bx, float bheight, float by, float cx,
                        float cheight, float cy);

// A coordinate as the 16-bit integer that screen and region calls take: plus 0.5, truncated
// toward zero (-2.7 gives -2). Values beyond 16 bits are held at its limits instead of wrapping,
// and not-a-number gives 0.
int16_t RoundToInt16(float value);

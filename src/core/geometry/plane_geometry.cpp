// Plane geometry helpers of the plan.
#include "core/geometry/plane_geometry.h"
#include "core/geometry/angles.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

using SlopeFunction = float (*)(float, float, float, float);

// Crosses two unbounded lines, each given by two points, so the result may lie beyond either pair.
// The slope function decides what counts as vertical.
void Intersect(SlopeFunction slopeOf, bool exactParallel, float ax1, float ay1, float ax2, float ay2, float bx1,
               float by1, float bx2, float by2, float* x, float* y) {
    if (!x || !y) {
        return;
    }
    float m1 = slopeOf(ax1, ay1, ax2, ay2);
    float m2 = slopeOf(bx1, by1, bx2, by2);
    float difference = m1 - m2;
    // The tolerant test takes slopes 0.5 and 0.5005 as parallel. This check comes before the
    // vertical cases, so that at most one line is vertical there.
    bool parallel = exactParallel ? m1 == m2 : difference > -0.001f && difference < 0.001f;
    if (parallel) {
        *x = kNoIntersection;
        *y = kNoIntersection;
    } else if (m1 == kVerticalSlope) {
        *x = ax1;
        *y = m2 * ax1 + LineIntercept(bx1, by1, m2);
    } else if (m2 != kVerticalSlope) {
        // Equates the two line equations: y = x and y = 4 - x have intercepts 0 and 4 and slopes 1
        // and -1, so x = 4 / 2 = 2 and y = 2.
        float b1 = LineIntercept(ax1, ay1, m1);
        float b2 = LineIntercept(bx1, by1, m2);
        *x = (b2 - b1) / (m1 - m2);
        *y = b1 + m1 * *x;
    } else {
        float b1 = LineIntercept(ax1, ay1, m1);
        *x = bx1;
        *y = b1 + m1 * *x;
    }
}

// Drops a perpendicular from the point onto the unbounded line. Level lines get their own case
// because the perpendicular slope -1 / m would divide by zero. For y = x and the point (4, 0), the
// perpendicular has intercept 4 and the foot is (2, 2).
void Foot(SlopeFunction slopeOf, float x1, float y1, float x2, float y2, float px, float py, float* x, float* y) {
    if (!x || !y) {
        return;
    }
    float m = slopeOf(x1, y1, x2, y2);
    if (m == kVerticalSlope) {
        *x = x1;
        *y = py;
    } else if (m == 0.0f) {
        *x = px;
        *y = y1;
    } else {
        float b1 = LineIntercept(x1, y1, m);
        float mp = -1.0f / m;
        float b2 = LineIntercept(px, py, mp);
        *x = (b2 - b1) / (m - mp);
        *y = b1 + m * *x;
    }
}

// The value truncated toward zero and cut to 16 bits is 0: true for -1 < value < 1 and for
// whole multiples of 65536, as a 16-bit screen coordinate would be.
bool CutsToZero16(float value) {
    double whole = std::trunc((double)value);
    // Converting a double outside the 32-bit range to int32_t is undefined, so larger values are
    // tested with fmod instead; infinities and NaN give false.
    if (std::fabs(whole) < 2147483648.0) {
        return (int16_t)(int32_t)whole == 0;
    }
    return std::isfinite(whole) && std::fmod(whole, 65536.0) == 0.0;
}

} // namespace

float Distance2D(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1;
    float dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

float Distance3D(float x1, float height1, float y1, float x2, float height2, float y2) {
    float dx = x2 - x1;
    float dh = height2 - height1;
    float dy = y2 - y1;
    return std::sqrt(dx * dx + dh * dh + dy * dy);
}

// The angle runs counter-clockwise as seen on a screen whose y grows downward, from 0 for a vector
// pointing right. The arc cosine covers only the upper half turn, so vectors with y2 above y1 in
// value are mirrored: (0, 0) to (0, 5) gives 270 degrees in radians. A zero length returns angle 0
// before the division.
float VectorAngleAndLength(float x1, float y1, float x2, float y2, float* length) {
    if (!length) {
        return 0.0f;
    }
    *length = Distance2D(x1, y1, x2, y2);
    if (*length == 0.0f) {
        return 0.0f;
    }
    float cosine = (x2 - x1) / *length;
    // Rounding can push the cosine a hair past 1 for a nearly horizontal vector.
    cosine = cosine > 1.0f ? 1.0f : cosine < -1.0f ? -1.0f : cosine;
    float a = std::acos(cosine);
    return y2 > y1 ? (float)(kTwoPi - a) : a;
}

// Inverse of VectorAngleAndLength: the sine is negated for the same downward y, so a quarter turn
// with length 2 gives (0, -2), up on screen.
void PolarOffset(float angle, float length, float* dx, float* dy) {
    if (!dx || !dy) {
        return;
    }
    *dx = std::cos(angle) * length;
    *dy = -std::sin(angle) * length;
}

// Turns a counter-clockwise angle from the right into clockwise degrees from the top: 0 becomes
// 90, and half a turn gives 90 - 180 + 360 = 270. A single turn is added at each step, so the
// angle should lie within one turn of zero. Rounding comes last, so 359.7 yields 360.
int16_t AngleToCompassDegrees(float angle, int16_t* degrees) {
    if (!degrees) {
        return 0;
    }
    float d = (float)(angle * kDegreesPerRadian);
    if (d < 0.0f) {
        d += 360.0f;
    }
    float compass = 90.0f - d;
    if (compass < 0.0f) {
        compass += 360.0f;
    }
    *degrees = (int16_t)(long)(compass + 0.5f);
    return *degrees;
}

float LineSlope(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1;
    // Lines within about a display unit of vertical count as vertical.
    if (CutsToZero16(dx + 0.5f)) {
        return kVerticalSlope;
    }
    return (y2 - y1) / dx;
}

// Only a dx of exactly 0 is vertical here; dx 0.1 with dy 10 gives a slope of about 100, where
// LineSlope returns kVerticalSlope.
float LineSlopeExact(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1;
    if (dx == 0.0f) {
        return kVerticalSlope;
    }
    return (y2 - y1) / dx;
}

float LineIntercept(float x, float y, float slope) {
    return y - slope * x;
}

void IntersectLines(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2,
                    float* x, float* y) {
    Intersect(LineSlope, false, ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y);
}

void IntersectLinesExact(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2,
                         float* x, float* y) {
    Intersect(LineSlopeExact, true, ax1, ay1, ax2, ay2, bx1, by1, bx2, by2, x, y);
}

void PerpendicularFoot(float x1, float y1, float x2, float y2, float px, float py, float* x, float* y) {
    Foot(LineSlope, x1, y1, x2, y2, px, py, x, y);
}

void PerpendicularFootExact(float x1, float y1, float x2, float y2, float px, float py, float* x, float* y) {
    Foot(LineSlopeExact, x1, y1, x2, y2, px, py, x, y);
}

// Takes the cross product of the vectors from a to b and from a to c; there is no tolerance, and
// coinciding points count as collinear.
bool ArePointsCollinear(float ax, float aheight, float ay, float bx, float bheight, float by, float cx,
                        float cheight, float cy) {
    float ux = bx - ax, uh = bheight - aheight, uy = by - ay;
    float vx = cx - ax, vh = cheight - aheight, vy = cy - ay;
    float crossX = uh * vy - uy * vh;
    float crossH = uy * vx - ux * vy;
    float crossY = ux * vh - uh * vx;
    return crossX == 0.0f && crossH == 0.0f && crossY == 0.0f;
}

// NaN fails every comparison, so it is caught before the range checks, which in turn keep the
// integer conversion defined. The result never falls as the value grows, which RegionTestPixel
// relies on when it compares two slack ends.
int16_t RoundToInt16(float value) {
    float rounded = value + 0.5f;
    if (std::isnan(rounded)) {
        return 0;
    }
    if (rounded >= 32767.0f) {
        return 32767;
    }
    if (rounded <= -32768.0f) {
        return -32768;
    }
    return (int16_t)(int32_t)rounded;
}

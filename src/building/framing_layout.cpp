// Member line crossings of the framing layout.
#include "building/framing_layout.h"

#include "core/plane_geometry.h"

// Compares the two slopes first, so that the division below never meets a difference near zero,
// and then solves the two line equations, with vertical lines handled apart.
bool IntersectFramingLines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                           float* y) {
    const float m1 = LineSlope(x1, y1, x2, y2);
    const float m2 = LineSlope(x3, y3, x4, y4);
    float cx = 0.0f;
    float cy = 0.0f;
    bool crossing = true;
    const float difference = m1 - m2;
    if (difference > -0.001f && difference < 0.001f) {
        cx = cy = kParallelFramingLines;
        crossing = false;
    } else if (m1 == kVerticalSlope) {
        // A vertical line fixes x, and y is read off the other line.
        cx = x1;
        cy = m2 * x1 + LineIntercept(x3, y3, m2);
    } else if (m2 == kVerticalSlope) {
        cx = x3;
        cy = m1 * x3 + LineIntercept(x1, y1, m1);
    } else {
        const float b1 = LineIntercept(x1, y1, m1);
        const float b2 = LineIntercept(x3, y3, m2);
        // For y = x and y = -x + 4 this gives (4 - 0) / (1 + 1) = 2, and y = 2.
        cx = (b2 - b1) / (m1 - m2);
        cy = m1 * cx + b1;
    }
    if (x) {
        *x = cx;
    }
    if (y) {
        *y = cy;
    }
    return crossing;
}

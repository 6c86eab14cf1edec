// Where a plan point shows on the screen, for tests that drive the plan view with real input.
#pragma once
#include <windows.h>

#include <cmath>

#include "plan/drawing/plan_primitives.h"

// The screen point at which the plan view shows the plan point (x, y) at height 0.
inline POINT PlanPointOnScreen(HWND view, float x, float y) {
    float at[2];
    ProjectPlanPoint(x, 0.0f, y, true, at);
    POINT p = {(LONG)std::lround(at[0]), (LONG)std::lround(at[1])};
    HDC dc = GetDC(view);
    LPtoDP(dc, &p, 1);
    ReleaseDC(view, dc);
    ClientToScreen(view, &p);
    return p;
}

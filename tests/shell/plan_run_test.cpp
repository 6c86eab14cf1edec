// The plan view of the running program for the tests that drive it with real mouse input.
#include "plan_run_test.h"

#include <cmath>

#include "plan/plan_primitives.h"
#include "shell/shell_windows.h"

void PlanRunTest::SetUp() {
    DesignRunTest::SetUp();
    LeaveQuickStart();
    g_App.appActive = 1;
    PumpMessagesUntilIdle();
    view_ = g_Windows.planViewWindow;
    ASSERT_NE(nullptr, view_);
}

POINT PlanRunTest::Screen(float x, float y) const {
    float at[2];
    ProjectPlanPoint(x, 0.0f, y, true, at);
    POINT p = {(LONG)std::lround(at[0]), (LONG)std::lround(at[1])};
    HDC dc = GetDC(view_);
    LPtoDP(dc, &p, 1);
    ReleaseDC(view_, dc);
    ClientToScreen(view_, &p);
    return p;
}

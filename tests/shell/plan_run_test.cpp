// The plan view of the running program for the tests that drive it with real mouse input.
#include "plan_run_test.h"

#include "plan_screen_points.h"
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
    return PlanPointOnScreen(view_, x, y);
}

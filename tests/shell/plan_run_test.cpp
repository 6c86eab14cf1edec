// The plan view of the running program for the tests that drive it with real mouse input.
#include "plan_run_test.h"

#include "core/needs/needs_generation.h"
#include "core/needs/needs_rooms.h"
#include "core/needs/needs_scene.h"
#include "plan_screen_points.h"
#include "shell/shell_windows.h"

void PlanRunTest::SetUp() {
    DesignRunTest::SetUp();
    LeaveQuickStart();
    // Set by hand, so the program counts as active whether or not its window has the focus.
    g_App.appActive = 1;
    PumpMessagesUntilIdle();
    view_ = g_Windows.planViewWindow;
    // A fatal failure in SetUp keeps the test body from running with a null view.
    ASSERT_NE(nullptr, view_);
}

POINT PlanRunTest::Screen(float x, float y) const {
    return PlanPointOnScreen(view_, x, y);
}

PlanObject* PlanRunTest::AddWall(bool closed, std::initializer_list<std::pair<float, float>> points) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, closed ? 1 : 0, 1, nullptr, nullptr, 4.0f,
                                        kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, Floor(), nullptr);
    for (const auto& xy : points) {
        // The plan's y is passed as the third coordinate; the middle one stays 0.
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
        // Each point links to its own serial number.
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = 96.0f;
        p->SegmentParams[1] = 12.0f;
        p->SegmentParams[2] = 12.0f;
        p->SegmentParams[3] = 96.0f;
        p->SegmentParams[4] = 96.0f;
        AppendPathPoint(p, wall);
    }
    // Fixed, unlike AddRectangle, which takes the current plan's bits.
    wall->PlanBits = 2;
    AddObjectToLayer(wall, Floor());
    // Runs once all points are in and the wall is on its floor; the rooms are then found from the
    // finished wall.
    RegenerateWall(wall);
    RebuildObject3D(wall);
    RebuildRooms(Floor());
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    return wall;
}

// The plan view's hover marks in the running program under real mouse input (xdotool): the glow
// of a wall under the Select tool and the snap marker the Wall tool shows at a new wall's end go
// when the pointer leaves the view, and the glow comes back when the pointer returns. Each action
// and each wait is bounded by a time-out.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/view/plan_hover.h"
#include "plan_run_test.h"
#include "plan_view_pixels.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The light blue of a hovered wall segment's band.
constexpr COLORREF kGlowBlue = RGB(85, 217, 255);

class PlanHoverRunTest : public PlanRunTest {
protected:
    // The floor's first wall; null when it has none.
    static PlanObject* FirstWall() {
        for (PlanObject* obj = Floor()->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Wall) {
                return obj;
            }
        }
        return nullptr;
    }

    // Pixels of the snap marker's orange ring within `reach` of a screen point.
    int MarkerPixelsNear(POINT centre, int reach) const {
        const PlanViewPixels shown = ReadPlanViewPixels(view_);
        ScreenToClient(view_, &centre);
        int count = 0;
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const int x = centre.x + dx, y = centre.y + dy;
                if (x < 0 || y < 0 || x >= shown.Width() || y >= shown.Height()) {
                    continue;
                }
                const COLORREF c = shown.pixels[(size_t)y * shown.Width() + x];
                count += IsSnapMarkerOrange(c) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(PlanHoverRunTest, AHoveredWallStopsGlowingWhenThePointerLeavesThePlanAndGlowsAgainOnItsReturn) {
    Use(kWallTool);
    ASSERT_TRUE(Drag(Screen(120.0f, 240.0f), Screen(408.0f, 240.0f)));
    PlanObject* wall = FirstWall();
    ASSERT_NE(nullptr, wall);
    // The new wall is selected, and a selected object does not glow: a click on empty plan first.
    Use(kSelectObjectsTool);
    ASSERT_TRUE(Click(Screen(600.0f, 500.0f)));
    ASSERT_EQ(kSelectObjectsTool, g_App.currentToolId);

    const POINT middle = Screen((wall->FirstPoint->X + wall->FirstPoint->Next->X) / 2.0f, wall->FirstPoint->Y);
    ASSERT_TRUE(RunXdotool("mousemove " + At(middle)));
    ASSERT_TRUE(PumpUntil([&] { return g_PlanHover.object == wall && ViewShows(middle, 2, kGlowBlue); }, 5000));
    SaveScreenshot(view_, "plan_hover_wall_glow");

    // Off to the screen's corner, outside the plan: the hover is forgotten and its glow erased.
    ASSERT_TRUE(RunXdotoolToTheEnd(""));
    EXPECT_TRUE(PumpUntil([] { return g_PlanHover.object == nullptr; }, 5000));
    EXPECT_FALSE(ViewShows(middle, 2, kGlowBlue));
    SaveScreenshot(view_, "plan_hover_wall_left");
    EXPECT_EQ(0, StrayPlanPixels(view_));

    // Back to the very point it left from: the glow shows again.
    ASSERT_TRUE(RunXdotool("mousemove " + At(middle)));
    EXPECT_TRUE(PumpUntil([&] { return g_PlanHover.object == wall && ViewShows(middle, 2, kGlowBlue); }, 5000));
    ASSERT_TRUE(RunXdotoolToTheEnd(""));
}

TEST_F(PlanHoverRunTest, TheWallToolsEndpointMarkerAtANewWallGoesWhenThePointerLeavesThePlan) {
    Use(kWallTool);
    // The pointer rests where the button came up, on the new wall's end: the Wall tool shows the
    // end's snap marker there, as at any wall end it passes over.
    ASSERT_TRUE(RunXdotool(DragSteps(Screen(120.0f, 240.0f), Screen(408.0f, 240.0f))));
    POINT end = {};
    ASSERT_TRUE(PumpUntil(
        [&] {
            const PlanObject* wall = FirstWall();
            if (!wall || !wall->FirstPoint || !wall->FirstPoint->Next || (GetAsyncKeyState(VK_LBUTTON) & 0x8000)) {
                return false;
            }
            end = Screen(wall->FirstPoint->Next->X, wall->FirstPoint->Next->Y);
            return MarkerPixelsNear(end, 14) > 0;
        },
        8000));
    SaveScreenshot(view_, "plan_hover_wall_end_marker");

    ASSERT_TRUE(RunXdotoolToTheEnd(""));
    EXPECT_TRUE(PumpUntil([&] { return MarkerPixelsNear(end, 14) == 0; }, 5000));
    SaveScreenshot(view_, "plan_hover_wall_end_left");
    EXPECT_EQ(0, StrayPlanPixels(view_));
    EXPECT_EQ(kWallTool, g_App.currentToolId);
}

} // namespace

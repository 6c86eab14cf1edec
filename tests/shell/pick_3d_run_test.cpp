// The pick tool of the running program's 3D view on a wall drawn with the Wall tool: a click on
// the wall, found by clicks given to the view and then made with the real mouse, selects the
// segment under it, and the side pane follows the selection as a click in the plan makes it.
// Every wait is bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

class Pick3DRunTest : public PlanRunTest {
protected:
    // The selected points of the wall, by their place along it.
    static std::vector<int> SelectedPoints(const PlanObject* wall) {
        std::vector<int> selected;
        int i = 0;
        for (const PathPoint* p = wall->FirstPoint; p; p = p->Next, ++i) {
            if (p->Selected) {
                selected.push_back(i);
            }
        }
        return selected;
    }
};

TEST_F(Pick3DRunTest, AClickOnAWallInThe3DViewSelectsItsSegmentAndTurnsTheSidePane) {
    Use(kWallTool);
    ASSERT_TRUE(Drag(Screen(120.0f, 120.0f), Screen(360.0f, 120.0f)));
    ASSERT_EQ(1u, Walls().size());
    PlanObject* wall = Walls()[0];
    const PathPoint* end = wall->FirstPoint->Next;
    ASSERT_NE(nullptr, end);
    ASSERT_TRUE(Drag(Screen(end->X, end->Y), Screen(360.0f, 312.0f)));
    ASSERT_EQ(1u, Walls().size()) << "the second drag goes on from the first segment's end";
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
    Command(IDM_WINDOW_3D_VIEW);
    PumpMessagesUntilIdle();
    HWND view = g_Windows.view3DWindow;
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(IsWindowVisible(view));
    Use(kSelect3DObjectsTool);
    RECT client;
    GetClientRect(view, &client);
    const auto click = [view](int x, int y) {
        SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageA(view, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        PumpMessagesUntilIdle();
    };

    // The first place of a coarse grid over the view where a click picks a wall segment.
    POINT onWall = {-1, -1};
    for (int y = client.bottom / 8; y < client.bottom && onWall.x < 0; y += client.bottom / 16) {
        for (int x = client.right / 8; x < client.right && onWall.x < 0; x += client.right / 16) {
            click(x, y);
            if (!SelectedPoints(wall).empty()) {
                onWall = {x, y};
            }
        }
    }
    ASSERT_GE(onWall.x, 0) << "no click in the view picked the wall";
    const std::vector<int> picked = SelectedPoints(wall);
    ASSERT_EQ(2u, picked.size());
    EXPECT_EQ(picked[0] + 1, picked[1]) << "the two ends of one segment";

    // The same place clicked with the real mouse: the segment again, and the side pane turns to the
    // property panel, or keeps its page under manual update.
    POINT onScreen = onWall;
    ClientToScreen(view, &onScreen);
    SetForegroundWindow(frame_);
    struct Case {
        int16_t manualUpdate;
        uint16_t pageAfter;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 3}}) {
        SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 1);
        PumpMessagesUntilIdle();
        g_App.manualUpdate = c.manualUpdate;
        g_App.toolCategory = 3;
        ASSERT_TRUE(RunXdotoolToTheEnd("sleep 0.5 mousemove " + At(onScreen) + " sleep 0.3 click 1 sleep 0.5"));
        PumpUntil([wall] { return wall->FirstPoint->Selected || wall->FirstPoint->Next->Selected; }, 5000);
        EXPECT_EQ(picked, SelectedPoints(wall)) << "manual update " << c.manualUpdate;
        EXPECT_EQ(c.pageAfter, g_App.toolCategory) << "manual update " << c.manualUpdate;
    }
    g_App.manualUpdate = 0;
}

} // namespace

// The frame's layout arithmetic: where the MDI client, status bar, elevation pane and task bar go.
#include <gtest/gtest.h>

#include "shell/pane_layout.h"

namespace {

// The empty initializer leaves plantBarShown, splitView and quickStart false, so a test turns on
// just the mode it checks.
FrameLayoutInput Input(int width, int height, int taskBar = 95) {
    FrameLayoutInput input = {};
    input.client = {0, 0, width, height};
    input.taskBarHeight = taskBar;
    return input;
}

TEST(PaneLayoutTest, TaskBarKeepsItsMinimumWidth) {
    // The bar is the client width less 36, but at least 625: 661 gives exactly 625, 660 would give
    // 624 and is held at 625, and at 600 the bar is wider than the client.
    struct Case {
        int clientWidth;
        int taskBarWidth;
    } cases[] = {{600, 625}, {660, 625}, {661, 625}, {700, 664}, {1598, 1562}};
    for (const Case& c : cases) {
        FrameLayout layout = ComputeFrameLayout(Input(c.clientWidth, 800));
        EXPECT_EQ(layout.taskBar.width, c.taskBarWidth) << "client width " << c.clientWidth;
        EXPECT_EQ(layout.taskBar.x, 18);
        EXPECT_EQ(layout.taskBar.y, 800 - 95);
    }
}

TEST(PaneLayoutTest, WorkAreaSitsBetweenToolRowAndTaskBar) {
    FrameLayout layout = ComputeFrameLayout(Input(1000, 700));
    EXPECT_EQ(layout.mdiClient.x, 30);
    EXPECT_EQ(layout.mdiClient.y, 66);
    EXPECT_EQ(layout.mdiClient.width, 970);
    // 81 is the 66 above the work area plus the 15 of the status bar, so the area ends at 66 + 524
    // = 590, where the status bar starts.
    EXPECT_EQ(layout.mdiClient.height, 700 - 95 - 81);
    EXPECT_EQ(layout.statusBar.x, 30);
    EXPECT_EQ(layout.statusBar.y, 700 - 95 - 15);
    EXPECT_EQ(layout.statusBar.width, 970);
    EXPECT_EQ(layout.statusBar.height, 15);
    EXPECT_EQ(layout.elevationPane.x, 0);
    EXPECT_EQ(layout.elevationPane.y, 66);
    EXPECT_EQ(layout.elevationPane.height, 700 - 95 - 81);
    // The status bar ends where the task bar begins.
    EXPECT_EQ(layout.statusBar.y + layout.statusBar.height, layout.taskBar.y);
    // Five 125-pixel buttons spread evenly over the task bar.
    EXPECT_EQ(layout.taskButtonStep, 210);   // round((964 - 125) / 4)
}

TEST(PaneLayoutTest, HidingTheTaskBarGivesItsRoomToTheWorkArea) {
    FrameLayout shown = ComputeFrameLayout(Input(1000, 700, 95));
    // A hidden task bar is passed as height 1, not 0, hence a gain of 94 rather than 95.
    FrameLayout hidden = ComputeFrameLayout(Input(1000, 700, 1));
    EXPECT_EQ(hidden.mdiClient.height - shown.mdiClient.height, 94);
    EXPECT_EQ(hidden.statusBar.y, 700 - 1 - 15);
}

TEST(PaneLayoutTest, PlantBarSplitViewAndQuickStart) {
    FrameLayoutInput input = Input(1000, 700);
    input.plantBarShown = true;
    EXPECT_EQ(ComputeFrameLayout(input).mdiClient.height, 700 - 95 - 72 - 81);

    // The odd width pins the rounding: 1001 / 2 drops to 500 before 30 comes off, giving 470.
    input = Input(1001, 700);
    input.splitView = true;
    EXPECT_EQ(ComputeFrameLayout(input).mdiClient.width, 1001 / 2 - 30);

    // Input is built afresh so that the split view doesn't carry over.
    input = Input(1000, 700);
    input.quickStart = true;
    FrameLayout quick = ComputeFrameLayout(input);
    EXPECT_EQ(quick.mdiClient.x, 0);
    EXPECT_EQ(quick.mdiClient.y, 147);
    // 162 is 147 + 15; the task bar's 95 is still in the input but takes no room here.
    EXPECT_EQ(quick.mdiClient.height, 700 - 162);
    EXPECT_EQ(quick.statusBar.y, 700 - 15);
    EXPECT_FALSE(quick.showElevationPane);
    EXPECT_FALSE(quick.showTaskBar);
}

} // namespace

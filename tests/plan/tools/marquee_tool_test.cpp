// The marquee of the selecting tools: the rectangle it selects with, its translucent rectangle over
// the plan while it drags, and whole presses on empty plan with and without Shift.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/tool_phases.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "plan/tools/marquee_tool.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

class MarqueeToolTest : public PressTest {};

TEST_F(MarqueeToolTest, TheRectangleIsWholeNormalisedAndOneUnitPastTheFarCorner) {
    const struct {
        float press[2], corner[2];
        RECT expected;
    } cases[] = {
        {{10, 20}, {110, 70}, {10, 20, 111, 71}},
        {{110, 70}, {10, 20}, {11, 21, 110, 70}},   // dragged up and left: the far corner is the low side
        {{10.4f, 20.5f}, {99.6f, 49.49f}, {10, 21, 101, 50}},
        {{50, 50}, {50, 50}, {50, 50, 51, 51}},
    };
    for (const auto& c : cases) {
        const RECT r = MarqueeSelectionRect(c.press[0], c.press[1], c.corner[0], c.corner[1]);
        EXPECT_EQ(c.expected.left, r.left) << c.press[0] << "," << c.press[1];
        EXPECT_EQ(c.expected.top, r.top) << c.press[0] << "," << c.press[1];
        EXPECT_EQ(c.expected.right, r.right) << c.press[0] << "," << c.press[1];
        EXPECT_EQ(c.expected.bottom, r.bottom) << c.press[0] << "," << c.press[1];
    }
    EXPECT_EQ(kSelectObjects, MarqueeSelectionMode(0));
    EXPECT_EQ(kSelectObjects, MarqueeSelectionMode(kCtrlModifier));
    EXPECT_EQ(kToggleSelection, MarqueeSelectionMode(kShiftModifier | kCtrlModifier));

    const float inReach[2] = {-30000, 30000}, beyond[2] = {30001, 0}, lost[2] = {NAN, 0};
    EXPECT_TRUE(MarqueeDrawable(inReach, inReach));
    EXPECT_FALSE(MarqueeDrawable(inReach, beyond));
    EXPECT_FALSE(MarqueeDrawable(beyond, inReach));
    EXPECT_FALSE(MarqueeDrawable(lost, inReach));
}

// The blend of the marquee's blue at a fifth of full strength over a background channel.
int Blend(int background, int blue) {
    return background + (blue - background) * 51 / 255;
}

TEST_F(MarqueeToolTest, ItsTranslucentRectangleFollowsTheCursorWithoutTraces) {
    CreatePresentationBuffer();
    HDC dc = g_PlanView.presentationDC;
    ASSERT_NE(nullptr, dc);
    RestoreFeedbackBuffer();
    const COLORREF background = GetPixel(dc, 150, 100);
    g_ToolTrack.pressPoint[0] = 40;
    g_ToolTrack.pressPoint[1] = 0;
    g_ToolTrack.pressPoint[2] = 30;
    MarqueeSelectTool(40, 0, 30, 40, 30, kToolPress);
    MarqueeSelectTool(240, 0, 180, 240, 180, kToolDrag);
    SaveFeedbackPicture("marquee_frame");
    const COLORREF inside = GetPixel(dc, 150, 100);
    EXPECT_NEAR(Blend(GetRValue(background), 0), GetRValue(inside), 2);
    EXPECT_NEAR(Blend(GetGValue(background), 185), GetGValue(inside), 2);
    EXPECT_NEAR(Blend(GetBValue(background), 238), GetBValue(inside), 2);
    EXPECT_EQ(RGB(0, 185, 238), GetPixel(dc, 40, 100)) << "the outline is the full colour";
    EXPECT_EQ(RGB(0, 185, 238), GetPixel(dc, 150, 30));
    EXPECT_EQ(background, GetPixel(dc, 260, 100)) << "outside";

    // The next frame shows the plan as it was under the first rectangle.
    MarqueeSelectTool(100, 0, 60, 100, 60, kToolDrag);
    EXPECT_EQ(background, GetPixel(dc, 150, 100));
    EXPECT_EQ(background, GetPixel(dc, 240, 100));
    EXPECT_EQ(RGB(0, 185, 238), GetPixel(dc, 70, 60));
    FreePresentationBuffer();
}

TEST_F(MarqueeToolTest, APressOnEmptyPlanSelectsWhatItEnclosesAndShiftTogglesIt) {
    PlanObject* inside = DetailRectangle(60, 60, 120, 100);
    PlanObject* also = DetailRectangle(150, 60, 200, 100);
    PlanObject* across = DetailRectangle(180, 150, 300, 200);   // reaches out of the rectangle
    PlanObject* away = DetailRectangle(350, 250, 400, 300);
    scriptedHit = HitRecord{};
    ScriptReadings({{100, 80}, {200, 150}, {240, 180}}, {240, 180});
    Press(40, 30);
    EXPECT_TRUE(IsObjectSelected(inside));
    EXPECT_TRUE(IsObjectSelected(also));
    EXPECT_FALSE(IsObjectSelected(across));
    EXPECT_FALSE(IsObjectSelected(away));
    EXPECT_EQ(0, UndoSteps()) << "a marquee stores no undo step";
    EXPECT_FALSE(g_PlanView.mouseCaptured);
    EXPECT_EQ(0, g_App.toolDragging);

    // With Shift the enclosed objects change state: the selected one goes, the other comes.
    SetObjectSelected(also, kDeselectObjects, 0);
    SetObjectSelected(away, kSelectObjects, 0);
    HoldKeys(true, false);
    ScriptReadings({{200, 150}, {240, 180}}, {240, 180});
    Press(40, 30);
    EXPECT_FALSE(IsObjectSelected(inside));
    EXPECT_TRUE(IsObjectSelected(also));
    EXPECT_TRUE(IsObjectSelected(away)) << "what lies outside keeps its state";

    // Dragged backwards, from the far corner to the near one, it takes the same objects.
    HoldKeys(false, false);
    SetSelectionOnFloors(doc_.firstLayer, kDeselectObjects, 0);
    ScriptReadings({{100, 80}, {40, 30}}, {40, 30});
    Press(240, 180);
    EXPECT_TRUE(IsObjectSelected(inside));
    EXPECT_TRUE(IsObjectSelected(also));
    EXPECT_FALSE(IsObjectSelected(across));
    EXPECT_EQ(0, UndoSteps());
}

TEST_F(MarqueeToolTest, OnTheQuickStartScreenTheDragSelectsNothing) {
    PlanObject* inside = DetailRectangle(60, 60, 120, 100);
    doc_.viewModeFlag = 1;
    scriptedHit = HitRecord{};
    ScriptReadings({{200, 150}}, {240, 180});
    Press(40, 30);
    doc_.viewModeFlag = 0;
    EXPECT_FALSE(IsObjectSelected(inside));
    EXPECT_FALSE(g_PlanView.mouseCaptured);
    EXPECT_EQ(0, UndoSteps());
}

} // namespace

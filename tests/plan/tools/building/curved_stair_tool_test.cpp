// The curved stair: its quarter-turn outline in each quadrant of the cursor, the stair the second
// click makes through the plan's press routing and keeps in the design file, and a second click
// on the start that makes none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../free_items_fixture.h"
#include "../../tool_step_script.h"
#include "building/stairs_decks/curved_stair_outline.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/view/plan_view_state.h"

namespace {

std::vector<float> Rounded(const float (*points)[2], int count) {
    std::vector<float> values;
    for (int i = 0; i < count; i++) {
        for (int k = 0; k < 2; k++) {
            values.push_back(std::round(points[i][k] * 100.0f) / 100.0f);
        }
    }
    return values;
}

TEST(CurvedStairOutline, EachQuadrantRunsFromTheCursorToTheStartAlongAQuarterEllipse) {
    // Pressed at (0, 0); y grows down the screen. The middle points lie on the ellipse centred at
    // (cursor x, 0) at 30 and 60 degrees from the start angle.
    const float c30 = 0.8660254f, s30 = 0.5f;
    const struct {
        float point[2];
        bool square;
        float startAngle;
        float expected[4][2];
    } cases[] = {
        {{150, 100}, false, -90, {{150, 100}, {150 - 150 * s30, 100 * c30}, {150 - 150 * c30, 100 * s30}, {0, 0}}},
        {{-150, -100}, false, 90, {{-150, -100}, {-150 + 150 * s30, -100 * c30}, {-150 + 150 * c30, -100 * s30}, {0, 0}}},
        {{-150, 100}, false, 0, {{-150, 100}, {-150 + 150 * s30, 100 * c30}, {-150 + 150 * c30, 100 * s30}, {0, 0}}},
        {{150, -100}, false, -180, {{150, -100}, {150 - 150 * s30, -100 * c30}, {150 - 150 * c30, -100 * s30}, {0, 0}}},
        // Shift: a circular quarter as deep as it is wide, on the side the cursor went.
        {{150, -40}, true, -180, {{150, -150}, {150 - 150 * s30, -150 * c30}, {150 - 150 * c30, -150 * s30}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point[0] << ", " << c.point[1] << (c.square ? " square" : ""));
        const float press[2] = {0, 0};
        const CurvedStairOutline outline = CurvedStairOutlineOf(press, c.point, c.square);
        EXPECT_FLOAT_EQ(c.startAngle, outline.startAngle);
        EXPECT_EQ(Rounded(c.expected, 4), Rounded(outline.points, 4));
    }
}

class CurvedStairToolTest : public FreeItemsTest {
protected:
    void SetUp() override {
        FreeItemsTest::SetUp();
        DesignSettings* s = doc_.settings;
        s->CurrentPlanBits = 2;
        s->StairWidth = 36, s->StairStepHeight = 7, s->StairStepDepth = 10, s->StairHandrailHeight = 36;
        s->StairHeight = 96, s->StairOpenSteps = 0, s->StairLeftHandrail = 1, s->StairRightHandrail = 0;
        s->StairLongStringerBase = 1;
        steps_.Install(view_);
    }
    void TearDown() override {
        steps_.Remove();
        FreeItemsTest::TearDown();
    }
    std::vector<PlanObject*> Stairs() const {
        std::vector<PlanObject*> found;
        for (PlanObject* obj : Objects()) {
            if (obj->Kind == ObjectKind::Stairway) {
                found.push_back(obj);
            }
        }
        return found;
    }
    // Clicked at `start`, then the cursor moved to `second` and clicked there.
    void Draw(int16_t tool, POINT start, POINT second) {
        steps_.Script({{second.x, second.y, 0, 0}, {second.x, second.y, WM_LBUTTONDOWN, 0}});
        g_PlanView.mouseCaptured = 0;
        Use(tool, start, {}, start);
        EXPECT_FALSE(steps_.RanOut()) << "the second click ended the preview";
    }
    static void ExpectStair(const PlanObject* stair) {
        EXPECT_EQ(801, stair->Subkind);
        EXPECT_EQ(2, stair->PlanBits);
        EXPECT_EQ(0, stair->Closed);
        EXPECT_EQ(0, stair->Option) << "no long stringer base";
        EXPECT_EQ(1700, stair->Material3);
        EXPECT_EQ((std::vector<float>{36, 7, 10, 36, 96}), std::vector<float>(stair->Params, stair->Params + 5));
        EXPECT_EQ(1, stair->IntParams[0]);
        EXPECT_EQ(0, stair->IntParams[1]);
        EXPECT_FLOAT_EQ(1.0f, stair->Age);
        ASSERT_EQ(4, stair->PointCount);
        std::vector<float> ends;
        const PathPoint* last = stair->FirstPoint;
        while (last->Next) {
            last = last->Next;
        }
        for (const PathPoint* p : {(const PathPoint*)stair->FirstPoint, last}) {
            ends.push_back(std::round(p->X * 10.0f) / 10.0f), ends.push_back(std::round(p->Y * 10.0f) / 10.0f);
        }
        // The stair tools turn the cursor's direction from the start to whole 5 degrees: the
        // click 150 across and 100 down (33.7 degrees) counts at 35 degrees, as far away.
        EXPECT_EQ((std::vector<float>{247.7f, 183.4f, 100, 80}), ends) << "from the second click to the first";
    }
    ToolStepScript steps_;
};

TEST_F(CurvedStairToolTest, TheSecondClickMakesAQuarterTurnStairKeptInTheFile) {
    Draw(kCurvedStairwayTool, {100, 80}, {250, 180});
    std::vector<PlanObject*> stairs = Stairs();
    ASSERT_EQ(1u, stairs.size());
    ExpectStair(stairs[0]);
    EXPECT_EQ("Curved Stairway Tool", LastUndoCaption());
    EXPECT_EQ(0, g_PlanView.mouseCaptured);

    ASSERT_TRUE(SaveAndReopen("Stair.QRO"));
    stairs = Stairs();
    ASSERT_EQ(1u, stairs.size());
    ExpectStair(stairs[0]);
}

TEST_F(CurvedStairToolTest, ADeckStairLandsInTheDeckPlanAndASecondClickOnTheStartMakesNone) {
    Draw(kCurvedDeckStairTool, {100, 80}, {250, 180});
    std::vector<PlanObject*> stairs = Stairs();
    ASSERT_EQ(1u, stairs.size());
    EXPECT_EQ(64, stairs[0]->PlanBits);
    EXPECT_EQ(2207, stairs[0]->Material3) << "the deck stair's tread";
    for (const PathPoint* p = stairs[0]->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(2206, p->Material);
        EXPECT_EQ(1, p->SegmentFlags);
    }
    const int steps = UndoSteps();
    Draw(kCurvedStairwayTool, {300, 200}, {300, 200});
    EXPECT_EQ(1u, Stairs().size());
    EXPECT_EQ(steps, UndoSteps());
}

} // namespace

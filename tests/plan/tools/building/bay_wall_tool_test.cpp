// The Bay Wall tool in a plan view on the display with scripted mouse readings: the four points a
// press, drag and release along a wall section put in for an angled and a box bay on either side,
// in any snap mode; a section too short and a press off the walls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../alert_answers.h"
#include "../../press_fixture.h"
#include "../../wall_fixture.h"
#include "core/app/app_state.h"
#include "core/ids/snap_modes.h"
#include "core/ids/tool_ids.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/tools/building/bay_wall_tool.h"
#include "support/message_box_script.h"

namespace {

// Plays presses, drags and releases to the bay wall tool and checks what becomes of the wall. A
// test aims the scripted pick with HitSegment, then calls Place, which queues the mouse readings
// and presses. The outcome shows in the wall's points, the undo caption and the recorded alerts
// and message boxes. The tests change the global bay settings, so the fixture puts them back.
std::vector<PlanXY> PointsOf(const PlanObject* obj) {
    std::vector<PlanXY> xy;
    for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
        xy.push_back({p->X, p->Y});
    }
    return xy;
}

class BayWallToolTest : public PressTest {
protected:
    void SetUp() override {
        PressTest::SetUp();
        g_alerts.clear();
        g_dontShowAgain = true;
        hook_ = SetWindowsHookExA(WH_CBT, AnswerAlert, nullptr, GetCurrentThreadId());
        // An alert whose flag is 0 stays silent, so each test starts with all of them on, whatever
        // ran before.
        for (uint8_t& flag : g_App.alertFlags) {
            flag = 1;
        }
        saved_ = g_BayWall;
    }
    void TearDown() override {
        UnhookWindowsHookEx(hook_);
        g_BayWall = saved_;
        g_App.snapMode = kNoSnap;
        g_App.currentToolId = kSelectObjectsTool;
        PressTest::TearDown();
    }
    // The first held point is also where the press lands, so held must not be empty.
    void Place(std::vector<POINT> held, POINT release) {
        g_App.currentToolId = kBayWallTool;
        ScriptReadings(held, release);
        Press(held.front().x, held.front().y);
    }
    PlanObject* WallAlong(float y, float from, float to) {
        PlanObject* wall = AddTestWall(Floor(0), false, {{from, y}, {to, y}});
        HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
        return wall;
    }

    HHOOK hook_ = nullptr;
    BayWallSettings saved_ = {};
};

TEST_F(BayWallToolTest, ADragAlongASectionPushesOutABayOfTheChosenStyleOnTheDraggedSide) {
    // 90 by 36 inches: 180 by 72 at the default scale; a 20-foot section is 480 long.
    struct Case {
        BayStyle style;
        int dragY;  // below (+) or above (-) the wall
        int16_t snap;
        std::vector<PlanXY> points;
    };
    // The bay is centred at 240, so it runs from 240 - 90 = 150 to 240 + 90 = 330, with its front
    // at 100 + 72 = 172, or 100 - 72 = 28 when dragged up. The angled front keeps the middle 60,
    // from 210 to 270; the box front keeps all 180. Snap mode 501 must give the same points as no
    // snap.
    const Case cases[] = {
        {BayStyle::kAngled, 8, kNoSnap, {{0, 100}, {150, 100}, {210, 172}, {270, 172}, {330, 100}, {480, 100}}},
        {BayStyle::kBox, 8, kNoSnap, {{0, 100}, {150, 100}, {150, 172}, {330, 172}, {330, 100}, {480, 100}}},
        {BayStyle::kAngled, -8, kNoSnap, {{0, 100}, {150, 100}, {210, 28}, {270, 28}, {330, 100}, {480, 100}}},
        {BayStyle::kBox, 8, 501, {{0, 100}, {150, 100}, {150, 172}, {330, 172}, {330, 100}, {480, 100}}},
    };
    for (const Case& c : cases) {
        g_BayWall.style = c.style;
        g_App.snapMode = c.snap;
        PlanObject* wall = WallAlong(100, 0, 480);
        Place({{200, 100}, {230, 100 + c.dragY}, {240, 100 + c.dragY}}, {240, 100 + c.dragY});
        SCOPED_TRACE(testing::Message() << "style " << (int)c.style << " drag " << c.dragY << " snap " << c.snap);
        EXPECT_EQ("", DifferenceXY(c.points, PointsOf(wall)));
        EXPECT_EQ("Bay Wall Tool", LastUndoCaption());
        for (const PathPoint* p = wall->FirstPoint->Next; p && p->Next; p = p->Next) {
            EXPECT_EQ(p->SegmentKind, 1);
        }
        FreePlanObject(wall);
    }
}

TEST_F(BayWallToolTest, ASectionNarrowerThanTheBayIsRefusedAndAMissAlertsOnce) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    PlanObject* wall = WallAlong(100, 100, 200);
    const std::string before = LastUndoCaption();
    Place({{150, 100}, {150, 110}}, {150, 110});
    EXPECT_EQ(2, wall->PointCount);
    EXPECT_EQ(before, LastUndoCaption()) << "a refused bay stores no step";
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ(kBayTooWideText, boxes.Shown().back().text);

    PlanObject* other = DetailRectangle(10, 300, 40, 340);
    HitSegment(other, other->FirstPoint, other->FirstPoint->Next);
    Place({{20, 300}}, {20, 300});
    ASSERT_EQ(1u, g_alerts.size());
    EXPECT_EQ("Please click-and-drag on a wall section to place this bay.", g_alerts.back());
    EXPECT_EQ(0, g_App.alertFlags[7]);
    // The first miss cleared flag 7 because g_dontShowAgain is set, so this one adds no alert.
    Place({{20, 300}}, {20, 300});
    EXPECT_EQ(1u, g_alerts.size());
    EXPECT_EQ(4, other->PointCount);

    // Nothing at all while the bay has no size.
    g_BayWall.width = 0.0f;
    // The pick still points at the rectangle. Unless it is aimed back at the wall, the press would
    // be a miss, already silenced, and the unchanged box count would prove nothing about a width
    // of 0.
    HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
    Place({{150, 100}, {150, 110}}, {150, 110});
    EXPECT_EQ(1u, boxes.Shown().size());
}

} // namespace

// The Circular Arc and Sprinkler Head tools used through the plan view: the radius dragged from
// the centre, then the sweep taken round the circle until a left click, with the cursor scripted.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../press_fixture.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "plan/tools/drafting/arc_tools.h"
#include "plan/view/plan_view_state.h"
#include "shell/shell_windows.h"

namespace {

// The sweep step's cursor: at `g_sweepAt` for every reading; after the third reading a right
// press and a key (both ignored), after the sixth the left press that fixes the sweep.
POINT g_sweepAt = {0, 0};
int g_sweepReads = 0;
HWND g_sweepWindow = nullptr;
const PressTest* g_sweepTest = nullptr;

void ScriptedSweepCursor(POINT* point) {
    ++g_sweepReads;
    *point = g_sweepAt;
    if (g_sweepReads == 3) {
        PostMessageA(g_sweepWindow, WM_RBUTTONDOWN, 0, MAKELPARAM(g_sweepAt.x, g_sweepAt.y));
        PostMessageA(g_sweepWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    } else if (g_sweepReads == 5 && g_sweepTest) {
        g_sweepTest->SaveFeedbackPicture("circular_arc_sweep");
    } else if (g_sweepReads == 6) {
        PostMessageA(g_sweepWindow, WM_LBUTTONDOWN, 0, MAKELPARAM(g_sweepAt.x, g_sweepAt.y));
    }
}

class CircularArcToolTest : public PressTest {
protected:
    void SetUp() override {
        PressTest::SetUp();
        g_sweepWindow = view_;
        g_sweepTest = this;
        previous_ = SetArcSweepCursorReader(ScriptedSweepCursor);
    }
    void TearDown() override {
        SetArcSweepCursorReader(previous_);
        g_sweepTest = nullptr;
        PressTest::TearDown();
    }
    // The radius dragged from `centre` to `release`, then the sweep taken to `sweepTo`.
    void Draw(POINT centre, POINT release, POINT sweepTo) {
        g_sweepAt = sweepTo;
        g_sweepReads = 0;
        ScriptReadings({release}, release);
        Press(centre.x, centre.y);
    }
    std::vector<PlanObject*> Made() {
        std::vector<PlanObject*> made;
        for (PlanObject* obj = Floor(0)->FirstObject; obj; obj = obj->Next) {
            made.push_back(obj);
        }
        return made;
    }
    ArcSweepCursorReader previous_ = nullptr;
};

TEST_F(CircularArcToolTest, AQuarterSweepMakesASprinklerSectorClosedAtItsCentre) {
    AddToolButtons(7508);
    Draw({100, 100}, {150, 100}, {100, 40});
    std::vector<PlanObject*> made = Made();
    ASSERT_EQ(1u, made.size());
    const PlanObject* head = made[0];
    EXPECT_EQ(ObjectKind::SprinklerHead, head->Kind);
    EXPECT_EQ(1, head->Closed);
    EXPECT_FLOAT_EQ(90.0f, head->Params[0]);
    EXPECT_GE(g_sweepReads, 6) << "a right press or a key does not end the sweep";
    // The arc's points run from the sweep's end, straight up the screen, back to the release.
    EXPECT_NEAR(100.0f, head->FirstPoint->X, 0.01f);
    EXPECT_NEAR(50.0f, head->FirstPoint->Y, 0.01f);
    const PathPoint* last = head->FirstPoint;
    const PathPoint* beforeLast = nullptr;
    while (last->Next) {
        beforeLast = last;
        last = last->Next;
    }
    ASSERT_NE(nullptr, beforeLast);
    EXPECT_NEAR(150.0f, beforeLast->X, 0.01f);
    EXPECT_NEAR(100.0f, beforeLast->Y, 0.01f);
    EXPECT_FLOAT_EQ(100.0f, last->X) << "the sector ends at the centre";
    EXPECT_FLOAT_EQ(100.0f, last->Y);
    EXPECT_EQ("Sprinkler Head Tool", LastUndoCaption());
    EXPECT_EQ(0, g_PlanView.mouseCaptured);

    // With Shift the sweep runs the other way round; the spray angle is its size.
    g_App.currentToolId = kSprinklerHeadTool;
    g_Windows.currentToolButton = toolButton_;
    HoldKeys(true, false);
    Draw({300, 100}, {350, 100}, {300, 40});
    HoldKeys(false, false);
    made = Made();
    ASSERT_EQ(2u, made.size());
    EXPECT_FLOAT_EQ(270.0f, made[1]->Params[0]);
}

TEST_F(CircularArcToolTest, AnArcIsAnOpenDetailArcAndAShortDragGivesSelectBack) {
    AddToolButtons(7705);
    Draw({100, 200}, {100, 260}, {160, 200});
    std::vector<PlanObject*> made = Made();
    ASSERT_EQ(1u, made.size());
    EXPECT_EQ(ObjectKind::DetailObject, made[0]->Kind);
    EXPECT_EQ(5, made[0]->Subkind);
    EXPECT_EQ(0, made[0]->Closed);
    EXPECT_EQ("Circular Arc Tool", LastUndoCaption());
    const int steps = UndoSteps();

    // 19 units from the centre: no sweep step, nothing made or stored, the Select tool current.
    Draw({300, 200}, {319, 200}, {300, 150});
    EXPECT_EQ(0, g_sweepReads);
    EXPECT_EQ(1u, Made().size());
    EXPECT_EQ(steps, UndoSteps());
    EXPECT_EQ(200, g_App.currentToolId);
    EXPECT_EQ(selectButton_, g_Windows.currentToolButton);
}

TEST_F(CircularArcToolTest, TheCurvedWallToolTurnsAHalfCircleIntoAWallOfChordsFromTheRelease) {
    AddToolButtons(7054);
    // The diameter from (100, 100) to (300, 100); the sweep taken round to just short of the press.
    Draw({100, 100}, {300, 100}, {100, 98});
    std::vector<PlanObject*> made = Made();
    ASSERT_EQ(1u, made.size());
    const PlanObject* wall = made[0];
    EXPECT_EQ(ObjectKind::Wall, wall->Kind);
    EXPECT_EQ(0, wall->Closed);
    EXPECT_GE(g_sweepReads, 6) << "a right press or a key does not end the sweep";
    // Equal chords, as many as the design's curved wall segment length asks for the sweep.
    ASSERT_GE(wall->PointCount, 3);
    const float chord = std::hypot(wall->FirstPoint->Next->X - wall->FirstPoint->X,
                                   wall->FirstPoint->Next->Y - wall->FirstPoint->Y);
    for (const PathPoint* p = wall->FirstPoint; p->Next; p = p->Next) {
        EXPECT_NEAR(chord, std::hypot(p->Next->X - p->X, p->Next->Y - p->Y), 0.05f);
    }
    EXPECT_FLOAT_EQ(300.0f, wall->FirstPoint->X) << "the wall starts where the drag ended";
    EXPECT_FLOAT_EQ(100.0f, wall->FirstPoint->Y);
    const PathPoint* last = wall->FirstPoint;
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        EXPECT_NEAR(100.0f, std::hypot(p->X - 200.0f, p->Y - 100.0f), 0.05f);
        EXPECT_EQ(p->Prev && p->Next ? 9 : p->SegmentKind, p->SegmentKind) << "inner points are chords of a curve";
        last = p;
    }
    EXPECT_NEAR(100.0f, last->X, 0.5f);
    EXPECT_EQ("Curved Wall Tool", LastUndoCaption());
    EXPECT_EQ(0, g_PlanView.mouseCaptured);
    const int steps = UndoSteps();

    // A drag of 19 makes nothing and stores nothing.
    g_App.currentToolId = kCurvedWallTool;
    g_Windows.currentToolButton = toolButton_;
    Draw({100, 300}, {119, 300}, {100, 250});
    EXPECT_EQ(0, g_sweepReads);
    EXPECT_EQ(1u, Made().size());
    EXPECT_EQ(steps, UndoSteps());
}

} // namespace

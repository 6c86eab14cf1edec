// Drags of the Wall tool, press to release, with the hits the wall snapping would leave: new walls,
// extensions, closings, joins, and walls from one wall's face to another's.
#include <gtest/gtest.h>

#include "../../wall_fixture.h"
#include "building/walls/wall_points.h"
#include "building/walls/wall_regeneration.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/dialogs/segment_length_dialog_ids.h"
#include "plan/tools/building/wall_tool.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_view_state.h"

namespace {

// The Custom Wall Length dialogs the tool opens: each is answered with the length typed and OK.
const char* g_typedLength = nullptr;
// Counts activations of the length dialog; each case sets it back to 0 before its drag.
int g_lengthDialogs = 0;

// A CBT hook sees each window of the thread as it is about to be activated, with its handle in
// wParam. The length field's control id tells the wanted dialog from other windows, which pass
// through untouched.
LRESULT CALLBACK AnswerLengthDialog(int code, WPARAM wParam, LPARAM lParam) {
    HWND window = (HWND)wParam;
    if (code == HCBT_ACTIVATE && GetDlgItem(window, IDC_SEGMENT_LENGTH)) {
        g_lengthDialogs++;
        SetDlgItemTextA(window, IDC_SEGMENT_LENGTH, g_typedLength);
        // Posted, not sent, so the activation finishes first and the dialog's own message loop
        // then handles OK with the text already in the field.
        PostMessageA(window, WM_COMMAND, IDOK, (LPARAM)GetDlgItem(window, IDOK));
    }
    // For an activation a nonzero result would stop the window from being activated, so the next
    // hook's answer is handed back.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class WallToolTest : public WallTest {
  protected:
    // The current tool is a global that Drag works from, so its value is saved here and put back
    // in TearDown. Tests that need another tool set it after this.
    void SetUp() override {
        WallTest::SetUp();
        savedTool_ = g_App.currentToolId;
        g_App.currentToolId = kInteriorWallTool;
    }
    void TearDown() override {
        // The press hit is a global holding pointers to walls and points, so it is emptied before
        // the base fixture takes the test's plan down.
        g_PressHit = {};
        g_App.currentToolId = savedTool_;
        WallTest::TearDown();
    }

    static HitRecord Nothing() { return {}; }
    // A hit on the segment that starts at `point`. For the path's last point the segment's other
    // end wraps round to the first point, as on the closing side of a closed wall.
    static HitRecord OnSegment(PlanObject* wall, PathPoint* point) {
        HitRecord hit = {};
        hit.hit = hit.onSegment = 1;
        hit.object = wall;
        hit.point = point;
        hit.nextPoint = point->Next ? point->Next : wall->FirstPoint;
        return hit;
    }

    static std::vector<PlanXY> Points(const PlanObject* wall) { return RowXY(wall, -1); }
    // Also a check that joins and extensions left no second object on the floor. A wrong count is
    // recorded but does not stop the test, and an empty floor gives null.
    PlanObject* OnlyWall() {
        EXPECT_EQ(1, CountList(Floor(0)->FirstObject));
        return Floor(0)->FirstObject;
    }

    int16_t savedTool_ = 0;
};

// The first drag makes a wall of two points, and the next two each start on its last point and add
// one. The fourth ends on the first point, so it closes the wall and adds no fifth point.
TEST_F(WallToolTest, FourDragsMakeOneClosedPerimeterWallWithTheDesignsValues) {
    g_App.currentToolId = kWallTool;
    Drag({0, 0}, Nothing(), {200, 0}, Nothing());
    PlanObject* wall = OnlyWall();
    ASSERT_NE(nullptr, wall);
    Drag({200, 0}, OnPoint(wall, LastPathPoint(wall)), {200, 150}, Nothing());
    Drag({200, 150}, OnPoint(wall, LastPathPoint(wall)), {0, 150}, Nothing());
    int16_t flipped = 0;
    // Runs while the wall is still open: the four points must read 0, 1, 0, 1.
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next, flipped ^= 1) {
        EXPECT_EQ(flipped, p->SegmentOption2) << "each added point's dimension side is the other one";
    }
    Drag({0, 150}, OnPoint(wall, LastPathPoint(wall)), {0, 0}, OnPoint(wall, wall->FirstPoint));
    ASSERT_EQ(wall, OnlyWall());
    EXPECT_EQ(1, wall->Closed);
    EXPECT_EQ("", DifferenceXY({{0, 0}, {200, 0}, {200, 150}, {0, 150}}, Points(wall)));
    EXPECT_EQ(kSubkindExteriorWall, wall->Subkind);
    EXPECT_EQ(4.0f, wall->LineWidth);
    for (const PathPoint* p = wall->FirstPoint; p; p = p->Next) {
        EXPECT_EQ(96.0f, p->SegmentParams[kWallHeight1]);
        EXPECT_EQ(120.0f, p->SegmentParams[kWallHeight2]);
        EXPECT_EQ(168.0f, p->SegmentParams[kWallHeight3]);
        EXPECT_EQ(10.0f, p->SegmentParams[kWallPitch1]);
        EXPECT_EQ(10.0f, p->SegmentParams[kWallPitch2]);
        EXPECT_EQ(kWallFaceTexture, p->Material);
        EXPECT_EQ(kWallFaceTexture, p->Material2);
    }
    EXPECT_EQ(ObjectKind::ClosedWallOutline, WallBandOutline(wall)->Kind) << "regenerated as a closed band";
}

// The first four drags build on one another, so their order matters. `a` is picked again after
// each join, which means the tool has to keep that record and take the other wall's points into
// it; `b` and `c` are not touched once joined.
TEST_F(WallToolTest, ExtensionsJoinsAndClosingsFollowTheEndsPicked) {
    // In line from a free end: the old end point goes, so the wall stays one segment.
    PlanObject* a = Wall(false, {{0, 0}, {100, 0}});
    Drag({100, 0}, OnPoint(a, LastPathPoint(a)), {250, 0}, Nothing());
    EXPECT_EQ("", DifferenceXY({{0, 0}, {250, 0}}, Points(OnlyWall())));

    // Backwards from open space to a wall's first point.
    Drag({-100, 80}, Nothing(), {0, 0}, OnPoint(a, a->FirstPoint));
    EXPECT_EQ("", DifferenceXY({{-100, 80}, {0, 0}, {250, 0}}, Points(OnlyWall())));

    // From its last point to another wall's first point: one wall through both.
    PlanObject* b = Wall(false, {{350, 0}, {350, 100}});
    // Three points and two make five, but (250, 0) lies straight between (0, 0) and (350, 0), so
    // four remain.
    Drag({250, 0}, OnPoint(a, LastPathPoint(a)), {350, 0}, OnPoint(b, b->FirstPoint));
    EXPECT_EQ("", DifferenceXY({{-100, 80}, {0, 0}, {350, 0}, {350, 100}}, Points(OnlyWall())))
        << "the point left in line between them merged";

    // Its first point to another wall's first point: that wall is walked the other way in front.
    PlanObject* c = Wall(false, {{-100, 200}, {-300, 200}});
    // Marks side A of c's one segment before the join. Walked from (-300, 200) to (-100, 200), the
    // same face lies on the other side of the path, so the mark must turn up in Material2.
    c->FirstPoint->Material = 1234;
    Drag({-100, 80}, OnPoint(a, a->FirstPoint), {-100, 200}, OnPoint(c, c->FirstPoint));
    PlanObject* joined = OnlyWall();
    EXPECT_EQ("", DifferenceXY({{-300, 200}, {-100, 200}, {-100, 80}, {0, 0}, {350, 0}, {350, 100}},
                               Points(joined)));
    EXPECT_EQ(1234, joined->FirstPoint->Material2) << "the reversed segment shows its face A on side B";

    // A two-point wall is not closed onto itself.
    PlanObject* two = Wall(false, {{0, 500}, {100, 500}});
    // Both hits are ends of the same wall, which closes a longer one; with two points the closing
    // side would lie on top of the wall itself.
    Drag({0, 500}, OnPoint(two, two->FirstPoint), {100, 500}, OnPoint(two, LastPathPoint(two)));
    EXPECT_EQ(0, two->Closed);
    EXPECT_EQ(2, two->PointCount);

    // A press and release under 20 apart make nothing.
    const int before = CountList(Floor(0)->FirstObject);
    // 10 across and 10 down is about 14.1 in a straight line. The floor already holds two walls
    // here, hence the count before and after.
    Drag({500, 500}, Nothing(), {510, 510}, Nothing());
    EXPECT_EQ(before, CountList(Floor(0)->FirstObject));
}

// Each press is on a wall's side, so the new wall begins on that wall's face and not at the press
// itself.
TEST_F(WallToolTest, AWallFromAWallsSideStartsAndEndsOnTheFaces) {
    // Walls 4 inches thick: 8 display units, so the faces lie 4 from the centre lines.
    PlanObject* lower = Wall(false, {{0, 0}, {300, 0}});
    PlanObject* upper = Wall(false, {{0, 200}, {300, 200}});
    struct Case {
        PlanXY press, release;
        bool releaseOnUpper;
        PlanXY first, last;
        const char* why;
    };
    // In the first case the press at x 100 gives way to x 110, straight above the release, and the
    // start moves to y 4, the face towards the release. In the second the end stops at 200 - 4 =
    // 196.
    const Case cases[] = {
        {{100, 1}, {110, 120}, false, {110, 4}, {110, 120}, "square off the face on the cursor's side"},
        {{150, 0}, {150, 199}, true, {150, 4}, {150, 196}, "from face to near face"},
    };
    for (const Case& c : cases) {
        Drag(c.press, OnSegment(lower, lower->FirstPoint), c.release,
             c.releaseOnUpper ? OnSegment(upper, upper->FirstPoint) : Nothing());
        PlanObject* made = Floor(0)->FirstObject;
        // New walls are appended, so the last object is the one just made. Had the drag made
        // nothing, this would find an older wall and the points would not match.
        while (made && made->Next) {
            made = made->Next;
        }
        ASSERT_NE(nullptr, made);
        EXPECT_EQ("", DifferenceXY({c.first, c.last}, Points(made))) << c.why;
    }

    // Released on a wall running along the drag: the lines never meet, and the wall ends where it
    // was released instead of far away.
    PlanObject* side = Wall(false, {{500, 100}, {700, 100}});
    PlanObject* post = Wall(false, {{400, 300}, {400, 400}});
    // A wall square off the upright post runs level, and so does the side wall. Their lines are
    // parallel, so there is no crossing to end at and the release point has to serve.
    Drag({401, 350}, OnSegment(post, post->FirstPoint), {550, 100}, OnSegment(side, side->FirstPoint));
    PlanObject* made = Floor(0)->FirstObject;
    while (made->Next) {
        made = made->Next;
    }
    const PathPoint* last = LastPathPoint(made);
    EXPECT_NEAR(550.0f, last->X, 0.01f);
    EXPECT_NEAR(100.0f, last->Y, 0.01f);
}

// Goes through the dispatcher by phase, in the order press, drag, release, in place of the
// fixture's Drag. The plan bits and the undo caption are what tell the three tools' results apart.
TEST_F(WallToolTest, TheDispatcherRunsTheWallToolsAndTheReleaseGivesUpTheMouse) {
    struct Case {
        int16_t tool;
        int32_t planBits;
        const char* caption;
    };
    const Case cases[] = {
        {kWallTool, CurrentDesignSettings()->WallOptionB, "Wall Tool"},
        {kInteriorWallTool, 2, "Wall Tool"},
        {kRetainingWallTool, 128, "Retaining Wall Tool"},
    };
    float y = 0;
    for (const Case& c : cases) {
        g_App.currentToolId = c.tool;
        // Each case draws 300 further down, clear of the walls made before it.
        y += 300;
        g_PressHit = {};
        // Set by hand because no mouse press reached a window; the release phase has to bring it
        // back to 0.
        g_PlanView.mouseCaptured = 1;
        DispatchToolPhase(0, (int32_t)y, 0, 0, y, kToolPress);
        DispatchToolPhase(150, (int32_t)y, 150, 0, y, kToolDrag);
        DispatchToolPhase(150, (int32_t)y, 150, 0, y, kToolRelease);
        const PlanObject* made = Floor(0)->FirstObject;
        while (made && made->Next) {
            made = made->Next;
        }
        ASSERT_NE(nullptr, made) << c.tool;
        EXPECT_EQ(ObjectKind::Wall, made->Kind) << c.tool;
        EXPECT_EQ("", DifferenceXY({{0, y}, {150, y}}, Points(made))) << c.tool;
        EXPECT_EQ(c.planBits, made->PlanBits) << c.tool;
        EXPECT_EQ(0, g_PlanView.mouseCaptured) << c.tool;
        EXPECT_STREQ(c.caption, ToolUndoCaption(c.tool));
    }
}

TEST_F(WallToolTest, TheCustomLengthToolsAskForTheLengthOfTheNewSegment) {
    // Hooks this thread alone, which is the one the drags run on, so the dialogs they open are
    // caught. It must be in place before the first drag, or a dialog would wait for a user.
    HHOOK hook = SetWindowsHookExA(WH_CBT, AnswerLengthDialog, nullptr, GetCurrentThreadId());
    g_typedLength = "10'";
    struct Case {
        int16_t tool;
        int dialogs;
        float length;
        const char* why;
    };
    const Case cases[] = {
        {kInteriorWallToolCustomLength, 1, 240, "ten feet are 240 display units at the default scale"},
        {kWallToolCustomLength, 1, 240, "the perimeter tool asks too"},
        {kWallTool, 0, 100, "the plain tool does not ask"},
    };
    float y = 0;
    for (const Case& c : cases) {
        g_App.currentToolId = c.tool;
        g_lengthDialogs = 0;
        y += 300;
        // The drag is 100 long in each case. A typed ten feet, 120 inches at 2 units an inch,
        // replaces that with 240 and keeps the start and the direction.
        Drag({0, y}, Nothing(), {100, y}, Nothing());
        const PlanObject* made = Floor(0)->FirstObject;
        while (made->Next) {
            made = made->Next;
        }
        EXPECT_EQ(c.dialogs, g_lengthDialogs) << c.why;
        EXPECT_EQ("", DifferenceXY({{0, y}, {c.length, y}}, Points(made))) << c.why;
    }
    // The checks in the loop do not leave the test when they fail, so the hook is removed in that
    // case too.
    UnhookWindowsHookEx(hook);
}

} // namespace

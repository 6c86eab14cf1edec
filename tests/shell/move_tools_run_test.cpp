// The move tools of the running program's plan view under real mouse input (xdotool): a selected
// detail rectangle dragged by its edge, turned a quarter with the Rotate tool, widened by its corner
// handle, and taken and given back by marquees; an open wall's free end dropped on another wall's
// end joins the two. Each change is checked in the saved file or in the design, with its undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_generation.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/view/plan_zoom.h"
#include "io/undo_ring.h"
#include "plan_run_test.h"
#include "tool_test_support.h"

namespace {

constexpr int16_t kNoSnap = 500;

// The corners of an outline, in their order, as (x, y) pairs.
std::vector<std::pair<float, float>> Corners(const PlanObject* obj) {
    std::vector<std::pair<float, float>> corners;
    for (const PathPoint* p = obj ? obj->FirstPoint : nullptr; p; p = p->Next) {
        corners.push_back({p->X, p->Y});
    }
    return corners;
}

// The extent of an outline's points: left, top, right, bottom.
struct Box {
    float left, top, right, bottom;
    float Width() const { return right - left; }
    float Depth() const { return bottom - top; }
};

Box BoxOf(const PlanObject* obj) {
    Box b = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& c : Corners(obj)) {
        b.left = std::min(b.left, c.first);
        b.right = std::max(b.right, c.first);
        b.top = std::min(b.top, c.second);
        b.bottom = std::max(b.bottom, c.second);
    }
    return b;
}

class MoveToolsRunTest : public PlanRunTest {
protected:
    void SetUp() override {
        PlanRunTest::SetUp();
        // Without snapping a drag moves exactly as far as the pointer did.
        savedSnapMode_ = g_App.snapMode;
        g_App.snapMode = kNoSnap;
        zoom_ = ScaleFloatByPrintScale(1.0f);
        // A pixel of the view in plan units: the pointer lands on whole pixels.
        pixel_ = 1.0f / zoom_;
    }

    void TearDown() override {
        // The next test starts the program again but keeps the application's state.
        g_App.snapMode = savedSnapMode_;
        PlanRunTest::TearDown();
    }

    // A rectangle 200 by 120 pixels of the view with its top left corner at (100, 100).
    PlanObject* AddViewRectangle() {
        box_ = {100.0f, 100.0f, 100.0f + 200.0f * pixel_, 100.0f + 120.0f * pixel_};
        return AddRectangle(box_.left, box_.top, box_.right, box_.bottom);
    }

    void SelectWithAClick(PlanObject* rect) {
        ASSERT_TRUE(Click(Screen((box_.left + box_.right) / 2.0f, (box_.top + box_.bottom) / 2.0f)));
        ASSERT_TRUE(AllSelected(rect));
    }

    void UseTool(int16_t tool) {
        if (HWND button = ToolButton(tool)) {
            SelectTool(ToolButtonOf(button), button, WM_LBUTTONDOWN, {0, 0});
        }
        g_App.currentToolId = tool;
    }

    // The left button pressed at `from`, the pointer led through `path` (screen points), released.
    bool DragAlong(POINT from, const std::vector<POINT>& path) {
        std::string steps;
        for (const POINT& p : path) {
            steps += " mousemove " + At(p) + " sleep 0.1";
        }
        return RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(from) + " sleep 0.3 mousedown 1 sleep 0.2" + steps +
                                  " sleep 0.2 mouseup 1");
    }

    // A marquee from one screen point to another, with Shift held when asked.
    bool Marquee(POINT from, POINT to, bool shift) {
        std::string steps;
        for (int i = 1; i <= 4; ++i) {
            steps += " mousemove " + At({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4}) +
                     " sleep 0.1";
        }
        const std::string down = shift ? " keydown shift sleep 0.2" : "";
        const std::string up = shift ? " sleep 0.2 keyup shift" : "";
        return RunXdotoolToTheEnd("sleep 0.6 mousemove " + At(from) + down + " sleep 0.3 mousedown 1 sleep 0.2" +
                                  steps + " sleep 0.2 mouseup 1" + up);
    }

    PlanObject* FirstDetailShape() const {
        return const_cast<PlanObject*>(FirstOfKind(Floor(), ObjectKind::DetailObject));
    }

    // An open wall 6 units thick through the points, regenerated as the wall tool leaves it.
    PlanObject* AddOpenWall(const std::vector<std::pair<float, float>>& points) {
        PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 6.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, Floor(), nullptr);
        for (const auto& xy : points) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
            AppendPathPoint(p, wall);
        }
        AddObjectToLayer(wall, Floor());
        RegenerateWall(wall);
        return wall;
    }

    int16_t savedSnapMode_ = 0;
    float zoom_ = 1.0f;
    float pixel_ = 1.0f;
    Box box_ = {};
};

TEST_F(MoveToolsRunTest, DraggingTheSelectedRectangleByItsEdgeMovesItAcrossAndUndoPutsItBack) {
    PlanObject* rect = AddViewRectangle();
    const auto before = Corners(rect);
    StoreUndoState("Rectangle Tool");
    SelectWithAClick(rect);

    // Pressed on its top edge, dragged 120 pixels to the right.
    ASSERT_TRUE(Drag(Screen((box_.left + box_.right) / 2.0f, box_.top), 120, 0));
    EXPECT_EQ("Move/Resize", LastStepCaption());
    SaveScreenshot(view_, "move_rectangle_by_edge");
    CheckSavedDetailShape("MovedByEdge.QRO", [&](const PlanObject* saved) {
        const auto after = Corners(saved);
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(before[i].first + 120.0f * pixel_, after[i].first, pixel_) << "corner " << i;
            EXPECT_FLOAT_EQ(before[i].second, after[i].second) << "corner " << i;
        }
    });

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    CheckSavedDetailShape("MovedBack.QRO", [&](const PlanObject* saved) {
        const auto after = Corners(saved);
        ASSERT_EQ(before.size(), after.size());
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_FLOAT_EQ(before[i].first, after[i].first) << "corner " << i;
            EXPECT_FLOAT_EQ(before[i].second, after[i].second) << "corner " << i;
        }
    });
}

TEST_F(MoveToolsRunTest, AQuarterTurnOfTheRotateToolSwapsWidthAndDepthAboutTheSameCentre) {
    PlanObject* rect = AddViewRectangle();
    SelectWithAClick(rect);
    UseTool(kRotateTool);
    ASSERT_EQ(kRotateTool, g_App.currentToolId);

    // From 80 pixels right of the centre round to 80 pixels below it (the plan's y grows down the
    // screen), in steps along the circle.
    const float cx = (box_.left + box_.right) / 2.0f, cy = (box_.top + box_.bottom) / 2.0f;
    const POINT centre = Screen(cx, cy);
    std::vector<POINT> arc;
    for (int i = 1; i <= 6; ++i) {
        const double a = 1.5707963267948966 * i / 6;
        arc.push_back({centre.x + (LONG)std::lround(80.0 * std::cos(a)), centre.y + (LONG)std::lround(80.0 * std::sin(a))});
    }
    ASSERT_TRUE(DragAlong({centre.x + 80, centre.y}, arc));
    EXPECT_EQ("Rotate", LastStepCaption());
    SaveScreenshot(view_, "rotate_rectangle_quarter");

    const Box turned = BoxOf(FirstDetailShape());
    EXPECT_NEAR(box_.Depth(), turned.Width(), 0.01f);
    EXPECT_NEAR(box_.Width(), turned.Depth(), 0.01f);
    EXPECT_NEAR(cx, (turned.left + turned.right) / 2.0f, 0.01f);
    EXPECT_NEAR(cy, (turned.top + turned.bottom) / 2.0f, 0.01f);
}

TEST_F(MoveToolsRunTest, ItsCornerHandleDragged100PixelsOutWidensItByHalfWithTheFarSideFixed) {
    PlanObject* rect = AddViewRectangle();
    SelectWithAClick(rect);

    // The bottom right corner's handle, 100 pixels further right: 200 pixels become 300.
    ASSERT_TRUE(Drag(Screen(box_.right, box_.bottom), 100, 0));
    // The Select tool hands a press on a handle to the resize; the step is the Select tool's.
    EXPECT_EQ("Move/Resize", LastStepCaption());
    SaveScreenshot(view_, "resize_rectangle_corner");

    const Box wider = BoxOf(FirstDetailShape());
    EXPECT_FLOAT_EQ(box_.left, wider.left);
    EXPECT_NEAR(1.5f * box_.Width(), wider.Width(), pixel_);
    EXPECT_FLOAT_EQ(box_.top, wider.top);
    EXPECT_FLOAT_EQ(box_.bottom, wider.bottom);
}

TEST_F(MoveToolsRunTest, AMarqueeSelectsTheRectangleAndAShiftMarqueeDeselectsIt) {
    PlanObject* rect = AddViewRectangle();
    ASSERT_FALSE(IsObjectSelected(rect));
    const POINT from = Screen(box_.left - 40.0f * pixel_, box_.top - 40.0f * pixel_);
    const POINT to = Screen(box_.right + 40.0f * pixel_, box_.bottom + 40.0f * pixel_);

    ASSERT_TRUE(Marquee(from, to, false));
    EXPECT_TRUE(AllSelected(rect));
    SaveScreenshot(view_, "marquee_selected");

    ASSERT_TRUE(Marquee(from, to, true));
    EXPECT_FALSE(IsObjectSelected(rect));
    // Neither marquee is an edit: the rectangle is where it was.
    EXPECT_FLOAT_EQ(box_.left, BoxOf(rect).left);
    EXPECT_FLOAT_EQ(box_.top, BoxOf(rect).top);
}

TEST_F(MoveToolsRunTest, AWallsFreeEndDroppedOnAnotherWallsEndJoinsThemAndUndoGivesBothBack) {
    PlanObject* a = AddOpenWall({{100.0f, 100.0f}, {300.0f, 100.0f}});
    AddOpenWall({{400.0f, 250.0f}, {400.0f, 400.0f}});
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    StoreUndoState("Wall Tool");

    // The free end alone selected, as a click on it leaves it, then dragged onto the other's end.
    PathPoint* end = a->FirstPoint->Next;
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kDeselectObjects, 0);
    SetPointSelected(end, kSelectObjects, 1);
    PumpMessagesUntilIdle();
    const POINT from = Screen(300.0f, 100.0f), onto = Screen(400.0f, 250.0f);
    ASSERT_TRUE(Drag(from, onto.x - from.x, onto.y - from.y));
    SaveScreenshot(view_, "walls_joined_by_end");

    const std::vector<PlanObject*> joined = Walls();
    ASSERT_EQ(1u, joined.size());
    EXPECT_EQ(3, joined[0]->PointCount);
    const auto points = Corners(joined[0]);
    ASSERT_EQ(3u, points.size());
    EXPECT_FLOAT_EQ(100.0f, std::min(points.front().first, points.back().first));
    EXPECT_NEAR(400.0f, points[1].first, 0.01f);
    EXPECT_NEAR(250.0f, points[1].second, 0.01f);
    EXPECT_EQ("Move/Resize", LastStepCaption());

    Command(IDM_EDIT_UNDO);
    PumpMessagesUntilIdle();
    const std::vector<PlanObject*> both = Walls();
    ASSERT_EQ(2u, both.size());
    EXPECT_EQ(2, both[0]->PointCount);
    EXPECT_EQ(2, both[1]->PointCount);
}

} // namespace


// The hover feedback of the plan view: the glow of what a press would take, drawn once per
// target, the move cursor over the selection, the point tools' handles, the extent box of boxed
// objects, and no feedback at all for the Pan tool.
#include <gtest/gtest.h>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/view/plan_hover.h"
#include "plan/view/plan_view_state.h"

namespace {

const COLORREF kMarker = RGB(255, 0, 255);

class PlanHoverTest : public PressTest {
public:
    // A move as the system sends it: the pointer is where the message says (a move handled once
    // the pointer has left the view ends the hover).
    void Move(int x, int y) {
        POINT screen = {x, y};
        ClientToScreen(view_, &screen);
        SetCursorPos(screen.x, screen.y);
        SendMessageA(view_, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    }

    // The feedback image the view shows, at a client point.
    COLORREF Shown(int x, int y) const { return GetPixel(g_PlanView.presentationDC, x, y) & 0xFFFFFF; }

    // A mark in the feedback image that stays until the next feedback frame erases it.
    void Mark() {
        SetPixel(g_PlanView.presentationDC, 5, 5, kMarker);
    }
    bool Marked() const { return Shown(5, 5) == kMarker; }

    HCURSOR ClassCursor() const { return reinterpret_cast<HCURSOR>(GetClassLongPtrA(view_, GCLP_HCURSOR)); }
};

TEST_F(PlanHoverTest, AnUnselectedShapeGlowsOnceInThreePasses) {
    PlanObject* shape = DetailRectangle(100, 100, 300, 220);
    HitBody(shape);
    Move(200, 160);
    EXPECT_EQ(shape, g_PlanHover.object);
    EXPECT_EQ(RGB(85, 217, 255), Shown(200, 160)) << "the filled inside";
    EXPECT_EQ(RGB(191, 241, 255), Shown(200, 97)) << "the wide outer pass";
    EXPECT_EQ(RGB(0, 0, 0), Shown(200, 100)) << "the thin black pass";
    SaveFeedbackPicture("hover_glow");
    // Moving within the same object draws nothing new.
    Mark();
    Move(210, 165);
    EXPECT_TRUE(Marked());
    // Off every object the glow goes.
    scriptedHit = HitRecord{};
    Move(400, 300);
    EXPECT_EQ(nullptr, g_PlanHover.object);
    EXPECT_FALSE(Marked());
    EXPECT_NE(RGB(85, 217, 255), Shown(200, 160));
}

TEST_F(PlanHoverTest, OverTheSelectionTheGlowGoesAndTheMoveCursorShows) {
    PlanObject* shape = DetailRectangle(100, 100, 300, 220);
    HitBody(shape);
    Move(200, 160);
    Mark();
    SetObjectSelected(shape, 1, 0);
    scriptedHit.object = nullptr;
    Move(400, 300);
    HitBody(shape);
    Move(200, 160);
    EXPECT_EQ(nullptr, g_PlanHover.object);
    EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), ClassCursor());
    // The same with another tool of the family leaves the cursor alone.
    SetClassLongPtrA(view_, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(LoadCursorA(nullptr, IDC_ARROW)));
    g_App.currentToolId = 202;
    Move(205, 160);
    EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), ClassCursor());
}

TEST_F(PlanHoverTest, ThePanToolShowsNothingAndTheDrawingToolsRememberThePoint) {
    g_App.currentToolId = 204;
    Mark();
    Move(200, 160);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(kNoFeedbackPoint, g_PlanView.lastFeedbackPoint[0]);
    g_App.currentToolId = 7700;
    Move(200, 160);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(200, g_PlanView.lastFeedbackPoint[0]);
    EXPECT_EQ(160, g_PlanView.lastFeedbackPoint[1]);
    // The same point again draws nothing.
    Mark();
    Move(200, 160);
    EXPECT_TRUE(Marked());
}

// A move that waited in the queue while the pointer went on off the view (behind a long release,
// say) must not draw: no leave would ever come to take the marks away.
TEST_F(PlanHoverTest, AMoveHandledOnceThePointerHasLeftEndsTheHoverInsteadOfDrawing) {
    PlanObject* shape = DetailRectangle(100, 100, 300, 220);
    HitBody(shape);
    Move(200, 160);
    ASSERT_EQ(shape, g_PlanHover.object);
    SetCursorPos(0, 0);
    SendMessageA(view_, WM_MOUSEMOVE, 0, MAKELPARAM(210, 165));
    EXPECT_EQ(nullptr, g_PlanHover.object);
    EXPECT_NE(RGB(85, 217, 255), Shown(200, 160)) << "the glow went";
    // A drawing tool's snap marker is not drawn for it either.
    g_App.currentToolId = 7700;
    Mark();
    SendMessageA(view_, WM_MOUSEMOVE, 0, MAKELPARAM(230, 170));
    EXPECT_FALSE(Marked()) << "the feedback shows the clean plan";
    EXPECT_EQ(kNoFeedbackPoint, g_PlanView.lastFeedbackPoint[0]);
}

TEST_F(PlanHoverTest, ThePointToolsShowTheHandleOfAnUnselectedPoint) {
    PlanObject* railing = Outline(ObjectKind::Railing, false, {{10, 0, 10}, {100, 0, 10}, {100, 0, 100}});
    g_App.currentToolId = 7901;
    HitPoint(railing, railing->FirstPoint->Next);
    Mark();
    Move(100, 10);
    EXPECT_EQ(railing, g_PlanHover.object);
    EXPECT_FALSE(Marked()) << "a frame with the handle was drawn";
    // The chamfer takes no plain polygon: nothing is drawn for it.
    PlanObject* polygon = Outline(ObjectKind::Polygon, true, {{200, 0, 10}, {300, 0, 10}, {300, 0, 100}});
    HitPoint(polygon, polygon->FirstPoint->Next);
    ClearPlanHover();
    g_App.currentToolId = 7912;
    Mark();
    Move(101, 10);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(nullptr, g_PlanHover.object);
    // On a segment the hover is forgotten.
    HitPoint(railing, railing->FirstPoint->Next);
    g_App.currentToolId = 7901;
    Move(102, 10);
    ASSERT_EQ(railing, g_PlanHover.object);
    HitSegment(railing, railing->FirstPoint, railing->FirstPoint->Next);
    Move(50, 10);
    EXPECT_EQ(nullptr, g_PlanHover.object);
}

TEST_F(PlanHoverTest, BoxedGroupsGlowAsTheirExtentAndWallsAsTheSegment) {
    PlanObject* fan = Outline(ObjectKind::Group, false, {});
    fan->Material = 88;   // a ceiling fan
    PlanObject* part = Member(fan, ObjectKind::Polygon, true, {{10, 0, 10}, {60, 0, 10}, {60, 0, 60}});
    for (int i = 0; i < 6; ++i) {
        fan->Extent3D[i] = i < 3 ? 10.0f : 60.0f;
    }
    float box[6];
    EXPECT_TRUE(GetObjectBoxExtent(fan, box));
    EXPECT_FLOAT_EQ(60.0f, box[4]);
    EXPECT_FALSE(GetObjectBoxExtent(part, box));
    HitBody(part);
    Move(30, 30);
    EXPECT_EQ(fan, g_PlanHover.object) << "the glow takes the outermost group";
    // The dotted box runs along the extent's edge, not around the member's outline.
    int boxDots = 0;
    for (int y = 12; y < 58; ++y) {
        boxDots += Shown(10, y) != Shown(35, 35) ? 1 : 0;
    }
    EXPECT_GT(boxDots, 0);

    PlanObject* wall = Outline(ObjectKind::Wall, false, {{100, 0, 200}, {400, 0, 200}});
    wall->LineWidth = 12;
    const COLORREF before = Shown(250, 200);
    HitSegment(wall, wall->FirstPoint, wall->FirstPoint->Next);
    Move(250, 200);
    EXPECT_EQ(wall, g_PlanHover.object);
    EXPECT_NE(before, Shown(250, 200)) << "the segment's band fills the wall's width";
}

} // namespace

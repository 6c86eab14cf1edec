// The frames of a dragged selection: an XOR pass undoes itself, and in both modes a frame leaves
// no trace of the one before.
#include <gtest/gtest.h>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/point_drag_transforms.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/view/drag_frames.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"
#include "support/test_canvas.h"
#include "support/test_windows.h"

namespace {

class DragFramesTest : public PressTest {
public:
    // A selected square outline and a selected wall, shown in the plan as painted.
    void SelectedShapes() {
        PlanObject* square = Outline(ObjectKind::Polygon, true, {{40, 0, 40}, {140, 0, 40}, {140, 0, 140}, {40, 0, 140}});
        square->PlanBits = 1 << 8;
        PlanObject* wall = Outline(ObjectKind::Wall, false, {{40, 0, 200}, {200, 0, 200}, {200, 0, 300}});
        wall->LineWidth = 6;
        RegenerateWall(wall);
        SetObjectSelected(square, kSelectObjects, 0);
        SetObjectSelected(wall, kSelectObjects, 0);
    }

    static DragRecord MovedBy(float dx, float dy) {
        DragRecord drag = {};
        drag.dragCurrent[0] = dx;
        drag.dragCurrent[2] = dy;
        return drag;
    }

    static constexpr int32_t kMoveFlags = kDrawSelectedOnly | kDragMove | kDragSelectedPointsOnly;
};

TEST_F(DragFramesTest, AnXorPassDrawnTwiceLeavesThePictureAsItWas) {
    SelectedShapes();
    TestCanvas canvas(kViewWidth, kViewHeight);
    // Something under the selection, so the pass inverts against more than white.
    HBRUSH grey = CreateSolidBrush(RGB(120, 160, 200));
    const RECT under = {60, 60, 260, 260};
    FillRect(canvas.dc(), &under, grey);
    DeleteObject(grey);
    const std::vector<uint32_t> before = canvas.All();
    const DragRecord drag = MovedBy(30, 20);
    DrawSelectionXorPass(canvas.dc(), doc_.firstLayer, kMoveFlags, &drag);
    EXPECT_NE(before, canvas.All()) << "the pass draws the selection";
    DrawSelectionXorPass(canvas.dc(), doc_.firstLayer, kMoveFlags, &drag);
    EXPECT_EQ(before, canvas.All());
}

TEST_F(DragFramesTest, EachFrameShowsTheSelectionWhereTheDragPutsItAndNothingOfTheFrameBefore) {
    SelectedShapes();
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    for (uint8_t xorMode : {0, 1}) {
        g_PlanView.xorDragFeedback = xorMode;
        CreatePresentationBuffer();
        HDC dc = g_PlanView.presentationDC;
        ASSERT_NE(nullptr, dc);
        RestoreFeedbackBuffer();
        BeginDragFrames();
        // The square's top edge runs along y 40 from x 40 to 140: moved by 100 its middle is at
        // x 190, moved by 200 at x 290, each clear of the other square.
        const COLORREF plain = GetPixel(dc, 190, 40);
        const COLORREF plainFurther = GetPixel(dc, 290, 40);
        DragRecord drag = MovedBy(100, 0);
        DrawDragFrame(kMoveFlags, &drag);
        EXPECT_NE(plain, GetPixel(dc, 190, 40)) << "mode " << (int)xorMode;
        drag = MovedBy(200, 0);
        DrawDragFrame(kMoveFlags, &drag);
        EXPECT_EQ(plain, GetPixel(dc, 190, 40)) << "the first frame's edge is gone, mode " << (int)xorMode;
        EXPECT_NE(plainFurther, GetPixel(dc, 290, 40)) << "mode " << (int)xorMode;
        if (!xorMode) {
            SaveFeedbackPicture("drag_frame");
        }
    }
    g_PlanView.xorDragFeedback = 0;
}

TEST_F(DragFramesTest, FramesReuseThePlanKeptAtTheirFirstFrameUntilThePlanIsRestoredAnew) {
    SelectedShapes();
    RedrawDesignViews();
    PumpMessagesUntilIdle();
    CreatePresentationBuffer();
    HDC dc = g_PlanView.presentationDC;
    HDC plan = g_App.planBackBufferDC;
    ASSERT_NE(nullptr, dc);
    ASSERT_NE(nullptr, plan);
    const COLORREF red = RGB(255, 0, 0);
    auto mark = [plan, red](int x) {
        const RECT spot = {x, 100, x + 6, 106};
        HBRUSH brush = CreateSolidBrush(red);
        FillRect(plan, &spot, brush);
        DeleteObject(brush);
    };
    BeginDragFrames();
    DragRecord drag = MovedBy(100, 0);
    DrawDragFrame(kMoveFlags, &drag);
    // The painted plan changes under the drag without anyone saying so: the frames keep the copy
    // they took.
    mark(300);
    drag = MovedBy(120, 0);
    DrawDragFrame(kMoveFlags, &drag);
    EXPECT_NE(red, GetPixel(dc, 302, 102) & 0xFFFFFF);
    // Scrolled or painted again, the plan is restored anew: the next frame takes it.
    RestoreFeedbackBuffer();
    drag = MovedBy(140, 0);
    DrawDragFrame(kMoveFlags, &drag);
    EXPECT_EQ(red, GetPixel(dc, 302, 102) & 0xFFFFFF);
    // A new drag starts from the plan as it is at its first frame.
    mark(350);
    BeginDragFrames();
    DrawDragFrame(kMoveFlags, &drag);
    EXPECT_EQ(red, GetPixel(dc, 352, 102) & 0xFFFFFF);
}

} // namespace

// The feedback buffer between tool frames: however it is restored, each frame shows exactly what a
// fresh buffer restored from the painted plan and its highlights shows with the same feedback, and
// what changed under the frames (the plan painted, the selection, the objects) shows at the next.
#include <gtest/gtest.h>

#include <vector>

#include "../press_fixture.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/tools/drafting/drawing_tools.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_window.h"
#include "plan/view/plan_view_state.h"
#include "support/test_windows.h"

namespace {

class FeedbackRestoreTest : public PressTest {
public:
    // Outlines over the view, two of them selected, and the Multigon tool pressed at (200, 160).
    void SetUpPlan() {
        square_ = Outline(ObjectKind::Polygon, true, {{40, 0, 40}, {140, 0, 40}, {140, 0, 140}, {40, 0, 140}});
        other_ = Outline(ObjectKind::Polygon, true, {{260, 0, 60}, {420, 0, 60}, {420, 0, 200}, {260, 0, 200}});
        Outline(ObjectKind::Polygon, true, {{60, 0, 220}, {200, 0, 220}, {200, 0, 320}, {60, 0, 320}});
        PlanObject* line = Outline(ObjectKind::Polygon, false, {{300, 0, 250}, {450, 0, 330}});
        for (PlanObject* obj : {square_, other_, line}) {
            obj->PlanBits = 1 << 8;
        }
        SetObjectSelected(square_, kSelectObjects, 0);
        SetObjectSelected(line, kSelectObjects, 0);
        RedrawDesignViews();
        PumpMessagesUntilIdle();
        CreatePresentationBuffer();
        ASSERT_NE(nullptr, g_PlanView.presentationDC);
        g_App.currentToolId = kMultigonTool;
        doc_.settings->MultigonSides = 12;
        g_ToolTrack = ToolTrack{};
        g_ToolTrack.startPoint[0] = 200.0f;
        g_ToolTrack.startPoint[2] = 160.0f;
    }

    // One drag frame of the tool with the cursor at (x, y): the buffer restored, the polygon and
    // its live dimensions drawn; what the buffer then holds.
    std::vector<uint32_t> Frame(float x, float y) {
        RestoreFeedbackBuffer();
        MultigonTool(0, 0, x, 0.0f, y, kToolDrag);
        FlushPlanBackBuffer();
        return Presented();
    }

    // A frame of a rubber band from (left, top) to (right, bottom): a few thin areas.
    std::vector<uint32_t> BandFrame(int left, int top, int right, int bottom) {
        RestoreFeedbackBuffer();
        HDC dc = GetPlanDC(view_);
        MoveToEx(dc, left, top, nullptr);
        LineTo(dc, right, top);
        LineTo(dc, right, bottom);
        LineTo(dc, left, bottom);
        LineTo(dc, left, top);
        ReleasePlanDC(view_, dc);
        FlushPlanBackBuffer();
        return Presented();
    }

    // The same frame in a presentation buffer made anew, restored whole.
    std::vector<uint32_t> FreshFrame(float x, float y) {
        CreatePresentationBuffer();
        return Frame(x, y);
    }

    static std::vector<uint32_t> Presented() { return PixelsOf(g_PlanView.presentationDC); }

    // What the view's window shows.
    std::vector<uint32_t> Shown() const {
        HDC window = GetDC(view_);
        HDC copy = CreateCompatibleDC(window);
        HBITMAP bitmap = CreateCompatibleBitmap(window, kViewWidth, kViewHeight);
        HGDIOBJ previous = SelectObject(copy, bitmap);
        // The view's own context carries the scroll in its origin: its client starts there.
        POINT origin = {0, 0};
        DPtoLP(window, &origin, 1);
        BitBlt(copy, 0, 0, kViewWidth, kViewHeight, window, origin.x, origin.y, SRCCOPY);
        std::vector<uint32_t> pixels = PixelsOf(copy);
        SelectObject(copy, previous);
        DeleteObject(bitmap);
        DeleteDC(copy);
        ReleaseDC(view_, window);
        return pixels;
    }

    static std::vector<uint32_t> PixelsOf(HDC dc) {
        GdiFlush();
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = kViewWidth;
        info.bmiHeader.biHeight = -kViewHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        std::vector<uint32_t> pixels((size_t)kViewWidth * kViewHeight);
        HBITMAP bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
        GetDIBits(dc, bitmap, 0, kViewHeight, pixels.data(), &info, DIB_RGB_COLORS);
        return pixels;
    }

    PlanObject* square_ = nullptr;
    PlanObject* other_ = nullptr;
};

struct CursorStep {
    const char* what;
    float x, y;
};

// Steps that grow the polygon over the selection, shrink it, and move it about.
const CursorStep kSteps[] = {
    {"small", 230, 170},         {"over the selected square", 330, 260}, {"over everything", 420, 340},
    {"back to small", 215, 165}, {"to the other side", 60, 60},          {"the same again", 60, 60},
};

TEST_F(FeedbackRestoreTest, EachFrameShowsWhatAFreshBufferShowsWithTheSameFeedback) {
    SetUpPlan();
    const std::vector<uint32_t> plain = Presented();
    std::vector<std::vector<uint32_t>> frames;
    for (const CursorStep& step : kSteps) {
        frames.push_back(Frame(step.x, step.y));
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_NE(plain, frames[i]) << kSteps[i].what << ": the frame shows its feedback";
        EXPECT_TRUE(frames[i] == FreshFrame(kSteps[i].x, kSteps[i].y)) << kSteps[i].what;
        SaveFeedbackPicture("feedback_restore_frame");
    }
}

TEST_F(FeedbackRestoreTest, TheWindowShowsEachFrameWhole) {
    SetUpPlan();
    for (const CursorStep& step : kSteps) {
        const std::vector<uint32_t> frame = Frame(step.x, step.y);
        EXPECT_TRUE(frame == Shown()) << step.what;
    }
    // Guide lines toggled on the window itself between frames are covered by the next frame, as
    // every other pixel of the window is.
    const float guides[3] = {100.0f, 0.0f, 300.0f};
    ToggleWindowGuideLines(view_, guides);
    const std::vector<uint32_t> frame = Frame(230, 170);
    EXPECT_TRUE(frame == Shown());
    // Rubber bands, shown by their few thin areas, growing, shrinking and after a polygon.
    const RECT bands[] = {{20, 20, 400, 300}, {30, 25, 450, 340}, {100, 100, 140, 130}, {5, 5, 470, 350}};
    for (const RECT& band : bands) {
        const std::vector<uint32_t> shown = BandFrame(band.left, band.top, band.right, band.bottom);
        EXPECT_TRUE(shown == Shown()) << band.left << ", " << band.top;
    }
    const std::vector<uint32_t> after = Frame(300, 250);
    EXPECT_TRUE(after == Shown()) << "a polygon after the bands";
    CreatePresentationBuffer();
    const std::vector<uint32_t> fresh = BandFrame(30, 25, 450, 340);
    EXPECT_TRUE(fresh == BandFrame(30, 25, 450, 340)) << "a band restored from the kept plan is the band drawn anew";
}

TEST_F(FeedbackRestoreTest, WhatChangesBetweenFramesShowsAtTheNextFrame) {
    SetUpPlan();
    struct Change {
        const char* what;
        void (*apply)(FeedbackRestoreTest*);
    } changes[] = {
        {"one point of another object selected",
         [](FeedbackRestoreTest* t) { SetPointSelected(t->other_->FirstPoint->Next, kSelectObjects, 0); }},
        {"another object selected", [](FeedbackRestoreTest* t) { SetObjectSelected(t->other_, kSelectObjects, 0); }},
        {"an object deselected", [](FeedbackRestoreTest* t) { SetObjectSelected(t->square_, kDeselectObjects, 0); }},
        {"a selected object's point moved, as an edit leaves it",
         [](FeedbackRestoreTest* t) {
             t->square_->FirstPoint->X += 30.0f;
             UpdateObjectBoundsAll(t->square_);
         }},
        {"the plan painted under the frames",
         [](FeedbackRestoreTest*) {
             const RECT spot = {300, 20, 340, 50};
             FillRect(g_App.planBackBufferDC, &spot, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
         }},
        {"the tool changed", [](FeedbackRestoreTest*) { g_App.currentToolId = kSelectObjectsTool; }},
    };
    for (const Change& change : changes) {
        Frame(330, 260);
        Frame(250, 200);
        change.apply(this);
        const std::vector<uint32_t> shown = Frame(240, 190);
        EXPECT_TRUE(shown == FreshFrame(240, 190)) << change.what;
        g_App.currentToolId = kMultigonTool;
    }
}

} // namespace

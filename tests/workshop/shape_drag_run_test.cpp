// The rectangle tool under real mouse input, chosen by a real click on its strip button: a second thread presses, drags and releases the
// button with SendInput while the program takes its messages as it runs, so the drag loop and the
// depth phase read the real button and cursor. Every run ends within a time limit: when the shape
// has not come, a last press is posted to end a depth phase that waits for one.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <cmath>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/edit/alignment.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "real_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

class ShapeDragRunTest : public WorkshopRunTest {
  protected:
    // Presses at `from` (surface client point), drags to `to` in steps and releases; then, when
    // `lift` is given, moves up by it with the button up and clicks. Waits for the shape count of
    // the current layer to reach `shapes`, at most 15 seconds.
    void RealDrag(POINT from, POINT to, int lift, size_t shapes) {
        HWND surface = Surface();
        SetForegroundWindow(frame_);
        PumpMessagesUntilIdle(20, 1000);
        POINT a = from, b = to;
        ClientToScreen(surface, &a);
        ClientToScreen(surface, &b);
        std::atomic<bool> done{false};
        std::thread mouse([&] {
            MoveTo(a);
            Sleep(300);  // the pointer's warp must land before the press
            Button(MOUSEEVENTF_LEFTDOWN);
            Sleep(100);
            for (int i = 1; i <= 10; i++) {
                MoveTo(POINT{a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10});
                Sleep(30);
            }
            Sleep(100);
            Button(MOUSEEVENTF_LEFTUP);
            if (lift) {
                Sleep(300);
                for (int i = 1; i <= 5; i++) {
                    MoveTo(POINT{b.x, b.y - lift * i / 5});
                    Sleep(60);
                }
                Sleep(200);
                Button(MOUSEEVENTF_LEFTDOWN);
                Sleep(50);
                Button(MOUSEEVENTF_LEFTUP);
            }
            done = true;
        });
        const DWORD deadline = GetTickCount() + 15000;
        bool rescued = false;
        while (GetTickCount() < deadline && (!done || ShapeCount() < shapes)) {
            MSG m;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageA(&m);
            }
            if (done && !rescued && GetTickCount() + 5000 > deadline) {
                PostMessageA(surface, WM_LBUTTONDOWN, 0, 0);  // ends a depth phase still waiting
                rescued = true;
            }
            Sleep(10);
        }
        mouse.join();
        PumpMessagesUntilIdle(20, 2000);
        EXPECT_FALSE(rescued) << "the depth phase did not see the real click";
    }
    // Clicks the button of `id` in the drawing tools' strip with the real mouse and waits until its
    // tool is current, at most 5 seconds.
    void PickFromStrip(int16_t id) {
        HWND button = GetDlgItem(g_Frame.children[kDrawingToolsStripId], id);
        ASSERT_NE(button, nullptr);
        SetForegroundWindow(frame_);
        PumpMessagesUntilIdle(20, 1000);
        POINT centre = {21, 21};
        ClientToScreen(button, &centre);
        std::thread mouse([&] {
            MoveTo(centre);
            Sleep(300);
            Button(MOUSEEVENTF_LEFTDOWN);
            Sleep(50);
            Button(MOUSEEVENTF_LEFTUP);
        });
        const DWORD deadline = GetTickCount() + 5000;
        while (GetTickCount() < deadline && CurrentToolId != id) {
            PumpMessagesUntilIdle(10, 100);
        }
        mouse.join();
        PumpMessagesUntilIdle(20, 1000);
        ASSERT_EQ(CurrentToolId, id) << "the click on the strip chose the tool";
    }
    static size_t ShapeCount() {
        size_t n = 0;
        for (PlanObject* s = CurrentDocument->CurrentLayer->firstShape; s; s = s->next) {
            n++;
        }
        return n;
    }
    static PlanObject* LastShape() {
        PlanObject* last = CurrentDocument->CurrentLayer->firstShape;
        while (last && last->next) {
            last = last->next;
        }
        return last;
    }
};

// The points of a shape as x, y, z triples.
std::vector<float> PointsOf(const PlanObject* shape) {
    std::vector<float> points;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        points.insert(points.end(), {p->x, p->y, p->z});
    }
    return points;
}

TEST_F(ShapeDragRunTest, ARectanglePickedFromTheStripAndDraggedIsFlatInTheTopViewAndASolidAfterResetView) {
    Command(IDM_WS_VIEW_TOP);
    PickFromStrip(kRectangleTool);
    RealDrag({200, 150}, {320, 210}, 0, 1);
    ASSERT_EQ(ShapeCount(), 1u);
    const PlanObject* flat = LastShape();
    EXPECT_EQ(flat->kind, kShapeClosedPath);
    EXPECT_EQ(flat->pointRows, 1);
    ASSERT_EQ(flat->pointCount, 4);
    const DesignSettings* s = CurrentSettings();
    float xs[2] = {1e9f, -1e9f}, zs[2] = {1e9f, -1e9f};
    for (const PathPoint* p = flat->firstPoint; p; p = p->next) {
        EXPECT_FLOAT_EQ(p->y, 0.0f);
        float x = p->x, y = p->y, z = p->z;
        SnapPointToGrid(s, &x, &y, &z);
        EXPECT_FLOAT_EQ(x, p->x);
        EXPECT_FLOAT_EQ(z, p->z);
        xs[0] = std::min(xs[0], p->x), xs[1] = std::max(xs[1], p->x);
        zs[0] = std::min(zs[0], p->z), zs[1] = std::max(zs[1], p->z);
    }
    ASSERT_GT(zs[1] - zs[0], 0.0f);
    EXPECT_NEAR((xs[1] - xs[0]) / (zs[1] - zs[0]), 2.0f, 0.1f);
    EXPECT_EQ(CurrentToolId, kPointerTool);

    Command(IDM_WS_RESET_VIEW);
    PickFromStrip(kRectangleTool);
    RealDrag({200, 150}, {320, 210}, 80, 2);
    ASSERT_EQ(ShapeCount(), 2u);
    const PlanObject* solid = LastShape();
    EXPECT_EQ(solid->pointRows, 2);
    ASSERT_EQ(solid->pointCount, 8);
    const PathPoint* first = solid->firstPoint;
    const PathPoint* back = first;
    for (int i = 0; i < 4; i++) {
        back = back->next;
    }
    EXPECT_FLOAT_EQ(first->y, 0.0f);
    EXPECT_LT(back->y, 0.0f);  // pulled up
    EXPECT_FLOAT_EQ(back->x, first->x);
    EXPECT_FLOAT_EQ(back->z, first->z);

    // Saved with File > Save and opened again, the design holds both shapes as they were drawn.
    const std::vector<float> flatPoints = PointsOf(flat);
    const std::vector<float> solidPoints = PointsOf(solid);
    ASSERT_TRUE(SaveAndReopen(folder_ + "\\rectangles.QOB"));
    ASSERT_EQ(ShapeCount(), 2u);
    const PlanObject* reread = CurrentDocument->CurrentLayer->firstShape;
    EXPECT_EQ(reread->kind, kShapeClosedPath);
    EXPECT_EQ(reread->closed, 1);
    EXPECT_EQ(reread->pointRows, 1);
    EXPECT_EQ(PointsOf(reread), flatPoints);
    EXPECT_EQ(reread->next->pointRows, 2);
    EXPECT_EQ(PointsOf(reread->next), solidPoints);
}

} // namespace
} // namespace workshop_test

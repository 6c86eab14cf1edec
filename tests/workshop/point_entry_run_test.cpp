// The Pointer's move, the closed polygon and the right-click menus under real mouse input: a
// second thread moves, presses and releases with SendInput while the program takes its messages, so
// the drag loop, the polygon's own click loop and the menus read the real button, cursor and clicks.
// Every run ends within a time limit: when the result has not come, a right press is posted, which
// ends a waiting point entry.
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/readouts.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"
#include "real_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

class PointEntryRunTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        WorkshopRunTest::SetUp();
        Command(IDM_WS_VIEW_TOP);
        CurrentSurface = Surface();
        DesignSettings* s = CurrentSettings();
        s->snapToGrid = 0;
        s->constrainToGrid = 0;
    }
    void TearDown() override {
        CurrentToolId = kPointerTool;
        WorkshopRunTest::TearDown();
    }
    POINT ScreenOf(float x, float y, float z) {
        POINT p = ClientOf(x, y, z);
        ClientToScreen(Surface(), &p);
        return p;
    }
    // Runs the mouse script on a thread while the messages run, until `done` holds or 15 seconds
    // pass; then a posted right press ends a point entry still waiting.
    void RunRealMouse(const std::function<void()>& script, const std::function<bool()>& done) {
        SetForegroundWindow(frame_);
        PumpMessagesUntilIdle(20, 1000);
        std::atomic<bool> finished{false};
        std::thread mouse([&] {
            script();
            finished = true;
        });
        const DWORD deadline = GetTickCount() + 15000;
        bool rescued = false;
        while (GetTickCount() < deadline && (!finished || !done())) {
            MSG m;
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&m);
                DispatchMessageA(&m);
            }
            if (finished && !rescued && GetTickCount() + 5000 > deadline) {
                PostMessageA(Surface(), WM_RBUTTONDOWN, 0, 0);
                rescued = true;
            }
            Sleep(10);
        }
        mouse.join();
        PumpMessagesUntilIdle(20, 2000);
        EXPECT_FALSE(rescued) << "the tool did not finish on the real input";
    }
};

// Waits (at most 3 seconds) until the program's drag loop runs or has ended: the mouse thread
// must not run ahead of the press the program has still to take.
void AwaitDragLoop(bool running) {
    for (int i = 0; i < 300 && g_Readouts.toolDragRunning != running; i++) {
        Sleep(10);
    }
}

// A press, a drag in ten steps and a release, each in step with the program's drag loop.
void Drag(POINT a, POINT b) {
    MoveTo(a);
    Sleep(300);  // the pointer's warp must land before the press
    Button(MOUSEEVENTF_LEFTDOWN);
    AwaitDragLoop(true);
    Sleep(100);
    for (int i = 1; i <= 10; i++) {
        MoveTo(POINT{a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10});
        Sleep(30);
    }
    Sleep(100);
    Button(MOUSEEVENTF_LEFTUP);
    AwaitDragLoop(false);
}

void Click(POINT at) {
    MoveTo(at);
    Sleep(250);
    Button(MOUSEEVENTF_LEFTDOWN);
    Sleep(30);
    Button(MOUSEEVENTF_LEFTUP);
}

// The popup menu window on screen; null while none shows.
HWND ShownMenu() {
    for (HWND w = FindWindowExA(nullptr, nullptr, "#32768", nullptr); w;
         w = FindWindowExA(nullptr, w, "#32768", nullptr)) {
        if (IsWindowVisible(w)) {
            return w;
        }
    }
    return nullptr;
}

void PressKey(WORD key) {
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// What a real right click showed: the menu's place on screen and its count of menu-text pixels
// (-1 when no menu showed within 3 seconds).
struct ShownMenuPicture {
    RECT place;
    int textPixels;
};

// A real right click at `at`; the menu it opens is photographed into the temporary folder as
// `name` for a look, then closed with Escape.
ShownMenuPicture RightClickAndPhotographMenu(POINT at, const char* name) {
    MoveTo(at);
    Sleep(300);
    Button(MOUSEEVENTF_RIGHTDOWN);
    Sleep(30);
    Button(MOUSEEVENTF_RIGHTUP);
    HWND menu = nullptr;
    for (int i = 0; i < 300 && !(menu = ShownMenu()); i++) {
        Sleep(10);
    }
    ShownMenuPicture picture = {{}, -1};
    if (!menu) {
        return picture;
    }
    Sleep(300);  // the items are drawn
    GetWindowRect(menu, &picture.place);
    const char* temp = getenv("TEMP");
    picture.textPixels = CaptureScreenRect(picture.place, std::string(temp ? temp : ".") + "\\" + name,
                                           GetSysColor(COLOR_MENUTEXT));
    PressKey(VK_ESCAPE);
    for (int i = 0; i < 300 && ShownMenu(); i++) {
        Sleep(10);
    }
    return picture;
}

TEST_F(PointEntryRunTest, ARealDragOfTheSelectedSquareMovesItByHalfItsWidthAsOneStep) {
    AddSquare(0, 0, 120, true);
    PushUndoState("Square");
    const int32_t steps = g_Undo.undoCurrent;
    CurrentToolId = kPointerTool;
    const POINT left = ScreenOf(0, 0, 60);
    const POINT right = ScreenOf(120, 0, 60);
    const POINT to = {left.x + (right.x - left.x) / 2, left.y};
    RunRealMouse([&] { Drag(left, to); }, [&] { return g_Undo.undoCurrent > steps; });
    const PlanObject* square = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(square, nullptr);
    const float expected[4] = {60, 180, 180, 60};
    int i = 0;
    for (const PathPoint* p = square->firstPoint; p; p = p->next, i++) {
        EXPECT_NEAR(p->x, expected[i], 2.0f) << "point " << i;
    }
    EXPECT_EQ(g_Undo.undoCurrent, steps + 1);
    EXPECT_STREQ(g_Undo.undoLabels[g_Undo.undoCurrent - 1], "Move/Resize");
}

TEST_F(PointEntryRunTest, ARealClosedPolygonOfADragTwoClicksAndADoubleClickHasFourPoints) {
    CurrentToolId = kClosedPolygonTool;
    const POINT a = ScreenOf(0, 0, 0), b = ScreenOf(120, 0, 0), c = ScreenOf(120, 0, 120), d = ScreenOf(0, 0, 120);
    RunRealMouse(
        [&] {
            Drag(a, b);
            Click(c);
            Click(d);
            Click(a);
            Sleep(40);
            Button(MOUSEEVENTF_LEFTDOWN);  // the second half of the double click
            Sleep(30);
            Button(MOUSEEVENTF_LEFTUP);
        },
        [] { return CurrentDocument->CurrentLayer->firstShape != nullptr; });
    const PlanObject* shape = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->next, nullptr);
    EXPECT_EQ(shape->kind, kShapeClosedCurve);
    EXPECT_EQ(shape->closed, 1);
    EXPECT_EQ(shape->pointCount, 4);
    // From the drag's release round to the press, on the floor.
    const auto expectCorners = [](const PlanObject* polygon) {
        const float expected[4][2] = {{120, 0}, {120, 120}, {0, 120}, {0, 0}};
        int i = 0;
        for (const PathPoint* p = polygon->firstPoint; p && i < 4; p = p->next, i++) {
            EXPECT_NEAR(p->x, expected[i][0], 2.0f) << "point " << i;
            EXPECT_NEAR(p->z, expected[i][1], 2.0f) << "point " << i;
            EXPECT_FLOAT_EQ(p->y, 0.0f) << "point " << i;
        }
    };
    expectCorners(shape);
    EXPECT_EQ(CurrentToolId, kPointerTool);

    // Saved with File > Save and opened again: the one closed polygon of four points.
    ASSERT_TRUE(SaveAndReopen(folder_ + "\\polygon.QOB"));
    const PlanObject* reread = CurrentDocument->CurrentLayer->firstShape;
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->next, nullptr);
    EXPECT_EQ(reread->kind, kShapeClosedCurve);
    EXPECT_EQ(reread->closed, 1);
    EXPECT_EQ(reread->pointRows, 1);
    ASSERT_EQ(reread->pointCount, 4);
    expectCorners(reread);
}

TEST_F(PointEntryRunTest, ARealOpenPolygonOfOneClickEndedByARightClickMakesNothing) {
    PushUndoState("Empty");
    const int32_t steps = g_Undo.undoCurrent;
    CurrentToolId = kOpenPolygonTool;
    const POINT first = ScreenOf(0, 0, 0);
    const POINT second = ScreenOf(60, 0, 0);
    RunRealMouse(
        [&] {
            Click(first);
            Sleep(200);
            MoveTo(second);
            Sleep(250);
            Button(MOUSEEVENTF_RIGHTDOWN);
            Sleep(30);
            Button(MOUSEEVENTF_RIGHTUP);
        },
        [] { return CurrentToolId == kPointerTool; });
    EXPECT_EQ(CurrentDocument->CurrentLayer->firstShape, nullptr) << "one point is too few for a shape";
    EXPECT_EQ(g_Undo.undoCurrent, steps);
}

TEST_F(PointEntryRunTest, RealRightClicksShowTheViewMenuOverEmptyGridAndTheShapeMenuOverASquare) {
    CurrentToolId = kPointerTool;
    PlanObject* square = AddSquare(0, 0, 120, true);
    const POINT empty = ScreenOf(250, 0, 180);
    const POINT edge = ScreenOf(60, 0, 0);
    ShownMenuPicture view = {}, shape = {};
    bool selectedAfterView = true;
    RunRealMouse(
        [&] {
            view = RightClickAndPhotographMenu(empty, "vextor_view_menu.bmp");
            selectedAfterView = HasSelectedPointDeep(square);
            shape = RightClickAndPhotographMenu(edge, "vextor_shape_menu.bmp");
        },
        [] { return ShownMenu() == nullptr; });
    ASSERT_GE(view.textPixels, 0) << "no menu over the empty grid";
    ASSERT_GE(shape.textPixels, 0) << "no menu over the square";
    EXPECT_GT(view.textPixels, 200) << "the view menu's items are drawn";
    EXPECT_GT(shape.textPixels, 50) << "the shape menu's items are drawn";
    // Thirty items against nine in object selection.
    EXPECT_GT(view.place.bottom - view.place.top, 2 * (shape.place.bottom - shape.place.top));
    EXPECT_FALSE(selectedAfterView) << "a right click on empty grid clears the selection";
    EXPECT_TRUE(HasSelectedPointDeep(square)) << "the square's menu acts on the square, so the click selects it";
    EXPECT_EQ(CurrentDocument->CurrentLayer->firstShape, square);
    EXPECT_EQ(square->next, nullptr) << "closing the menus chose nothing";
}

} // namespace
} // namespace workshop_test

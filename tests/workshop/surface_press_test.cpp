// Presses on the drawing surface: the view tools' drags with a scripted mouse (the loops poll the
// mouse without taking messages), and the right press that returns to the Pointer tool.
#include <windows.h>

#include <vector>

#include <gtest/gtest.h>

#include "workshop/document/surface_press.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

// A drag of the mouse through client points of the surface: the button stays down while points
// remain (each read of the cursor takes the next), and goes up after the last one or after a
// bounded number of polls, so a loop that reads too little still ends.
struct ScriptedDrag {
    static std::vector<POINT>& Points() {
        static std::vector<POINT> points;
        return points;
    }
    static size_t& Next() {
        static size_t next = 0;
        return next;
    }
    static int& Polls() {
        static int polls = 0;
        return polls;
    }
    static HWND& Surface() {
        static HWND surface = nullptr;
        return surface;
    }
    static bool Down() { return ++Polls() < 10000 && Next() < Points().size(); }
    static void Cursor(POINT* screen) {
        const std::vector<POINT>& points = Points();
        *screen = points.empty() ? POINT{0, 0} : points[Next() < points.size() ? Next() : points.size() - 1];
        if (Next() < points.size()) {
            Next()++;
        }
        ClientToScreen(Surface(), screen);
    }

    ScriptedDrag(HWND surface, std::vector<POINT> points) {
        Surface() = surface;
        Points() = std::move(points);
        Next() = 0;
        Polls() = 0;
        previous_ = SetDragInput(DragInput{Down, Cursor});
    }
    ~ScriptedDrag() { SetDragInput(previous_); }

    DragInput previous_;
};

void Press(HWND surface, UINT message, int x, int y) {
    SendMessageA(surface, message, message == WM_MBUTTONDOWN ? MK_MBUTTON : MK_LBUTTON, MAKELPARAM(x, y));
}

TEST_F(WorkshopRunTest, FlyAroundTurnsTheViewHalfADegreeAPixelAndTheDesignKeepsTheAngles) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    g_Camera.ViewTilt = 20.0f;
    g_Camera.ViewTurn = 330.0f;
    CurrentToolId = kFlyAroundTool;
    {
        ScriptedDrag drag(Surface(), {{100, 100}, {104, 100}, {110, 120}, {110, 120}});
        Press(Surface(), WM_LBUTTONDOWN, 100, 100);
    }
    EXPECT_FLOAT_EQ(g_Camera.ViewTilt, 30.0f);
    EXPECT_FLOAT_EQ(g_Camera.ViewTurn, 325.0f);
    EXPECT_FLOAT_EQ(s->cameraAngleA, 30.0f);
    EXPECT_FLOAT_EQ(s->cameraAngleB, 325.0f);
    EXPECT_FALSE(g_Camera.ViewMoving);
    EXPECT_EQ(GetCapture(), nullptr);
    CurrentToolId = kPointerTool;
}

TEST_F(WorkshopRunTest, ZoomToolZoomsByTheMouseAndKeepsTheUnzoomedCentre) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    g_Camera.PerspectiveView = false;
    s->zoom = 1.0f;
    g_Camera.RotationOrigin[0] = 50.0f;
    CurrentToolId = kZoomTool;
    {
        ScriptedDrag drag(Surface(), {{100, 200}, {100, 185}, {100, 170}});  // up 30 pixels at 300 a unit
        Press(Surface(), WM_LBUTTONDOWN, 100, 200);
    }
    EXPECT_FLOAT_EQ(s->zoom, 1.1f);
    EXPECT_FLOAT_EQ(g_Camera.RotationOrigin[0], 55.0f);
    CurrentToolId = kPointerTool;
}

TEST_F(WorkshopRunTest, MiddleDragMovesThePictureWithTheMouse) {
    HDC dc = GetDC(Surface());
    POINT before = {};
    GetWindowOrgEx(dc, &before);
    {
        ScriptedDrag drag(Surface(), {{100, 100}, {130, 90}});
        Press(Surface(), WM_MBUTTONDOWN, 100, 100);
    }
    POINT after = {};
    GetWindowOrgEx(dc, &after);
    ReleaseDC(Surface(), dc);
    EXPECT_EQ(after.x - before.x, -30);
    EXPECT_EQ(after.y - before.y, 10);
}

TEST_F(WorkshopRunTest, RightPressWithAnotherToolReturnsToThePointer) {
    DesignSettings* s = CurrentSettings();
    ASSERT_NE(s, nullptr);
    s->autoResetTools = 0;  // forced all the same
    CurrentToolId = kRotateTool;
    Press(Surface(), WM_RBUTTONDOWN, 50, 50);
    EXPECT_EQ(CurrentToolId, kPointerTool);
    // Without the right press, the Rotate tool stays while tools do not reset themselves.
    CurrentToolId = kRotateTool;
    ReturnToPointerTool(false, false);
    EXPECT_EQ(CurrentToolId, kRotateTool);
    s->autoResetTools = 1;
    ReturnToPointerTool(false, false);
    EXPECT_EQ(CurrentToolId, kRotateTool);  // Rotate is kept unless all tools return
    CurrentToolId = 300;
    ReturnToPointerTool(false, false);
    EXPECT_EQ(CurrentToolId, kPointerTool);
}

} // namespace
} // namespace workshop_test

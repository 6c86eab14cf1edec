// Presses on the drawing surface: the view tools' drags with a scripted mouse (the loops poll the
// mouse without taking messages), and the right press that returns to the Pointer tool.
#include <windows.h>

#include <gtest/gtest.h>

#include "workshop/document/surface_press.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"
#include "scripted_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {
namespace {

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
        ScriptedMouse drag(Surface(), {{100, 100}, {104, 100}, {110, 120}, {110, 120}});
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
        ScriptedMouse drag(Surface(), {{100, 200}, {100, 185}, {100, 170}});  // up 30 pixels at 300 a unit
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
        ScriptedMouse drag(Surface(), {{100, 100}, {130, 90}});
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

// The view projection, its inverse, working planes, and the jittered OpenGL frustum in a real
// OpenGL window.
#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>

#include <cmath>

#include "../current_design.h"
#include "core/view/view_projection.h"

namespace {

// The code under test keeps its state in the global g_ViewProjection, and several tests write to
// it. The fixture saves that global, starts every test from InitialViewProjection() and puts the
// saved copy back, so no test depends on the one before it.
class ViewProjectionTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = g_ViewProjection;
        g_ViewProjection = InitialViewProjection();
    }
    void TearDown() override { g_ViewProjection = saved_; }

    // Takes pitch and yaw in degrees and replaces point in place with its view coordinates. The
    // final false selects the rotation without perspective, so the results are plain rotated
    // distances from the eye.
    void Project(float pitch, float yaw, float eye[3], float point[3]) {
        float cp, sp, cy, sy;
        SetupViewRotation(pitch, yaw, &cp, &sp, &cy, &sy, false);
        WorldToView(&point[0], &point[1], &point[2], cp, sp, cy, sy, eye[0], eye[1], eye[2]);
    }

    ViewProjection saved_;
};

TEST_F(ViewProjectionTest, PlanAndFrontViewsPutTheRightCoordinatesOnScreen) {
    float eye[3] = {0, 0, 0};
    float plan[3] = {10, 20, 30};
    Project(90, 0, eye, plan);
    EXPECT_NEAR(10, plan[0], 1e-4f);
    EXPECT_NEAR(30, plan[1], 1e-4f);   // plan y is the view's vertical
    EXPECT_NEAR(-20, plan[2], 1e-4f);  // the height is the depth
    float front[3] = {10, 20, 30};
    Project(0, 0, eye, front);
    EXPECT_FLOAT_EQ(10, front[0]);
    EXPECT_FLOAT_EQ(20, front[1]);
    EXPECT_FLOAT_EQ(30, front[2]);
}

TEST_F(ViewProjectionTest, ViewToWorldUndoesWorldToViewWithAndWithoutPerspective) {
    // Pairs of pitch and yaw. They include straight down, a negative pitch and yaws beyond 180
    // degrees, so sines and cosines of both signs are covered.
    static const float kAngles[][2] = {{90, 0}, {0, 90}, {35, 210}, {-20, 45}, {60, 300}};
    for (uint8_t perspective : {0, 1}) {
        // The global flag and the last argument of SetupViewRotation must agree, so both come from
        // the same loop variable.
        g_ViewProjection.Perspective = perspective;
        for (const auto& angles : kAngles) {
            float cp, sp, cy, sy;
            SetupViewRotation(angles[0], angles[1], &cp, &sp, &cy, &sy, perspective != 0);
            float point[3] = {123.5f, -48.25f, 977.0f};
            WorldToView(&point[0], &point[1], &point[2], cp, sp, cy, sy, 5, -96, 12);
            ViewToWorld(&point[0], &point[1], &point[2], cp, sp, cy, sy, 5, -96, 12);
            // The unary plus turns the uint8_t into an int. Without it the stream would print an
            // unreadable character instead of 0 or 1.
            EXPECT_NEAR(123.5f, point[0], 2e-3f) << angles[0] << "/" << angles[1] << " perspective " << +perspective;
            EXPECT_NEAR(-48.25f, point[1], 2e-3f);
            EXPECT_NEAR(977.0f, point[2], 2e-3f);
        }
    }
}

TEST_F(ViewProjectionTest, PerspectiveDivisionAndItsInverse) {
    // The expected values fit a divisor of 1 - z / 600. At z = 600 that is 0, so 0.0001 takes its
    // place and 10 becomes 100000; at z = 1200 it is -1 and 10 becomes -10.
    float x = 10, y = 20, z = 600;  // at the eye distance: divided by 0.0001
    PerspectiveDivide(&x, &y, &z, 600, 0, 0, 0);
    EXPECT_NEAR(100000, x, 1);
    EXPECT_NEAR(200000, y, 2);
    x = 10, y = 20, z = 1200;       // beyond it: the signs change
    PerspectiveDivide(&x, &y, &z, 600, 0, 0, 0);
    EXPECT_FLOAT_EQ(-10, x);
    EXPECT_FLOAT_EQ(-20, y);
    // Dividing and then scaling with the same distance and centre must give back the starting
    // point. Here the centre is off the origin, which the calls above do not cover.
    x = 10, y = 20, z = 300;
    PerspectiveDivide(&x, &y, &z, 600, 1, 2, 0);
    PerspectiveScale(&x, &y, &z, 600, 1, 2, 0);
    EXPECT_NEAR(10, x, 1e-4f);
    EXPECT_NEAR(20, y, 1e-4f);
    EXPECT_NEAR(300, z, 1e-3f);
}

TEST_F(ViewProjectionTest, PlanesThroughThreePoints) {
    float a, b, c, d;
    PlaneFromPoints(0, 0, 5, 1, 0, 5, 0, 1, 5, &a, &b, &c, &d);  // z = 5
    EXPECT_FLOAT_EQ(5, PlaneSolveZ(37, -12, a, b, c, d));
    PlaneFromPoints(0, 0, 0, 1, 1, 0, 0, 1, 1, &a, &b, &c, &d);  // x - y + z = 0
    // Solving x - y + z = 0 for z at (3, 5) gives 5 - 3 = 2.
    EXPECT_FLOAT_EQ(2, PlaneSolveZ(3, 5, a, b, c, d));
    // A plane is stored as ax + by + cz = d. With c = 0 there is no z to solve for, and the result
    // is d - (ax + by) = 4 - 11 = -7 instead of a division by zero.
    EXPECT_FLOAT_EQ(4 - (2 * 3 + 1 * 5), PlaneSolveZ(3, 5, 2, 1, 0, 4));  // C = 0: undivided
}

TEST_F(ViewProjectionTest, WorkingPlaneOfThePlanViewLiesAtTheLevel) {
    CurrentDesign design;
    design.settings().PlanZoom = 1.0f;
    design.settings().ViewPlane = 2;
    design.settings().PlanOriginOffset = 24;
    ViewProjection& v = g_ViewProjection;
    // The settings above must be in place before this call, because it fills WorkingPlane from
    // them. The sines and cosines go into the global itself, where PlaneDepthAtViewPoint, which is
    // given no angles, can find them.
    SetupViewRotation(90, 0, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
    // Depth is minus the height above the eye (at -96): the plane of height 24 lies at -120.
    EXPECT_NEAR(-120, PlaneSolveZ(50, 70, v.WorkingPlane[0], v.WorkingPlane[1], v.WorkingPlane[2],
                                  v.WorkingPlane[3]), 1e-2f);
    EXPECT_NEAR(-96 - 48, PlaneDepthAtViewPoint(-300, 400, 48), 1e-2f);
    // The zoom changes without another SetupViewRotation, so the depth must follow the setting at
    // the time of the call: 48 * 2 = 96 below the eye's -96, which is -192.
    design.settings().PlanZoom = 2.0f;  // the level is zoomed, the eye is not
    EXPECT_NEAR(-96 - 96, PlaneDepthAtViewPoint(0, 0, 48), 1e-2f);
}

// A real OpenGL context in a window that is never shown.
class GlWindow {
public:
    // The order is fixed by Windows: the device context needs its pixel format before
    // wglCreateContext, and OpenGL calls work only once the context is current on the thread.
    GlWindow() {
        WNDCLASSA windowClass = {};
        // CS_OWNDC gives the window a device context of its own, so the pixel format and the
        // context stay tied to the same dc_ for the window's life.
        windowClass.style = CS_OWNDC;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "ProjectionTestGLClass";
        RegisterClassA(&windowClass);
        window_ = CreateWindowA("ProjectionTestGLClass", "GL", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                windowClass.hInstance, nullptr);
        dc_ = GetDC(window_);
        PIXELFORMATDESCRIPTOR format = {};
        format.nSize = sizeof format;
        format.nVersion = 1;
        format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        format.iPixelType = PFD_TYPE_RGBA;
        format.cColorBits = 24;
        format.cDepthBits = 24;
        SetPixelFormat(dc_, ChoosePixelFormat(dc_, &format), &format);
        context_ = wglCreateContext(dc_);
        wglMakeCurrent(dc_, context_);
    }
    // Undoes the constructor backwards. The context is released from the thread before it is
    // deleted, and the class can be unregistered only after its window is gone.
    ~GlWindow() {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context_);
        ReleaseDC(window_, dc_);
        DestroyWindow(window_);
        UnregisterClassA("ProjectionTestGLClass", GetModuleHandleA(nullptr));
    }
    // A copy would delete the same context and window twice.
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    bool ready() const { return context_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
    HGLRC context_;
};

TEST_F(ViewProjectionTest, JitteredPerspectiveSetsTheShiftedFrustum) {
    GlWindow gl;
    ASSERT_TRUE(gl.ready());
    // JitteredPerspective is given no window size, so the pixel widths expected below, such as 2 *
    // right / 200, rest on this viewport.
    glViewport(0, 0, 200, 100);
    const double n = 1, f = 100, top = std::tan(30 * 3.14159265358979 / 180), right = 2 * top;
    GLdouble m[16];

    // No jitter and no eye offset must give the ordinary symmetric frustum. OpenGL stores columns
    // first, so m[8] and m[9] hold the sideways shift and are 0 here.
    JitteredPerspective(60, 2, n, f, 0, 0, 0, 0, 1);
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    EXPECT_NEAR(2 * n / (2 * right), m[0], 1e-6);
    EXPECT_NEAR(2 * n / (2 * top), m[5], 1e-6);
    EXPECT_NEAR(0, m[8], 1e-9);
    EXPECT_NEAR(0, m[9], 1e-9);
    EXPECT_NEAR(-(f + n) / (f - n), m[10], 1e-6);
    EXPECT_NEAR(-2 * f * n / (f - n), m[14], 1e-6);
    EXPECT_EQ(-1, m[11]);

    // Half a pixel right, a quarter down, and an eye offset focused at 2.
    JitteredPerspective(60, 2, n, f, 0.5, 0.25, 0.1, 0.2, 2);
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    // A pixel on the near plane is 2 * right / 200 = 0.01155 wide, so half of one is 0.00577. The
    // eye offset adds 0.1 * 1 / 2 = 0.05, and m[8] becomes -0.05577 / 1.1547, about -0.0483.
    double dx = -(0.5 * 2 * right / 200 + 0.1 * n / 2);
    double dy = -(0.25 * 2 * top / 100 + 0.2 * n / 2);
    EXPECT_NEAR(2 * dx / (2 * right), m[8], 1e-6);
    EXPECT_NEAR(2 * dy / (2 * top), m[9], 1e-6);
    // The eye offset also moves the scene by the opposite amount. Together with the frustum shift
    // this keeps points at the focus distance of 2 at the same place on screen.
    glGetDoublev(GL_MODELVIEW_MATRIX, m);
    EXPECT_NEAR(-0.1, m[12], 1e-7);  // OpenGL keeps its matrices in single precision
    EXPECT_NEAR(-0.2, m[13], 1e-7);
    EXPECT_EQ(GLenum(GL_NO_ERROR), glGetError());
}

} // namespace

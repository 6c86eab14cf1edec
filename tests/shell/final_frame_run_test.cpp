// Final-quality frames of saved designs, opened as a user opens them and rendered in the program's
// own 3D view: at night a recessed light over a slab throws its pool while the box beside it keeps
// its side turned away from the light dark, and switched off it throws none; in the sun, the shadows
// frame darkens the ground on the box's side away from the sun.
#include <gtest/gtest.h>

#include <windows.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "io/shape_conversion.h"
#include "io/symbol_codes.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "shell/status_bar.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/frame/frame_state.h"
#include "view3d/window/view_window.h"

namespace {

// "3.49 Seconds To Render" and the like.
bool TellsRenderTime(const std::string& text) {
    const std::string suffix = " Seconds To Render";
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           std::isdigit((unsigned char)text[0]);
}

struct Pixel {
    int r, g, b;
    int Sum() const { return r + g + b; }
};

// A point of the scene: plan x, height above the ground, plan y.
struct ScenePoint {
    double x, height, y;
};

// The tops of the slab and the box in the scene's units (two to an inch), as their outline points
// give them; the recessed light hangs 8 inches under the 96-inch ceiling, at 175.
constexpr float kSlabTop = 12.0f;
constexpr float kBoxTop = 100.0f;

class FinalFrameRunTest : public PlanRunTest {
protected:
    // A slab 480 across around the origin, its top 12 up, and, standing on it east of the middle,
    // a box 60 wide rising to 100, both in the floors' own material. The heights are set on the
    // outline points: without them a floor shows at its level's default height.
    void AddSlabAndBox() {
        PlanObject* slab = AddRectangle(-240, -240, 240, 240);
        SetObjectSelected(slab, kSelectObjects, 0);
        ConvertSelectedShapes(IDM_CONVERT_TO_FLOOR);
        SetObjectSelected(slab, kDeselectObjects, 0);
        PlanObject* box = AddRectangle(40, -30, 100, 30);
        SetObjectSelected(box, kSelectObjects, 0);
        ConvertSelectedShapes(IDM_CONVERT_TO_FLOOR);
        SetObjectSelected(box, kDeselectObjects, 0);
        ASSERT_EQ(ObjectKind::Floor, slab->Kind);
        ASSERT_EQ(ObjectKind::Floor, box->Kind);
        for (PathPoint* p = slab->FirstPoint; p; p = p->Next) {
            p->Height = kSlabTop;
        }
        RefreshObject3D(slab);
        for (PathPoint* p = box->FirstPoint; p; p = p->Next) {
            p->Height = kBoxTop;
        }
        box->Params[2] = kBoxTop;
        RefreshObject3D(box);
    }

    // A recessed light placed with the Fixture Light tool by a click on the plan at (x, y).
    void PlaceRecessedLight(float x, float y) {
        g_App.currentDocument->settings->PlanZoom = 1.0f;
        SetPlanViewOrigin(view_, g_App.currentDocument->settings, 0.5f, 0.5f, true);
        RedrawDesignViews();
        PumpMessagesUntilIdle();
        g_App.currentDocument->settings->SymbolValues[0] = SymbolCode::RecessedLight;
        Use(kFixtureLightTool);
        ASSERT_TRUE(Click(OnView(x, y)));
        PumpMessagesUntilIdle();
        Use(kSelectObjectsTool);
        ASSERT_NE(nullptr, Fixture());
    }

    static PlanObject* Fixture() { return FixtureOn(Floor()); }
    // The light member of the floor's first recessed light.
    static PlanObject* FixtureOn(const Layer* floor) {
        for (PlanObject* obj = floor ? floor->FirstObject : nullptr; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Group && obj->FirstChild && obj->FirstChild->Kind == SymbolCode::RecessedLight) {
                return obj->FirstChild;
            }
        }
        return nullptr;
    }

    // Opens the saved design as a later session does, shows it in 3D from the south-west (the
    // box's west and south sides in view) and keeps the camera and the depth of that ordinary
    // frame for At().
    void OpenAndShow(const std::string& path) {
        SaveAndStartOn(path);
        view_ = g_Windows.planViewWindow;
        ShowIn3D();
        ASSERT_TRUE(MakeViewContextCurrent());
        glGetDoublev(GL_MODELVIEW_MATRIX, model_);
        glGetDoublev(GL_PROJECTION_MATRIX, projection_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
        depth_.assign((size_t)viewport_[2] * viewport_[3], 1.0f);
        glReadPixels(0, 0, viewport_[2], viewport_[3], GL_DEPTH_COMPONENT, GL_FLOAT, depth_.data());
    }

    void ShowIn3D() {
        ShowFrom(30.0f, 0.0f, 700.0f, 315.0f, 30.0f);
    }

    // The colour the view shows at a scene point, in the last frame it presented. The point must
    // be what the view shows there: a point hidden behind something or off its surface would
    // sample another surface.
    Pixel At(const ScenePoint& p) const {
        double wx = 0, wy = 0, wz = 0;
        gluProject(p.x, p.height, p.y, model_, projection_, viewport_, &wx, &wy, &wz);
        const int x = (int)wx, row = (int)wy;
        EXPECT_TRUE(x >= 0 && x < g_View3D.presentedWidth && row >= 0 && row < g_View3D.presentedHeight)
            << p.x << ", " << p.height << ", " << p.y << " is off the view";
        if (!g_View3D.presented || x < 0 || x >= g_View3D.presentedWidth || row < 0 ||
            row >= g_View3D.presentedHeight || x >= viewport_[2] || row >= viewport_[3]) {
            return {0, 0, 0};
        }
        double seen[3] = {};
        gluUnProject(x + 0.5, row + 0.5, depth_[(size_t)row * viewport_[2] + x], model_, projection_, viewport_,
                     &seen[0], &seen[1], &seen[2]);
        EXPECT_LT(std::hypot(seen[0] - p.x, seen[1] - p.height, seen[2] - p.y), 3.0)
            << p.x << ", " << p.height << ", " << p.y << " is not in view: the view shows " << seen[0] << ", "
            << seen[1] << ", " << seen[2] << " there";
        const uint8_t* q = g_View3D.presented + ((size_t)row * g_View3D.presentedWidth + x) * 4;
        return {q[2], q[1], q[0]};
    }

    std::vector<Pixel> AtAll(const std::vector<ScenePoint>& points) const {
        std::vector<Pixel> pixels;
        for (const ScenePoint& p : points) {
            pixels.push_back(At(p));
        }
        return pixels;
    }

    void Run(WORD command, const char* screenshot) {
        Command(command);
        PumpMessagesUntilIdle();
        SaveScreenshot(g_Windows.view3DWindow, screenshot);
    }

    GLdouble model_[16] = {}, projection_[16] = {};
    GLint viewport_[4] = {};
    std::vector<float> depth_;
};

TEST_F(FinalFrameRunTest, ARecessedLightThrowsItsPoolOnTheSlabAndTheBoxKeepsItsFarSideDark) {
    MessageBoxScript boxes;
    DesignSettings* s = g_App.currentDocument->settings;
    AddSlabAndBox();
    PlaceRecessedLight(0.0f, 0.0f);
    s->SunlightOn = 0;
    s->AmbientLight = 0.62f;
    ASSERT_EQ(0, Fixture()->IntParams[0]) << "the tool places the light switched on";
    OpenAndShow(folder_ + "\\Night.QRO");
    ASSERT_NE(nullptr, Fixture());
    EXPECT_EQ(0, Fixture()->IntParams[0]);
    EXPECT_EQ(0, g_App.currentDocument->settings->SunlightOn);

    // The slab under the light, west of the box; the box's west side, turned towards the light;
    // its south side, turned away from the light and towards the camera; the slab in the box's
    // shadow south of it.
    const std::vector<ScenePoint> pool = {{-40, kSlabTop, 0}, {-20, kSlabTop, 40}, {-20, kSlabTop, -40},
                                          {10, kSlabTop, 50}};
    const std::vector<ScenePoint> nearSide = {{40, 60, -10}, {40, 40, 12}};
    const std::vector<ScenePoint> farSide = {{55, 60, 30}, {70, 40, 30}, {88, 80, 30}};
    const std::vector<ScenePoint> shadow = {{80, kSlabTop, 45}, {90, kSlabTop, 50}};

    const std::vector<Pixel> ordinaryPool = AtAll(pool);
    Run(IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY, "final_frame_night_lit");
    const std::vector<Pixel> litPool = AtAll(pool), litNear = AtAll(nearSide), litFar = AtAll(farSide),
                             litShadow = AtAll(shadow);
    // The status bar tells the time the lit frame took. A frame with nothing to light is the
    // ordinary one and tells no time of its own, but the reflections pass that follows every
    // final-quality frame tells its time, even when nothing reflects; a frame that ESC ended
    // leaves no time behind (below).
    EXPECT_TRUE(TellsRenderTime(ShownStatusText())) << ShownStatusText();
    Run(IDM_3D_ALL_LIGHT_FIXTURES_OFF, "final_frame_night_switched_off");
    EXPECT_EQ(1, Fixture()->IntParams[0]);
    Run(IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY, "final_frame_night_dark");
    EXPECT_TRUE(TellsRenderTime(ShownStatusText())) << ShownStatusText();
    const std::vector<Pixel> darkPool = AtAll(pool), darkNear = AtAll(nearSide), darkFar = AtAll(farSide),
                             darkShadow = AtAll(shadow);

    for (size_t i = 0; i < pool.size(); i++) {
        EXPECT_GT(litPool[i].Sum(), darkPool[i].Sum() + 60) << "pool point " << i;
    }
    for (size_t i = 0; i < nearSide.size(); i++) {
        EXPECT_GT(litNear[i].Sum(), darkNear[i].Sum() + 60) << "near side point " << i;
    }
    for (size_t i = 0; i < farSide.size(); i++) {
        EXPECT_LT(std::abs(litFar[i].Sum() - darkFar[i].Sum()), 30) << "far side point " << i;
    }
    for (size_t i = 0; i < shadow.size(); i++) {
        EXPECT_LT(std::abs(litShadow[i].Sum() - darkShadow[i].Sum()), 40) << "shadow point " << i;
    }
    EXPECT_EQ(0, g_Frame.finalFrameRunning);
    EXPECT_EQ(0, g_Frame.antialias);

    // The file keeps the switch: off with no glow, then on again with its glow.
    CheckSavedFloor("Night Switched Off.QRO", [](const Layer* floor) {
        const PlanObject* lamp = FixtureOn(floor);
        ASSERT_NE(nullptr, lamp);
        EXPECT_EQ(1, lamp->IntParams[0]);
        EXPECT_FLOAT_EQ(1.0f, lamp->Age);
    });
    Run(IDM_3D_ALL_LIGHT_FIXTURES_ON, "final_frame_night_switched_on");
    CheckSavedFloor("Night Switched On.QRO", [](const Layer* floor) {
        const PlanObject* lamp = FixtureOn(floor);
        ASSERT_NE(nullptr, lamp);
        EXPECT_EQ(0, lamp->IntParams[0]);
        EXPECT_FLOAT_EQ(0.0f, lamp->Age);
    });

    // ESC once the slowest frame runs: the ordinary frame stays on the screen and no final-frame
    // flag is left behind. The saved copies were checked in the plan; the 3D view comes back.
    ShowIn3D();
    std::atomic<bool> stop{false}, pressed{false};
    HWND view = g_Windows.view3DWindow;
    std::thread presser([&stop, &pressed, view] {
        for (int waited = 0; waited < 60000 && !stop; waited++) {
            if (g_Frame.finalFrameRunning) {
                PostMessageA(view, WM_KEYDOWN, VK_ESCAPE, 0);
                pressed = true;
                return;
            }
            Sleep(1);
        }
    });
    Run(IDM_3D_3D_RENDERING_FINAL_QUALITY_EXCELLENT, "final_frame_night_escaped");
    stop = true;
    presser.join();
    EXPECT_TRUE(pressed) << "no final frame ran";
    EXPECT_FALSE(TellsRenderTime(ShownStatusText())) << ShownStatusText();
    EXPECT_EQ(24, g_App.currentDocument->settings->ImageQuality);
    EXPECT_EQ(0, g_Frame.finalFrameRunning);
    EXPECT_EQ(0, g_Frame.antialias);
    EXPECT_EQ(0, g_Frame.silhouettePass);
    EXPECT_EQ(0, g_App.currentDocument->settings->ImageExportFlag);
    EXPECT_EQ(0, g_App.escapeAbort);
    const std::vector<Pixel> afterEscape = AtAll(pool);
    for (size_t i = 0; i < pool.size(); i++) {
        EXPECT_LT(std::abs(afterEscape[i].Sum() - ordinaryPool[i].Sum()), 12) << "pool point " << i;
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FinalFrameRunTest, TheSunShadowsTheGroundOnTheBoxsSideAwayFromIt) {
    MessageBoxScript boxes;
    DesignSettings* s = g_App.currentDocument->settings;
    AddSlabAndBox();
    s->SunlightOn = 1;
    s->SunAltitude = 40.0f;
    s->SunAzimuth = 0.0f;
    s->LightIntensity = 85;
    s->SunOption = 0;
    s->AmbientLight = 0.62f;
    OpenAndShow(folder_ + "\\Sunny.QRO");
    EXPECT_EQ(1, g_App.currentDocument->settings->SunlightOn);
    // The slab 20 east, west, north and south of the box, each within the box's shadow were the
    // sun on the other side. The sun in direction 0 stands in the north: the south is in shadow.
    const std::vector<ScenePoint> inSun = {{120, kSlabTop, 20}, {20, kSlabTop, 0}, {50, kSlabTop, -50}};
    const ScenePoint awayFromTheSun = {70, kSlabTop, 50};
    const std::vector<Pixel> plain = AtAll(inSun);
    const Pixel plainAway = At(awayFromTheSun);
    Run(IDM_3D_3D_RENDERING_3D_SHADOWS, "final_frame_sun_shadows");
    const std::vector<Pixel> shadowed = AtAll(inSun);
    for (size_t i = 0; i < inSun.size(); i++) {
        EXPECT_GT(shadowed[i].Sum(), plain[i].Sum() + 60) << "sunny point " << i;
    }
    EXPECT_LT(At(awayFromTheSun).Sum(), plainAway.Sum() + 30);
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace

// Final-quality frames rendered in a real 3D view: the pool of a switched-on fixture with the
// shadow of what stands under it, the sun's shadow, and ESC during a long frame.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>
#include <string>

#include "../frame_fixture.h"
#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "io/symbol_codes.h"
#include "shell/view3d_window_commands.h"
#include "view3d/lighting/final_frame.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

constexpr int32_t kGrassTexture = 1700;
// The slab's top: a floor whose outline points have no height stands at its thickness, in the
// scene's units (two to an inch).
constexpr double kSlabTop = 12.0;

int Brightness(const RGBPixel& p) {
    return p.r + p.g + p.b;
}

class FinalFrameTest : public FrameTest {
protected:
    // A slab 200 across, its top 12 up, with a lid 40 wide floating 40 up over it, right of the
    // middle (an outline floor without its side strips), seen from the south.
    void ShowSlabAndBox() {
        TexturedSlab(-100, -100, 200, kGrassTexture);
        PlanObject* box = Outline(First(), ObjectKind::Floor, {{30, 40, -20}, {70, 40, -20}, {70, 40, 20}, {30, 40, 20}});
        box->Material = box->Material2 = box->Material3 = box->Material4 = box->Material5 = 2213;
        box->Colour2 = box->Colour3 = {0xC000, 0x4000, 0x4000};
        box->Params[2] = 40.0f;
        UpdateTextureProjection(box);
        LookAtOrigin(400, 30);
        doc_.settings->SunlightOn = 0;
        Rebuild3DScene();
        RenderNow();
        glGetDoublev(GL_MODELVIEW_MATRIX, model_);
        glGetDoublev(GL_PROJECTION_MATRIX, projection_);
        glGetIntegerv(GL_VIEWPORT, viewport_);
        depth_.assign((size_t)viewport_[2] * viewport_[3], 1.0f);
        glReadPixels(0, 0, viewport_[2], viewport_[3], GL_DEPTH_COMPONENT, GL_FLOAT, depth_.data());
    }

    // A recessed light hanging over (x, z) of the plan at `elevation`, with a wide beam.
    PlanObject* RecessedLight(float x, float z, float elevation) {
        PlanObject* group = Outline(First(), ObjectKind::Group, {{x - 3, 0, z - 3}, {x + 3, 0, z - 3}, {x + 3, 0, z + 3}});
        group->Material = SymbolCode::RecessedLight;
        group->Elevation = elevation;
        PlanObject* lamp = Member(group, SymbolCode::RecessedLight, {{x - 3, 0, z - 3}, {x + 3, 0, z + 3}});
        const float extent[6] = {elevation - 2, x - 3, z - 3, elevation, x + 3, z + 3};
        std::copy(extent, extent + 6, lamp->Extent3D);
        lamp->Params[1] = 100.0f;   // beam
        lamp->Params[2] = 1.0f;     // falloff
        lamp->Age = 1.0f;           // no glow halo
        group->Needs3DRebuild = lamp->Needs3DRebuild = 0;
        return lamp;
    }

    // Whether the slab-and-lid frame shows a scene point where it projects (within a pixel's
    // reach), rather than something in front of it or another surface.
    bool InView(double x, double height, double z) const {
        double wx, wy, wz;
        gluProject(x, height, z, model_, projection_, viewport_, &wx, &wy, &wz);
        const int col = (int)wx, row = (int)wy;
        if (col < 0 || row < 0 || col >= viewport_[2] || row >= viewport_[3] || depth_.empty()) {
            return false;
        }
        double seen[3] = {};
        gluUnProject(col + 0.5, row + 0.5, depth_[(size_t)row * viewport_[2] + col], model_, projection_, viewport_,
                     &seen[0], &seen[1], &seen[2]);
        return std::hypot(seen[0] - x, seen[1] - height, seen[2] - z) < 6.0;
    }

    // The window pixel (y down) of a scene point, seen by the last ordinary frame's camera; the
    // point must be in view, or the pixel tells of another surface.
    RGBPixel At(double x, double height, double z) const {
        EXPECT_TRUE(InView(x, height, z)) << x << ", " << height << ", " << z << " is not in view";
        double wx, wy, wz;
        gluProject(x, height, z, model_, projection_, viewport_, &wx, &wy, &wz);
        return PresentedPixel((int)wx, kHeight - 1 - (int)wy);
    }

    void RenderFinalQuality(int32_t passes) {
        doc_.settings->ImageQuality = passes;
        HandleView3DWindowCommand(parent_, IDM_3D_3D_RENDERING_RENDER_FINAL_QUALITY);
    }

    void RenderShadows() {
        doc_.settings->ImageExportFlag = 1;
        RenderNow();
        doc_.settings->ImageExportFlag = 0;
    }

    GLdouble model_[16] = {}, projection_[16] = {};
    GLint viewport_[4] = {};
    std::vector<float> depth_;
};

TEST_F(FinalFrameTest, ASwitchedOnFixtureLightsItsPoolAndTheBoxShadowsIt) {
    ShowSlabAndBox();
    PlanObject* lamp = RecessedLight(0, 0, 150);
    doc_.settings->AmbientLight = 0.62f;
    lamp->IntParams[0] = 1;   // switched off: the ordinary antialiased frame
    RenderFinalQuality(8);
    SaveShown("final_dark.bmp");
    // The pool on the slab left of the lid; the slab in the lid's shadow, under it and in view
    // below its front edge.
    const std::vector<std::array<double, 3>> shadow = {{50, kSlabTop, 0}, {60, kSlabTop, 15}, {45, kSlabTop, -15}};
    auto gather = [this](const std::vector<std::array<double, 3>>& points) {
        std::vector<RGBPixel> pixels;
        for (const auto& p : points) {
            pixels.push_back(At(p[0], p[1], p[2]));
        }
        return pixels;
    };
    const RGBPixel darkPool = At(-30, kSlabTop, 20);
    const std::vector<RGBPixel> darkShadow = gather(shadow);
    lamp->IntParams[0] = 0;
    // The frame's memory pictures and copies live for the frame alone.
    const DWORD gdiObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const long copies = LiveRecordCount("FinalFrameCopy");
    RenderFinalQuality(8);
    EXPECT_EQ(gdiObjects, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    EXPECT_EQ(copies, LiveRecordCount("FinalFrameCopy"));
    SaveShown("final_lit.bmp");
    const RGBPixel litPool = At(-30, kSlabTop, 20);
    const std::vector<RGBPixel> litShadow = gather(shadow);
    EXPECT_GT(Brightness(litPool), Brightness(darkPool) + 60);
    // What the lid hides from the light stays as dark as without it.
    for (size_t i = 0; i < shadow.size(); i++) {
        EXPECT_LT(std::abs(Brightness(litShadow[i]) - Brightness(darkShadow[i])), 40) << "shadow point " << i;
    }
    EXPECT_EQ(0, g_Frame.finalFrameRunning);
    EXPECT_EQ(0, g_Frame.antialias);
}

TEST_F(FinalFrameTest, AnAmbientRingLightsAroundItsFixtureTwiceAsStrongWhileTheFixtureIsOff) {
    ShowSlabAndBox();
    doc_.settings->AmbientLight = 0.62f;
    // The slab well outside a narrow beam's spot (about 70 across from this height) and in view.
    const std::array<double, 3> outsideTheBeam = {-80, kSlabTop, 70};
    PlanObject* lamp = RecessedLight(0, 0, 150);
    lamp->Params[1] = 30.0f;
    // Switched off without a ring: nothing to light, the ordinary antialiased frame.
    const struct {
        bool on, ambient;
    } settings[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    int shown[4] = {};
    for (int i = 0; i < 4; i++) {
        lamp->IntParams[0] = settings[i].on ? 0 : 1;
        lamp->Material = settings[i].ambient ? 1 : 0;
        RenderFinalQuality(4);
        shown[i] = Brightness(At(outsideTheBeam[0], outsideTheBeam[1], outsideTheBeam[2]));
    }
    const int gain[3] = {shown[1] - shown[0], shown[2] - shown[0], shown[3] - shown[0]};
    // The beam alone does not reach it; the ring does, switched off at half the fixture's
    // intensity and switched on at a quarter of it: about twice the gain.
    EXPECT_LT(std::abs(gain[0]), 12);
    EXPECT_GT(gain[2], 20);
    EXPECT_GT(2 * gain[1], 3 * gain[2]) << gain[1] << " against " << gain[2];
    EXPECT_LT(2 * gain[1], 5 * gain[2]) << gain[1] << " against " << gain[2];
}

TEST_F(FinalFrameTest, TheSunShadowsTheSlabOnTheSideOfTheBoxAwayFromIt) {
    ShowSlabAndBox();
    DesignSettings* s = doc_.settings;
    // The slab around the lid in view, plain and then in the sun from opposite directions.
    std::vector<std::array<double, 3>> around;
    for (int z = -60; z <= 60; z += 10) {
        for (int x = 20; x <= 90; x += 10) {
            if (InView(x, kSlabTop, z)) {
                around.push_back({(double)x, kSlabTop, (double)z});
            }
        }
    }
    ASSERT_GT(around.size(), 40u);
    std::vector<RGBPixel> plain, fromOneSide, fromTheOther;
    auto gather = [this, &around](std::vector<RGBPixel>* into) {
        for (const auto& p : around) {
            into->push_back(At(p[0], p[1], p[2]));
        }
    };
    s->AmbientLight = 0.62f;
    RenderNow();
    gather(&plain);
    s->SunlightOn = 1;
    s->SunAltitude = 45.0f;
    s->LightIntensity = 85;
    s->SunOption = 0;
    s->SunAzimuth = 0.0f;
    RenderShadows();
    SaveShown("sun_shadows.bmp");
    gather(&fromOneSide);
    s->SunAzimuth = 180.0f;
    RenderShadows();
    gather(&fromTheOther);
    // Each sun leaves a part of the slab as dark as without it, which the other lights.
    int shadowedByOne = 0, shadowedByTheOther = 0;
    for (size_t i = 0; i < plain.size(); i++) {
        const int one = Brightness(fromOneSide[i]) - Brightness(plain[i]);
        const int other = Brightness(fromTheOther[i]) - Brightness(plain[i]);
        shadowedByOne += std::abs(one) < 30 && other > 60;
        shadowedByTheOther += std::abs(other) < 30 && one > 60;
    }
    EXPECT_GE(shadowedByOne, 2);
    EXPECT_GE(shadowedByTheOther, 1);
}

TEST_F(FinalFrameTest, EscapeDuringALongFrameLeavesTheOrdinaryFrameAndClearsTheFlags) {
    ShowSlabAndBox();
    const RGBPixel ordinary = At(-30, kSlabTop, 20);
    RecessedLight(0, 0, 150);
    // ESC arrives once the frame runs (the frame flushes the keys pressed before it).
    std::atomic<bool> stop{false};
    HWND view = render_;
    std::thread presser([&stop, view] {
        for (int waited = 0; waited < 20000 && !stop; waited++) {
            if (g_Frame.finalFrameRunning) {
                PostMessageA(view, WM_KEYDOWN, VK_ESCAPE, 0);
                return;
            }
            Sleep(1);
        }
    });
    RenderFinalQuality(24);
    stop = true;
    presser.join();
    EXPECT_EQ(0, g_Frame.finalFrameRunning);
    EXPECT_EQ(0, g_Frame.antialias);
    EXPECT_EQ(0, g_Frame.silhouettePass);
    EXPECT_EQ(0, doc_.settings->ImageExportFlag);
    EXPECT_EQ(0, g_App.escapeAbort);
    // The unlit ordinary frame replaced the unfinished one.
    EXPECT_LT(std::abs(Brightness(At(-30, kSlabTop, 20)) - Brightness(ordinary)), 12);
}

TEST_F(FinalFrameTest, EscapeIsNotPolledDuringAPrintCaptureAndIsKeptOnceSeen) {
    ShowSlabAndBox();
    PostMessageA(render_, WM_KEYDOWN, VK_ESCAPE, 0);
    g_Frame.printCapture = 1;
    EXPECT_FALSE(PollEscape());
    g_Frame.printCapture = 0;
    g_Frame.captureCancelled = 0;
    g_Frame.animationAborted = 0;
    EXPECT_TRUE(PollEscape());
    EXPECT_EQ(1, g_App.escapeAbort);
    EXPECT_EQ(1, g_Frame.captureCancelled);
    // An animation being walked stops at the frame ESC ended.
    EXPECT_EQ(1, g_Frame.animationAborted);
    // Once seen, ESC stops every later poll of the frame without another key.
    EXPECT_TRUE(PollEscape());
    g_App.escapeAbort = 0;
    g_Frame.captureCancelled = 0;
    g_Frame.animationAborted = 0;
}

TEST_F(FinalFrameTest, APaintDuringAFinalFrameShowsTheStoredFrameWithoutRendering) {
    ShowSlabAndBox();
    const uint32_t frames = g_View3D.framesRendered;
    g_Frame.finalFrameRunning = 1;
    RenderNow();
    EXPECT_EQ(frames, g_View3D.framesRendered);
    g_Frame.finalFrameRunning = 0;
    RenderNow();
    EXPECT_EQ(frames + 1, g_View3D.framesRendered);
}

} // namespace

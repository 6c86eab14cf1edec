// The view drags of the running program: the cut-away slider beside the 3D view dragged with the
// real mouse and taken away from its menu, the Zoom tool's drag in the plan, the camera marker
// turned and moved from the plan, the growth buttons at the last stage, and the 3D mouse fed
// scripted events. What the file keeps is checked by saving and opening it again. Every wait is
// bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/command_ids.h"
#include "core/ids/selection_modes.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_navigation.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "mouse3d/mouse3d_driver.h"
#include "plan/view/plan_drawing_context.h"
#include "plan_run_test.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/window/cutaway.h"
#include "view3d/window/mouse3d_navigation.h"
#include "view3d/window/plan_camera_drags.h"
#include "view3d/window/plant_growth_steps.h"
#include "view3d/window/render_bridge.h"
#include "view3d/window/view_window.h"

namespace {

// The last frame the 3D view showed.
std::vector<uint8_t> ShownFrame() {
    const size_t size = (size_t)g_View3D.presentedWidth * g_View3D.presentedHeight * 4;
    return std::vector<uint8_t>(g_View3D.presented, g_View3D.presented + size);
}

class ViewDragsRunTest : public PlanRunTest {
protected:
    static DesignSettings* Settings() { return g_App.currentDocument->settings; }

    // A closed square of walls, 240 inches a side, shown in 3D from the south.
    void ShowFourWalls() {
        AddWall(true, {{0.0f, 0.0f}, {240.0f, 0.0f}, {240.0f, 240.0f}, {0.0f, 240.0f}});
        ShowFromTheSouth(120.0f, 120.0f, 700.0f);
        ASSERT_NE(nullptr, g_Windows.view3DWindow);
        ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    }

    // Saves the design as `name`, opens the file in a window of its own and hands `check` its
    // settings, then closes that window.
    template <typename Check> void CheckSavedSettings(const char* name, Check check) {
        CheckSavedDesign(name, [&check](const Document& saved) { check(*saved.settings); });
    }

    // Saves the design as `name` and tells whether the file holds the settings' bytes around the
    // cut-away's position and mode as they lie in memory (the file keeps the record so; opening a
    // file starts without a cut, so the file itself is read).
    bool SavedWithCutAsShown(const char* name) {
        FileDialogScript dialogs;
        const std::string path = folder_ + "\\" + name;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE_AS);
        PumpMessagesUntilIdle();
        std::string bytes;
        if (FILE* f = fopen(path.c_str(), "rb")) {
            char chunk[4096];
            for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) {
                bytes.append(chunk, n);
            }
            fclose(f);
        }
        const char* record = reinterpret_cast<const char*>(Settings());
        const size_t at = offsetof(DesignSettings, CutawayState) - 8;
        return bytes.find(std::string(record + at, 20)) != std::string::npos;
    }

    static RECT PaneClient() {
        RECT r = {};
        GetClientRect(g_Cutaway.pane, &r);
        return r;
    }
    // The thumb's centre in the pane's client pixels.
    static int ThumbCentre() {
        RECT r;
        GetWindowRect(g_Cutaway.thumb, &r);
        MapWindowPoints(nullptr, g_Cutaway.pane, reinterpret_cast<POINT*>(&r), 2);
        return (r.top + r.bottom) / 2;
    }
    static POINT PaneScreen(int x, int y) {
        POINT p = {x, y};
        ClientToScreen(g_Cutaway.pane, &p);
        return p;
    }
};

TEST_F(ViewDragsRunTest, TheThumbDraggedToTheMiddleCutsHalfAwayAndRemoveCutAwayTakesItBack) {
    ShowFourWalls();
    DesignSettings* s = Settings();
    ASSERT_EQ(kCutawayFromBack, s->CutawayMode);
    ASSERT_NE(nullptr, g_Cutaway.pane);
    ASSERT_NE(nullptr, g_Cutaway.thumb);
    ASSERT_TRUE(IsWindowVisible(g_Cutaway.thumb));
    const int height = PaneClient().bottom;
    ASSERT_GT(height, 200);
    EXPECT_EQ(height - kCutawayDragMargin, ThumbCentre()) << "no cut: the thumb rests at the bottom limit";
    SaveScreenshot(g_Windows.pane3DWindow, "cutaway_none");
    const std::vector<uint8_t> whole = ShownFrame();

    SetForegroundWindow(frame_);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(DragOncePressIsTaken(PaneScreen(15, ThumbCentre()), PaneScreen(15, height / 2)));
    PumpMessagesUntilIdle();
    const float half = g_Cutaway.range / 2.0f;
    EXPECT_NEAR(half, static_cast<float>(s->CutawayState), g_Cutaway.range / height * 2.0f);
    EXPECT_NEAR(height / 2, ThumbCentre(), 2);
    EXPECT_EQ(0, g_App.outlineOnlyPass);
    SaveScreenshot(g_Windows.pane3DWindow, "cutaway_half");
    EXPECT_NE(whole, ShownFrame()) << "the frame after the drag is drawn with the cut";
    EXPECT_TRUE(SavedWithCutAsShown("cut.plan"));
    EXPECT_NEAR(half, static_cast<float>(s->CutawayState), g_Cutaway.range / height * 2.0f) << "saving keeps it";

    PopupMenuScript menus;
    menus.Choose(10000);
    SendMessageA(g_Cutaway.thumb, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    PumpMessagesUntilIdle();
    ASSERT_EQ(1u, menus.Shown().size());
    ASSERT_NE(nullptr, menus.LastItem(10000));
    EXPECT_EQ("Remove Cut-Away", menus.LastItem(10000)->text);
    EXPECT_EQ(0, s->CutawayState);
    EXPECT_EQ(height - kCutawayDragMargin, ThumbCentre());
    EXPECT_TRUE(SavedWithCutAsShown("uncut.plan"));
}

TEST_F(ViewDragsRunTest, TheZoomToolDraggedUpRaisesTheZoomAndTheTopViewKeepsIt) {
    AddWall(false, {{0.0f, 0.0f}, {240.0f, 0.0f}});
    Use(kZoomTool);
    DesignSettings* s = Settings();
    const float before = s->PlanZoom;
    RECT client;
    GetClientRect(view_, &client);
    POINT centre = {client.right / 2, client.bottom / 2};
    ClientToScreen(view_, &centre);
    SetForegroundWindow(frame_);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(DragOncePressIsTaken(centre, {centre.x, centre.y - 200}));
    PumpMessagesUntilIdle();
    EXPECT_NEAR(before + 1.0f, s->PlanZoom, 0.02f);
    EXPECT_FLOAT_EQ(s->PlanZoom, s->PrintZoom) << "the top view keeps the new zoom";
    SaveScreenshot(view_, "zoom_drag_up");
    const float zoom = s->PlanZoom;
    CheckSavedSettings("zoomed.plan", [zoom](const DesignSettings& saved) {
        EXPECT_FLOAT_EQ(zoom, saved.PlanZoom);
        EXPECT_FLOAT_EQ(zoom, saved.PrintZoom);
    });
}

TEST_F(ViewDragsRunTest, TurningTheMarkerWalksAndMovingItMovesTheOrbitTarget) {
    ShowFourWalls();
    DesignSettings* s = Settings();
    RECT plan;
    GetWindowRect(view_, &plan);
    const POINT inside = {(plan.left + plan.right) / 2, (plan.top + plan.bottom) / 2};
    PolledMouseScript mouse;

    // Fly-around: turning the marker switches to the walk-through first.
    s->NavigationMode = 2;
    const float heading = s->EyePosition[0];
    mouse.Play({{true, inside}, {true, {inside.x + 40, inside.y - 30}}, {false, {inside.x + 40, inside.y - 30}}});
    RotateCameraMarkerDrag();
    EXPECT_EQ(1, s->NavigationMode);
    EXPECT_NE(heading, s->EyePosition[0]);
    EXPECT_EQ(0, g_App.outlineOnlyPass);

    for (int16_t mode : {2, 3}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        s->NavigationMode = mode;
        const float eye[2] = {s->EyePosition[1], s->EyePosition[2]};
        const float target[2] = {s->CameraOffset[0], s->CameraOffset[1]};
        const POINT to = Screen(target[0] + 60.0f, target[1] + 60.0f);
        mouse.Play({{true, to}, {true, to}, {false, to}});
        MoveCameraMarkerDrag();
        EXPECT_NEAR(target[0] + 60.0f, s->CameraOffset[0], 12.0f);
        EXPECT_NEAR(target[1] + 60.0f, s->CameraOffset[1], 12.0f);
        EXPECT_EQ(eye[0], s->EyePosition[1]);
        EXPECT_EQ(eye[1], s->EyePosition[2]);
    }
}

TEST_F(ViewDragsRunTest, TheGrowthPlusButtonAtTheLastStageOnlyRecomputesAndDeselects) {
    ShowFourWalls();
    DesignSettings* s = Settings();
    SetPlantGrowthPacing(0, 0);
    PolledMouseScript mouse;
    const int16_t last = g_App.plantGrowthMaxStage;
    s->PlantAge = last;
    SetSelectionOnFloors(g_App.currentDocument->firstLayer, kSelectObjects, 0);
    ASSERT_TRUE(AllSelected(Walls()[0]));
    mouse.Play({{true, {0, 0}}, {true, {0, 0}}, {false, {0, 0}}});
    StepPlantGrowth(last, 1);
    EXPECT_EQ(last, s->PlantAge);
    EXPECT_FALSE(AllSelected(Walls()[0]));
    EXPECT_EQ(0, g_App.plantGrowthHover);

    // Held from stage 5 for three more polls: a stage at once and one for each poll held.
    mouse.Play({{true, {0, 0}}, {true, {0, 0}}, {true, {0, 0}}, {false, {0, 0}}});
    StepPlantGrowth(5, 1);
    EXPECT_EQ(9, s->PlantAge);
    // Held down past the first stage: it stops there.
    mouse.Play({{true, {0, 0}}, {true, {0, 0}}, {true, {0, 0}}, {false, {0, 0}}});
    StepPlantGrowth(2, -1);
    EXPECT_EQ(1, s->PlantAge) << "the first stage is the least";
    SetPlantGrowthPacing(150, 250);
}

// Scripted 3D-mouse events for the motion loops: each call gives the next one; the loop ends after
// the last.
std::vector<SiSpwEvent> g_events;
size_t g_nextEvent = 0;
bool NextScriptedEvent(SiSpwEvent* event) {
    if (g_nextEvent >= g_events.size()) {
        return false;
    }
    *event = g_events[g_nextEvent++];
    return true;
}

SiSpwEvent Event(int32_t type, int ty, int ry, int32_t button = 0) {
    SiSpwEvent e = {};
    e.type = type;
    e.motion[1] = ty;
    e.motion[4] = ry;
    e.buttonNumber = button;
    return e;
}

TEST_F(ViewDragsRunTest, The3DMouseFliesTheShownViewOrZoomsThePlanAndButton31Resets) {
    ShowFourWalls();
    DesignSettings* s = Settings();
    void* const device = g_App.mouse3DDevice;
    g_App.mouse3DDevice = reinterpret_cast<void*>(1);
    SetMouse3DMotionSource(NextScriptedEvent);
    const SiSpwEvent start = Event(kSiMotionEvent, 0, 0);

    const float azimuth = s->CameraHeading;
    const uint32_t fastFrames = g_View3D.interactiveFrames;
    g_events = {Event(kSiMotionEvent, 0, 100), Event(kSiMotionEvent, 0, 0), Event(kSiMotionEvent, 0, 100)};
    g_nextEvent = 0;
    Handle3DMouseEvent(&start);
    EXPECT_NEAR(azimuth - 3.0f, s->CameraHeading, 1e-3f) << "two turns; the starting event is not applied";
    EXPECT_EQ(fastFrames + 2, g_View3D.interactiveFrames) << "the empty event draws nothing";

    {
        FrameCommandRecorder commands(frame_);
        const SiSpwEvent button = Event(kSiButtonEvent, 0, 0, 31);
        const SiSpwEvent other = Event(kSiButtonEvent, 0, 0, 2);
        Handle3DMouseEvent(&other);
        Handle3DMouseEvent(&button);
        ShowWindow(g_Windows.view3DWindow, SW_HIDE);
        Handle3DMouseEvent(&button);
        EXPECT_EQ((std::vector<WORD>{IDM_3D_RESET_3D_VIEW, IDM_2D_RESET_2D_VIEW}), commands.Commands());
    }

    // The plan repaints through its back buffer, which a hidden plan may not have made yet.
    if (!g_App.planBackBufferDC) {
        CreatePlanBackBuffer();
    }
    s->PlanZoom = s->PrintZoom = 1.0f;
    g_events = {Event(kSiMotionEvent, -1000, 0)};
    g_nextEvent = 0;
    Handle3DMouseEvent(&start);
    EXPECT_NEAR(1.1f, s->PlanZoom, 1e-5f);
    EXPECT_FLOAT_EQ(s->PlanZoom, s->PrintZoom);

    ShowWindow(g_Windows.view3DWindow, SW_SHOW);
    SetMouse3DMotionSource(nullptr);
    g_App.mouse3DDevice = device;
}

} // namespace

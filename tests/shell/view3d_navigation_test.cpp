// Walking, flying and looking down in the running program's 3D view: drags with scripted mouse
// and keys (and one with real input through xdotool), the wheel, and the camera commands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/point_rows.h"
#include "core/ids/command_ids.h"
#include "core/ids/cursor_ids.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_run_test.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/window/navigation_3d.h"
#include "view3d/window/view_window.h"

namespace {

// One pass of a scripted drag: where the cursor is, which buttons and arrow keys are down.
struct Pass {
    int x, y;
    bool right = false;
    std::vector<int> keys = {};
};

// Plays the passes in order, one per test of the buttons; the buttons are up after the last one.
struct DragScript {
    std::vector<Pass> passes;
    size_t next = 0;
    DWORD clock = 0;
    const Pass& Current() const { return passes[next == 0 ? 0 : next - 1]; }
};
DragScript* g_script = nullptr;

bool ScriptButtons() {
    if (g_script->next >= g_script->passes.size()) {
        return false;
    }
    g_script->next++;
    g_script->clock += 10;
    return true;
}
bool ScriptRight() {
    return g_script->Current().right;
}
void ScriptCursor(POINT* at) {
    *at = {g_script->Current().x, g_script->Current().y};
}
bool ScriptKey(int key) {
    for (int held : g_script->Current().keys) {
        if (held == key) {
            return true;
        }
    }
    return false;
}
DWORD ScriptTicks() {
    return g_script->clock;
}

// Installs a script for the drags (the first pass is where the press happened).
class ScriptedInput {
public:
    explicit ScriptedInput(std::vector<Pass> passes) {
        script_.passes = std::move(passes);
        g_script = &script_;
        const NavigationInput input = {ScriptButtons, ScriptRight, ScriptCursor, ScriptKey, ScriptTicks, 0, 10000};
        SetNavigationInput(&input);
    }
    ~ScriptedInput() {
        SetNavigationInput(nullptr);
        g_script = nullptr;
    }
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

private:
    DragScript script_;
};

// A slab 400 inches square at the origin with a coloured top, so that the view has something to
// turn away from.
void AddSlab(Document* doc) {
    Layer* floor = doc->firstLayer;
    PlanObject* slab = CreatePlanObject(ObjectKind::Floor, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    ASSERT_NE(nullptr, slab);
    const float corners[4][2] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0, c[1], nullptr, nullptr, slab), slab);
    }
    slab->Material2 = 1700;
    slab->Colour2 = {0xFFFF, 0xFFFF, 0xFFFF};
    slab->Material3 = 2213;
    slab->Colour3 = {0xFFFF, 0xFFFF, 0xFFFF};
    slab->Params[2] = 6.0f;
    UpdateTextureProjection(slab);
    AddObjectToLayer(slab, floor);
}

std::vector<uint8_t> ShownFrame() {
    const size_t size = (size_t)g_View3D.presentedWidth * g_View3D.presentedHeight * 4;
    return std::vector<uint8_t>(g_View3D.presented, g_View3D.presented + size);
}

class View3DNavigationTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        doc_ = g_App.currentDocument;
        ASSERT_NE(nullptr, doc_);
        AddSlab(doc_);
        s_ = doc_->settings;
        Command(IDM_WINDOW_3D_VIEW);
        PumpMessagesUntilIdle();
        ASSERT_NE(nullptr, g_Windows.view3DWindow);
        ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    }

    // The walk-through eye near the slab's front edge looking at it, level.
    void StandBeforeTheSlab() {
        s_->NavigationMode = 1;
        s_->MovementSpeed = 8;
        s_->EyePosition[0] = 0.0f;
        s_->EyePosition[1] = 0.0f;
        s_->EyePosition[2] = 600.0f;
        s_->WalkthroughElevation = 120.0f;
        s_->EyeTilt = 0.0f;
    }

    Document* doc_ = nullptr;
    DesignSettings* s_ = nullptr;
};

TEST_F(View3DNavigationTest, WalkThroughDragTurnsByDistanceFromThePressAndEndsWithAFullFrame) {
    StandBeforeTheSlab();
    g_App.view3DFrameStale = 1;
    RedrawWindow(g_Windows.view3DWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<uint8_t> before = ShownFrame();
    const uint32_t fullFrames = g_View3D.framesRendered, fastFrames = g_View3D.interactiveFrames;

    // 200 pixels to the right in ten steps, then back up to the press row: the heading is set by
    // the distance from the press (200 / 5 = 40 degrees to the right).
    std::vector<Pass> passes;
    for (int i = 0; i <= 10; i++) {
        passes.push_back({100 + 20 * i, 80});
    }
    {
        ScriptedInput input(passes);
        Start3DNavigationDrag();
    }
    EXPECT_FLOAT_EQ(320.0f, s_->EyePosition[0]);
    EXPECT_FLOAT_EQ(0.0f, s_->EyePosition[1]);
    EXPECT_FLOAT_EQ(600.0f, s_->EyePosition[2]);
    EXPECT_EQ(fastFrames + 10, g_View3D.interactiveFrames);
    EXPECT_EQ(fullFrames + 1, g_View3D.framesRendered);
    EXPECT_EQ(0, g_App.outlineOnlyPass);
    EXPECT_EQ(1, s_->ViewOptionC);
    EXPECT_NE(before, ShownFrame());
    SaveScreenshot(g_Windows.view3DWindow, "walk_turned");
}

TEST_F(View3DNavigationTest, WalkThroughMovesWithMouseAndKeys) {
    struct Case {
        const char* what;
        std::vector<Pass> passes;
        float x, z, height;
    };
    const Case cases[] = {
        // Held UP at speed 8: 6.25, then 0.25 more each pass; a pass without input restarts.
        {"up key accelerates", {{0, 0, false, {VK_UP}}, {0, 0, false, {VK_UP}}, {0, 0, false, {VK_UP}}}, 0.0f,
         600.0f - 6.25f - 6.5f - 6.75f, 120.0f},
        {"a quiet pass restarts", {{0, 0, false, {VK_UP}}, {0, 0}, {0, 0, false, {VK_UP}}}, 0.0f,
         600.0f - 6.25f - 6.25f, 120.0f},
        {"down key steps back", {{0, 0, false, {VK_DOWN}}}, 0.0f, 606.25f, 120.0f},
        {"right key steps sideways", {{0, 0, false, {VK_RIGHT}}}, 6.25f, 600.0f, 120.0f},
        // The mouse moved up 10 pixels walks forward 30 (three times past 5 pixels); rate-controlled,
        // so a second pass at the same row adds nothing.
        {"mouse up walks forward", {{0, 0}, {0, -10}, {0, -10}}, 0.0f, 570.0f, 120.0f},
        {"right button raises the eye", {{0, 0, true}, {0, -3, true}}, 0.0f, 600.0f, 126.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandBeforeTheSlab();
        ScriptedInput input(c.passes);
        Start3DNavigationDrag();
        EXPECT_NEAR(c.x, s_->EyePosition[1], 1e-3);
        EXPECT_NEAR(c.z, s_->EyePosition[2], 1e-3);
        EXPECT_FLOAT_EQ(c.height, s_->WalkthroughElevation);
        EXPECT_FLOAT_EQ(0.0f, s_->EyePosition[0]);
    }
}

TEST_F(View3DNavigationTest, FlyAroundKeepsItsPitchAndDistanceInRange) {
    s_->NavigationMode = 2;
    s_->MovementSpeed = 8;
    s_->CameraTilt = 20.0f;
    s_->CameraHeading = 330.0f;
    s_->FlyAroundDistance = 1500.0f;
    // Far down then far up: the pitch stops at 25 and at 5.
    std::vector<Pass> passes;
    for (int i = 0; i < 20; i++) {
        passes.push_back({100, 100 + 30 * i});
    }
    for (int i = 0; i < 40; i++) {
        passes.push_back({100, 700 - 40 * i});
    }
    {
        ScriptedInput input(passes);
        const uint32_t start = g_View3D.interactiveFrames;
        Start3DNavigationDrag();
        EXPECT_GT(g_View3D.interactiveFrames, start);
    }
    EXPECT_FLOAT_EQ(5.0f, s_->CameraTilt);
    EXPECT_FLOAT_EQ(330.0f, s_->CameraHeading);

    // Sideways turns the azimuth (wrapped), and with the right button, down moves away up to the cap.
    {
        ScriptedInput input({{100, 100}, {160, 100}});
        Start3DNavigationDrag();
    }
    EXPECT_FLOAT_EQ(340.0f, s_->CameraHeading);
    s_->FlyAroundDistance = 49990.0f;
    {
        ScriptedInput input({{100, 100, true}, {100, 140, true}});
        Start3DNavigationDrag();
    }
    EXPECT_FLOAT_EQ(50000.0f, s_->FlyAroundDistance);

    // The paper model lets the camera look straight down.
    s_->FoldariMode = 1;
    s_->CameraTilt = 20.0f;
    {
        std::vector<Pass> down;
        for (int i = 0; i < 40; i++) {
            down.push_back({100, 100 + 40 * i});
        }
        ScriptedInput input(down);
        Start3DNavigationDrag();
    }
    s_->FoldariMode = 0;
    EXPECT_FLOAT_EQ(90.0f, s_->CameraTilt);
}

TEST_F(View3DNavigationTest, FlyAroundPitchNeverLeavesItsBandWhileDragging) {
    s_->NavigationMode = 2;
    s_->MovementSpeed = 10;
    s_->CameraTilt = 20.0f;
    std::vector<Pass> passes;
    for (int i = 0; i < 30; i++) {
        passes.push_back({100, 100 + (i % 2 ? 400 : -300)});
    }
    // Sample the pitch at each pass through the key reading, which every pass makes.
    static std::vector<float> seen;
    seen.clear();
    ScriptedInput input(passes);
    NavigationInput watched = {ScriptButtons, ScriptRight, ScriptCursor,
                               [](int key) {
                                   seen.push_back(g_App.currentDocument->settings->CameraTilt);
                                   return ScriptKey(key);
                               },
                               ScriptTicks, 0, 10000};
    SetNavigationInput(&watched);
    Start3DNavigationDrag();
    ASSERT_FALSE(seen.empty());
    for (float pitch : seen) {
        EXPECT_GE(pitch, 5.0f);
        EXPECT_LE(pitch, 25.0f);
    }
}

TEST_F(View3DNavigationTest, AerialDragPansTheTargetAndRightButtonTurns) {
    s_->NavigationMode = 3;
    s_->MovementSpeed = 8;
    s_->ViewHeading = 270.0f;
    s_->CameraOffset[0] = s_->CameraOffset[1] = 0.0f;
    {
        // Down 10 pixels: 30 along the aerial heading (cos 270, sin 270) = (0, -1).
        ScriptedInput input({{50, 50}, {50, 60}});
        Start3DNavigationDrag();
    }
    EXPECT_NEAR(0.0f, s_->CameraOffset[0], 1e-3);
    EXPECT_NEAR(-30.0f, s_->CameraOffset[1], 1e-3);
    {
        ScriptedInput input({{50, 50, true}, {70, 50, true}});
        Start3DNavigationDrag();
    }
    EXPECT_FLOAT_EQ(280.0f, s_->ViewHeading);
    EXPECT_NEAR(-30.0f, s_->CameraOffset[1], 1e-3);
}

TEST_F(View3DNavigationTest, WheelTiltsTheWalkAndLiftsTheAerialViewButNotTheFlyAround) {
    ScriptedInput input({});
    StandBeforeTheSlab();
    s_->MovementSpeed = 10; // two degrees a notch
    const uint32_t fullFrames = g_View3D.framesRendered;
    for (int i = 0; i < 20; i++) {
        Handle3DMouseWheel(-120);
    }
    EXPECT_FLOAT_EQ(-35.0f, s_->EyeTilt);
    EXPECT_EQ(fullFrames + 20, g_View3D.framesRendered);
    Handle3DMouseWheel(120);
    EXPECT_FLOAT_EQ(-33.0f, s_->EyeTilt);

    // Notches queued together count as one step.
    for (int i = 0; i < 3; i++) {
        PostMessageA(g_Windows.view3DWindow, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    }
    Handle3DMouseWheel(120);
    EXPECT_FLOAT_EQ(-29.0f, s_->EyeTilt);

    s_->NavigationMode = 3;
    s_->FlyAroundRadius = 2400.0f;
    Handle3DMouseWheel(-120);
    EXPECT_FLOAT_EQ(2472.0f, s_->FlyAroundRadius);

    s_->NavigationMode = 2;
    const DesignSettings before = *s_;
    Handle3DMouseWheel(-120);
    EXPECT_EQ(0, std::memcmp(&before, s_, sizeof before));
}

// What the walk-through drag and the wheel change of the camera goes into the selected keys of a
// selected animation path: the turn's heading and the eye height after a drag, the tilt after the
// wheel. Keys not selected keep theirs, and the aerial wheel gives a key nothing.
TEST_F(View3DNavigationTest, TheWalkAndTheWheelHandTheCameraToTheSelectedAnimationKeys) {
    PlanObject* path = CreatePlanObject(ObjectKind::AnimationPath, 0, 1, nullptr, nullptr, -1.0f,
                                        kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr,
                                        doc_->activeLayer, nullptr);
    ASSERT_NE(nullptr, path);
    for (float x : {0.0f, 300.0f}) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0, 700.0f, nullptr, nullptr, path), path);
    }
    path->PlanBits = (int32_t)s_->CurrentPlanBits;
    AddObjectToLayer(path, doc_->activeLayer);
    SetObjectSelected(path, kSelectObjects, 0);
    PathPoint* chosen = path->FirstPoint;
    PathPoint* other = chosen->Next;
    chosen->Selected = 1;
    other->Selected = 0;
    for (PathPoint* p : {chosen, other}) {
        p->SegmentParams[0] = 9.0f; // heading
        p->SegmentParams[1] = 9.0f; // pitch
        p->Elevation = 9.0f;        // eye height
    }

    StandBeforeTheSlab();
    {
        // 100 pixels to the right: 20 degrees to the right, so the heading is 340.
        ScriptedInput input({{100, 80}, {150, 80}, {200, 80}});
        Start3DNavigationDrag();
    }
    EXPECT_FLOAT_EQ(340.0f, s_->EyePosition[0]);
    EXPECT_NEAR((340.0f - 180.0f) * 3.14159265f / 180.0f, chosen->SegmentParams[0], 1e-5f);
    EXPECT_NEAR(DisplayUnitsToPlan(120.0f, s_, false), chosen->Elevation, 1e-4f);
    EXPECT_FLOAT_EQ(9.0f, chosen->SegmentParams[1]) << "a drag leaves the tilt";

    {
        ScriptedInput input({});
        s_->MovementSpeed = 10; // two degrees a notch
        Handle3DMouseWheel(-120);
        EXPECT_FLOAT_EQ(-2.0f, chosen->SegmentParams[1]);
        s_->NavigationMode = 3;
        Handle3DMouseWheel(120);
        s_->NavigationMode = 1;
        s_->EyeTilt = 7.0f;
        Handle3DMouseWheel(-120);
        s_->NavigationMode = 3;
        s_->EyeTilt = 20.0f;
        Handle3DMouseWheel(120);
    }
    EXPECT_FLOAT_EQ(5.0f, chosen->SegmentParams[1]) << "the aerial wheel gives the key nothing";

    // The paper model and the elevation view show no live camera: nothing is copied there.
    s_->NavigationMode = 1;
    s_->EyeTilt = 30.0f;
    s_->FoldariMode = 1;
    ApplyCameraToPathPoints(kCameraPitch);
    s_->FoldariMode = 0;
    s_->ElevationViewShown = 1;
    ApplyCameraToPathPoints(kCameraPitch);
    s_->ElevationViewShown = 0;
    EXPECT_FLOAT_EQ(5.0f, chosen->SegmentParams[1]);
    EXPECT_FLOAT_EQ(9.0f, other->SegmentParams[0]);
    EXPECT_FLOAT_EQ(9.0f, other->SegmentParams[1]);
    EXPECT_FLOAT_EQ(9.0f, other->Elevation);
}

TEST_F(View3DNavigationTest, NothingMovesWithoutTheThirdFloor) {
    StandBeforeTheSlab();
    Layer* third = FindLayerByName(kThirdFloorName);
    ASSERT_NE(nullptr, third);
    char name[sizeof third->Name];
    std::memcpy(name, third->Name, sizeof name);
    third->Name[0] = 'X';
    {
        ScriptedInput input({{0, 0, false, {VK_UP}}, {200, 0}});
        Start3DNavigationDrag();
        Handle3DMouseWheel(-120);
    }
    std::memcpy(third->Name, name, sizeof name);
    EXPECT_FLOAT_EQ(600.0f, s_->EyePosition[2]);
    EXPECT_FLOAT_EQ(0.0f, s_->EyePosition[0]);
    EXPECT_FLOAT_EQ(0.0f, s_->EyeTilt);
}

TEST_F(View3DNavigationTest, ResetPutsTheCameraBackAndStoresAStep) {
    s_->EyePosition[0] = 45.0f;
    s_->EyePosition[1] = 300.0f;
    s_->EyePosition[2] = -50.0f;
    s_->EyeTilt = -20.0f;
    s_->ViewHeading = 10.0f;
    s_->FlyAroundRadius = 900.0f;
    s_->CameraTilt = 7.0f;
    s_->CameraHeading = 12.0f;
    s_->FlyAroundDistance = 4000.0f;
    Command(IDM_3D_RESET_3D_VIEW);
    PumpMessagesUntilIdle();
    EXPECT_FLOAT_EQ(0.0f, s_->EyePosition[0]);
    EXPECT_FLOAT_EQ(0.0f, s_->EyePosition[1]);
    EXPECT_FLOAT_EQ(s_->BoundsMaxZ - 125.0f, s_->EyePosition[2]);
    EXPECT_FLOAT_EQ(0.0f, s_->EyeTilt);
    EXPECT_FLOAT_EQ(270.0f, s_->ViewHeading);
    EXPECT_FLOAT_EQ(2400.0f, s_->FlyAroundRadius);
    EXPECT_FLOAT_EQ(20.0f, s_->CameraTilt);
    EXPECT_FLOAT_EQ(330.0f, s_->CameraHeading);
    EXPECT_FLOAT_EQ(1500.0f, s_->FlyAroundDistance);
    const Layer* floor = doc_->activeLayer;
    ASSERT_NE(nullptr, floor);
    // Half way up the working floor, in display units.
    EXPECT_FLOAT_EQ(PlanUnitsToDisplay(GetLayerBaseElevation(floor) + floor->Height / 2.0f, s_, false),
                    s_->WalkthroughElevation);
    EXPECT_EQ("Reset 3D View", LastStepCaption());

    // A middle double-click in the view asks for the same.
    s_->CameraTilt = 9.0f;
    SendMessageA(g_Windows.view3DWindow, WM_MBUTTONDBLCLK, 0, MAKELPARAM(20, 20));
    PumpMessagesUntilIdle();
    EXPECT_FLOAT_EQ(20.0f, s_->CameraTilt);
}

TEST_F(View3DNavigationTest, ModeCommandsSwitchModeAndCursorAndSpeedCommandsSetSpeed) {
    const struct {
        WORD command;
        int16_t mode;
        int cursor;
    } modes[] = {
        {IDM_3D_FLY_AROUND, 2, kCursorChopper1},
        {IDM_3D_AERIAL_TOP_DOWN, 3, kCursorAerialscroll1},
        {IDM_3D_WALK_THROUGH, 1, kCursorFootCursorLeft},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.command);
        Command(m.command);
        PumpMessagesUntilIdle();
        EXPECT_EQ(m.mode, s_->NavigationMode);
        ASSERT_NE(nullptr, ProgramCursor(m.cursor));
        EXPECT_EQ((LONG_PTR)ProgramCursor(m.cursor), GetClassLongPtrA(g_Windows.view3DWindow, GCLP_HCURSOR));
    }
    // The select tool keeps the arrow whatever the mode.
    g_App.currentToolId = kSelect3DObjectsTool;
    Command(IDM_3D_FLY_AROUND);
    EXPECT_EQ((LONG_PTR)LoadCursor(nullptr, IDC_ARROW), GetClassLongPtrA(g_Windows.view3DWindow, GCLP_HCURSOR));
    for (WORD id = 5267; id <= 5269; id++) {
        Command(id);
        EXPECT_EQ(6 + (id - 5267), s_->MovementSpeed);
    }
}

// Real mouse input through the X server: the drag polls the button and cursor itself.
TEST_F(View3DNavigationTest, WalkThroughDragWithRealMouseTurnsTheView) {
    StandBeforeTheSlab();
    NavigationInput devices = DeviceNavigationInput();
    devices.dragTimeoutMs = 10000;
    SetNavigationInput(&devices);
    SetForegroundWindow(frame_);
    const POINT centre = ScreenCentre(g_Windows.view3DWindow);
    std::string moves = "mousemove " + std::to_string(centre.x - 100) + " " + std::to_string(centre.y) +
                        " sleep 0.3 mousedown 1 sleep 0.2";
    for (int i = 1; i <= 10; i++) {
        moves += " mousemove " + std::to_string(centre.x - 100 + 20 * i) + " " + std::to_string(centre.y) + " sleep 0.05";
    }
    // The drag reads the cursor once a pass and draws a frame in between: the pointer rests at its
    // end long enough for a pass to see it there however slow the frames are on a busy machine.
    moves += " sleep 2 mouseup 1";
    const bool finished = RunXdotoolToTheEnd(moves);
    SetNavigationInput(nullptr);
    ASSERT_TRUE(finished);
    EXPECT_FLOAT_EQ(320.0f, s_->EyePosition[0]);
    EXPECT_EQ(0, g_App.outlineOnlyPass);
}

// Real input again: a fly-around drag far down and back up keeps the pitch in its band, and twenty
// wheel notches over the walk-through view tilt it down to its limit; each changes the picture
// and ends with a full-quality frame.
TEST_F(View3DNavigationTest, FlyAroundDragAndWheelNotchesWithRealInput) {
    NavigationInput devices = DeviceNavigationInput();
    devices.dragTimeoutMs = 10000;
    SetNavigationInput(&devices);
    SetForegroundWindow(frame_);
    HWND view = g_Windows.view3DWindow;
    const POINT centre = ScreenCentre(view);
    const auto showNow = [view] {
        g_App.view3DFrameStale = 1;
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        PumpMessagesUntilIdle();
        return ShownFrame();
    };

    s_->NavigationMode = 2;
    s_->MovementSpeed = 8;
    s_->CameraTilt = 15.0f;
    s_->CameraHeading = 330.0f;
    s_->FlyAroundDistance = 1500.0f;
    std::vector<uint8_t> before = showNow();
    uint32_t fullFrames = g_View3D.framesRendered;
    std::string moves = "mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y - 150) +
                        " sleep 0.3 mousedown 1 sleep 0.2";
    for (int i = 1; i <= 10; i++) {
        moves += " mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y - 150 + 30 * i) + " sleep 0.05";
    }
    for (int i = 1; i <= 10; i++) {
        moves += " mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y + 150 - 40 * i) + " sleep 0.05";
    }
    moves += " sleep 2 mouseup 1";
    bool finished = RunXdotoolToTheEnd(moves);
    ASSERT_TRUE(finished);
    PumpMessagesUntilIdle();
    EXPECT_GE(s_->CameraTilt, 5.0f);
    EXPECT_LE(s_->CameraTilt, 25.0f);
    EXPECT_NE(15.0f, s_->CameraTilt);
    EXPECT_GT(g_View3D.framesRendered, fullFrames);
    EXPECT_NE(before, ShownFrame());

    StandBeforeTheSlab();
    s_->MovementSpeed = 10;    // two degrees a notch
    before = showNow();
    fullFrames = g_View3D.framesRendered;
    // Notches far enough apart that none is queued behind a slow frame and taken with the next;
    // two runs of ten, each well within the time xdotool is given.
    for (int run = 0; run < 2; run++) {
        moves = "mousemove " + std::to_string(centre.x) + " " + std::to_string(centre.y) + " sleep 0.3";
        for (int i = 0; i < 10; i++) {
            moves += " click 5 sleep 0.6";
        }
        finished = RunXdotoolToTheEnd(moves);
        ASSERT_TRUE(finished);
    }
    SetNavigationInput(nullptr);
    PumpMessagesUntilIdle();
    EXPECT_FLOAT_EQ(-35.0f, s_->EyeTilt);
    EXPECT_GT(g_View3D.framesRendered, fullFrames);
    EXPECT_NE(before, ShownFrame());
}

} // namespace

// The 3D view's frames in the running program: drawn in batches of one drawing state, the
// interactive frame of a drag (its first frame and a replay) and the full-quality frame (one pass
// and antialiased) show, pixel for pixel, the frames the records drawn one by one show (the
// example house with its doors, windows, roofs, deck and garden on a falling terrain; the scene
// sample with its terrace, freehand roof and furniture); and a real mouse drag over the 3D view
// of the sample house turns the view. Every wait is bounded.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "example_designs/design_builder.h"
#include "example_designs/example_designs.h"
#include "io/terrain_grid.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"
#include "view3d/drawing/scene_playback.h"
#include "view3d/frame/frame_render.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

// The last frame the 3D view showed: four bytes a pixel.
std::vector<uint8_t> ShownFrame() {
    const size_t size = (size_t)g_View3D.presentedWidth * g_View3D.presentedHeight * 4;
    return std::vector<uint8_t>(g_View3D.presented, g_View3D.presented + size);
}

struct Comparison {
    size_t differing = 0;
    size_t sceneColours = 0;   // pixels whose colour differs from the first pixel's: the frame shows something
};

Comparison Compare(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Comparison c;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        c.differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        c.sceneColours += a[i] != a[0] || a[i + 1] != a[1] || a[i + 2] != a[2];
    }
    return c;
}

class BatchedFramesRunTest : public DesignRunTest {
protected:
    void TearDown() override {
        SetSceneBatching(true);
        DesignRunTest::TearDown();
    }

    static DesignSettings* Settings() { return g_App.currentDocument->settings; }

    // The first frame of a drag from the camera in force, drawn in batches or record by record,
    // and a replay of it, as the window shows them.
    static void DrawInteraction(bool batched, std::vector<uint8_t>* first, std::vector<uint8_t>* replayed) {
        SetSceneBatching(batched);
        DesignSettings* s = Settings();
        Reset3DView();
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
        *first = ShownFrame();
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
        *replayed = ShownFrame();
    }

    // A full-quality frame of the view, of one pass or antialiased over `passes`.
    static std::vector<uint8_t> FullFrame(bool batched, int32_t passes) {
        SetSceneBatching(batched);
        DesignSettings* s = Settings();
        const int32_t quality = s->ImageQuality;
        s->ImageQuality = passes;
        g_Frame.antialias = passes > 1 ? 1 : 0;
        Redraw3DView();
        g_Frame.antialias = 0;
        s->ImageQuality = quality;
        return ShownFrame();
    }

    // For each camera: the frames drawn in batches are those drawn record by record.
    void ExpectBatchesDrawTheSameFrames(const char* name) {
        const struct {
            float heading, tilt, distance;
        } cameras[] = {{270.0f, 8.0f, 1.0f}, {200.0f, 25.0f, 0.7f}, {20.0f, 15.0f, 1.3f}};
        DesignSettings* s = Settings();
        const float distance = s->FlyAroundDistance;
        for (const auto& camera : cameras) {
            SCOPED_TRACE(testing::Message() << name << ", heading " << camera.heading);
            s->CameraHeading = camera.heading;
            s->CameraTilt = camera.tilt;
            s->FlyAroundDistance = distance * camera.distance;
            std::vector<uint8_t> single, singleAgain, batched, batchedAgain;
            DrawInteraction(false, &single, &singleAgain);
            DrawInteraction(true, &batched, &batchedAgain);
            ASSERT_FALSE(single.empty());
            const Comparison first = Compare(single, batched);
            EXPECT_EQ(0u, first.differing) << "the first frame of a drag";
            EXPECT_EQ(0u, Compare(singleAgain, batchedAgain).differing) << "a replayed frame";
            EXPECT_EQ(0u, Compare(batched, batchedAgain).differing) << "the replay shows the recorded frame";
            EXPECT_GT(first.sceneColours, single.size() / 4 / 10) << "the design fills a tenth of the view";
            for (int32_t passes : {1, 4}) {
                const std::vector<uint8_t> full = FullFrame(false, passes);
                const std::vector<uint8_t> fullBatched = FullFrame(true, passes);
                EXPECT_EQ(0u, Compare(full, fullBatched).differing) << "the full-quality frame of " << passes << " passes";
            }
            SaveScreenshot(g_Windows.pane3DWindow, (std::string(name) + "_" + std::to_string((int)camera.heading)).c_str());
        }
        s->FlyAroundDistance = distance;
    }
};

// A terrain over the design's extent falling away toward the east, with a swell.
void RaiseTerrain(float minX, float minZ, float maxX, float maxZ) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc->settings;
    s->BoundsMinX = minX;
    s->BoundsMinZ = minZ;
    s->BoundsMaxX = maxX;
    s->BoundsMaxZ = maxZ;
    s->TerrainPatchSize = (maxX - minX) / 40.0f;
    AllocTerrainGrid();
    const int32_t rows = s->TerrainGridSize[0], columns = s->TerrainGridSize[1];
    for (int32_t r = 0; doc->terrainGrid && r <= rows; r++) {
        for (int32_t c = 0; c <= columns; c++) {
            doc->terrainGrid[r * (columns + 1) + c] = -0.6f * (float)c - 6.0f * std::sin(0.3f * (float)r) - 8.0f;
        }
    }
}

TEST_F(BatchedFramesRunTest, TheHouseWithDoorsRoofsAndTerrainDrawsTheSameFrameInBatches) {
    LeaveQuickStart();
    FindExampleDesign("house")->build();
    RegenerateAsDrawn();
    ShowFrom(300.0f, 300.0f, 2600.0f, 270.0f, 8.0f);
    ASSERT_NE(nullptr, g_Windows.view3DWindow);
    ASSERT_TRUE(IsWindowVisible(g_Windows.view3DWindow));
    RaiseTerrain(-700.0f, -700.0f, 1300.0f, 1300.0f);
    Rebuild3DScene();
    ExpectBatchesDrawTheSameFrames("interactive_frame_house");
}

TEST_F(BatchedFramesRunTest, TheSceneSampleDrawsTheSameFrameInBatches) {
    // The sample as its tool writes it, opened as a user opens a design.
    const std::string path = folder_ + "\\scene.QRO";
    std::string command = std::string("\"") + DOMIVO_SCENE_SAMPLE_TOOL + "\" \"" + path + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.hProcess, 60000));
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    ASSERT_EQ(0u, status);
    OpenNamed(path);
    PumpMessagesUntilIdle();
    // Seen from around the terrace, as the walk-through eye the sample keeps stands in front of it.
    DesignSettings* s = Settings();
    ShowFrom(s->EyePosition[1], s->EyePosition[2] - 400.0f, 1400.0f, 270.0f, 8.0f);
    ASSERT_NE(nullptr, g_Windows.view3DWindow);
    ExpectBatchesDrawTheSameFrames("interactive_frame_scene_sample");
}

TEST_F(BatchedFramesRunTest, ARealMouseDragTurnsTheViewOfTheSampleHouse) {
    LeaveQuickStart();
    BuildSampleHouse();
    RegenerateAsDrawn();
    ShowFromTheSouth(0.0f, 0.0f, 1200.0f);
    HWND view = g_Windows.view3DWindow;
    ASSERT_NE(nullptr, view);
    ASSERT_TRUE(IsWindowVisible(view));
    DesignSettings* s = Settings();
    const float heading = s->CameraHeading;
    const uint32_t frames = g_View3D.interactiveFrames;
    const std::vector<uint8_t> before = ShownFrame();

    const POINT centre = ScreenCentre(view);
    SetForegroundWindow(frame_);
    PumpMessagesUntilIdle();
    ASSERT_TRUE(DragOncePressIsTaken(centre, {centre.x + 160, centre.y}));
    PumpMessagesUntilIdle();
    EXPECT_NE(heading, s->CameraHeading) << "the drag turned the camera";
    EXPECT_GT(g_View3D.interactiveFrames, frames) << "the view followed the drag";
    EXPECT_NE(before, ShownFrame()) << "the view shows the house from the new side";
    SaveScreenshot(g_Windows.pane3DWindow, "interactive_frame_turned_house");
}

} // namespace

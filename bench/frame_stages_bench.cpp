// The stages of the 3D view's interactive frame on the generated design of 3,000 objects at
// 1280 x 1024, each timed on its own so that a slow frame shows where its time goes: the replay of
// the lists up to the finished picture, the read-back of the picture, and its copy into the window;
// and the first frame of a drag without its read-back and copy.
#include <windows.h>

#include <GL/gl.h>

#include <functional>
#include <memory>
#include <string>

#include "bench_harness.h"
#include "frame_bench_view.h"
#include "view3d/drawing/ground_fast.h"
#include "view3d/drawing/scene_draw_passes.h"
#include "view3d/frame/frame_capture.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/view_window.h"

namespace {

// Runs `stage` on the generated design in a view of a drag's size; with `started`, the lists of
// one interaction are recorded and shown once first, as the first step of a drag leaves them.
void RunStage(BenchRun& run, bool started, const std::function<void(DesignSettings*)>& stage,
              const std::string& what) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    if (started) {
        Reset3DView();
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
    }
    run.Time([&stage, s] { stage(s); });
    run.Note(what + "; " + view.Note());
}

void ReplayStageRow(BenchRun& run) {
    RunStage(run, true, [](DesignSettings* s) {
        s->CameraHeading += 1.0f;
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        glFinish();
    }, "lists replayed up to glFinish");
}
BENCH_ROW("3D interactive frame stage: replay", ReplayStageRow);

void ReadBackStageRow(BenchRun& run) {
    RunStage(run, true, [](DesignSettings*) { ReadBackPresentedFrame(); }, "back buffer into the frame store");
}
BENCH_ROW("3D interactive frame stage: read-back", ReadBackStageRow);

void CopyStageRow(BenchRun& run) {
    RunStage(run, true, [](DesignSettings*) {
        SwapViewBuffers();
        SnapshotFrame3D();
        BlitRenderPane();
    }, "swap, frame store to the window");
}
BENCH_ROW("3D interactive frame stage: swap and copy", CopyStageRow);

// What bounds the replay on this renderer: the frame's set-up (clear, backdrop, camera, ground)
// and every face the scene's records hold sent as one draw of textured, coloured triangles, one
// texture for all, from a buffer of the renderer. The replay cannot be faster than this.
void OneDrawBoundRow(BenchRun& run) {
    std::unique_ptr<EveryFaceInOneDraw> faces;
    RunStage(run, true, [&faces](DesignSettings* s) {
        if (!faces) {
            faces = std::make_unique<EveryFaceInOneDraw>();
        }
        s->CameraHeading += 1.0f;
        DrawScene3DFast(s);
        faces->Draw();
        glFinish();
    }, "the set-up and every face in one draw up to glFinish");
}
BENCH_ROW("3D interactive frame bound: one draw of every face", OneDrawBoundRow);

void RecordStageRow(BenchRun& run) {
    RunStage(run, false, [](DesignSettings* s) {
        Reset3DView();
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        glFinish();
    }, "lists recorded up to glFinish");
}
BENCH_ROW("3D first frame stage: recording", RecordStageRow);

} // namespace

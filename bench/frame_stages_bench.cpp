// The stages of the 3D view's interactive frame on the generated design of 3,000 objects at
// 1280 x 1024, each timed on its own so that a slow frame shows where its time goes: the replay of
// the lists up to the finished picture, the read-back of the picture, and its copy into the window;
// and the first frame of a drag without its read-back and copy.
#include <windows.h>

#include <GL/gl.h>

#include "bench_harness.h"
#include "frame_bench_view.h"
#include "view3d/frame_capture.h"
#include "view3d/frame_state.h"
#include "view3d/ground_fast.h"
#include "view3d/interactive_frame.h"
#include "view3d/scene_draw_passes.h"
#include "view3d/view_window.h"

namespace {

// The lists of one interaction recorded and shown once, as the first step of a drag leaves them.
void StartDrag(DesignSettings* s) {
    Reset3DView();
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
}

void ReplayStageRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    StartDrag(s);
    run.Time([s] {
        s->CameraHeading += 1.0f;
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        glFinish();
    });
    run.Note("lists replayed up to glFinish; " + view.Note());
}
BENCH_ROW("3D interactive frame stage: replay", ReplayStageRow);

void ReadBackStageRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    StartDrag(view.Settings());
    run.Time([] { ReadBackPresentedFrame(); });
    run.Note("back buffer into the frame store; " + view.Note());
}
BENCH_ROW("3D interactive frame stage: read-back", ReadBackStageRow);

void CopyStageRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    StartDrag(view.Settings());
    run.Time([] {
        SwapViewBuffers();
        SnapshotFrame3D();
        BlitRenderPane();
    });
    run.Note("swap, frame store to the window; " + view.Note());
}
BENCH_ROW("3D interactive frame stage: swap and copy", CopyStageRow);

void RecordStageRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    run.Time([s] {
        Reset3DView();
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        glFinish();
    });
    run.Note("lists recorded up to glFinish; " + view.Note());
}
BENCH_ROW("3D first frame stage: recording", RecordStageRow);

} // namespace

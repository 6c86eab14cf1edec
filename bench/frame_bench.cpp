// Rows of the 3D view's frames on the generated design of 3,000 objects at 1024 x 768: one
// full-quality frame (one pass), an antialiased frame of 8 passes, and the repaint of a view whose
// frame has not changed; at 1280 x 1024 the interactive frames of a drag and a pick; and the 3D
// view following the Viewpoint tool's drag on a small design. The textures come from the installed texture library (the tests install
// it into the shared data folder).
#include <windows.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "frame_bench_view.h"
#include "view3d/drawing/ground_fast.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/interactive_frame.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/textures/texture_loading.h"
#include "view3d/window/cutaway.h"
#include "view3d/window/scene_picking.h"
#include "view3d/window/scene_views.h"
#include "view3d/window/view_window.h"

namespace {

constexpr int kSmallDesignObjects = 200;

void OnePassFrameRow(BenchRun& run) {
    FrameBenchView view;
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    run.Time([&view] { view.Paint(true); });
    run.Note(view.Note());
}
BENCH_ROW("3D frame, one pass", OnePassFrameRow);

void AntialiasedFrameRow(BenchRun& run) {
    FrameBenchView view;
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    g_Frame.antialias = 1;
    view.Settings()->ImageQuality = 8;
    run.Time([&view] { view.Paint(true); });
    g_Frame.antialias = 0;
    run.Note("8 passes; " + view.Note());
}
BENCH_ROW("3D frame, 8 antialiased passes", AntialiasedFrameRow);

void UnchangedRepaintRow(BenchRun& run) {
    FrameBenchView view;
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    const uint32_t frames = g_View3D.framesRendered;
    run.Time([&view] { view.Paint(false); });
    if (g_View3D.framesRendered != frames) {
        run.Fail("a repaint of an unchanged view rendered a frame");
        return;
    }
    run.Note(view.Note());
}
BENCH_ROW("3D view repaint, frame unchanged", UnchangedRepaintRow);

// One step of a drag: the interactive frame replayed from its lists, read back and shown.
void InteractiveFrameRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    Reset3DView();
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
    const uint32_t recorded = g_FastLists.recorded;
    run.Time([s] {
        s->CameraHeading += 1.0f;
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
    });
    if (g_FastLists.recorded != recorded) {
        run.Fail("a replayed frame recorded a list");
        return;
    }
    run.Note("replay, read-back and copy; " + view.Note());
}
BENCH_ROW("3D interactive frame, replayed", InteractiveFrameRow);

// One step of the cut-away thumb's drag: the position moved and the replayed interactive frame
// drawn with the clipping plane; it should cost no more than the plain replayed frame above.
void CutawayThumbDragFrameRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    s->CutawayMode = kCutawayFromBack;
    ComputeSceneExtents();
    const int32_t range = static_cast<int32_t>(g_Cutaway.range);
    s->CutawayState = range / 2;
    Reset3DView();
    DrawScene3DFast(s);
    DrawSceneStyled(g_Scene.firstRecord);
    SwapBuffers3D();
    run.Time([s, range] {
        s->CutawayState = s->CutawayState >= range - 10 ? 10 : s->CutawayState + 10;
        DrawScene3DFast(s);
        DrawSceneStyled(g_Scene.firstRecord);
        SwapBuffers3D();
    });
    s->CutawayState = 0;
    run.Note("cut moved 10 inches a step; " + view.Note());
}
BENCH_ROW("3D cut-away thumb drag frame", CutawayThumbDragFrameRow);

// The first step of a drag: every list recorded anew.
void FirstInteractiveFrameRow(BenchRun& run) {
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
        SwapBuffers3D();
    });
    run.Note("lists recorded; " + view.Note());
}
BENCH_ROW("3D interactive frame, first of a drag", FirstInteractiveFrameRow);

// A click of the 3D select tool in the middle of the view.
void PickRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    run.Time([] { PickObjectAt3D(kDragWidth / 2, kDragHeight / 2); });
    run.Note(view.Note());
}
BENCH_ROW("3D pick at the view's centre", PickRow);

// One step of the Viewpoint tool's drag on a small design: the walk-through eye turned and the 3D
// view following with a fast frame (replayed lists, read-back and copy), as the tool draws it while
// the plan's wedge moves; it must keep up at 30 frames a second.
void ViewpointDragFrameRow(BenchRun& run) {
    FrameBenchView view(kWidth, kHeight, {}, kSmallDesignObjects);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    s->NavigationMode = 1;
    g_App.outlineOnlyPass = 1;
    StartViewpointFrames();
    DrawViewpointFrame();
    run.Time([s] {
        s->EyePosition[0] = s->EyePosition[0] >= 357.0f ? 0.0f : s->EyePosition[0] + 3.0f;
        DrawViewpointFrame();
    });
    g_App.outlineOnlyPass = 0;
    run.Note("walk-through eye turned 3 degrees a step; " + view.Note());
}
BENCH_ROW("3D viewpoint drag frame, small design", ViewpointDragFrameRow);

} // namespace

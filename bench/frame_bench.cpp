// Rows of the 3D view's frames on the generated design of 3,000 objects at 1024 x 768: one
// full-quality frame (one pass), an antialiased frame of 8 passes, and the repaint of a view whose
// frame has not changed; at 1280 x 1024 the interactive frames of a drag and a pick; and the 3D
// view following the Viewpoint tool's drag on a small design. The textures come from the installed texture library (the tests install
// it into the shared data folder).
#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/needs/needs_navigation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "frame_bench_view.h"
#include "shell/input_polling.h"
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

// A drag over the 3D view as the user makes it: the press reaches the view's window procedure,
// which runs the fly-around drag; the drag reads the cursor where the program reads it (moved a
// few pixels right at every look at the buttons) and the buttons through the polling hook, held
// for 30 frames. The row's time is the whole drag with the full-quality frame
// that ends it; the note gives the rate of the 30 drag frames, press to last frame.
struct DragScript {
    int polls = 0;
    uint32_t framesBefore = 0;
    bool ended = false;
    LARGE_INTEGER first = {}, last = {};
    POINT press = {};
};
DragScript g_drag;
constexpr uint32_t kDragFrames = 30;

bool DragPoll(POINT* cursor) {
    // The first poll is the window's own look at the buttons when the press arrives; from then on
    // the mouse keeps moving right, as a hand turning the view does.
    if (g_drag.polls == 1) {
        QueryPerformanceCounter(&g_drag.first);
    }
    if (g_drag.polls > 0 && !g_drag.ended) {
        SetCursorPos(g_drag.press.x + 3 * g_drag.polls, g_drag.press.y + (g_drag.polls % 2));
    }
    g_drag.polls++;
    GetCursorPos(cursor);
    if (!g_drag.ended && g_View3D.interactiveFrames - g_drag.framesBefore < kDragFrames) {
        return true;
    }
    if (!g_drag.ended) {
        QueryPerformanceCounter(&g_drag.last);
        g_drag.ended = true;
    }
    return false;
}

void RealWindowDragRow(BenchRun& run) {
    FrameBenchView view(kDragWidth, kDragHeight);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    HWND window = View3DWindow();
    RECT client;
    GetClientRect(window, &client);
    POINT centre = {client.right / 2, client.bottom / 2};
    POINT screen = centre;
    ClientToScreen(window, &screen);
    const MousePollHook previous = SetMousePollHook(DragPoll);
    double best = 0.0;
    std::vector<double> rates;
    uint32_t framesPerDrag = 0;
    run.Time([&] {
        g_drag = {};
        g_drag.press = screen;
        g_drag.framesBefore = g_View3D.interactiveFrames;
        SetCursorPos(screen.x, screen.y);
        const uint32_t before = g_View3D.interactiveFrames;
        SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        framesPerDrag = g_View3D.interactiveFrames - before;
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        const double seconds = (double)(g_drag.last.QuadPart - g_drag.first.QuadPart) / (double)frequency.QuadPart;
        if (seconds > 0.0) {
            rates.push_back(framesPerDrag / seconds);
        }
    });
    SetMousePollHook(previous);
    if (framesPerDrag < kDragFrames) {
        run.Fail("the drag drew " + std::to_string(framesPerDrag) + " frames");
        return;
    }
    std::sort(rates.begin(), rates.end());
    const double median = rates.empty() ? 0.0 : rates[rates.size() / 2];
    best = rates.empty() ? 0.0 : rates.back();
    char note[96];
    snprintf(note, sizeof note, "%.1f frames/s (best %.1f) over %u drag frames; ", median, best, framesPerDrag);
    run.Note(note + view.Note());
}
BENCH_ROW("3D drag, real window", RealWindowDragRow);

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

// The elevation view's repaint at 1280 x 1024 on the sample house seen from the front: every door
// and window asks for both automatic dimensions, and the annotation layer holds notes at the view's
// angle. The frame is rendered once; the row times the repaint that composes the last frame with
// the selection boxes, the dimensions and the notes, without a new render. A repaint that draws no
// dimension does not measure the row, and fails it.
#include <string>

#include "bench_harness.h"
#include "core/ids/command_ids.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "frame_bench_view.h"
#include "sample_plans/sample_plans.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_elevation_view.h"
#include "core/needs/needs_shell.h"
#include "view3d/window/elevation_dimensions.h"
#include "view3d/window/elevation_drag.h"
#include "view3d/window/elevation_rects.h"
#include "view3d/window/elevation_windows.h"
#include "view3d/window/view_window.h"

namespace {

constexpr int kNotes = 40;

void AskForDimensions(PlanObject* obj, int* asked) {
    for (; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Door || obj->Kind == ObjectKind::Window) {
            obj->ViewLink = kElevationDimensionBit | kHeightDimensionBit;
            ++*asked;
        }
        AskForDimensions(obj->FirstChild, asked);
    }
}

// Short annotation lines across the view's middle, drawn at angle 0.
void AddNotes(Document* doc) {
    if (!doc->elevEditLayer) {
        doc->elevEditLayer = CreateLayer("ElevEdit", 1, 1, nullptr);
    }
    for (int i = 0; i < kNotes; ++i) {
        PlanObject* note = CreatePlanObject(ObjectKind::Line, 0, 1, &doc->settings->ForegroundColor,
                                            &doc->settings->ForegroundColor, 1.0f, kInsideFrameLineStyle, 0, nullptr,
                                            nullptr, nullptr, nullptr, doc->elevEditLayer, nullptr);
        const float x = -400.0f + 20.0f * i;
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, -100.0f, nullptr, nullptr, note), note);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + 15.0f, 0.0f, 100.0f, nullptr, nullptr, note), note);
        note->ViewLink = 0;
        AddObjectToLayer(note, doc->elevEditLayer);
    }
}

void ElevationRepaintRow(BenchRun& run) {
    int asked = 0;
    FrameBenchView view(
        kDragWidth, kDragHeight,
        [&asked](Document* doc) {
            BuildSampleHouse();
            doc->settings->ElevationViewShown = 1;
            for (Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
                AskForDimensions(floor->FirstObject, &asked);
            }
            AddNotes(doc);
        },
        0);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    SetElevationDirection(IDM_3D_FRONT_VIEW);
    view.Paint(true);
    DrawnElevationDimension drawn[64];
    TakeDrawnElevationDimensions(drawn, 64);
    const uint32_t frames = g_View3D.framesRendered;
    run.Time([&view] { view.Paint(false); });
    if (g_View3D.framesRendered != frames) {
        run.Fail("the repaint rendered a new frame");
        return;
    }
    TakeDrawnElevationDimensions(drawn, 64);
    view.Paint(false);
    const int shown = TakeDrawnElevationDimensions(drawn, 64);
    if (shown == 0) {
        run.Fail("the repaint drew no dimension");
        return;
    }
    run.Note(std::to_string(asked) + " openings asking, " + std::to_string(shown) + " dimensions drawn per repaint, " +
             std::to_string(kNotes) + " notes; the sample house, " + view.Note());
}
BENCH_ROW("Elevation repaint, dimensions and notes", ElevationRepaintRow);

// The first window of the design that the front view shows, or null.
PlanObject* ShownWindow(PlanObject* obj, const ElevationMatrices& m) {
    for (; obj; obj = obj->Next) {
        if (obj->Kind == ObjectKind::Window && !GetObjectScreenRect(obj, m).Empty()) {
            return obj;
        }
        if (PlanObject* found = ShownWindow(obj->FirstChild, m)) {
            return found;
        }
    }
    return nullptr;
}

// One step of a window's drag in the front elevation of the sample house at 1280 x 1024: the
// frame restored onto the overlay, the dragged and the selection's rectangles, the guide lines
// and the three readouts, shown in the window. The scene is not rendered again.
void ElevationDragStepRow(BenchRun& run) {
    FrameBenchView view(
        kDragWidth, kDragHeight,
        [](Document* doc) {
            BuildSampleHouse();
            doc->settings->ElevationViewShown = 1;
        },
        0);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    SetElevationDirection(IDM_3D_FRONT_VIEW);
    view.Paint(true);
    ElevationMatrices m;
    PlanObject* window = nullptr;
    if (SetupElevationProjection(&m)) {
        for (Layer* floor = g_App.currentDocument->firstLayer; floor && !window; floor = floor->Next) {
            window = ShownWindow(floor->FirstObject, m);
        }
    }
    if (!window) {
        run.Fail("the front view shows no window");
        return;
    }
    SetObjectSelected(window, kSelectObjects, 0);
    ElevationDragState drag = {window, GetObjectScreenRect(window, m), GetElevationDragLimits(window, m), {}};
    drag.dragRect = drag.objectRect;
    GrowDragRectBySelection(g_App.currentDocument->firstLayer, m, &drag.dragRect);
    HWND view3D = View3DWindow();
    BeginElevationOverlay();
    const uint32_t frames = g_View3D.framesRendered;
    int step = 0;
    run.Time([&] {
        const ElevationDragOffset offset = KeepElevationDragOffset(drag, 0, 0, static_cast<float>(step % 40),
                                                                   -static_cast<float>(step % 30), false);
        ++step;
        RestoreElevationBackground();
        HDC dc = GetElevationDC(view3D);
        DrawElevationDragFeedback(dc, drag, offset, kDragWidth, kDragHeight);
        ReleaseElevationDC(view3D, dc);
        PresentElevationOverlay();
    });
    if (g_View3D.framesRendered != frames) {
        run.Fail("a drag step rendered a new frame");
        return;
    }
    ElevationReadout readouts[8];
    TakeElevationReadouts(readouts, 8);
    RestoreElevationBackground();
    HDC dc = GetElevationDC(view3D);
    DrawElevationDragFeedback(dc, drag, {10.0f, -10.0f}, kDragWidth, kDragHeight);
    ReleaseElevationDC(view3D, dc);
    const int shown = TakeElevationReadouts(readouts, 8);
    DeleteElevationOverlay();
    if (shown == 0) {
        run.Fail("the drag step drew no readout");
        return;
    }
    run.Note(std::to_string(shown) + " readouts per step; a window of the sample house, " + view.Note());
}
BENCH_ROW("Elevation drag feedback step", ElevationDragStepRow);

} // namespace

// One step of the Zoom tool's drag on the sample house in a 1280 by 1024 plan view: the zoom moved
// by a few pixels' worth, the grid and the floors drawn into the off-screen picture and copied out
// (target 50 ms).
#include <windows.h>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "io/design_body.h"
#include "plan_bench_view.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"
#include "view3d/window/plan_camera_drags.h"

namespace {

constexpr int kViewWidth = 1280;
constexpr int kViewHeight = 1024;

void ZoomDragStepRow(BenchRun& run) {
    Document doc = {};
    Document* previous = g_App.currentDocument;
    const ViewProjection savedView = g_ViewProjection;
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    BuildSampleHouse();
    SetSampleView(1.0f);
    g_ViewProjection = InitialViewProjection();
    HWND view = CreatePlanBenchView(kViewWidth, kViewHeight);
    HWND previousView = g_Windows.planViewWindow;
    HBITMAP oldBitmap = nullptr;
    HDC buffer = view ? CreateViewMemoryDC(view, &oldBitmap, true) : nullptr;
    if (!buffer) {
        run.Fail("no view window or no off-screen picture");
    } else {
        g_Windows.planViewWindow = view;
        RECT client = {-kViewWidth / 2, -kViewHeight / 2, kViewWidth / 2, kViewHeight / 2};
        DesignSettings* s = doc.settings;
        const ZoomDragStart start = BeginZoomDrag(s);
        int y = 500;
        run.Time([&] {
            // Up and down by turns, so the zoom stays about 1.
            const int next = y == 500 ? 490 : 500;
            ApplyZoomDragStep(s, start, y, next);
            y = next;
            DrawZoomDragStep(view, buffer, client);
            GdiFlush();
        });
        run.Note("the sample house, grid and floors, 1280x1024 (target 50 ms)");
        DeleteMemoryDC(buffer, oldBitmap);
        g_Windows.planViewWindow = previousView;
    }
    if (view) {
        DestroyWindow(view);
    }
    FreeDesignContent(&doc);
    g_ViewProjection = savedView;
    g_App.currentDocument = previous;
}
BENCH_ROW("plan: zoom drag step on the house sample", ZoomDragStepRow);

} // namespace

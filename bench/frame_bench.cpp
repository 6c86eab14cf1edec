// Benchmarks of the 3D view's frames on the generated design at 1024 x 768: one full-quality frame
// (one pass), an antialiased frame of 8 passes, and the repaint of a view whose frame has not
// changed. Each figure is the median of repeated runs, in milliseconds. The runner sets the data
// folders (the texture library) before it calls them.
#include <windows.h>

#include "bench_design.h"
#include "bench_timing.h"
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/needs_shell.h"
#include "view3d/frame_state.h"
#include "view3d/scene_records.h"
#include "view3d/scene_state.h"
#include "view3d/scene_views.h"
#include "view3d/view_window.h"

struct FrameBenchFigures {
    double onePassMs;       // a full-quality frame, presented and kept
    double eightPassesMs;   // the same antialiased over 8 jittered passes
    double repaintMs;       // a paint of the view with its frame unchanged
    int records;            // scene records drawn
};

namespace {

void RegisterViewClass() {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS | CS_OWNDC;
    wc.lpfnWndProc = RenderClassWndProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "RenderClass";
    RegisterClassA(&wc);
}

void Paint(HWND view, bool stale) {
    g_App.view3DFrameStale = stale ? 1 : 0;
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

} // namespace

FrameBenchFigures RunFrameBenchmarks(int objectCount) {
    constexpr int kWidth = 1024, kHeight = 768;
    FrameBenchFigures figures = {};
    Document doc = {};
    CreateBenchDesign(&doc, objectCount);
    DesignSettings* s = doc.settings;
    // Fly around the middle of the design, far enough to see all of it.
    s->NavigationMode = 2;
    s->CameraTilt = 35.0f;
    s->CameraHeading = 250.0f;
    s->FlyAroundDistance = 5200.0f;
    s->CameraOffset[0] = 2400.0f;
    s->CameraOffset[1] = 2000.0f;
    RegisterViewClass();
    HWND pane = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                                nullptr, nullptr);
    HWND view = CreateWindowExA(0, "RenderClass", "", WS_CHILD | WS_VISIBLE, 0, 0, kWidth, kHeight, pane,
                                reinterpret_cast<HMENU>((INT_PTR)kView3DControlId), GetModuleHandleA(nullptr), nullptr);
    SetView3DWindow(view);
    SetPlanViewWindow(pane);
    Rebuild3DScene();
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        figures.records++;
    }
    Paint(view, true);  // textures are loaded by the first frame
    figures.onePassMs = MedianMs(9, [&] { Paint(view, true); });
    g_Frame.antialias = 1;
    s->ImageQuality = 8;
    figures.eightPassesMs = MedianMs(3, [&] { Paint(view, true); });
    g_Frame.antialias = 0;
    figures.repaintMs = MedianMs(21, [&] { Paint(view, false); });
    FreeScene3D();
    DestroyWindow(view);
    DestroyWindow(pane);
    SetView3DWindow(SetPlanViewWindow(nullptr));
    FreeBenchDesign(&doc);
    return figures;
}

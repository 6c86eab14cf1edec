// Benchmarks of the 3D scene on a generated design of a few thousand objects: the whole-scene
// rebuild (showing the 3D view) and the refresh of one edited object. Each figure is the median of
// repeated runs, in milliseconds.
#include <windows.h>

#include "bench_design.h"
#include "bench_timing.h"
#include "core/app_state.h"
#include "core/document.h"
#include "core/needs_shell.h"
#include "core/plan_object.h"
#include "view3d/scene_records.h"
#include "view3d/scene_state.h"
#include "view3d/scene_views.h"

struct SceneBenchFigures {
    double rebuildMs;   // Rebuild3DScene of the whole design
    double refreshMs;   // RefreshObject3D of one edited slab with its parts
    int records;        // scene records the design gives
    int objects;        // top-level objects generated
};

SceneBenchFigures RunSceneBenchmarks(int objectCount) {
    SceneBenchFigures figures = {};
    Document doc = {};
    PlanObject* edited = CreateBenchDesign(&doc, objectCount);
    HWND view = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
    SetView3DWindow(view);
    figures.objects = objectCount;
    figures.rebuildMs = MedianMs(5, [] { Rebuild3DScene(); });
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        figures.records++;
    }
    figures.refreshMs = MedianMs(51, [&] {
        edited->Material2 = edited->Material2 == 1500 ? 1501 : 1500;
        RefreshObject3D(edited);
    });
    FreeScene3D();
    DestroyWindow(view);
    SetView3DWindow(nullptr);
    FreeBenchDesign(&doc);
    return figures;
}

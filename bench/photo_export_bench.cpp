// Handing the generated design of 3,000 objects to the photo renderer: every scene record, the
// lights and the lot outlines, between the renderer's initialisation and its drawing. It must
// stay within 2 s.
#include <windows.h>

#include <cstdio>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "photorender/render_engine.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/photo_render_export.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int kDesignObjects = 3000;

void PhotoExportRow(BenchRun& run) {
    Document doc = {};
    CreateBenchDesign(&doc, kDesignObjects);
    HWND view = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
    SetView3DWindow(view);
    Rebuild3DScene();
    int records = 0;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        records++;
    }
    RenderSettings settings = {};
    settings.viewRect = {0, 0, 320, 240};
    run.Time([&settings] {
        LumoraInitialize(&settings);
        ExportRenderGeometry();
        ExportRenderLights();
        ExportLotTrimmingCurves();
        LumoraTerminate();
    });
    char note[80];
    snprintf(note, sizeof note, "%d objects, %d scene records", kDesignObjects, records);
    run.Note(note);
    FreeScene3D();
    DestroyWindow(view);
    SetView3DWindow(nullptr);
    FreeBenchDesign(&doc);
}
BENCH_ROW("Photo render export of 3,000 objects", PhotoExportRow);

} // namespace

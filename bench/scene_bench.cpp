// Rows of the 3D scene on the generated design of 3,000 objects: the whole-scene rebuild (showing
// the 3D view) and the refresh of one edited object.
#include <windows.h>

#include <cstdio>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "view3d/scene/scene_records.h"
#include "view3d/scene/scene_state.h"
#include "view3d/window/scene_views.h"

namespace {

constexpr int kDesignObjects = 3000;

int SceneRecordCount() {
    int records = 0;
    for (const SceneRecord* r = g_Scene.firstRecord; r; r = r->next) {
        records++;
    }
    return records;
}

// The generated design with a plain window standing in as the 3D view (the rebuild only needs
// one to exist).
class SceneBenchDesign {
public:
    SceneBenchDesign() {
        edited_ = CreateBenchDesign(&doc_, kDesignObjects);
        view_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
        SetView3DWindow(view_);
    }
    ~SceneBenchDesign() {
        FreeScene3D();
        DestroyWindow(view_);
        SetView3DWindow(nullptr);
        FreeBenchDesign(&doc_);
    }
    SceneBenchDesign(const SceneBenchDesign&) = delete;
    SceneBenchDesign& operator=(const SceneBenchDesign&) = delete;

    PlanObject* Edited() const { return edited_; }

private:
    Document doc_ = {};
    PlanObject* edited_ = nullptr;
    HWND view_ = nullptr;
};

void SceneRebuildRow(BenchRun& run) {
    SceneBenchDesign design;
    run.Time([] { Rebuild3DScene(); });
    char note[64];
    snprintf(note, sizeof note, "%d objects, %d records", kDesignObjects, SceneRecordCount());
    run.Note(note);
}
BENCH_ROW("3D scene rebuild", SceneRebuildRow);

void ObjectRefreshRow(BenchRun& run) {
    SceneBenchDesign design;
    PlanObject* edited = design.Edited();
    if (!edited) {
        run.Fail("the design has no slab to edit");
        return;
    }
    Rebuild3DScene();
    run.Time([edited] {
        edited->Material2 = edited->Material2 == 1500 ? 1501 : 1500;
        RefreshObject3D(edited);
    });
    run.Note("one slab with its side strips");
}
BENCH_ROW("3D refresh of one edited object", ObjectRefreshRow);

} // namespace

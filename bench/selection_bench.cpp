// Rows of the selection and snapping: the hit tests of one press over 10,000 objects on three
// floors, the highlights of 100 selected objects, and the wall snap with the hit chain for one
// cursor point.
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_selection.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "design_generator.h"
#include "plan/selection/hit_testing.h"
#include "plan/selection/selection_highlights.h"
#include "plan/snapping/auto_snap.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"
#include "shell/shell_windows.h"

namespace {

constexpr int kObjectCount = 10000;
constexpr int kBufferWidth = 1600;
constexpr int kBufferHeight = 1200;

// The generated design with every floor shown and worked on, seen from above at zoom 1.
class SelectionBenchDesign {
public:
    SelectionBenchDesign() : design_(kObjectCount), savedView_(g_ViewProjection) {
        Document& doc = design_.Design();
        doc.settings->PlanZoom = 1.0f;
        doc.settings->SnapToGrid = 0;
        for (Layer* floor = doc.firstLayer; floor; floor = floor->Next) {
            floor->Active = 1;
            for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
                obj->PlanBits = 2;
            }
        }
        ViewProjection& v = g_ViewProjection;
        v = InitialViewProjection();
        v.EyeX = v.EyeY = 0;
        SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
        g_App.currentToolId = kSelectObjectsTool;
    }
    ~SelectionBenchDesign() { g_ViewProjection = savedView_; }
    SelectionBenchDesign(const SelectionBenchDesign&) = delete;
    SelectionBenchDesign& operator=(const SelectionBenchDesign&) = delete;
    Document& Design() { return design_.Design(); }

private:
    GeneratedDesign design_;
    ViewProjection savedView_;
};

// The hit tests a press of the Select tool makes: the object under the point, the one below it
// (the second of the floor's hits, for the snap to a crossing) and the selection's own.
void PressHitTestRow(BenchRun& run) {
    SelectionBenchDesign design;
    Layer* first = design.Design().firstLayer;
    // A press on empty plan walks every object of every floor in each pass: the longest press.
    int hits = 0;
    run.Time([&] {
        HitRecord record = {};
        record.cursorX = 3000;
        record.cursorY = 3000;
        hits = HitTestFloors(first, &record, 0, nullptr, 0) ? 1 : 0;
        g_HitCycleIndex = 2;
        HitRecord below = record;
        hits += HitTestFloors(first, &below, 0, nullptr, 0) ? 1 : 0;
        g_HitCycleIndex = 1;
        HitRecord selected = record;
        hits += HitTestFloors(first, &selected, 1, nullptr, 0) ? 1 : 0;
    });
    run.Note(std::to_string(kObjectCount) + " objects on 3 floors, a press on empty plan, 3 passes (target 2 ms)");
    (void)hits;
}
BENCH_ROW("selection: three-pass press hit test", PressHitTestRow);

void HighlightsRow(BenchRun& run) {
    SelectionBenchDesign design;
    Document& doc = design.Design();
    int selected = 0;
    for (Layer* floor = doc.firstLayer; floor && selected < 100; floor = floor->Next) {
        int i = 0;
        for (PlanObject* obj = floor->FirstObject; obj && selected < 100; obj = obj->Next, ++i) {
            if (i % 30 == 0) {
                SetObjectSelected(obj, kSelectObjects, 0);
                ++selected;
            }
        }
    }
    HWND view = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, kBufferWidth, kBufferHeight, nullptr, nullptr,
                                nullptr, nullptr);
    HWND previousView = g_Windows.planViewWindow;
    g_Windows.planViewWindow = view;
    CreatePresentationBuffer();
    if (!g_PlanView.presentationDC) {
        run.Fail("no presentation buffer");
    }
    run.Time([&] {
        DrawAllLayerHighlights(doc.firstLayer, nullptr);
        GdiFlush();
    });
    run.Note(std::to_string(selected) + " of " + std::to_string(kObjectCount) +
             " objects selected, every floor, 1600x1200 (target 10 ms)");
    FreePresentationBuffer();
    g_Windows.planViewWindow = previousView;
    DestroyWindow(view);
}
BENCH_ROW("selection: highlights of 100 selected", HighlightsRow);

// 500 walls of four points in a grid on the worked floor, their snap squares cached.
void AddWalls(Document& doc) {
    for (int i = 0; i < 500; ++i) {
        const float x = 60.0f * (float)(i % 25), y = 2600.0f + 60.0f * (float)(i / 25);
        PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 6.0f, kInsideFrameLineStyle, 0,
                                            nullptr, nullptr, nullptr, nullptr, doc.activeLayer, nullptr);
        static const float kCorners[4][2] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
        for (const auto& corner : kCorners) {
            AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x + corner[0], 0, y + corner[1], nullptr, nullptr, wall),
                            wall);
        }
        wall->PlanBits = 2;
        AddObjectToLayer(wall, doc.activeLayer);
        UpdateObjectBoundsAll(wall);
    }
    CacheWallSnapRects(nullptr, nullptr);
}

void CursorSnapRow(BenchRun& run) {
    SelectionBenchDesign design;
    Document& doc = design.Design();
    AddWalls(doc);
    g_App.currentToolId = kWallTool;
    g_App.snapMode = kNoSnap;
    int snapped = 0;
    run.Time([&] {
        snapped = 0;
        // A cursor point beside the last wall's segment, as the wall tool drags there.
        float x = 1470.0f, height = 0.0f, y = 3783.0f;
        SnapHit result = {};
        SnapToWalls(&x, &height, &y, &result);
        snapped += result.hit;
        HitRecord hit = {};
        hit.cursorX = 1470;
        hit.cursorY = 3783;
        hit.hit = HitTestFloors(doc.firstLayer, &hit, 0, nullptr, 0) ? 1 : 0;
        snapped += SnapAtHit(&hit, 1470, 3783, kNoSnap, doc.firstLayer, &x, &y) ? 1 : 0;
    });
    run.Note(std::to_string(kObjectCount) + " objects and 500 walls; wall snap, hit test and hit chain (" +
             std::to_string(snapped) + " snapped) (target 1 ms)");
}
BENCH_ROW("snap: SnapToWalls and the hit chain for one cursor point", CursorSnapRow);

} // namespace

// Rows of the reflections over a full-quality frame: the generated design of 3,000 objects at
// 1024 x 768 with one polished floor in the middle of the view, drawn as the reflections button
// draws it (the frame, two depth renders, one mirrored render and the blend). Set beside
// "3D frame, one pass": the floor should cost no more than three frames' time over it.
#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/point_rows.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "frame_bench_view.h"
#include "view3d/frame/frame_state.h"
#include "view3d/frame/reflections.h"

namespace {

// A polished slab 100 feet square under the camera's target, on the design's first floor.
void AddPolishedFloor(Document* doc) {
    Layer* floor = doc->activeLayer ? doc->activeLayer : doc->firstLayer;
    const RGB16 grey = {0x7000, 0x7000, 0x7000};
    PlanObject* slab = CreatePlanObject(ObjectKind::Floor, 1, 1, &grey, &grey, 1.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!slab) {
        return;
    }
    const float corners[4][2] = {{1800, 1400}, {3000, 1400}, {3000, 2600}, {1800, 2600}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, slab), slab);
    }
    slab->Colour2 = slab->Colour3 = grey;
    slab->Params[2] = 4.0f;
    slab->Elevation = 0.0f;
    slab->Reflectivity = 100.0f;
    AddObjectToLayer(slab, floor);
    UpdateObjectBoundsAll(slab);
    UpdateTextureProjection(slab);
    AssignRowLengths(slab);
}

void ReflectiveFloorFrameRow(BenchRun& run) {
    FrameBenchView view(kWidth, kHeight, AddPolishedFloor);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    g_Frame.reflectionsRequested = 1;
    run.Time([&view] { view.Paint(true); });
    g_Frame.reflectionsRequested = 0;
    if (g_ReflectionCounts.mirrorRenders != 1 || g_ReflectionCounts.depthRenders != 2) {
        run.Fail("the floor did not reflect once: " + std::to_string(g_ReflectionCounts.depthRenders) +
                 " depth renders, " + std::to_string(g_ReflectionCounts.mirrorRenders) + " mirrored");
        return;
    }
    run.Note("frame, 2 depth renders, 1 mirrored render; " + view.Note());
}
BENCH_ROW("3D frame with one reflective floor", ReflectiveFloorFrameRow);

} // namespace

// Rows of the parts fences and edgings are built of: a long Picket fence rebuilt (as after every
// edit of it) and a long curving edging rebuilt.
#include <string>

#include "bench_harness.h"
#include "building/generation/generated_parts.h"
#include "building/site/fence_regeneration.h"
#include "building/site/site_regeneration.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_generator.h"

namespace {

PlanObject* NewOpenOutline(Layer* floor, int16_t kind) {
    PlanObject* obj = CreatePlanObject(kind, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0, nullptr, nullptr,
                                       nullptr, nullptr, floor, nullptr);
    if (obj) {
        AddObjectToLayer(obj, floor);
    }
    return obj;
}

int CountParts(const PlanObject* obj) {
    int n = 0;
    for (const PlanObject* part = GeneratedPartsOf(obj); part; part = part->Next) {
        n++;
    }
    return n;
}

PathPoint* AddPoint(PlanObject* obj, float x, float y) {
    PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0, y, nullptr, nullptr, obj);
    AppendPathPoint(p, obj);
    return p;
}

// 300 feet of Picket fence in 12 sections of 25 feet, zigzagging.
void PicketFenceRow(BenchRun& run) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    PlanObject* fence = NewOpenOutline(doc.firstLayer, ObjectKind::Fence);
    if (!fence) {
        run.Fail("no fence");
        return;
    }
    fence->Material = kPicketFence;
    const float section = PlanUnitsToDisplay(300.0f, doc.settings, false);
    for (int i = 0; i <= 12; i++) {
        // Sections alternate between along x and along y, so that every one is 25 feet.
        const float x = section * (float)((i + 1) / 2), y = section * (float)(i / 2);
        AddPoint(fence, x, y);
    }
    run.Time([&] { RegenerateFence(fence); });
    run.Note("300 ft of Picket fence, 12 sections: " + std::to_string(CountParts(fence)) + " parts");
}
BENCH_ROW("site: RegenerateFence of a 300-ft Picket fence", PicketFenceRow);

// 100 feet of edging along 4 bowed segments of 25 feet.
void CurvedEdgingRow(BenchRun& run) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    PlanObject* edging = NewOpenOutline(doc.firstLayer, ObjectKind::Edging);
    if (!edging) {
        run.Fail("no edging");
        return;
    }
    const float values[4] = {4, 4, 5, 0};
    for (int i = 0; i < 4; i++) {
        edging->Params[i] = values[i];
    }
    // A gentle bow on each segment keeps its arc close to its 25 feet.
    const float chord = PlanUnitsToDisplay(298.0f, doc.settings, false);
    for (int i = 0; i <= 4; i++) {
        PathPoint* p = AddPoint(edging, chord * (float)i, 0.0f);
        p->ControlA[2] = i > 0 ? -0.2f * chord : 0.0f;
        p->ControlB[2] = i < 4 ? 0.2f * chord : 0.0f;
    }
    run.Time([&] { RegenerateEdging(edging); });
    run.Note("100 ft of edging, 4 curved segments: " + std::to_string(CountParts(edging)) + " blocks");
}
BENCH_ROW("site: RegenerateEdging of a 100-ft curved edging", CurvedEdgingRow);

} // namespace

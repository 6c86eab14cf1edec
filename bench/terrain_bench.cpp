// Rows of the terrain build: the default lot (68 by 68 grid points) at quality 4 with six closed
// curved contours, and a lot whose contours all share one elevation.
#include <cmath>
#include <string>

#include "bench_harness.h"
#include "building/site/terrain_build.h"
#include "core/app/app_state.h"
#include "core/needs/needs_site.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "design_generator.h"

namespace {

constexpr float kTwoPi = 6.2831853f;

// A closed contour of `points` points round (cx, cz), radius r, smooth tangents between them.
PlanObject* RingContour(Layer* floor, float cx, float cz, float r, int points, float elevation) {
    PlanObject* obj = CreatePlanObject(ObjectKind::Topography, 1, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle, 0,
                                       nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!obj) {
        return nullptr;
    }
    AddObjectToLayer(obj, floor);
    const float tangent = kTwoPi * r / points;
    for (int i = 0; i < points; i++) {
        const float a = kTwoPi * i / points;
        const float t[3] = {-std::sin(a) * tangent, 0.0f, std::cos(a) * tangent};
        PathPoint* p = CreatePathPoint(1, 0, 0, t, cx + r * std::cos(a), 0.0f, cz + r * std::sin(a), t, nullptr, obj);
        AppendPathPoint(p, obj);
    }
    obj->Elevation = elevation;
    obj->PlanBits = 128;
    return obj;
}

// Six rings round the lot's middle, each 5 feet higher than the one outside it.
void CurvedContoursRow(BenchRun& run) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    doc.settings->ContourScale = 4.0f;
    for (int i = 0; i < 6; i++) {
        if (!RingContour(doc.firstLayer, 0.0f, 0.0f, 2200.0f - 350.0f * i, 12, 60.0f * i)) {
            run.Fail("no contour");
            return;
        }
    }
    run.Time([&] { RegenerateTopography(1, 0); });
    const int32_t rows = g_App.terrainGridSize[0], columns = g_App.terrainGridSize[1];
    const float middle = doc.terrainGrid ? doc.terrainGrid[(rows / 2) * (columns + 1) + columns / 2] : -1.0f;
    run.Note(std::to_string(rows + 1) + " x " + std::to_string(columns + 1) + " points, middle height " +
             std::to_string(middle));
}
BENCH_ROW("terrain: build of the default lot, 6 curved contours, quality 4", CurvedContoursRow);

void OneElevationRow(BenchRun& run) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    for (int i = 0; i < 6; i++) {
        if (!RingContour(doc.firstLayer, 0.0f, 0.0f, 2200.0f - 350.0f * i, 12, 24.0f)) {
            run.Fail("no contour");
            return;
        }
    }
    run.Time([&] { RegenerateTopography(1, 0); });
    run.Note("6 contours at one elevation");
}
BENCH_ROW("terrain: build of a lot of one elevation", OneElevationRow);

} // namespace

// Rows of the final-quality frame: a small generated design lit by ten switched-on fixtures and the
// sun at 800 x 600 over 4 antialiased passes, and the generated design of 3,000 objects with
// nothing to light, whose final frame must cost no more than the ordinary antialiased one.
#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "frame_bench_view.h"
#include "io/symbol_codes.h"
#include "view3d/frame/frame_state.h"

namespace {

constexpr int kSmallDesignObjects = 200;
constexpr int kFixtures = 10;

// Ten recessed lights in a row over the generated design, switched on, at ceiling height.
void AddFixtures(Document* doc) {
    Layer* floor = doc->firstLayer;
    for (int i = 0; i < kFixtures; i++) {
        const float x = 400.0f + 360.0f * i, z = 600.0f;
        PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, nullptr, nullptr, 1.0f, kInsideFrameLineStyle,
                                             0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
        group->Material = SymbolCode::RecessedLight;
        group->Elevation = 100.0f;
        PlanObject* lamp = CreatePlanObject(SymbolCode::RecessedLight, 1, 1, nullptr, nullptr, 1.0f,
                                            kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, group, floor, nullptr);
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, z, nullptr, nullptr, lamp), lamp);
        const float extent[6] = {98.0f, x - 3.0f, z - 3.0f, 100.0f, x + 3.0f, z + 3.0f};
        for (int k = 0; k < 6; k++) {
            lamp->Extent3D[k] = extent[k];
        }
        lamp->Params[1] = 100.0f;
        lamp->Params[2] = 1.0f;
        lamp->Age = 1.0f;
        AppendObjectToList(&group->FirstChild, lamp);
        AddObjectToLayer(group, floor);
    }
}

void FinalFrame(FrameBenchView& view) {
    view.Settings()->ImageExportFlag = 1;
    g_Frame.antialias = 1;
    view.Paint(true);
    g_Frame.antialias = 0;
    view.Settings()->ImageExportFlag = 0;
}

void LitFinalFrameRow(BenchRun& run) {
    FrameBenchView view(800, 600, AddFixtures, kSmallDesignObjects);
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    DesignSettings* s = view.Settings();
    s->ImageQuality = 4;
    s->SunlightOn = 1;
    s->SunAltitude = 45.0f;
    s->SunOption = -1;
    s->LightIntensity = 85;
    run.Time([&view] { FinalFrame(view); });
    run.Note("10 fixtures and the sun, 4 passes; " + view.Note());
}
BENCH_ROW("3D final quality, ten fixtures and sun", LitFinalFrameRow);

void UnlitFinalFrameRow(BenchRun& run) {
    FrameBenchView view;
    if (!view.Ready()) {
        run.Fail("no rendering context or no frame");
        return;
    }
    view.Settings()->ImageQuality = 8;
    view.Settings()->SunlightOn = 0;
    run.Time([&view] { FinalFrame(view); });
    run.Note("nothing to light, 8 passes; " + view.Note());
}
BENCH_ROW("3D final quality, nothing to light", UnlitFinalFrameRow);

} // namespace

// Rows of custom ceilings: one dome rebuilt, and what 200 ceilings of every shape add to a plan
// repaint (drawn through DrawPlanObject into a 1600 by 1200 32-bit buffer).
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "building/rooms/custom_ceilings.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/view_projection.h"
#include "design_generator.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"

namespace {

// Times custom ceilings in two ways: the geometry of one dome rebuilt over and over, and a plan of
// 200 ceilings drawn into a memory bitmap. NewCeiling makes the objects for both and puts them on
// the first floor of an otherwise empty GeneratedDesign. The drawing row also replaces the global
// view projection, which it must put back before it returns, since later rows share it.
constexpr int kBufferWidth = 1600;
constexpr int kBufferHeight = 1200;
constexpr int kCeilingCount = 200;

// A rectangular ceiling of `subkind` with its values set for its shape, on the design's first floor.
PlanObject* NewCeiling(Layer* floor, int32_t subkind, float x, float y, float w, float d) {
    PlanObject* ceiling = CreatePlanObject(ObjectKind::CustomCeiling, 1, 1, nullptr, nullptr, 1.0f,
                                           kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor,
                                           nullptr);
    if (!ceiling) {
        return nullptr;
    }
    const float corners[4][2] = {{x, y}, {x + w, y}, {x + w, y + d}, {x, y + d}};
    // A beam is given the first two corners, a line of length w along x, so d has no effect on it.
    // Other shapes get the full rectangle.
    const int points = subkind == kBeamCeiling ? 2 : 4;
    for (int i = 0; i < points; i++) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, corners[i][0], 0, corners[i][1], nullptr, nullptr, ceiling),
                        ceiling);
    }
    ceiling->Subkind = subkind;
    ceiling->PointRows = 1;
    // These general fields carry the shape's values. The same set is written for whatever subkind,
    // so a new shape that reads another field needs its value added here.
    ceiling->LineWidth = 6.0f;            // gable and hip pitch
    ceiling->Age = 1.0f;                  // sloped tray
    ceiling->Params[0] = 12.0f;           // tray rise, beam pitch
    ceiling->Params[2] = 10.0f;           // inset, shell height, beam depth
    ceiling->Params[3] = 1.0f;            // end caps, end walls
    // Added last, when points and values are complete.
    AddObjectToLayer(ceiling, floor);
    return ceiling;
}

void DomeRow(BenchRun& run) {
    GeneratedDesign design(0);
    PlanObject* dome = NewCeiling(design.Design().firstLayer, kDomeCeiling, 0, 0, 300, 200);
    if (!dome) {
        run.Fail("no ceiling");
        return;
    }
    run.Time([&] { RegenerateCustomCeiling(dome); });
    run.Note("shell of 33 rows of 3 points and its base ring (target 0.5 ms)");
}
BENCH_ROW("custom ceilings: a dome regenerated", DomeRow);

void PlanCeilingsRow(BenchRun& run) {
    GeneratedDesign design(0);
    Document& doc = design.Design();
    // A full copy, taken before v, which is a reference to the global itself, starts to change it.
    const ViewProjection savedView = g_ViewProjection;
    ViewProjection& v = g_ViewProjection;
    v = InitialViewProjection();
    v.EyeX = v.EyeY = 0;
    // The stored sines and cosines do not follow Pitch and Yaw by themselves, so they are worked
    // out again after the view is replaced.
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, false);
    doc.settings->PlanZoom = 1.0f;
    static const int32_t kShapes[] = {kBarrelCeiling, kDomeCeiling, kBeamCeiling, kTrayCeiling, kGableCeiling,
                                      kHipCeiling};
    for (int i = 0; i < kCeilingCount; i++) {
        // A grid of 20 columns and 10 rows. Ceiling 47 is in column 7 and row 2, at (560, 200),
        // and has shape 47 % 6 = 5, a hip. Cells of 80 by 100 leave 10 between ceilings of 70 by
        // 90, and the whole grid spans 1590 by 990.
        NewCeiling(doc.firstLayer, kShapes[i % 6], 80.0f * (float)(i % 20), 100.0f * (float)(i / 20), 70.0f, 90.0f);
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kBufferWidth;
    // A negative height makes the bitmap top-down, with its first row at the top.
    info.bmiHeader.biHeight = -kBufferHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    if (!bitmap || !dc) {
        run.Fail("no 32-bit buffer");
    }
    HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    run.Time([&] {
        // Clearing belongs to the pass, so its cost is part of the reported time.
        PatBlt(dc, 0, 0, kBufferWidth, kBufferHeight, WHITENESS);
        for (PlanObject* obj = doc.firstLayer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::CustomCeiling) {
                DrawPlanObject(dc, obj, nullptr, kDrawEveryObject, nullptr);
            }
        }
        // GDI may hold calls back in a batch; the flush makes the drawing finish inside the
        // measured pass.
        GdiFlush();
    });
    run.Note("200 ceilings, every shape, 1600x1200x32 (target 20 ms)");
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, previousBitmap);
    DeleteDC(dc);
    DeleteObject(bitmap);
    g_ViewProjection = savedView;
}
BENCH_ROW("plan: 200 custom ceilings drawn", PlanCeilingsRow);

} // namespace

// The plant's plan symbol on screen, on paper and in the DXF export.
#include "plan/drawing/plant_symbols.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/needs/needs_exchange.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/view/plan_zoom.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

// Works from the first three outline points: two pairs of them give the centre and the half width,
// and everything drawn or exported is derived from those. The star is drawn first; during an
// export its diameters are also collected as polyline points and written out before the circle.
// The circle is projected and drawn straight on the output context, and its export reuses the end
// points left by the star's loop.
constexpr int kDiameters = 6;
constexpr float kShortDiameter = 0.9f;
constexpr float kCircleRadius = 0.8f;

} // namespace

void DrawPlantPlanSymbol(HDC dc, PlanObject* plant, const RECT*, int32_t, const DragRecord*) {
    const PathPoint* p0 = plant ? plant->FirstPoint : nullptr;
    const PathPoint* p1 = p0 ? p0->Next : nullptr;
    const PathPoint* p2 = p1 ? p1->Next : nullptr;
    if (!dc || !p2) {
        return;
    }
    // The symbol follows the box's width alone, centred on its middle.
    const Pt centre = {(p0->X + p1->X) / 2.0f, (p1->Y + p2->Y) / 2.0f};
    // An outline 40 wide gives 20 here, so the long diameters reach 20 from the centre, the short
    // ones 18 and the circle 16.
    const float radius = (p1->X - p0->X) / 2.0f;
    const bool exporting = g_App.dxfExportActive != 0;
    Pt ends[2] = {centre, centre};
    for (int i = 0; i < kDiameters; ++i) {
        const Pt half = Polar((float)i * kThirtyDegrees, i % 2 == 0 ? radius : kShortDiameter * radius);
        ends[0] = centre + half;
        ends[1] = centre - half;
        PlainSegment(dc, ends[0], ends[1]);
        if (exporting) {
            // The first diameter starts the polyline with both its ends; each later one returns to
            // the centre and runs across.
            if (i > 0) {
                AddExportPolylinePoint(centre.x, centre.y, centre.x, centre.y);
                AddExportPolylinePoint(centre.x, centre.y, ends[0].x, ends[0].y);
            }
            AddExportPolylinePoint(ends[0].x, ends[0].y, ends[1].x, ends[1].y);
        }
    }
    if (exporting) {
        ExportPolyline(nullptr, 0, 0, false, kExportSolidStyle, false);
    }

    HDC target = PlanOutputDC(dc);
    if (target) {
        float c[2];
        ProjectPlanPoint(centre.x, 0.0f, centre.y, false, c);
        // Adding a half and truncating rounds to a whole number, 15.6 to 16, so the box extends
        // equally to each side of the projected centre.
        const float r = std::trunc(ScaleFloatByPrintScale(kCircleRadius * radius) + 0.5f);
        float box[4] = {c[0] - r, c[1] - r, c[0] + r, c[1] + r};
        if (g_App.printMode) {
            box[0] *= g_App.printScaleX, box[2] *= g_App.printScaleX;
            box[1] *= g_App.printScaleY, box[3] *= g_App.printScaleY;
        }
        if (WithinDrawingReach(target, box[0], box[1]) && WithinDrawingReach(target, box[2], box[3])) {
            // The hollow brush keeps the circle from painting over the star already drawn; as a
            // stock object it needs no deleting.
            HGDIOBJ previous = SelectObject(target, GetStockObject(HOLLOW_BRUSH));
            Ellipse(target, RoundToDevice(box[0]), RoundToDevice(box[1]), RoundToDevice(box[2]),
                    RoundToDevice(box[3]));
            SelectObject(target, previous);
        }
    }
    if (exporting) {
        g_App.exportCurrentObject = plant;
        // The loop leaves the diameter of i = 5, at 150 degrees, in ends, so changing its count or
        // order changes the points passed here.
        WriteExportCircle(ends[0].x, ends[0].y, ends[1].x, ends[1].y);
    }
}

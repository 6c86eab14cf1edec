// The wall accessory's plan symbol on screen, on paper and in the DXF export.
#include "plan/drawing/accessory_symbols.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/opening_record.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

// A shallower accessory would show as a line along the wall.
constexpr float kLeastDepth = 6.0f;
constexpr int32_t kExportWhite = 0xFFFFFF;
const COLORREF kHaloOuter = RGB(142, 221, 142);
const COLORREF kHaloInner = RGB(9, 200, 0);

// Strokes the figure's segments (projected points) in the pen the context holds.
void StrokeFigure(HDC target, const Pt* points, int count) {
    for (int i = 1; i < count; ++i) {
        const float from[2] = {points[i - 1].x, points[i - 1].y};
        const float to[2] = {points[i].x, points[i].y};
        POINT a, b;
        if (WholeLogicalSegment(from, to, &a, &b, target)) {
            MoveToEx(target, a.x, a.y, nullptr);
            LineTo(target, b.x, b.y);
        }
    }
}

void StrokeFigureWithPen(HDC target, const Pt* points, int count, int width, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    if (!pen) {
        return;
    }
    HGDIOBJ previous = SelectObject(target, pen);
    StrokeFigure(target, points, count);
    SelectObject(target, previous);
    DeleteObject(pen);
}

} // namespace

void DrawAccessoryPlanSymbol(HDC dc, PlanObject* accessory, const RECT*, int32_t, const DragRecord*, int32_t) {
    const Document* doc = g_App.currentDocument;
    const OpeningRecord* record = accessory ? OpeningRecordOf(accessory) : nullptr;
    Pt s, e;
    if (!dc || !doc || !doc->settings || !record || !record->segmentStart || !record->segmentEnd ||
        !accessory->Parent || !FirstTwoPoints(accessory, &s, &e)) {
        return;
    }
    const Pt wallStart = {record->segmentStart->X, record->segmentStart->Y};
    const Pt wallEnd = {record->segmentEnd->X, record->segmentEnd->Y};
    const float along = AngleFrom(wallStart, wallEnd);
    const float outward = record->flip ? along + kHalfPi : along - kHalfPi;
    float depth = PlanUnitsToDisplay(record->swingOrOffset, doc->settings, false);
    if (depth < kLeastDepth) {
        depth = kLeastDepth;
    }
    const Pt d = Polar(outward, depth);

    // Both sides of the box are projected as segments; the V's tip is the middle of their far ends
    // as projected, so that it stays on the far side in any view.
    HDC target = PlanOutputDC(dc);
    const Pt sFar = ProjectedPoint(s + d), eFar = ProjectedPoint(e + d);
    const Pt sNear = ProjectedPoint(s);
    const Pt figure[6] = {sNear, sFar, eFar, ProjectedPoint(e), Middle(sFar, eFar), sNear};
    if (target) {
        if (!g_App.printMode && ObjectBeingDrawnHasGreenTip()) {
            StrokeFigureWithPen(target, figure, 6, 5, kHaloOuter);
            StrokeFigureWithPen(target, figure, 6, 3, kHaloInner);
        }
        StrokeFigure(target, figure, 6);
    }
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = accessory;
        const Pt plan[5] = {s, s + d, e + d, e, Middle(s + d, e + d)};
        ExportPolyline(plan, 5, kExportWhite, true, kExportSolidStyle, false);
    }
}

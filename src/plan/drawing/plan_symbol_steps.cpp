// The shared steps of the plan symbols.
#include "plan/drawing/plan_symbol_steps.h"

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_texts.h"

namespace plan_symbols {

namespace {

constexpr int32_t kPolylineEntity = 200;

} // namespace

Pt Polar(float angle, float length) {
    Pt p;
    PolarOffset(angle, length, &p.x, &p.y);
    return p;
}

// VectorAngleAndLength gets a place to write the distance on every call, so a local takes it when
// the caller passes no `length`.
float AngleFrom(Pt a, Pt b, float* length) {
    float unused;
    return VectorAngleAndLength(a.x, a.y, b.x, b.y, length ? length : &unused);
}

// Walks the object's point list from FirstPoint. A null object, an empty list or a single point
// gives false, and then neither output is written.
bool FirstTwoPoints(const PlanObject* obj, Pt* a, Pt* b) {
    const PathPoint* first = obj ? obj->FirstPoint : nullptr;
    const PathPoint* second = first ? first->Next : nullptr;
    if (!second) {
        return false;
    }
    *a = {first->X, first->Y};
    *b = {second->X, second->Y};
    return true;
}

void HaloedSegment(HDC dc, Pt a, Pt b) {
    const float first[3] = {a.x, 0.0f, a.y};
    const float second[3] = {b.x, 0.0f, b.y};
    StrokePlanSegment(dc, first, second);
}

// Picks its own target: with printMode set but no printDC the target is null and nothing is drawn,
// instead of falling back to `dc`.
void PlainSegment(HDC dc, Pt a, Pt b) {
    HDC target = g_App.printMode ? g_App.printDC : dc;
    const float first[3] = {a.x, 0.0f, a.y};
    const float second[3] = {b.x, 0.0f, b.y};
    POINT p, q;
    // The target is passed on because the clipping box lies around its window origin. `p` and `q`
    // hold values only when this returns true.
    if (target && ProjectPlanSegment(first, second, &p, &q, target)) {
        MoveToEx(target, p.x, p.y, nullptr);
        LineTo(target, q.x, q.y);
    }
}

void ExportedSegment(HDC dc, Pt a, Pt b) {
    DrawPlanLineSegment(dc, a.x, 0.0f, a.y, b.x, 0.0f, b.y, 0);
}

Pt ProjectedPoint(Pt p) {
    float out[2];
    ProjectPlanPoint(p.x, 0.0f, p.y, true, out);
    return {out[0], out[1]};
}

void Label(HDC dc, const char* text, Pt at, float degrees) {
    DrawPlanLabelText(dc, text, at.x, at.y, degrees);
}

// Each neighbouring pair goes in as one segment, so three points give 0-1 and 1-2. No segment is
// added from the last point back to the first; `closed` only sets the record's flag. The points
// must be gathered before the record is written, and the gathering flag is cleared last.
void ExportPolyline(const Pt* points, int count, int32_t colour, bool closed, int32_t style, bool filled) {
    for (int i = 1; i < count; ++i) {
        AddExportPolylinePoint(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
    }
    const ExportPolylineRecord record = {kPolylineEntity, 0, colour, closed ? 1 : 0, 0.0f, style, filled ? 1 : 0};
    WriteExportPolyline(&record);
    g_App.exportCollecting = 0;
}

namespace {

// The pen of a ForegroundPen, or null without a context or a design.
HPEN NewForegroundPen(HDC dc) {
    const Document* doc = g_App.currentDocument;
    if (!dc || !doc || !doc->settings) {
        return nullptr;
    }
    // Width 0 gives a pen one pixel wide whatever the mapping of the context.
    const bool highlight = g_App.highlightPenActive != 0;
    const COLORREF colour = PlanDeviceColour(highlight ? g_App.highlightPenColour : doc->settings->ForegroundColor);
    return CreatePen(PS_SOLID, highlight ? g_App.highlightPenWidth : 0, colour);
}

} // namespace

// Both arguments go through PlanOutputDC, so the pen is made for the same context it is selected
// into.
ForegroundPen::ForegroundPen(HDC dc)
    : SelectedGdiObject(PlanOutputDC(dc), NewForegroundPen(PlanOutputDC(dc)), true) {}

} // namespace plan_symbols

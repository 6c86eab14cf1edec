// Framing members in the plan.
#include "plan/drawing/framing_drawers.h"

#include <cstdio>
#include <vector>

#include "building/framing/framing_layout.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/measurement.h"
#include "core/units/plan_units.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/plan_symbol_steps.h"

using namespace plan_symbols;

namespace {

// This is bit 9 alone. The joists compare the design's plan bits with it for equality, so showing
// the Framing plan together with another plan leaves them out.
constexpr uint32_t kFramingPlanOnly = 512;
constexpr float kLeastJoistSpacing = 6.0f;
constexpr float kBeamLabelOffset = -9.0f;
constexpr float kColumnTextBeyond = 45.0f;

const DesignSettings* CurrentSettings() {
    const Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The first four outline points, or false when the object has fewer.
bool FourCorners(PlanObject* obj, PathPoint* (&corners)[4]) {
    // Each step looks at the corner before it, so a chain that ends early leaves null in the
    // remaining entries and testing the last one is enough.
    corners[0] = obj ? obj->FirstPoint : nullptr;
    for (int i = 1; i < 4; ++i) {
        corners[i] = corners[i - 1] ? corners[i - 1]->Next : nullptr;
    }
    return corners[3] != nullptr;
}

Pt At(const PathPoint* p) {
    return {p->X, p->Y};
}

} // namespace

void DrawFloorJoistsInPlan(HDC dc, PlanObject* obj) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!dc || !obj || !settings || settings->CurrentPlanBits != kFramingPlanOnly ||
        ((uint32_t)obj->FramingFlags & FramingFlag::Concrete)) {
        return;
    }
    float* spacing = FramingValue(obj, 1);
    // The test is negated so that a spacing that is not a number also fails it. The new value is
    // written through the pointer into the object, not into a local copy.
    if (!(*spacing >= kLeastJoistSpacing)) {
        *spacing = settings->StudSpacing;
    }
    std::vector<FramingPoint> outline;
    CollectOutlineSegments(obj, &outline);
    if (outline.empty()) {
        return;
    }
    std::vector<LayoutPoint> pieces;
    // The result is a flat list of end points in which entries i and i + 1 are the two ends of one
    // joist. The loop therefore steps by two, and its bound leaves out a last point without a
    // partner.
    LayoutParallelMembers(outline, *FramingValue(obj, 7), *spacing, *spacing, &pieces);
    const COLORREF colour = PlanDeviceColour(settings->ForegroundColor);
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const Pt a = {pieces[i].x, pieces[i].y};
        const Pt b = {pieces[i + 1].x, pieces[i + 1].y};
        // GDI draws a dotted style only for pens up to one pixel wide, hence the width 0. The pen
        // is deselected before it is deleted on every pass, otherwise each joist would leak one.
        HPEN dotted = CreatePen(PS_DOT, 0, colour);
        HGDIOBJ previous = SelectObject(dc, dotted);
        if (g_App.dxfExportActive) {
            g_App.exportCurrentObject = obj;
            const Pt joist[2] = {a, b};
            ExportPolyline(joist, 2, 0, false, kExportSolidStyle, false);
        }
        PlainSegment(dc, a, b);
        SelectObject(dc, previous);
        DeleteObject(dotted);
    }
}

void DrawFramingBeamInPlan(HDC dc, PlanObject* beam) {
    const DesignSettings* settings = CurrentSettings();
    Pt a, b;
    if (!dc || !settings || !FirstTwoPoints(beam, &a, &b)) {
        return;
    }
    const float width = *FramingValue(beam, 1);
    const float depth = *FramingValue(beam, 2);
    // Half the width, turned a quarter from the beam's direction, leads from the centre line to
    // either side. For A (0, 0), B (100, 0) and a displayed width of 6, the offset is (0, 3) and
    // the sides run at y = 3 and y = -3.
    const Pt o = Polar(AngleFrom(a, b) + kHalfPi, PlanUnitsToDisplay(width, settings, false) / 2.0f);
    PlainSegment(dc, a + o, b + o);
    PlainSegment(dc, a - o, b - o);
    PlainSegment(dc, a + o, a - o);
    PlainSegment(dc, b + o, b - o);
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = beam;
        // The corners go round the rectangle, so neighbours in the list share an edge; listing
        // both ends of A and then both ends of B in the same order would cross the outline.
        const Pt corners[4] = {a + o, b + o, b - o, a - o};
        ExportPolyline(corners, 4, 0, true, kExportDashedStyle, false);
    }
    if (settings->AutoDimensions) {
        char widthText[kMeasureTextSize], depthText[kMeasureTextSize];
        char suffix[4 * kMeasureTextSize];
        FormatLength(width, widthText);
        FormatLength(depth, depthText);
        // The text begins with L because it is set straight after the measured length. A long
        // localized word is cut at the buffer's end rather than written past it.
        snprintf(suffix, sizeof suffix, "L, %s W, %s D%s", widthText, depthText, GetLocalizedString(" Beam"));
        const float from[2] = {a.x, a.y};
        const float to[2] = {b.x, b.y};
        DrawDimensionBetweenPoints(dc, from, to, from, to, 1, kBeamLabelOffset, 0, 0, 0.0f, 1, suffix);
    }
}

void DrawFramingColumnInPlan(HDC dc, PlanObject* column) {
    const DesignSettings* settings = CurrentSettings();
    PathPoint* corners[4];
    if (!dc || !settings || !FourCorners(column, corners)) {
        return;
    }
    const float width = *FramingValue(column, 1);
    // Half the width in display units serves as the half side of the rewritten square, the radius
    // of the steel circle and the start of the label's offset.
    const float h = PlanUnitsToDisplay(width / 2.0f, settings, false);
    float side = 0.0f;
    const float along = VectorAngleAndLength(corners[0]->X, corners[0]->Y, corners[1]->X, corners[1]->Y, &side);
    // A resize may have stretched the square; the column keeps its own width about its centre and
    // the directions of its sides.
    if (DisplayUnitsToPlan(side, settings, false) != width) {
        float across = 0.0f;
        const float down = VectorAngleAndLength(corners[0]->X, corners[0]->Y, corners[3]->X, corners[3]->Y, &across);
        // The centre is taken before a corner is overwritten. For corners (0, 0), (20, 0), (20,
        // 10), (0, 10) and a displayed width of 10, it is (10, 5), u is (5, 0) and v is (0, 5),
        // which gives (5, 0), (15, 0), (15, 10), (5, 10): the same corner order about the same
        // centre.
        const Pt c = Middle(At(corners[0]), At(corners[2]));
        const Pt u = Polar(along, h), v = Polar(down, h);
        const Pt square[4] = {c - u - v, c + u - v, c + u + v, c - u + v};
        for (int i = 0; i < 4; ++i) {
            corners[i]->X = square[i].x;
            corners[i]->Y = square[i].y;
        }
        // The stored bounds derive from the points just moved, so they have to be recomputed
        // before other code reads them.
        UpdateObjectBoundsAll(column);
    }
    const Pt c = Middle(At(corners[0]), At(corners[2]));
    const bool steel = ((uint32_t)column->FramingFlags & FramingFlag::ColumnSteel) != 0;
    if (g_App.dxfExportActive) {
        g_App.exportCurrentObject = column;
        if (steel) {
            WriteExportCircle(c.x - h, c.y - h, c.x + h, c.y + h);
        }
        const Pt square[4] = {At(corners[0]), At(corners[1]), At(corners[2]), At(corners[3])};
        ExportPolyline(square, 4, 0, true, kExportSolidStyle, false);
    }
    for (int i = 0; i < 4; ++i) {
        PlainSegment(dc, At(corners[i]), At(corners[(i + 1) % 4]));
    }
    HDC target = PlanOutputDC(dc);
    if (steel && target) {
        const Pt low = ProjectedPoint({c.x - h, c.y - h});
        const Pt high = ProjectedPoint({c.x + h, c.y + h});
        // Without the hollow brush the ellipse would be filled with whatever brush the context
        // holds and cover the plan beneath it.
        HGDIOBJ previous = SelectObject(target, GetStockObject(NULL_BRUSH));
        Ellipse(target, RoundToDevice(low.x), RoundToDevice(low.y), RoundToDevice(high.x), RoundToDevice(high.y));
        SelectObject(target, previous);
    }
    char length[kMeasureTextSize];
    char text[kMeasureTextSize + 8];
    FormatLength(width, length);
    snprintf(text, sizeof text, "%s DIA", length);
    Label(dc, text, {c.x + h + kColumnTextBeyond, c.y}, 0.0f);
}

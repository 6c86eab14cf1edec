// Filled plan areas: object outlines as polygons, wall bodies as they stand and as they are dragged.
#include "plan/drawing/object_polygons.h"

#include <vector>

#include "building/walls/wall_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/curves.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "core/view/view_projection.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/plan_primitives.h"

namespace {

const RGB16 kWallBodyColour = Rgb16FromBytes(171, 143, 222);
const RGB16 kGreenTipBodyColour = Rgb16FromBytes(9, 200, 0);
const RGB16 kDraggedBodyColour = Rgb16FromBytes(142, 221, 142);
const RGB16 kBlack = {0, 0, 0};

struct PlanPoint {
    float x, y;
};

// A dragged wall's body (consumed; null draws nothing) in light green with a black outline.
void FillDraggedBody(HDC dc, PlanObject* body, const PlanObject* wall) {
    if (!body) {
        return;
    }
    DrawHatchedPolygon(dc, body, PS_SOLID, 1, kBlack, kDraggedBodyColour, 0, wall);
    // The body is released here, so callers hand over a freshly built outline and must not touch
    // it afterwards.
    FreePlanObject(body);
}

const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// An object without rows gives 0 instead of a division by zero. Eight points in two rows give 4
// per row.
int32_t PointsPerRow(const PlanObject* obj) {
    return obj->PointRows < 1 ? 0 : obj->PointCount / obj->PointRows;
}

// The first row's points as they are, or with every curved span followed in `curveSteps` pieces
// (the closing span too for a closed outline); 0 steps keeps the spans straight.
std::vector<PlanPoint> FirstRow(const PlanObject* obj, int curveSteps) {
    const int32_t n = PointsPerRow(obj);
    std::vector<PlanPoint> row;
    row.reserve(n > 0 ? n : 0);
    const PathPoint* first = obj->FirstPoint;
    const PathPoint* p = first;
    // The walk ends at the row's count or at the end of the chain, whichever comes first, so a
    // count larger than the chain does no harm.
    for (int32_t i = 0; i < n && p; ++i, p = p->Next) {
        row.push_back({p->X, p->Y});
        // The last point of a row may be linked to the first point of the next row. That link is
        // not a span of the outline, so the last point leads back to the first when the outline is
        // closed and nowhere otherwise.
        const bool last = i == n - 1 || !p->Next;
        const PathPoint* next = last ? (obj->Closed ? first : nullptr) : p->Next;
        // The comparison with p keeps a closed outline of a single point from being treated as a
        // span onto itself.
        if (curveSteps > 0 && next && next != p && !IsStraightSpan(p, next)) {
            ForEachCurvePiece(*p, *next, curveSteps, [&](const float*, const float* to, bool end) {
                // The final piece ends on the next outline point, which the outer loop adds itself
                // or which is the row's first point. Skipping it avoids a doubled point, so a span
                // in 4 pieces adds 3 points between its ends.
                if (!end) {
                    row.push_back({to[0], to[2]});
                }
            });
        }
    }
    return row;
}

void FillRow(HDC dc, PlanObject* obj, const std::vector<PlanPoint>& row, int penStyle, int penWidth,
             const RGB16& lineColour, const RGB16& fillColour, int16_t fillStyle) {
    if (row.empty()) {
        return;
    }
    const ViewProjection& v = g_ViewProjection;
    std::vector<POINT> polygon;
    polygon.reserve(row.size() + 1);
    // The index runs one past the end and wraps, repeating the first point: 4 points become 5.
    // Polygon would close the figure by itself, but the export below writes edges from
    // neighbouring pairs and would miss the closing one.
    for (size_t i = 0; i <= row.size(); ++i) {
        const PlanPoint& p = row[i % row.size()];
        float x = p.x, height = 0.0f, y = p.y;
        // The projection works in place: the plan position at height 0 goes in, and x and height
        // come out as the horizontal and vertical output coordinates. That is why height, not y,
        // is scaled and rounded below.
        ProjectPoint(&x, &height, &y, v.CosPitch, v.SinPitch, v.CosYaw, v.SinYaw, v.EyeX, v.EyeHeight, v.EyeY, true);
        if (g_App.printMode) {
            x *= g_App.printScaleX;
            height *= g_App.printScaleY;
        }
        polygon.push_back({RoundToDevice(x), RoundToDevice(height)});
    }
    if (g_App.dxfExportActive) {
        // The object is named before the first segment is written, so the edges are exported under
        // it. They use the projected and rounded points, the same ones the polygon is drawn with.
        g_App.exportCurrentObject = obj;
        for (size_t i = 1; i < polygon.size(); ++i) {
            WriteExportStyledSegment((float)polygon[i - 1].x, (float)polygon[i - 1].y, (float)polygon[i].x,
                                     (float)polygon[i].y);
        }
    }
    HDC target = g_App.printMode && g_App.printDC ? g_App.printDC : dc;
    // With winding fill, parts of an outline that overlap in the same direction stay filled; the
    // alternate mode would leave them as holes.
    const int previousMode = SetPolyFillMode(target, WINDING);
    HBRUSH brush = CreatePolygonFillBrush(fillStyle, fillColour);
    // An outline-only fill has no brush. The hollow stock brush takes its place, because leaving
    // the context's own brush selected would fill the area with it.
    HGDIOBJ previousBrush = SelectObject(target, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(HOLLOW_BRUSH));
    HPEN pen = CreatePen(penStyle, penWidth, PlanDeviceColour(lineColour));
    HGDIOBJ previousPen = pen ? SelectObject(target, pen) : nullptr;
    Polygon(target, polygon.data(), (int)polygon.size());
    if (pen) {
        SelectObject(target, previousPen);
        DeleteObject(pen);
    }
    // The brush is taken out of the context before it is deleted, and the old fill mode is put
    // back last, so the context leaves here as it came.
    SelectObject(target, previousBrush);
    if (brush) {
        DeleteObject(brush);
    }
    SetPolyFillMode(target, previousMode);
}

void DrawPolygon(HDC dc, PlanObject* outline, int curveSteps, int penStyle, int penWidth, const RGB16& lineColour,
                 const RGB16& fillColour, int16_t fillStyle) {
    if (!dc || !outline || !outline->FirstPoint || !Settings()) {
        return;
    }
    FillRow(dc, outline, FirstRow(outline, curveSteps), penStyle, penWidth, lineColour, fillColour, fillStyle);
}

} // namespace

HBRUSH CreatePolygonFillBrush(int16_t fillMode, const RGB16& colour) {
    switch (fillMode) {
    case kPolygonNoFill: return nullptr;
    case kPolygonBackwardHatch: return CreateHatchBrush(HS_BDIAGONAL, PlanDeviceColour(colour));
    case kPolygonForwardHatch: return CreateHatchBrush(HS_FDIAGONAL, PlanDeviceColour(colour));
    // The value 0 that the wall fills pass lands here and gives a solid brush.
    default: return CreateSolidBrush(PlanDeviceColour(colour));
    }
}

void DrawObjectPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                       const RGB16& fillColour, int16_t fillStyle) {
    DrawPolygon(dc, outline, 0, penStyle, penWidth, lineColour, fillColour, fillStyle);
}

void DrawFlattenedObjectPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                                const RGB16& fillColour, int16_t fillStyle) {
    // The step count is read on each call, so a changed curve setting shows at the next drawing.
    DrawPolygon(dc, outline, CurveSegmentCount(), penStyle, penWidth, lineColour, fillColour, fillStyle);
}

void DrawWallBodyFill(HDC dc, PlanObject* body, PlanObject* wall) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = Settings();
    if (!dc || !body || !wall || !s || g_App.dxfExportActive || !IsObjectInPlanMask(wall, s->VisiblePlans)) {
        return;
    }
    RGB16 line = kBlack;
    RGB16 fill = kWallBodyColour;
    // A wall without a layer keeps the normal colours. On another floor the line takes the fill's
    // colour too, so its faces no longer stand out in black.
    if (wall->Layer && wall->Layer != doc->activeLayer && wall->Layer != doc->viewLayer) {
        line = fill = s->InactiveColor;
    }
    // This test comes after the floor test and changes the fill alone: a wall on another floor
    // with a green tip is filled green but keeps the inactive colour for its line.
    if (ObjectBeingDrawnHasGreenTip()) {
        fill = kGreenTipBodyColour;
    }
    DrawProjectedHatchedPolygon(dc, body, PS_SOLID, 1, line, fill, 0, wall);
}

void DrawMovedWallFill(HDC dc, PlanObject* wall, int32_t flags, const DragRecord* drag) {
    const DesignSettings* s = Settings();
    if (!dc || !wall || !s || !IsObjectInPlanMask(wall, s->VisiblePlans)) {
        return;
    }
    // The builder's result goes straight to the helper, which accepts null when no body could be
    // built and frees it otherwise. The wall itself is only read for its joints and plan.
    FillDraggedBody(dc, BuildTransformedWallOutline(wall, (int16_t)flags, drag), wall);
}

void DrawWallReshapeFeedback(HDC dc, PlanObject* wall, const PathPoint* first, const PathPoint* second,
                             const float* movedEnds) {
    const DesignSettings* s = Settings();
    if (!dc || !wall || !s || !IsObjectInPlanMask(wall, s->VisiblePlans)) {
        return;
    }
    // The reshaped outline is temporary in the same way: the wall's own points are not changed
    // while the segment is dragged.
    FillDraggedBody(dc, BuildWallReshapeOutline(wall, first, second, movedEnds), wall);
}

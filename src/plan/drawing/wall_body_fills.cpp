// Wall bodies in the plan: a wall's outline filled and stroked along its faces, joints with walls
// already painted in the same colour left open, and the prototypes of wall-mounted symbols.
#include <vector>

#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_plan_view.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "plan/drawing/object_drawers.h"
#include "plan/drawing/object_polygons.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/wall_symbols_plan.h"

namespace {

// How far past a wall's end the joint probe looks for a body painted in the same colour.
constexpr float kProbeDistance = 4.0f;
constexpr float kLeastProbeDistance = 2.0f;
// The joint test reads two points on either side of each end cap, so it needs four per row.
constexpr int32_t kLeastJointPoints = 4;

struct Spot {
    float x, y;
};

// The outline's first row projected at height 0, closed by the first point again; null when the
// outline has no row. Points missing from a short list stay at zero.
std::vector<Spot> ProjectFirstRow(const PlanObject* outline, bool printScale) {
    const int32_t n = outline->PointRows < 1 ? 0 : outline->PointCount / outline->PointRows;
    std::vector<Spot> spots(n > 0 ? n + 1 : 0, Spot{0.0f, 0.0f});
    const PathPoint* p = outline->FirstPoint;
    for (int32_t i = 0; i < n && p; ++i, p = p->Next) {
        float at[2];
        ProjectPlanPoint(p->X, 0.0f, p->Y, printScale, at);
        spots[i] = {at[0], at[1]};
    }
    if (n > 0) {
        spots[n] = spots[0];
    }
    return spots;
}

POINT Whole(const Spot& s) {
    return {RoundToDevice(s.x), RoundToDevice(s.y)};
}

std::vector<POINT> WholePoints(const std::vector<Spot>& spots) {
    std::vector<POINT> points;
    points.reserve(spots.size());
    for (const Spot& s : spots) {
        points.push_back(Whole(s));
    }
    return points;
}

// `to` carried on past its own point by `distance` along the edge from `from`.
Spot Beyond(const Spot& from, const Spot& to, float distance) {
    float length;
    const float angle = VectorAngleAndLength(from.x, from.y, to.x, to.y, &length);
    float dx, dy;
    PolarOffset(angle, length + distance, &dx, &dy);
    return {from.x + dx, from.y + dy};
}

// Whether the pixel between the two probes shows a body painted in exactly the fill colour.
bool FillContinues(HDC dc, const Spot& a, const Spot& b, const RGB16& fill) {
    const COLORREF pixel = GetPixel(dc, RoundToDevice((a.x + b.x) / 2.0f), RoundToDevice((a.y + b.y) / 2.0f));
    if (pixel == CLR_INVALID) {
        return false;
    }
    return GetRValue(pixel) * 257 == fill.Red && GetGValue(pixel) * 257 == fill.Green &&
           GetBValue(pixel) * 257 == fill.Blue;
}

// Paints over the joint between the faces: from a and its probe b on one face to the probe c and
// d on the other. The quad is drawn a pixel inside both faces, so the face lines the wall beyond
// already has are not painted over where they run on with this wall's faces.
void CoverJoint(HDC dc, const Spot& a, const Spot& b, const Spot& c, const Spot& d) {
    float across = 0.0f;
    const float angle = VectorAngleAndLength(b.x, b.y, c.x, c.y, &across);
    float ux = 0.0f, uy = 0.0f;
    if (across > 2.0f) {
        PolarOffset(angle, 1.0f, &ux, &uy);
    }
    const POINT quad[4] = {Whole({a.x + ux, a.y + uy}), Whole({b.x + ux, b.y + uy}), Whole({c.x - ux, c.y - uy}),
                           Whole({d.x - ux, d.y - uy})};
    Polygon(dc, quad, 4);
}

// The strokes along both faces, leaving out the end caps given.
void StrokeFaces(HDC dc, const std::vector<POINT>& points, bool openFirstCap, bool openSecondCap) {
    const size_t n = points.size() - 1;
    MoveToEx(dc, points[n].x, points[n].y, nullptr);
    for (size_t i = 1; i <= n; ++i) {
        const bool skip = (i == n / 2 && openFirstCap) || (i == n && openSecondCap);
        if (skip) {
            MoveToEx(dc, points[i].x, points[i].y, nullptr);
        } else {
            LineTo(dc, points[i].x, points[i].y);
        }
    }
}

void FillAndStroke(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                   const RGB16& fillColour, int16_t fillStyle, const PlanObject* wall, bool printScale) {
    const DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (!dc || !outline || !wall || !settings || !outline->FirstPoint) {
        return;
    }
    const std::vector<Spot> spots = ProjectFirstRow(outline, printScale);
    if (spots.empty()) {
        return;
    }
    const std::vector<POINT> points = WholePoints(spots);
    const size_t n = points.size() - 1;

    const int previousFillMode = SetPolyFillMode(dc, WINDING);
    HBRUSH brush = CreatePolygonFillBrush(fillStyle, fillColour);
    HGDIOBJ previousBrush = SelectObject(dc, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(HOLLOW_BRUSH));
    HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, points.data(), (int)points.size());

    HPEN pen = CreatePen(penStyle, penWidth, PlanDeviceColour(lineColour));
    SelectObject(dc, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(BLACK_PEN));
    if (n < (size_t)kLeastJointPoints) {
        // Too short for the joint probe, which reads two points beside each end cap.
        Polyline(dc, points.data(), (int)points.size());
    } else if (wall->Closed) {
        StrokeFaces(dc, points, true, true);
    } else {
        float probe = ScaleFloatByPrintScale(kProbeDistance);
        if (probe < kLeastProbeDistance) {
            probe = kLeastProbeDistance;
        }
        const size_t h = n / 2;
        const Spot a1 = Beyond(spots[h - 2], spots[h - 1], probe);
        const Spot a2 = Beyond(spots[h + 1], spots[h], probe);
        const Spot b1 = Beyond(spots[n - 2], spots[n - 1], probe);
        const Spot b2 = Beyond(spots[1], spots[0], probe);
        const bool firstContinues = FillContinues(dc, a1, a2, fillColour);
        const bool secondContinues = FillContinues(dc, b1, b2, fillColour);
        if (firstContinues || secondContinues) {
            HBRUSH joint = CreateSolidBrush(PlanDeviceColour(fillColour));
            HGDIOBJ strokePen = SelectObject(dc, GetStockObject(NULL_PEN));
            HGDIOBJ fillBrush = joint ? SelectObject(dc, joint) : nullptr;
            if (firstContinues) {
                CoverJoint(dc, spots[h - 2], a1, a2, spots[h + 1]);
            }
            if (secondContinues) {
                CoverJoint(dc, spots[n - 2], b1, b2, spots[1]);
            }
            if (joint) {
                SelectObject(dc, fillBrush);
                DeleteObject(joint);
            }
            SelectObject(dc, strokePen);
        }
        StrokeFaces(dc, points, firstContinues, secondContinues);
    }
    SelectObject(dc, previousPen);
    SelectObject(dc, previousBrush);
    SetPolyFillMode(dc, previousFillMode);
    if (pen) {
        DeleteObject(pen);
    }
    if (brush) {
        DeleteObject(brush);
    }
}

} // namespace

void DrawHatchedPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                        const RGB16& fillColour, int16_t fillStyle, const PlanObject* wall) {
    FillAndStroke(dc, outline, penStyle, penWidth, lineColour, fillColour, fillStyle, wall, false);
}

void DrawProjectedHatchedPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                                 const RGB16& fillColour, int16_t fillStyle, const PlanObject* wall) {
    if (!(g_App.printMode && g_App.printDC)) {
        FillAndStroke(dc, outline, penStyle, penWidth, lineColour, fillColour, fillStyle, wall, true);
        return;
    }
    // On paper there is no joint to read back: the body is filled and outlined whole.
    if (!outline || !wall || !outline->FirstPoint || !g_App.currentDocument) {
        return;
    }
    const std::vector<Spot> spots = ProjectFirstRow(outline, true);
    if (spots.empty()) {
        return;
    }
    const std::vector<POINT> points = WholePoints(spots);
    HDC printer = g_App.printDC;
    HBRUSH brush = CreatePolygonFillBrush(fillStyle, fillColour);
    HPEN pen = CreatePen(penStyle, penWidth, PlanDeviceColour(lineColour));
    HGDIOBJ previousBrush = SelectObject(printer, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(HOLLOW_BRUSH));
    HGDIOBJ previousPen = SelectObject(printer, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(BLACK_PEN));
    Polygon(printer, points.data(), (int)points.size());
    SelectObject(printer, previousPen);
    SelectObject(printer, previousBrush);
    if (pen) {
        DeleteObject(pen);
    }
    if (brush) {
        DeleteObject(brush);
    }
}

void DrawWallSymbolPrototype(PlanObject* symbol, HDC dc, int32_t flags, const DragRecord* drag, float angle,
                             const float* position, int32_t symbolCode, float width, float depth) {
    if (!dc || !position || !symbol || !symbol->ComponentParts) {
        return;
    }
    float box[6];
    SetEmptyExtentBox(box);
    for (const PlanObject* member = symbol->ComponentParts; member; member = member->Next) {
        ExtendExtentsByObject(member, 0, box, 0);
    }
    // A flat prototype keeps its size across its flat axis.
    const float spanX = box[4] - box[1];
    const float spanY = box[5] - box[2];
    const float sx = spanX > 0.0f ? width / spanX : 1.0f;
    const float sy = spanY > 0.0f ? depth / spanY : 1.0f;
    if (!IsWallMountedSymbol(symbolCode)) {
        return;
    }
    for (PlanObject* member = symbol->ComponentParts; member; member = member->Next) {
        DrawPrototypeOutline(dc, member, flags, drag, angle, position, sx, sy);
        for (PlanObject* part = member->FirstChild; part; part = part->Next) {
            DrawPrototypeOutline(dc, part, flags, drag, angle, position, sx, sy);
        }
    }
}

void DrawExteriorWallFills(HDC dc, bool enable) {
    const Document* doc = g_App.currentDocument;
    if (!dc || !enable || !doc || !doc->settings || !doc->activeLayer || g_App.printMode) {
        return;
    }
    const DesignSettings* s = doc->settings;
    const RGB16 black = {0, 0, 0};
    for (PlanObject* wall = doc->activeLayer->FirstObject; wall; wall = wall->Next) {
        if (wall->Kind == ObjectKind::Wall && wall->Subkind == kSubkindExteriorWall &&
            IsObjectInPlanMask(wall, s->VisiblePlans)) {
            DrawObjectPolygon(dc, wall, PS_NULL, 0, black, s->PerimeterColor, 0);
        }
    }
}

// The wire-frame drawing of shapes and its XOR selection feedback.
#include "workshop/draw2d/wire_frame.h"

#include <initializer_list>
#include <cmath>
#include <vector>

#include "core/geometry/curves.h"
#include "core/view/view_projection.h"
#include "workshop/app/workshop_state.h"
#include "workshop/edit/point_transforms.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

WireFrameState g_WireFrame = {};

namespace {

constexpr float kVisibleLimit = 30000.0f;
constexpr int kCrossPieces = 10;

bool Visible(float x, float y) {
    return x > -kVisibleLimit && x < kVisibleLimit && y > -kVisibleLimit && y < kVisibleLimit;
}

COLORREF ColourOf(const RGB16& c) {
    return ScreenColour(c.Red, c.Green, c.Blue);
}

bool IsFreeView(int16_t view) {
    return view == 0 || view == kViewPerspective || view == kViewOrthographic || view == kViewPerspectiveFlat;
}

// Projects the segment from (x, y, z) to (x + 10, y, z) to learn whether the point lies behind the
// eye or is cut by the eye plane; false then.
bool InFrontOfEye(float x, float y, float z) {
    float first[3] = {x, y, z};
    float second[3] = {x + 10.0f, y, z};
    g_Camera.firstEndClipped = false;
    g_Camera.secondEndClipped = false;
    ProjectSegment(first, second, g_Camera.PerspectiveView);
    return !g_Camera.firstEndClipped && !g_Camera.secondEndClipped && Visible(first[0], first[1]) &&
           Visible(second[0], second[1]);
}

int CurvePieces(bool cross) {
    const DesignSettings* s = CurrentSettings();
    int pieces = cross ? kCrossPieces : 1;
    if (s) {
        pieces = s->curveSmoothness2D;
    }
    if (pieces < 1) {
        pieces = 1;
    }
    if (g_WireFrame.quickRedraw && pieces > 1) {
        pieces /= 2;
    }
    return pieces < 1 ? 1 : pieces;
}

void PlacePoint(const float* start, const float* startTangent, const float* end, const float* endTangent, float t,
                float out[3]) {
    for (int axis = 0; axis < 3; axis++) {
        float a3, a2, a1, a0;
        HermiteCoefficients(start[axis], startTangent[axis], end[axis], endTangent[axis], &a3, &a2, &a1, &a0);
        out[axis] = EvalCubic(a3, a2, a1, a0, t, t * t, t * t * t);
    }
}

bool AllZero(const float* a, const float* b) {
    for (int i = 0; i < 3; i++) {
        if (a[i] != 0.0f || b[i] != 0.0f) {
            return false;
        }
    }
    return true;
}

// One segment from A to B with the given end tangents, straight or in curve pieces.
void DrawSegment(HDC dc, const PathPoint& a, const float* tangentA, const PathPoint& b, const float* tangentB,
                 bool cross) {
    if (AllZero(tangentA, tangentB)) {
        DrawViewLine3D(dc, a.x, a.y, a.z, b.x, b.y, b.z, false);
        return;
    }
    const float start[3] = {a.x, a.y, a.z};
    const float end[3] = {b.x, b.y, b.z};
    const int pieces = CurvePieces(cross);
    const float step = 1.0f / static_cast<float>(pieces);
    float previous[3] = {a.x, a.y, a.z};
    if (cross) {
        for (float t = step; t <= 1.01f; t += step) {
            float point[3];
            PlacePoint(start, tangentA, end, tangentB, t, point);
            DrawViewLine3D(dc, previous[0], previous[1], previous[2], point[0], point[1], point[2], false);
            for (int k = 0; k < 3; k++) {
                previous[k] = point[k];
            }
        }
        return;
    }
    for (int i = 1; i <= pieces; i++) {
        float point[3];
        PlacePoint(start, tangentA, end, tangentB, step * static_cast<float>(i), point);
        DrawViewLine3D(dc, previous[0], previous[1], previous[2], point[0], point[1], point[2], false);
        for (int k = 0; k < 3; k++) {
            previous[k] = point[k];
        }
    }
}

// The transform tools' preview: the draw mode's preview bit and its record (none: as they are).
struct Preview {
    uint32_t mode;
    const PointTransformParams* params;
};

// A copy of the point as the preview shows it, so that the points themselves never change.
PathPoint Previewed(const PathPoint* p, const Preview& preview) {
    PathPoint copy = *p;
    ApplyPreviewTransform(&copy, preview.mode, preview.params);
    return copy;
}

void DrawRowSegment(HDC dc, const PathPoint* a, const PathPoint* b, const Preview& preview) {
    if (!a || !b || a->segmentKind == kRowEndPoint) {
        return;
    }
    const PathPoint from = Previewed(a, preview);
    const PathPoint to = Previewed(b, preview);
    DrawSegment(dc, from, from.curveB, to, to.curveA, false);
}

void DrawCrossSegment(HDC dc, const PathPoint* a, const PathPoint* b, const Preview& preview) {
    if (!a || !b) {
        return;
    }
    const PathPoint from = Previewed(a, preview);
    const PathPoint to = Previewed(b, preview);
    DrawSegment(dc, from, from.curveC, to, to.curveC, true);
}

void DrawPointDisc(HDC dc, float x, float y, float z, int radius) {
    if (!dc || !InFrontOfEye(x, y, z)) {
        return;
    }
    float first[3] = {x, y, z};
    float second[3] = {x + 10.0f, y, z};
    ProjectSegment(first, second, g_Camera.PerspectiveView);
    const float cx = first[0] + 0.5f;
    const float cy = first[1] + 0.5f;
    Ellipse(dc, static_cast<int>(cx - radius), static_cast<int>(cy - radius), static_cast<int>(cx + radius),
            static_cast<int>(cy + radius));
}

void DrawPointHandles(HDC dc, const PlanObject* shape, const Preview& preview) {
    const DesignSettings* s = CurrentSettings();
    if (!s || g_WireFrame.drawingProfileUnderlay || !shape) {
        return;
    }
    const COLORREF colour = g_Workshop.useObjectColours ? ColourOf(shape->lineColour) : ColourOf(s->pointHandleColour);
    HPEN pen = CreatePen(PS_SOLID, 0, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    for (const PathPoint* p = shape->firstPoint; p && p->segmentKind != kRowEndPoint; p = p->next) {
        const PathPoint at = Previewed(p, preview);
        DrawPointDisc(dc, at.x, at.y, at.z, s->pointHandles + 1);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

void DrawOutline(HDC dc, const PlanObject* shape, const Preview& preview) {
    std::vector<const PathPoint*> points;
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        points.push_back(p);
    }
    if (points.empty()) {
        return;
    }
    const int rows = shape->pointRows > 1 ? shape->pointRows : 1;
    if (rows == 1) {
        for (size_t i = 0; i + 1 < points.size(); i++) {
            DrawRowSegment(dc, points[i], points[i + 1], preview);
        }
        if (shape->closed) {
            DrawRowSegment(dc, points.back(), points.front(), preview);
        }
        return;
    }
    const size_t perRow = points.size() / static_cast<size_t>(rows);
    if (perRow < 1) {
        return;
    }
    auto at = [&](size_t row, size_t column) { return points[row * perRow + column]; };
    for (size_t k = 0; k + 1 < static_cast<size_t>(rows); k++) {
        for (size_t c = 1; c < perRow; c++) {
            if (k == 0) {
                DrawRowSegment(dc, at(k, c - 1), at(k, c), preview);
            }
            DrawRowSegment(dc, at(k + 1, c - 1), at(k + 1, c), preview);
            DrawCrossSegment(dc, at(k, c - 1), at(k + 1, c - 1), preview);
        }
        if (shape->closed) {
            if (k == 0) {
                DrawRowSegment(dc, at(k, perRow - 1), at(k, 0), preview);
            }
            DrawRowSegment(dc, at(k + 1, perRow - 1), at(k + 1, 0), preview);
        }
        DrawCrossSegment(dc, at(k, perRow - 1), at(k + 1, perRow - 1), preview);
    }
}

// A 7 x 7 square over the projected point: inverted, or pattern-inverted in grey when locked.
void DrawHandleMarker(HDC dc, float x, float y, float z, bool locked) {
    if (!dc || !InFrontOfEye(x, y, z)) {
        return;
    }
    ProjectPoint(&x, &y, &z, true);
    if (g_Camera.PerspectiveView) {
        PerspectiveDivide(&x, &y, &z, g_Camera.EyeDistance, 0, 0, 0);
    }
    const int sx = NearestInteger(x);
    const int sy = NearestInteger(y);
    if (locked) {
        HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
        HGDIOBJ oldBrush = SelectObject(dc, grey);
        PatBlt(dc, sx - 3, sy - 3, 7, 7, PATINVERT);
        SelectObject(dc, oldBrush);
        DeleteObject(grey);
    } else {
        PatBlt(dc, sx - 3, sy - 3, 7, 7, DSTINVERT);
    }
}

void InvertShapeHandlesOn(HDC dc, const PlanObject* shape) {
    const float* e = shape->extent3D;
    const bool locked = shape->firstPoint && shape->firstPoint->locked;
    const int16_t view = GetCurrentViewId();
    const int oldRop = SetROP2(dc, R2_NOT);
    DrawExtentBox(dc, e);
    const float minX = e[1], maxX = e[4], minY = e[0], maxY = e[3], minZ = e[2], maxZ = e[5];
    const bool xFlat = NearestInteger(minX) == NearestInteger(maxX);
    const bool yFlat = NearestInteger(minY) == NearestInteger(maxY);
    const bool zFlat = NearestInteger(minZ) == NearestInteger(maxZ);
    if (!xFlat && !yFlat && !zFlat && IsFreeView(view)) {
        const float corners[8][3] = {{minX, minY, minZ}, {maxX, minY, minZ}, {maxX, maxY, minZ}, {minX, maxY, minZ},
                                     {minX, minY, maxZ}, {maxX, minY, maxZ}, {maxX, maxY, maxZ}, {minX, maxY, maxZ}};
        for (const auto& c : corners) {
            DrawHandleMarker(dc, c[0], c[1], c[2], locked);
        }
    } else if (xFlat || view == kViewLeft || view == kViewRight) {
        for (float y : {minY, maxY}) {
            for (float z : {minZ, maxZ}) {
                DrawHandleMarker(dc, minX, y, z, locked);
            }
        }
    } else if (zFlat || view == kViewFront || view == kViewBack) {
        const float corners[4][2] = {{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}};
        for (const auto& c : corners) {
            DrawHandleMarker(dc, c[0], c[1], minZ, locked);
        }
    } else {
        for (float x : {minX, maxX}) {
            for (float z : {minZ, maxZ}) {
                DrawHandleMarker(dc, x, minY, z, locked);
            }
        }
    }
    SetROP2(dc, oldRop);
}

void InvertPointMarkerOn(HDC dc, const PathPoint* point) {
    const int oldRop = SetROP2(dc, R2_NOT);
    DrawHandleMarker(dc, point->x, point->y, point->z, point->locked != 0);
    SetROP2(dc, oldRop);
}

void InvertPointMarkersOf(HDC dc, const PlanObject* shape) {
    for (const PathPoint* p = shape->firstPoint; p; p = p->next) {
        if (p->selected) {
            InvertPointMarkerOn(dc, p);
        }
    }
    for (const PlanObject* member = shape->firstChild; member; member = member->next) {
        InvertPointMarkersOf(dc, member);
    }
}

void InvertShapeSelectionMarkers(HDC dc, const PlanObject* shape) {
    const DesignSettings* s = CurrentSettings();
    if ((s && s->pointSelection) || shape->kind == kShapeLine) {
        InvertPointMarkersOf(dc, shape);
    } else if (HasSelectedPointDeep(shape)) {
        InvertShapeHandlesOn(dc, shape);
    }
}


} // namespace

// A dotted box around an extent: the twelve edges in a free view of a solid box, else the one
// rectangle of its flat side (or of the side the 2D view looks at).
void DrawExtentBox(HDC dc, const float* e) {
    const int16_t view = GetCurrentViewId();
    const bool xFlat = NearestInteger(e[1]) == NearestInteger(e[4]);
    const bool yFlat = NearestInteger(e[0]) == NearestInteger(e[3]);
    const bool zFlat = NearestInteger(e[2]) == NearestInteger(e[5]);
    const float minX = e[1], maxX = e[4], minY = e[0], maxY = e[3], minZ = e[2], maxZ = e[5];
    struct Edge {
        float a[3];
        float b[3];
    };
    std::vector<Edge> edges;
    auto loop = [&](const float (*corners)[3]) {
        for (int i = 0; i < 4; i++) {
            Edge edge;
            for (int k = 0; k < 3; k++) {
                edge.a[k] = corners[i][k];
                edge.b[k] = corners[(i + 1) % 4][k];
            }
            edges.push_back(edge);
        }
    };
    if (!xFlat && !yFlat && !zFlat && IsFreeView(view)) {
        for (float z : {minZ, maxZ}) {
            const float corners[4][3] = {{minX, minY, z}, {maxX, minY, z}, {maxX, maxY, z}, {minX, maxY, z}};
            loop(corners);
        }
        for (float x : {minX, maxX}) {
            for (float y : {minY, maxY}) {
                edges.push_back(Edge{{x, y, minZ}, {x, y, maxZ}});
            }
        }
    } else if (yFlat || view == kViewTop || view == kViewBottom) {
        const float corners[4][3] = {{minX, minY, minZ}, {maxX, minY, minZ}, {maxX, minY, maxZ}, {minX, minY, maxZ}};
        loop(corners);
    } else if (xFlat || view == kViewLeft || view == kViewRight) {
        const float corners[4][3] = {{minX, minY, minZ}, {minX, minY, maxZ}, {minX, maxY, maxZ}, {minX, maxY, minZ}};
        loop(corners);
    } else {
        const float corners[4][3] = {{minX, minY, minZ}, {maxX, minY, minZ}, {maxX, maxY, minZ}, {minX, maxY, minZ}};
        loop(corners);
    }
    HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    const int oldRop = SetROP2(dc, R2_NOTXORPEN);
    for (Edge& edge : edges) {
        g_Camera.firstEndClipped = false;
        g_Camera.secondEndClipped = false;
        ProjectSegment(edge.a, edge.b, g_Camera.PerspectiveView);
        MoveToEx(dc, NearestInteger(edge.a[0]), NearestInteger(edge.a[1]), nullptr);
        LineTo(dc, NearestInteger(edge.b[0]), NearestInteger(edge.b[1]));
    }
    SetROP2(dc, oldRop);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

COLORREF ScreenColour(uint16_t red, uint16_t green, uint16_t blue) {
    if (red == 0xFFFF && green == 0xFFFF && blue == 0xFFFF) {
        return RGB(0, 0, 0);
    }
    return RGB(red / 257, green / 257, blue / 257);
}

bool ShouldDrawShape(const PlanObject* shape, uint32_t mode) {
    if (!shape) {
        return false;
    }
    if (mode & kDrawAllShapes) {
        return true;
    }
    return (mode & kDrawSelectedOnly) && HasSelectedPointDeep(shape);
}

bool ProjectViewLine(float first[3], float second[3]) {
    g_Camera.firstEndClipped = false;
    g_Camera.secondEndClipped = false;
    ProjectSegment(first, second, g_Camera.PerspectiveView);
    // A segment wholly behind the eye vanishes rather than being drawn turned inside out.
    return !(g_Camera.firstEndClipped && g_Camera.secondEndClipped);
}

void DrawViewLine3D(HDC dc, float x1, float y1, float z1, float x2, float y2, float z2, bool scaled) {
    if (!dc) {
        return;
    }
    if (scaled) {
        x1 = ScaleFloatByPrintScale(x1);
        y1 = ScaleFloatByPrintScale(y1);
        z1 = ScaleFloatByPrintScale(z1);
        x2 = ScaleFloatByPrintScale(x2);
        y2 = ScaleFloatByPrintScale(y2);
        z2 = ScaleFloatByPrintScale(z2);
    }
    float first[3] = {x1, y1, z1};
    float second[3] = {x2, y2, z2};
    if (!ProjectViewLine(first, second)) {
        return;
    }
    if (!Visible(first[0], first[1]) || !Visible(second[0], second[1])) {
        return;
    }
    MoveToEx(dc, NearestInteger(first[0]), NearestInteger(first[1]), nullptr);
    LineTo(dc, NearestInteger(second[0]), NearestInteger(second[1]));
}

void DrawShape(HDC dc, PlanObject* shape, const RECT* clip, uint32_t mode, const PointTransformParams* preview) {
    const DesignSettings* s = CurrentSettings();
    if (!dc || !s || !shape) {
        return;
    }
    const bool quick = g_WireFrame.quickRedraw;
    const bool keepsRop = g_WireFrame.isPrinting || quick;
    const int oldRop = keepsRop ? 0 : SetROP2(dc, R2_COPYPEN);
    if (quick || ShouldDrawShape(shape, mode)) {
        HDC target = g_WireFrame.isPrinting && g_WireFrame.printDC ? g_WireFrame.printDC : dc;
        HPEN pen = nullptr;
        if (mode & kDrawXor) {
            SetROP2(target, R2_NOTXORPEN);
            pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        } else if (mode & kDrawBlackPen) {
            pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        } else if (quick) {
            pen = nullptr;
        } else if (g_WireFrame.isPrinting) {
            pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        } else if (g_WireFrame.drawingProfileUnderlay) {
            pen = CreatePen(PS_SOLID, 0, ColourOf(s->profileObjectColour));
        } else if (g_Workshop.useObjectColours) {
            pen = CreatePen(PS_SOLID, 0, ColourOf(shape->lineColour));
        } else {
            pen = CreatePen(PS_SOLID, 0, ColourOf(s->wireframeColour));
        }
        HGDIOBJ oldPen = pen ? SelectObject(target, pen) : nullptr;
        SetBkMode(target, TRANSPARENT);
        if (s->pointSelection && s->pointHandles > 0) {
            DrawPointHandles(target, shape, Preview{mode, preview});
        }
        DrawOutline(target, shape, Preview{mode, preview});
        if (pen) {
            SelectObject(target, oldPen);
            DeleteObject(pen);
        }
    }
    if (!keepsRop) {
        SetROP2(dc, oldRop);
    }
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        DrawShape(dc, member, clip, mode, preview);
    }
}

void DrawLayer(HDC dc, Layer* layer, const RECT* clip, uint32_t mode, const PointTransformParams* preview) {
    if (!CurrentSettings() || !layer || !layer->visible) {
        return;
    }
    for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
        DrawShape(dc, shape, clip, mode, preview);
    }
}

void DrawLayers(HDC dc, Layer* first, const RECT* clip, uint32_t mode, const PointTransformParams* preview) {
    SetupViewRotation();
    for (Layer* layer = first; layer; layer = layer->next) {
        DrawLayer(dc, layer, clip, mode, preview);
    }
}

void InvertSelectionMarkersOn(HDC dc, Layer* first, bool enable) {
    if (!dc || !enable) {
        return;
    }
    SetupViewRotation();
    for (Layer* layer = first; layer; layer = layer->next) {
        if (!layer->visible) {
            continue;
        }
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            InvertShapeSelectionMarkers(dc, shape);
        }
    }
}

void InvertSelectionMarkers(Layer* first, bool enable) {
    SurfaceDC dc;
    InvertSelectionMarkersOn(dc.get(), first, enable);
}

void InvertPointMarker(const PathPoint* point) {
    SurfaceDC dc;
    if (dc.get() && point) {
        InvertPointMarkerOn(dc.get(), point);
    }
}

void InvertShapeHandles(const PlanObject* shape) {
    SurfaceDC dc;
    if (dc.get() && shape) {
        InvertShapeHandlesOn(dc.get(), shape);
    }
}

BOOL InvalidateDesignView() {
    return CurrentSurface ? InvalidateRect(CurrentSurface, nullptr, TRUE) : 0;
}

int16_t GetOutlinePenWidth(const PlanObject*, bool) {
    return 1;
}

} // namespace workshop

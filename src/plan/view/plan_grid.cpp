// The plan's grid, the design-area frame and its surrounds, and the 3D camera marker.
#include "plan/view/plan_grid.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "plan/drawing/plan_primitives.h"

namespace {

// Paints the plan's grid as lines or dots, the frame around the design area with the surround
// beyond it, and the inverted camera marker. The painting functions first look up the current
// design's settings and do nothing without them. Plan coordinates go through the projection
// helpers before GDI sees them, so areas stay in plan units while margins are scaled separately.
// Grid and frame strokes go to the printer's context while printing, otherwise to the context
// passed in. DrawMajorGrid lays the grey bands first and then hands the Landscape plan to
// DrawLandscapeSurround, which fills the margin left free.
constexpr float kLeastLineSpacing = 4.0f;
constexpr float kLeastDotSpacing = 6.0f;
constexpr long kFrameMargin = 150;
constexpr float kLandscapeMarginDivisor = 1.5f;
constexpr float kLandscapeOutlineDivisor = 1.2f;
// Compared for equality, not masked: a plan value with further bits set does not count as
// Landscape.
constexpr uint32_t kLandscapePlanBit = 0x80;
constexpr int16_t kWalkThrough = 1;
const COLORREF kSurroundGrey = RGB(103, 103, 103);
const COLORREF kLandscapeGreen = RGB(250, 255, 250);

// Indexes into the four floats of an area, so the order of the names must stay the order in which
// callers fill the array.
enum AreaSide { kTop, kLeft, kBottom, kRight };

const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// Both the mode and a printer context are needed; print mode without a context still draws to the
// caller's context.
bool Printing() {
    return g_App.printMode && g_App.printDC;
}

HDC Target(HDC dc) {
    return Printing() ? g_App.printDC : dc;
}

// One straight stroke between two plan points at a height, in the pen the context holds.
void Stroke(HDC dc, float x1, float y1, float x2, float y2, float height) {
    // Plan points are passed on as x, height, y, so the plan's second coordinate sits in the third
    // place. Nothing is drawn when the projection reports no segment.
    const float a[3] = {x1, height, y1};
    const float b[3] = {x2, height, y2};
    POINT p, q;
    if (ProjectPlanSegment(a, b, &p, &q, dc)) {
        MoveToEx(dc, p.x, p.y, nullptr);
        LineTo(dc, q.x, q.y);
    }
}

// The area a context shows, in its logical units: the view's client for the plan's buffers and
// window, the bitmap of any other memory context.
RECT VisibleArea(HDC dc) {
    // Starts empty, so if the clip box cannot be read no dot counts as visible.
    RECT area = {};
    GetClipBox(dc, &area);
    return area;
}

// A plan point on the device: projected, zoomed and, while printing, scaled; not made whole.
void DevicePoint(float x, float y, float* out) {
    ProjectPlanPoint(x, 0.0f, y, true, out);
}

// The bounds may cross when the view ends inside a margin. Such a band is skipped: with left 0 and
// right -40 nothing is painted.
void FillBand(HDC dc, HBRUSH brush, long left, long top, long right, long bottom) {
    if (right > left && bottom > top) {
        const RECT band = {left, top, right, bottom};
        FillRect(dc, &band, brush);
    }
}

} // namespace

// For a span of 0 to 100 and a spacing of 30, half the span holds 1.667 spacings; the fraction
// 0.667 gives an offset of 20. Lines then fall at 20, 50 and 80, with 50 the centre. A span of 120
// gives 0, so the first line lies on the edge. The spacing must not be zero, because it divides.
float GridLineOffset(float from, float to, float spacing) {
    float whole;
    return std::modf(((to - from) / spacing) / 2.0f, &whole) * spacing;
}

void DrawGridLines(HDC dc, float spacingX, float spacingY, float offsetX, float offsetY, const float* area,
                   bool coloured, const float* gridPlane, bool major) {
    const DesignSettings* s = Settings();
    if (!area || !dc || !s) {
        return;
    }
    // Tested before any GDI object is made, so this early return has nothing to release. The loops
    // below advance by the unscaled spacings, so a step of zero would never reach their end.
    if (ScaleFloatByPrintScale(spacingX) < kLeastLineSpacing || ScaleFloatByPrintScale(spacingY) < kLeastLineSpacing) {
        return;
    }
    const COLORREF colour = !coloured ? RGB(0, 0, 0) : PlanDeviceColour(major ? s->MinorGridColor : s->GridColor);
    HDC target = Target(dc);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    // If no pen could be made, the strokes use whatever pen the context already holds, and the
    // clean-up below is skipped.
    HGDIOBJ previous = pen ? SelectObject(target, pen) : nullptr;
    const float height = gridPlane ? gridPlane[1] : 0.0f;
    const float top = area[kTop], left = area[kLeft], bottom = area[kBottom], right = area[kRight];
    for (float t = top + offsetY; t <= bottom; t += spacingY) {
        Stroke(target, left, t, right, t, height);
    }
    // With an offset from GridLineOffset the lines are symmetric about the centre. An offset near
    // zero therefore already puts lines on both edges, while an offset of 20 leaves them bare and
    // they are drawn here.
    if (std::fabs(offsetY) > 0.5f) {
        Stroke(target, left, top, right, top, height);
        Stroke(target, left, bottom, right, bottom, height);
    }
    for (float t = left + offsetX; t <= right; t += spacingX) {
        Stroke(target, t, top, t, bottom, height);
    }
    if (std::fabs(offsetX) > 0.5f) {
        Stroke(target, left, top, left, bottom, height);
        Stroke(target, right, top, right, bottom, height);
    }
    // The old pen goes back first, because GDI does not delete a pen that is still selected into a
    // context.
    if (pen) {
        SelectObject(target, previous);
        DeleteObject(pen);
    }
}

// Draws a dot at each crossing of the rows and columns that DrawGridLines would use, but adds no
// edges for an offset. The caller's context must be non-null even while printing, although the
// dots then go to the printer.
void DrawGridLinesAlt(HDC dc, float spacingX, float spacingY, float offsetX, float offsetY, const float* area,
                      bool coloured) {
    const DesignSettings* s = Settings();
    if (!area || !dc || !s) {
        return;
    }
    if (ScaleFloatByPrintScale(spacingX) < kLeastDotSpacing || ScaleFloatByPrintScale(spacingY) < kLeastDotSpacing) {
        return;
    }
    const COLORREF colour = coloured ? PlanDeviceColour(s->GridColor) : RGB(0, 0, 0);
    const float top = area[kTop], left = area[kLeft], bottom = area[kBottom], right = area[kRight];
    if (Printing()) {
        HDC printer = g_App.printDC;
        HPEN pen = CreatePen(PS_SOLID, 1, colour);
        HGDIOBJ previous = pen ? SelectObject(printer, pen) : nullptr;
        // A single printer pixel would be far smaller than a plan unit, so each dot becomes two
        // short strokes as long as the rounded print scale: at a scale of 4.2 they are 4 pixels
        // long. LineTo leaves out its end point.
        const long downX = RoundToDevice(g_App.printScaleX), downY = RoundToDevice(g_App.printScaleY);
        for (float t = top + offsetY; t <= bottom; t += spacingY) {
            for (float u = left + offsetX; u <= right; u += spacingX) {
                float at[2];
                DevicePoint(u, t, at);
                const long x = RoundToDevice(at[0]), y = RoundToDevice(at[1]);
                MoveToEx(printer, x, y, nullptr);
                LineTo(printer, x, y + downY);
                MoveToEx(printer, x, y, nullptr);
                LineTo(printer, x + downX, y);
            }
        }
        if (pen) {
            SelectObject(printer, previous);
            DeleteObject(pen);
        }
        return;
    }
    const RECT visible = VisibleArea(dc);
    const COLORREF dot = PALETTERGB(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    for (float t = top + offsetY; t <= bottom; t += spacingY) {
        for (float u = left + offsetX; u <= right; u += spacingX) {
            float at[2];
            DevicePoint(u, t, at);
            const POINT p = {RoundToDevice(at[0]), RoundToDevice(at[1])};
            // Crossings outside the clip box are dropped before the pixel call. PtInRect excludes
            // the right and bottom edges, which matches the pixels the box covers.
            if (PtInRect(&visible, p)) {
                SetPixelV(dc, p.x, p.y, dot);
            }
        }
    }
}

void DrawMajorGrid(HDC dc, const float* area) {
    const DesignSettings* s = Settings();
    if (!area || !dc || !s) {
        return;
    }
    const float top = area[kTop], left = area[kLeft], bottom = area[kBottom], right = area[kRight];
    const bool landscape = !g_App.printMode && s->CurrentPlanBits == kLandscapePlanBit;
    // An area 600 wide gives a margin of 400 plan units on each side before scaling; other plans
    // use the fixed margin. DrawLandscapeSurround computes its band widths by the same formula, so
    // the two must change together.
    const long mx = landscape ? ScaleIntByPrintScale((long)((right - left) / kLandscapeMarginDivisor))
                              : ScaleIntByPrintScale(kFrameMargin);
    const long my = landscape ? ScaleIntByPrintScale((long)((bottom - top) / kLandscapeMarginDivisor))
                              : ScaleIntByPrintScale(kFrameMargin);
    HDC target = Target(dc);
    HBRUSH grey = CreateSolidBrush(kSurroundGrey);
    HPEN pen = CreatePen(PS_SOLID, 1, PlanDeviceColour(s->ShapeLineColor));
    HGDIOBJ previousPen = pen ? SelectObject(target, pen) : nullptr;
    const RECT client = VisibleArea(dc);
    const float edges[4][4] = {{left, top, right, top}, {left, bottom, right, bottom}, {left, top, left, bottom},
                               {right, top, right, bottom}};
    for (int i = 0; i < 4; ++i) {
        const float* e = edges[i];
        Stroke(target, e[0], e[1], e[2], e[3], 0.0f);
        // The frame is stroked in either mode, but the surround is skipped on paper or when the
        // brush could not be made.
        if (g_App.printMode || !grey) {
            continue;
        }
        float a[2], b[2];
        DevicePoint(e[0], e[1], a);
        DevicePoint(e[2], e[3], b);
        // The bands go by the edge's first end and, along it, its second.
        const long ax = RoundToDevice(a[0]), ay = RoundToDevice(a[1]);
        const long bx = RoundToDevice(b[0]);
        // The left and right bands run the full height of the view and so cover the corners; the
        // top and bottom bands span just the width between them. With the left edge at 200 and a
        // margin of 150, the left band stops at 50, where the top band starts. The added 1 allows
        // for FillRect leaving out the right and bottom edges.
        switch (i) {
        case 0:  // above the top edge
            if (client.top < ay) {
                FillBand(dc, grey, ax - mx, client.top, bx + mx + 1, ay - my);
            }
            break;
        case 1:  // below the bottom edge
            FillBand(dc, grey, ax - mx, ay + 1 + my, bx + mx + 1, client.bottom);
            break;
        case 2:  // left of the left edge
            FillBand(dc, grey, client.left, client.top, ax - mx, client.bottom);
            break;
        default:  // right of the right edge
            FillBand(dc, grey, ax + 1 + mx, client.top, client.right, client.bottom);
            break;
        }
    }
    if (pen) {
        SelectObject(target, previousPen);
        DeleteObject(pen);
    }
    if (grey) {
        DeleteObject(grey);
    }
    if (landscape) {
        DrawLandscapeSurround(dc, area);
    }
}

// Works in the context it is given and does not look for the printer's, unlike the grid functions;
// DrawMajorGrid calls it outside print mode.
void DrawLandscapeSurround(HDC dc, const float* area) {
    const DesignSettings* s = Settings();
    if (!area || !dc || !s) {
        return;
    }
    const float top = area[kTop], left = area[kLeft], bottom = area[kBottom], right = area[kRight];
    const long px = ScaleIntByPrintScale((long)((right - left) / kLandscapeMarginDivisor));
    const long py = ScaleIntByPrintScale((long)((bottom - top) / kLandscapeMarginDivisor));
    float a[2], b[2];
    DevicePoint(left, top, a);
    DevicePoint(right, bottom, b);
    const long l = RoundToDevice(a[0]), t = RoundToDevice(a[1]), r = RoundToDevice(b[0]), btm = RoundToDevice(b[1]);
    if (HBRUSH green = CreateSolidBrush(kLandscapeGreen)) {
        // The four bands overlap at the corners, which does no harm because they share one solid
        // brush.
        FillBand(dc, green, l - px, t - py, l, btm + py);
        FillBand(dc, green, l - px, t - py, r + px, t);
        FillBand(dc, green, r, t - py, r + px, btm + py);
        FillBand(dc, green, l - px, btm, r + px, btm + py);
        DeleteObject(green);
    }
    // Puts the outline five sixths of the way out through the bands: a band of 400 gives 333.
    const long ox = (long)(px / kLandscapeOutlineDivisor), oy = (long)(py / kLandscapeOutlineDivisor);
    // The width must stay 1, since CreatePen draws wider pens of this style as solid lines.
    HPEN dashed = CreatePen(PS_DASH, 1, PlanDeviceColour(s->PlanColors[7]));
    HGDIOBJ previousPen = dashed ? SelectObject(dc, dashed) : nullptr;
    const POINT outline[5] = {{l - ox, t - oy}, {r + ox, t - oy}, {r + ox, btm + oy}, {l - ox, btm + oy}, {l - ox, t - oy}};
    Polyline(dc, outline, 5);
    if (dashed) {
        SelectObject(dc, previousPen);
        DeleteObject(dashed);
    }
}

void DrawXorFeedback(HDC dc) {
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = Settings();
    if (!dc || !s || !Pane3DWindow() || s->ElevationViewShown || s->FoldariMode || doc->viewModeFlag) {
        return;
    }
    // Inverts the pixels whatever the pen and brush colours are; the stock objects merely decide
    // which parts are covered. The mode must be put back at the end, or later drawing in this
    // context would invert too.
    const int previousRop = SetROP2(dc, R2_NOT);
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(BLACK_BRUSH));
    if (s->NavigationMode == kWalkThrough) {
        // The walk-through eye: its heading is the first of the eye values, its place the other two.
        HGDIOBJ previousPen = SelectObject(dc, GetStockObject(NULL_PEN));
        float at[2];
        DevicePoint(s->EyePosition[1], s->EyePosition[2], at);
        const float heading = s->EyePosition[0] * kRadiansPerDegreeF;
        // The tip lies 20 from the eye and the two base corners 10, each 40 degrees off the tip's
        // direction. The base thus passes about 7.7 from the eye, clear of the disc's radius of 5,
        // so neither shape inverts the other's pixels back. The offsets are added after
        // projection, so the marker keeps its size at any zoom.
        const float corners[3][2] = {{heading + 90.0f * kRadiansPerDegreeF, 20.0f},
                                     {heading + 130.0f * kRadiansPerDegreeF, 10.0f},
                                     {heading + 50.0f * kRadiansPerDegreeF, 10.0f}};
        POINT triangle[3];
        for (int i = 0; i < 3; ++i) {
            float dx, dy;
            PolarOffset(corners[i][0], corners[i][1], &dx, &dy);
            triangle[i] = {RoundToDevice(at[0] + dx), RoundToDevice(at[1] + dy)};
        }
        Polygon(dc, triangle, 3);
        const long x = RoundToDevice(at[0]), y = RoundToDevice(at[1]);
        Ellipse(dc, x - 5, y - 5, x + 5, y + 5);
        SelectObject(dc, previousPen);
    } else {
        HGDIOBJ previousPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        float at[2];
        DevicePoint(s->CameraOffset[0], s->CameraOffset[1], at);
        const long x = RoundToDevice(at[0]), y = RoundToDevice(at[1]);
        Ellipse(dc, x - 5, y - 5, x + 5, y + 5);
        // The cross runs over the disc and turns the pixels there back, which keeps its lines
        // visible inside the disc.
        MoveToEx(dc, x, y - 20, nullptr);
        LineTo(dc, x, y + 20);
        MoveToEx(dc, x - 20, y, nullptr);
        LineTo(dc, x + 20, y);
        SelectObject(dc, previousPen);
    }
    SelectObject(dc, previousBrush);
    SetROP2(dc, previousRop);
}

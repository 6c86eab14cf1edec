// The point-by-point loops of the polygon and curve tools and of Select In Polygon.
#include "workshop/tools/polygon_tools.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/win32/double_click.h"
#include "workshop/document/surface_press.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/edit/curve_smoothing.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/region_selection.h"
#include "workshop/model/selection.h"
#include "workshop/model/shape_builders.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/marquee_tool.h"
#include "workshop/tools/shape_completion.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view3d/mesh_records.h"

namespace workshop {

namespace {

// The logical surface point of a mouse message's client point.
POINT LogicalOfMessage(const MSG& m) {
    // The halves are read as signed numbers, because a captured mouse can report positions left of
    // or above the window: 0xFFFB means -5, not 65531.
    POINT p = {static_cast<short>(LOWORD(m.lParam)), static_cast<short>(HIWORD(m.lParam))};
    // A message's point is relative to the window that received it, so it is moved to the
    // surface's client area before the surface's mapping is applied.
    if (m.hwnd && m.hwnd != CurrentSurface) {
        MapWindowPoints(m.hwnd, CurrentSurface, &p, 1);
    }
    SurfaceDC dc;
    if (dc.get()) {
        DPtoLP(dc.get(), &p, 1);
    }
    return p;
}

bool ShiftDown() {
    return (GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

// After a loop ends, the second half of a double click starts nothing: messages are taken for the
// double-click time.
void SwallowDoubleClickTail() {
    const DWORD begun = GetTickCount();
    const DWORD wait = static_cast<DWORD>(GetDoubleClickSpeed());
    // The unsigned difference stays right when the tick counter wraps round to zero during the
    // wait.
    while (GetTickCount() - begun <= wait) {
        MSG m;
        if (!PeekInterruptInput(&m) && m.message == WM_QUIT) {
            break;
        }
        Sleep(1);
    }
}

void Segment(HDC dc, const float* a, const float* b) {
    DrawViewLine3D(dc, a[0], a[1], a[2], b[0], b[1], b[2], false);
}

bool SamePoint(const float* a, const float* b) {
    // The comparison is exact. Snapped clicks that land on the same grid point give equal values,
    // and those are the repeats PolygonTool wants to drop.
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Smooths the outline's points into tangents as the curve tools draw them: through a temporary
// shape of the points, on the side plane with x and z exchanged around the smoothing.
void SmoothOutline(ToolOutline* outline, Layer* layer, int16_t plane) {
    const size_t n = outline->points.size() / 3;
    // The exchange of x and z works on a copy, so the outline's own points stay as they were
    // clicked.
    std::vector<float> points = outline->points;
    if (plane == kSidePlane) {
        for (size_t i = 0; i < n; i++) {
            std::swap(points[3 * i], points[3 * i + 2]);
        }
    }
    const std::vector<float> straight(points.size(), 0.0f);
    const OutlineRows rows = {points.data(), nullptr, straight.data(), straight.data(), nullptr, nullptr};
    PlanObject* temporary = outline->closed
                                ? MakeClosedCurveShape(rows, static_cast<int32_t>(n), layer, false)
                                : MakeOpenCurveShape(rows, static_cast<int32_t>(n), layer, false);
    // Without a temporary shape the tangent lists stay as they were. PolygonTool hands them over
    // empty, and CompleteShape then uses zero tangents, which gives straight segments.
    if (!temporary) {
        return;
    }
    SmoothShape(temporary);
    outline->curveA.clear();
    outline->curveB.clear();
    // One triple is added for each point in list order, since CompleteShape passes the tangents
    // alongside the points by the same index. On the side plane x and z are exchanged back first.
    for (const PathPoint* p = temporary->firstPoint; p; p = p->next) {
        float a[3] = {p->curveA[0], p->curveA[1], p->curveA[2]};
        float b[3] = {p->curveB[0], p->curveB[1], p->curveB[2]};
        if (plane == kSidePlane) {
            std::swap(a[0], a[2]);
            std::swap(b[0], b[2]);
        }
        outline->curveA.insert(outline->curveA.end(), a, a + 3);
        outline->curveB.insert(outline->curveB.end(), b, b + 3);
    }
    FreeShape(temporary);
}

} // namespace

float ClosingTolerance() {
    const DesignSettings* s = CurrentSettings();
    if (!s) {
        return 0.0f;
    }
    if (s->snapToGrid) {
        // The finer of the two steps decides. If it comes to 8 display units the tolerance is 9,
        // so a last click 9 units from the first point still closes on it and one 10 units away
        // does not.
        const float step = s->snapSpacingH < s->snapSpacingV ? s->snapSpacingH : s->snapSpacingV;
        return PlanUnitsToDisplay(step, s, false) + 1.0f;
    }
    return PlanUnitsToDisplay(0.00833333f, s, false);
}

void PolygonCandidate(POINT logical, const float last[3], bool shift, float out[3]) {
    const DesignSettings* s = CurrentSettings();
    // Without settings `out` is left untouched; PolygonTool has already returned in that case.
    if (!s) {
        return;
    }
    ViewPointToDesignPoint(logical.x, logical.y, &out[0], &out[1], &out[2], true, nullptr, true);
    ConstrainToGridBounds(out, out);
    // The lock comes after snapping and the grid limits, so the locked coordinate equals that of
    // `last` exactly. A move of 5 along h and 3 along v keeps the 5 and takes v from `last`; equal
    // distances keep the move along v.
    if (shift) {
        int h = 0, v = 2;
        PlaneAxisIndices(s->drawingPlane, &h, &v);
        if (std::fabs(out[h] - last[h]) > std::fabs(out[v] - last[v])) {
            out[v] = last[v];
        } else {
            out[h] = last[h];
        }
    }
}

void MovePolygonBand(HDC dc, const float last[3], float candidate[3], POINT cursor, bool shift) {
    float moved[3];
    PolygonCandidate(cursor, last, shift, moved);
    // The order matters: the old segment has to be erased in the view it was drawn in, so this
    // comes before any scrolling, and the new one is drawn in the view that results. `candidate`
    // must therefore hold exactly the end now on the screen.
    Segment(dc, last, candidate);
    AutoScrollDuringTool(cursor);
    Segment(dc, last, moved);
    for (int i = 0; i < 3; i++) {
        candidate[i] = moved[i];
    }
}

int PolygonTool(int screenX, int screenY, float, float, float, int phase) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    // The whole loop runs inside the release call; the other phases do nothing.
    if (phase != kToolRelease) {
        return 0;
    }
    ReleaseOneShotSnapMode();
    HWND surface = CurrentSurface;
    if (!doc || !s || !doc->CurrentLayer || !surface) {
        SwallowDoubleClickTail();
        EndToolCapture();
        return 0;
    }
    // The tool is read once, before the loop, so closing and smoothing follow the tool that began
    // the outline.
    const int16_t tool = CurrentToolId;
    const bool closing = tool == kClosedPolygonTool || tool == kClosedCurveTool;
    const bool curved = tool == kClosedCurveTool || tool == kOpenCurveTool;
    ToolOutline outline = {};
    outline.points.assign(g_ToolDrag.end, g_ToolDrag.end + 3);
    const POINT first = {screenX, screenY};  // the release, where the first point lies
    float last[3] = {g_ToolDrag.end[0], g_ToolDrag.end[1], g_ToolDrag.end[2]};
    float candidate[3] = {last[0], last[1], last[2]};
    POINT cursor = first;
    // A huge start value keeps the closing test false when no further left click was made.
    float lastClickDistance = 1e30f;
    bool redraw = false;
    bool shift = ShiftDown();
    SurfaceDC dcScope;
    HDC dc = dcScope.get();
    // Inverting ignores the pen's colour, and a segment drawn twice disappears. Each band segment
    // therefore has to be drawn an even number of times, and each fixed one an odd number.
    const int keptMode = SetROP2(dc, R2_NOT);
    bool ended = false;
    while (!ended) {
        MSG m = {};
        if (PeekInterruptInput(&m)) {
            if (m.message == WM_KEYDOWN && m.wParam == VK_TAB) {
                // The step is called first in the expression; the other way round, a pending
                // redraw would skip it. The flag makes the next idle pass move the band even
                // though the cursor stands still.
                redraw = StepSnapModeInTool() || redraw;
                continue;
            }
            if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK) {
                // The click's own point fixes the segment drawn to it; the band starts again there.
                const POINT at = LogicalOfMessage(m);
                float clicked[3];
                PolygonCandidate(at, last, (m.wParam & MK_SHIFT) != 0 || ShiftDown(), clicked);
                // This erases the band as last shown. The next call draws the segment to the
                // clicked point, which stays on the surface as a finished side.
                Segment(dc, last, candidate);
                Segment(dc, last, clicked);
                const float older[3] = {last[0], last[1], last[2]};
                for (int i = 0; i < 3; i++) {
                    last[i] = candidate[i] = clicked[i];
                }
                cursor = at;
                // Measured on the surface from the release that set the first point, and replaced
                // at each left click, so after the loop it describes the last one.
                lastClickDistance = std::hypot(static_cast<float>(at.x - first.x), static_cast<float>(at.y - first.y));
                // Windows sends a plain button-down for the first half of a double click, and that
                // already added the point. The second half only ends the outline, and a click on
                // the previous point adds nothing.
                if (m.message == WM_LBUTTONDOWN && !SamePoint(older, last)) {
                    outline.points.insert(outline.points.end(), last, last + 3);
                }
            }
            // A right click ends the outline without adding a point.
            if (m.message == WM_LBUTTONDBLCLK || m.message == WM_RBUTTONDOWN) {
                ended = true;
            }
            continue;
        }
        if (m.message == WM_QUIT) {
            break;
        }
        const POINT now = LogicalSurfaceCursor();
        const bool shiftNow = ShiftDown();
        // When cursor, Shift and snap mode are all unchanged the band is left alone and the loop
        // sleeps a millisecond. Redrawing would flicker, and not sleeping would keep a processor
        // busy.
        if (now.x == cursor.x && now.y == cursor.y && !redraw && shiftNow == shift) {
            Sleep(1);
            continue;
        }
        cursor = now;
        shift = shiftNow;
        redraw = false;
        MovePolygonBand(dc, last, candidate, now, shift);
    }
    // The band to the cursor is not part of the outline, so it is inverted away before the mode is
    // restored.
    Segment(dc, last, candidate);
    SetROP2(dc, keptMode);
    outline.closed = closing;
    // A last click on the first point stands where the closing segment ends: it goes again.
    if (closing && lastClickDistance <= ClosingTolerance() && outline.points.size() > 3) {
        outline.points.resize(outline.points.size() - 3);
    }
    // Nine numbers are three points; with fewer the tangents stay empty and the segment straight.
    if (curved && outline.points.size() >= 9) {
        SmoothOutline(&outline, doc->CurrentLayer, s->drawingPlane);
    }
    outline.caption = "Poly";
    outline.kind = closing ? kShapeClosedCurve : kShapeOpenCurve;
    // With this set CompleteShape asks only for more than one point. Otherwise it would compare
    // the ends of the first drag, which are the same after a plain click, and refuse the shape.
    outline.pointByPoint = true;
    // The completion ends the capture; the double click's tail is swallowed first.
    SwallowDoubleClickTail();
    CompleteShape(outline);
    // The finished sides were drawn straight onto the surface, so a repaint is needed whether or
    // not a shape was made.
    InvalidateDesignView();
    return 0;
}

int SelectInPolygonTool(int screenX, int screenY, float, float, float, int phase) {
    // Both values outlive the call because press and release arrive separately. A release with no
    // press before it selects nothing, and the Shift state that counts is the one at the press,
    // whatever is held during the clicks.
    static bool armed = false;
    static bool shiftAtPress = false;
    if (phase == kToolPress) {
        armed = true;
        g_MarqueeActive = true;
        shiftAtPress = (g_ToolModifiers & kShiftModifier) != 0;
        return 0;
    }
    if (phase != kToolRelease) {
        return 0;
    }
    Document* doc = CurrentDocument;
    HWND surface = CurrentSurface;
    if (armed && doc && surface) {
        armed = false;
        std::vector<POINT> vertices = {g_ToolDrag.press};
        SurfaceDC dcScope;
        HDC dc = dcScope.get();
        HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
        HGDIOBJ keptPen = SelectObject(dc, pen);
        POINT cursor = {screenX, screenY};
        // The band: the last vertex to the cursor, and from two vertices on the cursor back to the press.
        auto band = [&](POINT at) {
            const POINT line[2] = {vertices.back(), at};
            Polyline(dc, line, 2);
            // With a single vertex the way back to the press would be the same line as the one
            // just drawn.
            if (vertices.size() >= 2) {
                const POINT back[2] = {at, vertices.front()};
                Polyline(dc, back, 2);
            }
        };
        band(cursor);
        for (;;) {
            MSG m = {};
            if (PeekInterruptInput(&m)) {
                if (m.message == WM_RBUTTONDOWN) {
                    break;
                }
                // Both messages add a vertex, since a double click does not end this loop. Two
                // quick clicks at different corners would otherwise lose the second one.
                if (m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONDBLCLK) {
                    const POINT at = LogicalOfMessage(m);
                    band(cursor);
                    vertices.push_back(at);
                    cursor = at;
                    band(cursor);
                }
                continue;
            }
            if (m.message == WM_QUIT) {
                break;
            }
            const POINT now = LogicalSurfaceCursor();
            if (now.x == cursor.x && now.y == cursor.y) {
                Sleep(1);
                continue;
            }
            band(cursor);
            cursor = now;
            band(cursor);
        }
        band(cursor);
        SelectObject(dc, keptPen);
        DeleteObject(pen);
        // The vertices stay in the surface's logical units and in click order, starting with the
        // press. No closing vertex is added.
        std::vector<MeshVertex> polygon(vertices.size());
        for (size_t i = 0; i < vertices.size(); i++) {
            polygon[i].x = static_cast<float>(vertices[i].x);
            polygon[i].y = static_cast<float>(vertices[i].y);
        }
        SelectShapesInPolygon(doc->FirstLayer, polygon.data(), static_cast<int32_t>(polygon.size()),
                              shiftAtPress ? kToggleSelection : kSelect, false);
        FinishRegionSelection(doc);
    }
    InvalidateDesignView();
    // Reached on every release, even one that selected nothing, so the capture does not outlast
    // the drag.
    EndToolCapture();
    return 0;
}

} // namespace workshop

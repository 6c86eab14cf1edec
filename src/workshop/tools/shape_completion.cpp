// The shared end of the shape tools and their depth phase.
#include "workshop/tools/shape_completion.h"

#include <cmath>

#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/surface_press.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/frame/readouts.h"
#include "workshop/edit/alignment.h"
#include "workshop/edit/elevation_moves.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/elevation_pane.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/model/shape_builders.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/tool_framework.h"
#include "workshop/view/camera.h"

namespace workshop {

namespace {

// A 16-bit whole number of a coordinate, as the minimum-size test compares them.
int16_t Whole(float value) {
    return static_cast<int16_t>(value + 0.5f);
}

// Every line from a front point to its back point.
void DrawConnectors(HDC dc, const float* front, const float* back, int32_t n) {
    for (int32_t i = 0; i < n; i++) {
        DrawViewLine3D(dc, front[3 * i], front[3 * i + 1], front[3 * i + 2], back[3 * i], back[3 * i + 1],
                       back[3 * i + 2], false);
    }
}

// Draws with a dotted or a solid one-pixel pen.
template <typename Draw>
void WithPen(HDC dc, bool dotted, Draw draw) {
    HPEN pen = CreatePen(dotted ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ kept = SelectObject(dc, pen);
    const int keptBack = SetBkMode(dc, TRANSPARENT);
    draw();
    SetBkMode(dc, keptBack);
    SelectObject(dc, kept);
    DeleteObject(pen);
}

// The cursor of the surface in logical units, read as the drag loops read it.
POINT SurfaceCursor(HWND surface) {
    POINT p = {};
    CurrentDragInput().cursor(&p);
    ScreenToClient(surface, &p);
    HDC dc = GetDC(surface);
    DPtoLP(dc, &p, 1);
    ReleaseDC(surface, dc);
    return p;
}

// The depth under the cursor: the cursor placed on the plane across the drawing plane through
// the anchor, grid-snapped there, read along the drawing plane's normal.
float DepthUnderCursor(DesignSettings* s, POINT cursor, int16_t across, float anchor) {
    const int16_t kept = s->drawingPlane;
    s->drawingPlane = across;
    float p[3] = {0.0f, 0.0f, 0.0f};
    // The plane across lies at the anchor: its grid position is lent for the conversion.
    const PlaneAxes acrossAxes = AxesOfPlane(across);
    const float keptGrid = s->gridPlanePosition[acrossAxes.normal];
    s->gridPlanePosition[acrossAxes.normal] = anchor;
    ViewPointToDesignPoint(cursor.x, cursor.y, &p[0], &p[1], &p[2], false, nullptr, true);
    if (s->snapToGrid) {
        SnapPointToGrid(s, &p[0], &p[1], &p[2]);
    }
    s->gridPlanePosition[acrossAxes.normal] = keptGrid;
    s->drawingPlane = kept;
    return p[AxesOfPlane(kept).normal];
}

// The extrude's limits: within the grid when constrained, then always within four times it
// (heights grow to negative y, so y's upper limit follows its minimum).
float ClampExtrudeDepth(const DesignSettings* s, int normal, float depth) {
    const float* b = s->workspaceBounds;  // y min, x min, z min, y max, x max, z max
    const float minimum[3] = {b[1], b[0], b[2]};
    const float maximum[3] = {b[4], b[3], b[5]};
    float lo = minimum[normal], hi = maximum[normal];
    if (s->constrainToGrid) {
        depth = depth < lo ? lo : (depth > hi ? hi : depth);
    }
    lo = 4.0f * minimum[normal];
    hi = normal == 1 ? -4.0f * minimum[1] : 4.0f * maximum[normal];
    return depth < lo ? lo : (depth > hi ? hi : depth);
}

float ClampDepth(const DesignSettings* s, int normal, float depth) {
    const float* b = s->workspaceBounds;  // y min, x min, z min, y max, x max, z max
    const float minimum[3] = {b[1], b[0], b[2]};
    const float maximum[3] = {b[4], b[3], b[5]};
    float lo = 4.0f * minimum[normal];
    float hi = normal == 1 ? -2.0f * minimum[1] : 4.0f * maximum[normal];
    depth = depth < lo ? lo : (depth > hi ? hi : depth);
    if (s->constrainToGrid) {
        lo = minimum[normal], hi = maximum[normal];
        depth = depth < lo ? lo : (depth > hi ? hi : depth);
    }
    return depth;
}

void SetBackLevel(float* back, int32_t n, int normal, float level) {
    for (int32_t i = 0; i < n; i++) {
        back[3 * i + normal] = level;
    }
}

// The back outline at `level` with its lines from the front points, each with a dotted or solid
// pen; in inversion a second drawing erases it.
void DrawBackState(HDC dc, const float* front, float* back, int32_t n, bool closed, int normal, float level,
                   bool dottedConnectors, bool dottedOutline) {
    SetBackLevel(back, n, normal, level);
    WithPen(dc, dottedConnectors, [&] { DrawConnectors(dc, front, back, n); });
    WithPen(dc, dottedOutline, [&] { DrawOutline(dc, back, n, closed); });
}

// The slider's working elevation in display units, false when its unit is none of the five.
bool WorkingElevationOfSlider(float* elevation) {
    // The slider keeps twelfths of its step unit.
    const float value = g_CurrentElevation / 12.0f;
    switch (g_Workshop.elevationIncrement) {
    case kStepInches:
    case kStepFeet:
    case kStepDecimetres:
        *elevation = value;
        return true;
    case kStepCentimetres:
        *elevation = value * 0.3937f / 3.937f;
        return true;
    case kStepMetres:
        *elevation = value * 39.37f / 3.937f;
        return true;
    default:
        return false;
    }
}

} // namespace

void PlaceAtWorkingElevation(PlanObject* shape) {
    float elevation = 0.0f;
    if (shape && g_Frame.elevationPaneShown && g_Workshop.workingElevationEnabled &&
        WorkingElevationOfSlider(&elevation)) {
        ApplyElevation(elevation, shape);
    }
}

void DrawOutline(HDC dc, const float* points, int32_t n, bool closed) {
    const int32_t segments = closed && n > 2 ? n : n - 1;
    for (int32_t i = 0; i < segments; i++) {
        const float* a = points + 3 * i;
        const float* b = points + 3 * ((i + 1) % n);
        DrawViewLine3D(dc, a[0], a[1], a[2], b[0], b[1], b[2], false);
    }
}

PlaneAxes AxesOfPlane(int16_t drawingPlane) {
    PlaneAxes axes = {};
    PlaneAxisIndices(drawingPlane, &axes.u, &axes.v);
    axes.normal = 3 - axes.u - axes.v;
    return axes;
}

void TrackShapeDepth(const float* front, float* back, int32_t n, bool closed) {
    HWND surface = CurrentSurface;
    DesignSettings* s = CurrentSettings();
    if (!front || !back || n < 1 || !surface || !CurrentDocument || !s) {
        return;
    }
    const PlaneAxes axes = AxesOfPlane(s->drawingPlane);
    const float base = front[axes.normal];
    // The plane across the drawing plane through the first point: the floor for the front and side
    // planes, the front for the floor plane.
    const int16_t across = s->drawingPlane == kFloorPlane ? kFrontPlane : kFloorPlane;
    const float anchor = front[AxesOfPlane(across).normal];
    HDC dc = GetDC(surface);
    const int keptMode = SetROP2(dc, R2_NOT);
    WithPen(dc, true, [&] { DrawOutline(dc, front, n, closed); });
    POINT last = SurfaceCursor(surface);
    float previous = base;
    bool firstMove = true;
    for (;;) {
        MSG m = {};
        if (PeekInterruptInput(&m)) {
            if (m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN || m.message == WM_LBUTTONDBLCLK) {
                break;
            }
            continue;
        }
        if (m.message == WM_QUIT) {
            break;
        }
        const POINT now = SurfaceCursor(surface);
        if (now.x == last.x && now.y == last.y) {
            Sleep(1);
            continue;
        }
        last = now;
        if (firstMove) {
            WithPen(dc, true, [&] { DrawOutline(dc, front, n, closed); });
        }
        float depth = ClampDepth(s, axes.normal, DepthUnderCursor(s, now, across, anchor));
        // Erase what the previous move drew (the first move leaves the dotted outline at the base).
        DrawBackState(dc, front, back, n, closed, axes.normal, previous, firstMove, firstMove);
        AutoScrollDuringTool(now);
        depth = std::trunc(depth);
        const float shown = std::fabs(DisplayUnitsToPlan(depth - base, s, false));
        UpdateSizeReadouts(axes.normal == 0 ? shown : 0.0f, axes.normal == 1 ? shown : 0.0f,
                           axes.normal == 2 ? shown : 0.0f);
        DrawBackState(dc, front, back, n, closed, axes.normal, depth, false, false);
        previous = depth;
        firstMove = false;
    }
    SetBackLevel(back, n, axes.normal, previous);
    SetROP2(dc, keptMode);
    ReleaseDC(surface, dc);
    InvalidateDesignView();
}

bool CompleteShape(const ToolOutline& outline) {
    Document* doc = CurrentDocument;
    const int32_t n = static_cast<int32_t>(outline.points.size() / 3);
    bool made = false;
    bool sameEnds = true;
    for (int i = 0; i < 3; i++) {
        sameEnds = sameEnds && Whole(g_ToolDrag.start[i]) == Whole(g_ToolDrag.end[i]);
    }
    const bool enough = outline.pointByPoint ? n > 1 : n > 0 && !sameEnds;
    if (doc && doc->CurrentLayer && enough) {
        const std::vector<float> straight(outline.points.size(), 0.0f);
        const std::vector<float>& curveA = outline.curveA.empty() ? straight : outline.curveA;
        const std::vector<float>& curveB = outline.curveB.empty() ? straight : outline.curveB;
        std::vector<float> back = outline.points;
        bool deep = false;
        if (g_Workshop.use3DTools) {
            TrackShapeDepth(outline.points.data(), back.data(), n, outline.closed);
            deep = back[0] != outline.points[0] || back[1] != outline.points[1] || back[2] != outline.points[2];
        }
        const OutlineRows rows = {outline.points.data(), deep ? back.data() : nullptr, curveA.data(), curveB.data(),
                                  deep ? curveA.data() : nullptr, deep ? curveB.data() : nullptr};
        PlanObject* shape = outline.closed ? MakeClosedCurveShape(rows, n, doc->CurrentLayer, true)
                                           : MakeOpenCurveShape(rows, n, doc->CurrentLayer, true);
        if (shape) {
            if (outline.kind) {
                shape->kind = outline.kind;
            }
            if (outline.pointByPoint && !outline.closed && !deep) {
                shape->capped = 0;
            }
            PlaceAtWorkingElevation(shape);
            InvalidateDesignView();
            PushUndoState(GetLocalizedString(outline.caption));
            made = true;
        }
    }
    EndToolCapture();
    return made;
}

void TrackExtrudeDepth(const float* front, float* back, int32_t n, int reference) {
    HWND surface = CurrentSurface;
    DesignSettings* s = CurrentSettings();
    if (!front || !back || n < 1 || reference < 0 || reference >= n || !surface || !CurrentDocument || !s) {
        return;
    }
    const PlaneAxes axes = AxesOfPlane(s->drawingPlane);
    const float* grabbed = front + 3 * reference;
    const float base = grabbed[axes.normal];
    const int16_t across = s->drawingPlane == kFloorPlane ? kFrontPlane : kFloorPlane;
    const float anchor = grabbed[AxesOfPlane(across).normal];
    HDC dc = GetDC(surface);
    const int keptMode = SetROP2(dc, R2_NOT);
    WithPen(dc, false, [&] { DrawOutline(dc, front, n, true); });
    const DragInput input = CurrentDragInput();
    POINT last = SurfaceCursor(surface);
    float previous = base;
    bool firstMove = true;
    while (input.buttonDown()) {
        const POINT now = SurfaceCursor(surface);
        if (now.x == last.x && now.y == last.y) {
            Sleep(1);
            continue;
        }
        last = now;
        float depth = ClampExtrudeDepth(s, axes.normal, DepthUnderCursor(s, now, across, anchor));
        // The first erase draws the back outline solid over the solid front outline it covers.
        DrawBackState(dc, front, back, n, true, axes.normal, previous, true, !firstMove);
        depth = std::trunc(depth);
        g_ToolDrag.readout[axes.normal] = std::fabs(DisplayUnitsToPlan(depth - base, s, false));
        UpdateSizeReadouts(g_ToolDrag.readout[0], g_ToolDrag.readout[1], g_ToolDrag.readout[2]);
        DrawBackState(dc, front, back, n, true, axes.normal, depth, true, true);
        previous = depth;
        firstMove = false;
    }
    SetBackLevel(back, n, axes.normal, previous);
    SetROP2(dc, keptMode);
    ReleaseDC(surface, dc);
    InvalidateDesignView();
}

} // namespace workshop

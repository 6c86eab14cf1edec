// The drag protocol, the routing of presses to the tools, and the surface point to design point
// conversion.
#include "workshop/tools/tool_framework.h"

#include <cmath>

#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_shell.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/document/surface_press.h"
#include "workshop/edit/alignment.h"
#include "workshop/frame/frame_window.h"
#include "workshop/frame/readouts.h"
#include "workshop/frame/snap_buttons.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/input_checks.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/settings_record.h"
#include "workshop/tools/arc_tool.h"
#include "workshop/tools/marquee_tool.h"
#include "workshop/tools/polygon_tools.h"
#include "workshop/tools/shape_tools.h"
#include "workshop/tools/transform_tools.h"
#include "workshop/view/camera.h"
#include "workshop/view3d/render_meshes.h"

namespace workshop {

ToolDragState g_ToolDrag = {};
SnapHit g_PressHit = {};

namespace {

using ToolHandler = int (*)(int, int, float, float, float, int);

struct ToolEntry {
    int16_t tool;
    ToolHandler handler;
};

constexpr ToolEntry kToolHandlers[] = {
    {kMarqueeRoute, MarqueeSelectionTool},
    {kPointerTool, MoveSelectionTool},
    {kHandleDragTool, ResizeSelectionTool},
    {kRotateTool, RotateSelectionTool},
    {kSkewTool, SkewSelectionTool},
    {kExtrudeTool, ExtrudeTool},
    {kSelectInPolygonTool, SelectInPolygonTool},
    {kClosedPolygonTool, PolygonTool},
    {kClosedCurveTool, PolygonTool},
    {kOpenPolygonTool, PolygonTool},
    {kOpenCurveTool, PolygonTool},
    {304, ArcTool},
    {305, ArcTool},
    {308, ArcTool},
    {309, ArcTool},
    {kRectangleTool, RectangleTool},
    {kOvalTool, OvalTool},
    {kMultigonTool, MultigonTool},
    {kLineTool, LineTool},
};

ToolHandler HandlerOf(int16_t tool) {
    for (const ToolEntry& entry : kToolHandlers) {
        if (entry.tool == tool) {
            return entry.handler;
        }
    }
    return nullptr;
}

// The polygon and curve tools enter their points themselves and reset the snap mode then.
bool EntersOwnPoints(int16_t tool) {
    return tool == kClosedPolygonTool || tool == kClosedCurveTool || tool == kOpenPolygonTool ||
           tool == kOpenCurveTool;
}

bool IsShapeTool(int16_t tool) {
    return tool >= kRectangleTool && tool <= kOpenCurveTool;
}

// Raises the surface's own device context into inversion for one phase and puts the previous mode
// back afterwards.
class InvertingPhase {
  public:
    InvertingPhase() : dc_(CurrentSurface ? GetDC(CurrentSurface) : nullptr) {
        if (dc_) {
            previous_ = SetROP2(dc_, R2_NOT);
        }
    }
    ~InvertingPhase() {
        if (dc_) {
            SetROP2(dc_, previous_);
            ReleaseDC(CurrentSurface, dc_);
        }
    }

  private:
    HDC dc_;
    int previous_ = R2_COPYPEN;
};

// The design point of a surface point during a drag: snapped, and kept in the grid when the press
// hit nothing.
void DragPoint(int x, int y, float out[3]) {
    ViewPointToDesignPoint(x, y, &out[0], &out[1], &out[2], true, &g_PressHit, true);
    if (!g_PressHit.hit) {
        ConstrainToGridBounds(g_ToolDrag.start, out);
    }
}

// Shows the three size values (design units) in the readouts; the readout bar shows them
// absolute, and doubled while a drag from the centre runs.
void ShowDimensionReadouts(const DesignSettings* s, float dx, float dy, float dz) {
    g_ToolDrag.readout[0] = DisplayUnitsToPlan(dx, s, false);
    g_ToolDrag.readout[1] = DisplayUnitsToPlan(dy, s, false);
    g_ToolDrag.readout[2] = DisplayUnitsToPlan(dz, s, false);
    UpdateSizeReadouts(g_ToolDrag.readout[0], g_ToolDrag.readout[1], g_ToolDrag.readout[2]);
}

// The readouts of a drag step: start minus point, one axis only with Shift (the larger of the X
// and the in-plane second difference).
void ShowDragReadouts(const DesignSettings* s, const float point[3]) {
    float d[3] = {g_ToolDrag.start[0] - point[0], g_ToolDrag.start[1] - point[1], g_ToolDrag.start[2] - point[2]};
    if (g_ToolModifiers & kShiftModifier) {
        int h = 0, v = 2;
        PlaneAxisIndices(s->drawingPlane, &h, &v);
        const bool first = std::fabs(std::trunc(d[h])) > std::fabs(std::trunc(d[v]));
        const float kept = first ? d[h] : d[v];
        d[0] = d[1] = d[2] = 0.0f;
        d[first ? h : v] = kept;
    }
    ShowDimensionReadouts(s, d[0], d[1], d[2]);
}

// After the release: the selection's size on the drawing plane and in 3D, its elevation.
void MeasureSelection(Document* doc, const DesignSettings* s) {
    float plane[4];
    ResetViewBox(plane);
    GetLayersPlaneBounds(doc->FirstLayer, true, plane);
    const bool planeEmpty = plane[0] >= 30000.0f || plane[2] <= -30000.0f;
    g_ToolDrag.selectionPlaneSize[0] = planeEmpty ? 0.0f : DisplayUnitsToPlan(plane[3] - plane[1], s, true);
    g_ToolDrag.selectionPlaneSize[1] = planeEmpty ? 0.0f : DisplayUnitsToPlan(plane[2] - plane[0], s, true);
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(doc->FirstLayer, true, box, s->pointSelection != 0);
    const bool empty = box[0] >= 30000.0f || box[1] >= 30000.0f || box[2] >= 30000.0f || box[3] <= -30000.0f ||
                       box[4] <= -30000.0f || box[5] <= -30000.0f;
    if (empty) {
        ShowDimensionReadouts(s, 0.0f, 0.0f, 0.0f);
    } else {
        ShowDimensionReadouts(s, box[4] - box[1], box[3] - box[0], box[5] - box[2]);
    }
    UpdateAngleReadout(kNoReadoutValue);
}

// The object snap of the profile being edited: the shape under the point (selected ones first;
// for the intersection also a second one) gives the snap point. False when none does.
bool ObjectSnap(int x, int y, float p[3]) {
    Layer* first = CurrentDocument->FirstLayer;
    if (!first || g_SnapButtons.currentSnapId == kSnapNone || !ProfileEditing()) {
        return false;
    }
    SnapHit hit = {};
    hit.x = x;
    hit.y = y;
    hit.hit = HitTestFloors(first, &hit, true, nullptr, 0) || HitTestFloors(first, &hit, false, nullptr, 0) ? 1 : 0;
    SnapHit second = {};
    if (g_SnapButtons.currentSnapId == kSnapIntersection) {
        second.x = x;
        second.y = y;
        g_HitOrdinal = 2;
        second.hit = HitTestFloors(first, &second, false, nullptr, 0) ? 1 : 0;
        g_HitOrdinal = 1;
    }
    return hit.hit && SnapPoint(&hit, x, y, g_SnapButtons.currentSnapId, first, &p[0], &p[1], &p[2], &second);
}

// The axis along the drawing plane's normal: z of the front, y of the floor, x of the side plane.
int NormalAxis(int16_t plane) {
    return plane == kFrontPlane ? 2 : (plane == kSidePlane ? 0 : 1);
}

} // namespace

void EndToolCapture() {
    g_ToolDrag.running = false;
    ReleaseCapture();
}

void ReleaseOneShotSnapMode() {
    if (g_SnapButtons.pressedLook || g_SnapButtons.currentSnapId == kSnapNone) {
        return;
    }
    const int16_t previous = g_SnapButtons.currentSnapId;
    g_SnapButtons.currentSnapId = kSnapNone;
    // The snap pane's buttons carry their modes as control ids: the old one and "(No Snap)" show
    // the change at once.
    HWND pane = g_Frame.children[kSnapStripId];
    for (int16_t mode : {previous, kSnapNone}) {
        if (HWND button = pane ? GetDlgItem(pane, mode) : nullptr) {
            RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
}

int16_t RouteToolPress(int16_t tool, const SnapHit& hit) {
    const DesignSettings* s = CurrentSettings();
    const bool objectSelection = s && !s->pointSelection;
    if (tool == kPointerTool && hit.hit && hit.shape && objectSelection && hit.handleHit && hit.handleIndex < 9 &&
        hit.shape->kind != kShapeLine) {
        return kHandleDragTool;
    }
    switch (tool) {
    case kPointerTool:
    case kRotateTool:
    case kSkewTool:
    case kHandleDragTool:
        return hit.hit ? tool : kMarqueeRoute;
    case kExtrudeTool:
        return hit.hit && hit.shape && hit.shape->pointRows == 1 ? tool : kMarqueeRoute;
    case kCentreOnObjectTool:
        return kMarqueeRoute;
    default:
        return tool;
    }
}

int DispatchToolMouse(int screenX, int screenY, float x, float y, float z, int phase) {
    DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s || CurrentToolId == kNoTool) {
        return 0;
    }
    const int16_t route = RouteToolPress(CurrentToolId, g_PressHit);
    if (route == kHandleDragTool && CurrentToolId == kPointerTool) {
        g_ToolDrag.handleDrag = true;
    }
    ToolHandler handler = HandlerOf(route);
    if (!handler) {
        // Tools whose handler is still to come end their press at the release.
        if (phase == kToolRelease) {
            EndToolCapture();
        }
        return 0;
    }
    // Drawing from the centre: the handler sees the corner opposite the given point about the press.
    const bool shift = (g_ToolModifiers & kShiftModifier) != 0;
    const bool mirror = s->drawFromCenter && (route == kRectangleTool || (route == kOvalTool && !shift));
    float kept[3] = {g_ToolDrag.start[0], g_ToolDrag.start[1], g_ToolDrag.start[2]};
    if (mirror) {
        const float given[3] = {x, y, z};
        for (int i = 0; i < 3; i++) {
            g_ToolDrag.start[i] = kept[i] + (kept[i] - given[i]);
        }
    }
    const int result = handler(screenX, screenY, x, y, z, phase);
    if (mirror) {
        for (int i = 0; i < 3; i++) {
            g_ToolDrag.start[i] = kept[i];
        }
    }
    if (route == kExtrudeTool && phase == kToolRelease) {
        ReturnToPointerTool(true, false);
    }
    return result;
}

void ViewPointToDesignPoint(int x, int y, float* outX, float* outY, float* outZ, bool snap, const SnapHit* hit,
                            bool applyZoom) {
    const DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s || !outX || !outY || !outZ) {
        return;
    }
    const int normal = NormalAxis(s->drawingPlane);
    float level = s->gridPlanePosition[normal];
    if (hit && hit->hit && hit->shape) {
        const float hitAt[3] = {hit->hitX, hit->hitY, hit->hitZ};
        level = hitAt[normal];
    }
    float p[3] = {0.0f, 0.0f, 0.0f};
    if (!SurfacePointOnPlane(static_cast<float>(x), static_cast<float>(y), normal, level, p)) {
        // The drawing plane seen edge on: the point lies on the grid plane the view looks along.
        const CameraMap m = CurrentCameraMap();
        int along = 0;
        for (int k = 1; k < 3; k++) {
            if (std::fabs(m.linear[2][k]) > std::fabs(m.linear[2][along])) {
                along = k;
            }
        }
        SurfacePointOnPlane(static_cast<float>(x), static_cast<float>(y), along, s->gridPlanePosition[along], p);
    }
    const bool objectSnap = snap && ObjectSnap(x, y, p);
    if (!applyZoom) {
        for (float& v : p) {
            v = ScaleFloatByPrintScale(v);
        }
    }
    if (!objectSnap && snap && CurrentToolId != kNoTool && CurrentToolId != kRotateTool && s->snapToGrid) {
        SnapPointToGrid(s, &p[0], &p[1], &p[2]);
    }
    *outX = p[0];
    *outY = p[1];
    *outZ = p[2];
}

void ConstrainToGridBounds(const float start[3], float point[3]) {
    const DesignSettings* s = CurrentSettings();
    if (!s || !start || !point) {
        return;
    }
    const float* b = s->workspaceBounds;  // y min, x min, z min, y max, x max, z max
    const float minimum[3] = {b[1], b[0], b[2]};
    const float maximum[3] = {b[4], b[3], b[5]};
    if (!s->constrainToGrid) {
        // Heights grow upward to negative y, so the upper limit of y follows its minimum.
        auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
        point[0] = clamp(point[0], 3.0f * minimum[0], 3.0f * maximum[0]);
        point[1] = clamp(point[1], 3.0f * minimum[1], -3.0f * minimum[1]);
        point[2] = clamp(point[2], 3.0f * minimum[2], 3.0f * maximum[2]);
        return;
    }
    int h = 0, v = 2;
    PlaneAxisIndices(s->drawingPlane, &h, &v);
    // The grid across each in-plane axis: the side grid across x, the floor across y, the front across z.
    const uint8_t shown[3] = {s->sideGridUsed, s->floorGridUsed, s->frontGridUsed};
    for (int axis : {h, v}) {
        point[axis] = point[axis] < minimum[axis] ? minimum[axis] : (point[axis] > maximum[axis] ? maximum[axis] : point[axis]);
        if (!shown[axis]) {
            continue;
        }
        const int wall = static_cast<int>(s->gridPlanePosition[axis]);
        const int from = static_cast<int>(start[axis]);
        const int to = static_cast<int>(point[axis]);
        if ((from < wall && to > wall) || (from > wall && to < wall)) {
            point[axis] = static_cast<float>(wall);
        }
    }
}

void ToolMouseDown(int x, int y) {
    DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return;
    }
    g_ToolDrag.press = POINT{x, y};
    g_ToolDrag.handleDrag = false;
    g_ToolDrag.axisFactor[0] = g_ToolDrag.axisFactor[1] = g_ToolDrag.axisFactor[2] = 1.0f;
    UpdateShiftState();
    InvertingPhase phase;
    float p[3] = {0.0f, 0.0f, 0.0f};
    ViewPointToDesignPoint(x, y, &p[0], &p[1], &p[2], true, &g_PressHit, true);
    if (!g_PressHit.hit) {
        ConstrainToGridBounds(p, p);
    }
    for (int i = 0; i < 3; i++) {
        g_ToolDrag.start[i] = g_ToolDrag.pressCopy[i] = p[i];
        g_ToolDrag.referenceCentre[i] = 0.0f;
    }
    // The selection's box as the press found it: the transform tools move, scale and turn it.
    ResetExtentBox(g_ToolDrag.pressExtent);
    GetLayersBounds(CurrentDocument->FirstLayer, true, g_ToolDrag.pressExtent, s->pointSelection != 0);
    if (g_PressHit.hit && g_PressHit.shape) {
        GetShapeCenter(g_PressHit.shape, &g_ToolDrag.referenceCentre[0], &g_ToolDrag.referenceCentre[1],
                       &g_ToolDrag.referenceCentre[2]);
    }
    float length = 0.0f;
    g_ToolDrag.pressAngle =
        VectorAngleAndLength(g_ToolDrag.referenceCentre[0], g_ToolDrag.referenceCentre[1], p[0], p[1], &length);
    DispatchToolMouse(x, y, p[0], p[1], p[2], kToolPress);
    g_ToolDrag.firstMove = true;
}

void ToolMouseDrag(int x, int y, int previousX, int previousY, int, int) {
    DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return;
    }
    float previous[3] = {0.0f, 0.0f, 0.0f};
    DragPoint(previousX, previousY, previous);
    bool redraw = false;
    if (g_ToolDrag.firstMove) {
        if (!EntersOwnPoints(CurrentToolId)) {
            ReleaseOneShotSnapMode();
        }
        redraw = true;
        g_ToolDrag.firstMove = false;
    }
    float now[3] = {0.0f, 0.0f, 0.0f};
    DragPoint(x, y, now);
    const int16_t shiftBefore = g_ToolModifiers;
    const bool shiftChanged = (UpdateShiftState() != 0) != ((shiftBefore & kShiftModifier) != 0);
    if (!redraw && x == previousX && y == previousY && !shiftChanged) {
        return;
    }
    {
        InvertingPhase erase;
        g_ToolModifiers = shiftBefore;
        DispatchToolMouse(previousX, previousY, previous[0], previous[1], previous[2], kToolDragStep);
    }
    AutoScrollDuringTool(POINT{x, y});
    {
        InvertingPhase draw;
        UpdateShiftState();
        DispatchToolMouse(x, y, now[0], now[1], now[2], kToolDragStep);
    }
    const bool transformTool = CurrentToolId >= kPointerTool && CurrentToolId <= kExtrudeTool;
    if ((g_PressHit.hit || !transformTool) && !g_ToolDrag.handleDrag) {
        ShowDragReadouts(s, now);
    }
}

void ToolMouseUp(int x, int y, int, int, int, int) {
    Document* doc = CurrentDocument;
    DesignSettings* s = CurrentSettings();
    if (!doc || !s) {
        return;
    }
    const int16_t tool = CurrentToolId;
    {
        InvertingPhase phase;
        DragPoint(x, y, g_ToolDrag.end);
        if (!EntersOwnPoints(tool)) {
            ReleaseOneShotSnapMode();
        }
        DispatchToolMouse(x, y, g_ToolDrag.end[0], g_ToolDrag.end[1], g_ToolDrag.end[2], kToolRelease);
    }
    if (doc->FirstLayer) {
        MeasureSelection(doc, s);
    }
    g_ToolDrag.handleDrag = false;
    RefreshAfterSelectionChange();
    if (IsShapeTool(tool) || tool == 553) {
        FreeRenderMeshes();
    }
    UpdateObjectPanes(1);
}

POINT LogicalSurfaceCursor() {
    POINT p = {};
    CurrentDragInput().cursor(&p);
    ScreenToClient(CurrentSurface, &p);
    if (HDC dc = CurrentSurface ? GetDC(CurrentSurface) : nullptr) {
        DPtoLP(dc, &p, 1);
        ReleaseDC(CurrentSurface, dc);
    }
    return p;
}

void AutoScrollDuringTool(POINT logical) {
    HWND surface = CurrentSurface;
    if (!surface) {
        return;
    }
    HDC dc = GetDC(surface);
    const int kept = SetROP2(dc, R2_COPYPEN);
    const bool scrolled = AutoScrollToPoint(surface, logical);
    SetROP2(dc, kept);
    ReleaseDC(surface, dc);
    if (scrolled && ((GetAsyncKeyState(VK_LBUTTON) & 0x8000) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000))) {
        POINT cursor = {};
        GetCursorPos(&cursor);
        ScreenToClient(surface, &cursor);
        PostMessageA(surface, WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
    }
}

bool StepSnapModeInTool() {
    const int16_t before = g_SnapButtons.currentSnapId;
    const bool kept = g_SnapButtons.cyclingAllowed;
    g_SnapButtons.cyclingAllowed = true;
    CycleSnapMode(false);
    g_SnapButtons.cyclingAllowed = kept;
    return g_SnapButtons.currentSnapId != before;
}

void RunToolDrag(HWND surface, int pressX, int pressY) {
    const DragInput input = CurrentDragInput();
    auto cursor = [&]() {
        POINT p = {};
        input.cursor(&p);
        ScreenToClient(surface, &p);
        HDC dc = GetDC(surface);
        DPtoLP(dc, &p, 1);
        ReleaseDC(surface, dc);
        return p;
    };
    g_ToolDrag.running = true;
    // Tab does not step the snap buttons while a drag runs.
    g_SnapButtons.cyclingAllowed = false;
    // The readout bar doubles sizes drawn from the centre while the drag's steps run; the release
    // shows the real sizes of what was made.
    g_Readouts.toolDragRunning = true;
    ToolMouseDown(pressX, pressY);
    POINT previous = {pressX, pressY};
    while (input.buttonDown()) {
        const POINT now = cursor();
        ToolMouseDrag(now.x, now.y, previous.x, previous.y, pressX, pressY);
        previous = now;
        Sleep(1);
    }
    g_Readouts.toolDragRunning = false;
    ToolMouseUp(previous.x, previous.y, previous.x, previous.y, pressX, pressY);
    g_ToolDrag.running = false;
    g_SnapButtons.cyclingAllowed = true;
    const int16_t tool = CurrentToolId;
    if (tool == kSelectInPolygonTool || IsShapeTool(tool) || tool == 553) {
        ReturnToPointerTool(true, false);
    }
}

} // namespace workshop

// The Rectangle and Circle/Oval tools: the rubber band with its dimension lines while the mouse
// is held, and the closed outline made at the release.
#include "plan/tools/drafting/shape_tools.h"

#include <cmath>
#include <cstring>

#include "core/app/app_state.h"
#include "core/app/deck_drawing.h"
#include "core/edits/point_editing.h"
#include "core/edits/selection.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/needs/needs_site.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/tools/building/point_entry_objects.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/building/deck_tools.h"
#include "plan/tools/tool_handlers_pending.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

ShapeToolToggles g_ShapeToggles;

namespace {

constexpr int16_t kPlanView = 2;
constexpr int16_t kFrontView = 1;
constexpr int16_t kSideView = 3;
// The second dimension line stands this far beside the rectangle's start corner.
constexpr float kSideDimensionOffset = 25.0f;
constexpr int32_t kRectangleCorners = 4;
// An oval is sampled over a full turn in spans of at most a quarter turn.
constexpr float kFullTurn = 360.0f;
constexpr float kQuarterTurn = 90.0f;
constexpr int32_t kMostOvalPoints = 16;

bool ShiftHeld() {
    return (g_ToolModifiers & kShiftModifier) != 0;
}

int16_t ViewPlane() {
    return g_App.currentDocument->settings->ViewPlane;
}

// While a tool draws from its centre, its start point is mirrored through itself away from the
// current point for the phase, and comes back when the phase ends.
class CentreStart {
public:
    CentreStart(bool fromCentre, const float* p) : active_(fromCentre) {
        std::memcpy(saved_, g_ToolTrack.startPoint, sizeof saved_);
        if (active_) {
            for (int i = 0; i < 3; ++i) {
                g_ToolTrack.startPoint[i] = saved_[i] - (p[i] - saved_[i]);
            }
        }
    }
    ~CentreStart() { std::memcpy(g_ToolTrack.startPoint, saved_, sizeof saved_); }
    CentreStart(const CentreStart&) = delete;
    CentreStart& operator=(const CentreStart&) = delete;

private:
    bool active_;
    float saved_[3];
};

void DrawPlanSegment(HDC dc, const float* a, const float* b) {
    float first[3] = {a[0], a[1], a[2]};
    float second[3] = {b[0], b[1], b[2]};
    ProjectSegment(first, second, g_ViewProjection.Perspective != 0);
    MoveToEx(dc, (int)(first[0] + 0.5f), (int)(first[1] + 0.5f), nullptr);
    LineTo(dc, (int)(second[0] + 0.5f), (int)(second[1] + 0.5f));
}

// The two axes the view shows, for the rectangle's corners.
void PlaneAxes(int* first, int* second) {
    if (!ViewPlaneAxes(ViewPlane(), first, second)) {
        *first = kAxisX;
        *second = kAxisY;
    }
}

// The four corners of the rectangle from the start to p in the view's plane, in the order the
// outline takes: (end, end), (end, start), (start, start), (start, end), at the start's depth.
void RectangleCorners(const float* start, const float* p, float* corners) {
    int a, b;
    PlaneAxes(&a, &b);
    const float firsts[4] = {p[a], p[a], start[a], start[a]};
    const float seconds[4] = {p[b], start[b], start[b], p[b]};
    for (int i = 0; i < kRectangleCorners; ++i) {
        float* c = &corners[3 * i];
        c[0] = start[0];
        c[1] = start[1];
        c[2] = start[2];
        c[a] = firsts[i];
        c[b] = seconds[i];
    }
}

// The dimension lines of a plan rubber band: one across the middle, and, unless the shape is kept
// square or round, one along the side beside the start.
void DrawDimensions(HDC dc, const float* start, const float* p, bool secondLine) {
    const float midY = (start[2] + p[2]) / 2.0f;
    const float a[2] = {start[0], midY};
    const float b[2] = {p[0], midY};
    DrawDimensionLine(dc, a, b, a, b, 1, 0.0f, 1, 0, 0.0f, 0, nullptr, 0, 0);
    if (secondLine) {
        const float d = p[0] > start[0] ? start[0] - kSideDimensionOffset : start[0] + kSideDimensionOffset;
        const float c[2] = {d, start[2]};
        const float e[2] = {d, p[2]};
        DrawDimensionLine(dc, c, e, c, e, 1, 0.0f, 1, 0, 0.0f, 0, nullptr, 0, 0);
    }
}

bool HasSideDimension(int16_t tool) {
    return tool == kRectangleTool || tool == kTopographyTool || tool == kDeckTool;
}

// The square (or round) rule of the tool's panel with Shift: it holds when exactly one is on.
bool ShapeRuleHolds(uint8_t toggle) {
    return (toggle != 0) != ShiftHeld();
}

void DrawRectangleBand(const float* start, const float* p, int16_t tool, const ShapeToggles* toggles) {
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    float corners[3 * kRectangleCorners];
    RectangleCorners(start, p, corners);
    for (int i = 0; i < kRectangleCorners; ++i) {
        DrawPlanSegment(dc, &corners[3 * i], &corners[3 * ((i + 1) % kRectangleCorners)]);
    }
    if (ViewPlane() == kPlanView) {
        const bool square = toggles && ShapeRuleHolds(toggles->square);
        DrawDimensions(dc, start, p, HasSideDimension(tool) && !square);
    }
    ReleasePlanDC(view, dc);
}

// The oval's rectangle (first y, first x, second y, second x) and its fixed coordinate, in the
// view's plane; in the front and side views the oval is a circle unless Shift is held.
void OvalRectangle(const float* start, const float* p, float* rect, float* fixed) {
    const int16_t plane = ViewPlane();
    if (plane == kFrontView || plane == kSideView) {
        const int across = plane == kFrontView ? kAxisX : kAxisY;
        float heightEnd = p[kAxisHeight];
        if (!ShiftHeld()) {
            const float extent = std::fabs(p[across] - start[across]);
            heightEnd = p[kAxisHeight] > start[kAxisHeight] ? start[kAxisHeight] + extent : start[kAxisHeight] - extent;
        }
        rect[0] = start[kAxisHeight];
        rect[1] = start[across];
        rect[2] = heightEnd;
        rect[3] = p[across];
        *fixed = plane == kFrontView ? start[kAxisY] : start[kAxisX];
        return;
    }
    rect[0] = start[kAxisY];
    rect[1] = start[kAxisX];
    rect[2] = p[kAxisY];
    rect[3] = p[kAxisX];
    *fixed = start[kAxisHeight];
}

void DrawOvalBand(const float* start, const float* p, int16_t tool, const ShapeToggles* toggles) {
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    float rect[4], fixed;
    OvalRectangle(start, p, rect, &fixed);
    int32_t count = 0;
    SampleArcPoints(dc, rect, 0.0f, kFullTurn, ViewPlane(), fixed, nullptr, nullptr, nullptr, 1, &count, 0,
                    kQuarterTurn);
    if (ViewPlane() == kPlanView) {
        const bool round = toggles && ShapeRuleHolds(toggles->round);
        const DesignSettings* s = g_App.currentDocument->settings;
        ShowDiameterReadout(round ? DisplayUnitsToPlan(p[0] - start[0], s, false) : 0.0f);
        DrawDimensions(dc, start, p, HasSideDimension(tool) && !round);
    }
    ReleasePlanDC(view, dc);
}

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// A press and release this close make nothing: the tool gives the Select tool back and its use
// stores no undo step.
bool TooShort() {
    const float d =
        Distance2D((float)g_ToolTrack.pressWindowPoint[0], (float)g_ToolTrack.pressWindowPoint[1],
                   (float)g_ToolTrack.releaseWindowPoint[0], (float)g_ToolTrack.releaseWindowPoint[1]);
    return d < kMinimumShapeDrag;
}

// The use made nothing: no object, the Select tool back, no undo step.
void AbandonShape() {
    RevertToSelectTool(1);
    g_ToolPress.nothingMade = 1;
}

} // namespace

void FinishDrawnShape(PlanObject* obj, int16_t tool, int32_t subkind) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc->settings;
    if (tool == kTopographyTool) {
        obj->Kind = ObjectKind::Topography;
        obj->PlanBits = (int32_t)s->CurrentPlanBits;
        obj->LineWidth = -1.0f;
        SetPointEditFlag(obj, 1);
        obj->Elevation = s->TopoElevation;
        SetObjectSelected(obj, kDeselectObjects, 0);
        if (subkind == kSubkindDetailCircle) {
            s->TopographyChanged = 1;
        }
    } else if (tool == kDeckTool || tool == kDeckWithoutRailingTool) {
        InitDeckObject(obj);
    } else if (tool == kFillRegionTool) {
        FinishFillRegion(obj, s);
    } else {
        obj->Kind = ObjectKind::DetailObject;
        obj->Subkind = subkind;
        obj->PlanBits = (int32_t)s->CurrentPlanBits;
        obj->LineWidth = -1.0f;
        SetDetailShapeFlags(obj, s->ObjectAutoDimensions);
        SetPointEditFlag(obj, s->ObjectEditLevel);
    }
}

void MakeDrawnShape(const float* positions, const float* curveA, const float* curveB, int32_t count, int16_t tool,
               int32_t subkind) {
    Document* doc = g_App.currentDocument;
    PlanObject* obj =
        CreatePolygonObject(positions, nullptr, curveA, curveB, nullptr, nullptr, count, doc->activeLayer, 1);
    if (obj) {
        FinishDrawnShape(obj, tool, subkind);
    }
    RedrawDesignViews();
    if (tool == kTopographyTool) {
        RegenerateTopography(0, 1);
    }
}

ShapeToggles DeckShapeToggles() {
    ShapeToggles t = {};
    t.square = g_DeckDrawing.square;
    t.rectangleFromCentre = g_DeckDrawing.rectangleFromCentre;
    t.round = g_DeckDrawing.circle;
    t.ovalFromCentre = g_DeckDrawing.ovalFromCentre;
    return t;
}

const ShapeToggles* CurrentShapeToggles() {
    switch (g_App.currentToolId) {
    case kRectangleTool:
    case kCircleTool: return &g_ShapeToggles.shapes;
    case kTopographyTool: return &g_ShapeToggles.topography;
    case kDeckTool: {
        static ShapeToggles deck;
        deck = DeckShapeToggles();
        return &deck;
    }
    default: return nullptr;
    }
}

void RectangleTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    if (!g_App.currentDocument || !g_App.currentDocument->settings) {
        return;
    }
    const int16_t tool = g_App.currentToolId;
    const ShapeToggles* toggles = CurrentShapeToggles();
    const float p[3] = {x, height, y};
    CentreStart centre(toggles && toggles->rectangleFromCentre, p);
    DrawRectangleBand(g_ToolTrack.startPoint, p, tool, toggles);
    if (phase != kToolRelease) {
        return;
    }
    if (TooShort()) {
        AbandonShape();
    } else {
        float corners[3 * kRectangleCorners];
        const float none[3 * kRectangleCorners] = {};
        RectangleCorners(g_ToolTrack.startPoint, g_ToolTrack.endPoint, corners);
        MakeDrawnShape(corners, none, none, kRectangleCorners, tool, kSubkindDetailRectangle);
    }
    EndCapture();
}

void CircleTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    if (!g_App.currentDocument || !g_App.currentDocument->settings) {
        return;
    }
    const int16_t tool = g_App.currentToolId;
    const ShapeToggles* toggles = CurrentShapeToggles();
    const float p[3] = {x, height, y};
    CentreStart centre(toggles && toggles->ovalFromCentre, p);
    DrawOvalBand(g_ToolTrack.startPoint, p, tool, toggles);
    if (phase != kToolRelease) {
        return;
    }
    if (TooShort()) {
        AbandonShape();
    } else {
        float rect[4], fixed;
        OvalRectangle(g_ToolTrack.startPoint, g_ToolTrack.endPoint, rect, &fixed);
        float positions[3 * kMostOvalPoints] = {}, curveA[3 * kMostOvalPoints] = {}, curveB[3 * kMostOvalPoints] = {};
        int32_t count = 0;
        HWND view = PlanViewWindow();
        if (HDC dc = GetPlanDC(view)) {
            SampleArcPoints(dc, rect, 0.0f, kFullTurn, ViewPlane(), fixed, positions, curveA, curveB, 0, &count, 1,
                            kQuarterTurn);
            ReleasePlanDC(view, dc);
        }
        if (count > 1) {
            MakeDrawnShape(positions, curveA, curveB, count, tool, kSubkindDetailCircle);
        }
    }
    EndCapture();
    ShowDiameterReadout(0.0f);
}

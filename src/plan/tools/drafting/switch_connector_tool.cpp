// Switch connectors: a quarter ellipse dragged from a switch to a light.
#include "plan/tools/drafting/switch_connector_tool.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "plan/drawing/arc_sampling.h"
#include "plan/tools/building/roof_tools.h"
#include "plan/tools/tool_feedback.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_view_state.h"

namespace {

constexpr int16_t kPlanPlane = 2;
constexpr int32_t kElectricalPlanBits = 4;
// A quarter ellipse in spans of at most 90 degrees has few points; room to spare.
constexpr float kArcStep = 90.0f;
constexpr int32_t kMostPoints = 8;
constexpr float kQuarterTurn = -90.0f;

void EndCapture() {
    if (g_PlanView.mouseCaptured) {
        g_PlanView.mouseCaptured = 0;
        ReleaseCapture();
    }
}

// The arc on the plan's drawing context, with the pen the dispatcher chose for the feedback.
void DrawConnectorFeedback(const ConnectorArc& arc, float height) {
    HWND view = PlanViewWindow();
    HDC dc = GetPlanDC(view);
    if (!dc) {
        return;
    }
    int32_t count = 0;
    SampleArcPoints(dc, arc.rect, arc.startDegrees, arc.sweepDegrees, kPlanPlane, height, nullptr, nullptr, nullptr, 1,
                    &count, 0, kArcStep);
    ReleasePlanDC(view, dc);
}

} // namespace

ConnectorArc SwitchConnectorArc(const float* start, const float* current, uint16_t modifiers) {
    ConnectorArc arc = {};
    float box[4] = {};  // top, left, bottom, right
    RECT whole = {};
    DragRectFromCornersConstrained(modifiers, start[0], start[1], current[0], current[1], box, &whole, false, false);
    float& top = box[0];
    float& left = box[1];
    float& bottom = box[2];
    float& right = box[3];
    const float width = right - left, depth = bottom - top;
    const bool rightward = current[0] >= start[0];
    const bool downward = current[1] >= start[1];
    // The rectangle grows away from the start so that the start and the pointer are the ends of a
    // quarter of its ellipse: the ellipse's centre lies level with one and in line with the other.
    if (rightward) {
        bottom += depth;
    } else {
        top -= depth;
    }
    if (downward) {
        left -= width;
    } else {
        right += width;
    }
    // The quarter turns clockwise on the screen from the press to the pointer (angles count
    // counter-clockwise on the screen); the sampler lays its points from the pointer back to the
    // press.
    arc.startDegrees = rightward ? (downward ? 90.0f : -180.0f) : (downward ? 0.0f : -90.0f);
    arc.sweepDegrees = kQuarterTurn;
    arc.rect[0] = top;
    arc.rect[1] = left;
    arc.rect[2] = bottom;
    arc.rect[3] = right;
    return arc;
}

ConnectorPoints SampleSwitchConnector(const ConnectorArc& arc, float height) {
    ConnectorPoints points;
    if (!CurrentDesignSettings()) {
        return points;
    }
    points.positions.assign(3 * kMostPoints, 0.0f);
    points.curveA.assign(3 * kMostPoints, 0.0f);
    points.curveB.assign(3 * kMostPoints, 0.0f);
    int32_t count = 0;
    // The sampler wants a drawing context even when it draws nothing.
    HDC dc = CreateCompatibleDC(nullptr);
    SampleArcPoints(dc, arc.rect, arc.startDegrees, arc.sweepDegrees, kPlanPlane, height, points.positions.data(),
                    points.curveA.data(), points.curveB.data(), 0, &count, 0, kArcStep);
    DeleteDC(dc);
    if (count < 1 || count > kMostPoints) {
        count = 0;
    }
    points.positions.resize(3 * (size_t)count);
    points.curveA.resize(3 * (size_t)count);
    points.curveB.resize(3 * (size_t)count);
    if (count > 0) {
        // The connector's ends are ends: no curve comes into the first point or leaves the last.
        for (int axis = 0; axis < 3; axis++) {
            points.curveA[axis] = 0.0f;
            points.curveB[3 * (size_t)(count - 1) + axis] = 0.0f;
        }
    }
    return points;
}

void SwitchConnectorTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    (void)height;
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        if (phase == kToolRelease) {
            EndCapture();
        }
        return;
    }
    const float start[2] = {g_ToolTrack.pressPoint[0], g_ToolTrack.pressPoint[2]};
    const float current[2] = {x, y};
    const float startHeight = g_ToolTrack.pressPoint[1];
    const ConnectorArc arc = SwitchConnectorArc(start, current, g_ToolModifiers);
    DrawConnectorFeedback(arc, startHeight);
    if (phase != kToolRelease) {
        return;
    }
    const int32_t* press = g_ToolTrack.pressWindowPoint;
    if (!doc->activeLayer) {
        g_ToolPress.nothingMade = 1;
    } else if (!IsLongEnoughDrag(press[0], press[1], windowX, windowY)) {
        g_ToolPress.nothingMade = 1;
        RevertToSelectTool(1);
    } else {
        const ConnectorPoints points = SampleSwitchConnector(arc, startHeight);
        PlanObject* connector = points.Count() < 1 ? nullptr
                                                   : CreatePolylineObject(points.positions.data(), nullptr,
                                                                          points.curveA.data(), points.curveB.data(),
                                                                          nullptr, nullptr, points.Count(),
                                                                          doc->activeLayer, 1);
        if (connector) {
            connector->Kind = ObjectKind::DetailObject;
            connector->Subkind = kSubkindSwitchConnector;
            connector->PlanBits = kElectricalPlanBits;
            RedrawDesignViews();
        } else {
            g_ToolPress.nothingMade = 1;
        }
    }
    EndCapture();
}

// Arcs, sprinkler sectors, curved contours and sector decks made from a swept arc.
#include "plan/arc_tools.h"

#include <windows.h>

#include <cmath>

#include "core/design_settings.h"
#include "core/needs_site.h"
#include "core/object_bounds.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"
#include "core/point_rows.h"
#include "core/selection.h"
#include "core/shape_constructors.h"
#include "plan/arc_sampling.h"

namespace {

// The largest span of a tool's arc.
constexpr float kArcStep = 90.0f;
// An arc never has more points than a full turn in 90-degree spans, with room to spare.
constexpr int32_t kMostArcPoints = 16;
constexpr int16_t kPlanPlane = 2;
constexpr int32_t kLandscapePlanBits = 128;
constexpr int32_t kArcDetailSubkind = 5;

} // namespace

ArcPoints BuildToolArcPoints(const float* centre, float startDegrees, float radius, float sweepDegrees) {
    ArcPoints arc;
    if (!centre || !CurrentDesignSettings()) {
        return arc;
    }
    // The arc of the square around the centre: first y, first x, second y, second x.
    const float rect[4] = {centre[2] - radius, centre[0] - radius, centre[2] + radius, centre[0] + radius};
    arc.positions.assign(3 * kMostArcPoints, 0.0f);
    arc.curveA.assign(3 * kMostArcPoints, 0.0f);
    arc.curveB.assign(3 * kMostArcPoints, 0.0f);
    int32_t count = 0;
    // The sampler wants a drawing context even when it draws nothing.
    HDC dc = CreateCompatibleDC(nullptr);
    SampleArcPoints(dc, rect, startDegrees, sweepDegrees, kPlanPlane, centre[1], arc.positions.data(),
                    arc.curveA.data(), arc.curveB.data(), 0, &count, 0, kArcStep);
    DeleteDC(dc);
    if (count < 1 || count > kMostArcPoints) {
        count = 0;
    }
    arc.positions.resize(3 * (size_t)count);
    arc.curveA.resize(3 * (size_t)count);
    arc.curveB.resize(3 * (size_t)count);
    if (count > 0) {
        // The arc's ends are ends: no span comes into the first point or goes on from the last.
        for (int axis = 0; axis < 3; axis++) {
            arc.curveA[axis] = 0.0f;
            arc.curveB[3 * (size_t)(count - 1) + axis] = 0.0f;
        }
    }
    return arc;
}

PlanObject* CreateArcToolObject(int16_t tool, const ArcPoints& arc, const float* centre, float sweepDegrees,
                                Layer* layer, DesignSettings* settings) {
    const bool sector = tool == kSprinklerHeadTool || tool == kDeckTool || tool == kDeckWithoutRailingTool;
    if (!(sector || tool == kCircularArcTool || tool == kCurvedTopographyTool) || !layer || !settings || !centre ||
        arc.Count() < 1) {
        return nullptr;
    }
    PlanObject* obj = CreatePolylineObject(arc.positions.data(), nullptr, arc.curveA.data(), arc.curveB.data(),
                                           nullptr, nullptr, arc.Count(), layer, 1);
    if (!obj) {
        return nullptr;
    }
    if (sector) {
        if (PathPoint* point =
                CreatePathPoint(1, 0, 0, nullptr, centre[0], centre[1], centre[2], nullptr, nullptr, obj)) {
            AppendPathPoint(point, obj);
        }
    }
    switch (tool) {
    case kCircularArcTool:
        obj->Kind = ObjectKind::DetailObject;
        obj->Subkind = kArcDetailSubkind;
        obj->PlanBits = (int32_t)settings->CurrentPlanBits;
        obj->LineWidth = -1.0f;
        obj->Option = 0;
        obj->IntParams[0] |= 1;
        break;
    case kSprinklerHeadTool:
        obj->Kind = ObjectKind::SprinklerHead;
        obj->Closed = 1;
        obj->PlanBits = kLandscapePlanBits;
        obj->Params[0] = std::fabs(sweepDegrees);
        break;
    case kCurvedTopographyTool:
        obj->Kind = ObjectKind::Topography;
        obj->PlanBits = (int32_t)settings->CurrentPlanBits;
        obj->LineWidth = -1.0f;
        obj->IntParams[1] = 1;
        obj->Elevation = settings->TopoElevation;
        obj->Option = 0;
        SetObjectSelected(obj, 2, 0);
        break;
    default:
        // A deck sector: closed at its centre, made a deck by the deck tools.
        obj->Closed = 1;
        break;
    }
    AssignRowLengths(obj);
    UpdateObjectBoundsAll(obj);
    if (tool == kCurvedTopographyTool) {
        RegenerateTopography(1, 0);
    }
    return obj;
}

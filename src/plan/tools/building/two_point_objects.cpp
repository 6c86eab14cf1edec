// The two-point drag tools of the foundation, HVAC and landscape plans, and the pier tool.
#include "plan/tools/building/two_point_objects.h"

#include <cmath>

#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "plan/snapping/auto_snap.h"
#include "plan/tools/drafting/dimension_tools.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_dispatch.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"

namespace {

// These masks are assigned to PlanBits whole, so a new object starts with exactly one plan bit
// set.
constexpr int32_t kFoundationPlanBits = 1;
constexpr int32_t kHvacPlanBits = 32;
constexpr int32_t kLandscapePlanBits = 128;

// Three zeros for each of two points; it serves for both of the shape arrays CreatePolylineObject
// takes.
const float kStraight[6] = {};

// The barbs of the feedback arrows: their length (plan units) and their angle off the line.
constexpr float kSlopeBarb = 50.0f;
constexpr float kSectionBarb = 75.0f;
// Bar sizes are half lengths: 100 draws a bar 200 units across.
constexpr float kSectionBar = 100.0f;
// The strand's barb and bar are multiplied by the print scale when drawn; the slope and section
// marks keep their fixed plan size.
constexpr float kStrandBarb = 12.0f;
constexpr float kStrandBar = 5.0f;
// The angles are radians off the line: 30 degrees here, 15 for the narrow barbs.
constexpr float kWideBarbAngle = 0.5235988f;
constexpr float kNarrowBarbAngle = 0.2617993877991494f;

// Null without a document, like Settings below; the tools test both before they draw or make
// anything.
Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// The drag's end: the cursor, turned to 15-degree steps about the press point unless Shift was
// held at the press or a snap target holds it.
void DragEnd(float x, float height, float y, float* end) {
    end[0] = x, end[1] = height, end[2] = y;
    // A snapped or aligned end stays where it is, since turning it to a 15-degree step would move
    // it off its target.
    const bool free = (g_ToolModifiers & kShiftModifier) || g_SnapHit.hit || g_XAlignActive || g_YAlignActive;
    if (!free) {
        StepTo15Degrees(g_ToolTrack.startPoint[0], g_ToolTrack.startPoint[2], &end[0], &end[2]);
    }
    // The end takes the press point's height whatever `height` says, so the line is level: pressed
    // at 0 with the cursor at 96, it ends at 0.
    end[1] = g_ToolTrack.startPoint[1];
}

// A segment from `at` along `angle` (plan radians), `length` long, in the feedback context.
void DrawRay(HDC dc, const float* at, float angle, float length) {
    // A negative length runs the opposite way, which DrawBar uses for its second half.
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(angle, length, &dx, &dz);
    const float to[3] = {at[0] + dx, at[1], at[2] + dz};
    DrawToolSegment(dc, at, to);
}

// Barbs at `tip` pointing back toward `from`.
void DrawBarbs(HDC dc, const float* from, const float* tip, float length, float spread) {
    float unused = 0.0f;
    // The angle is taken from the tip back to the start, so adding and subtracting the spread puts
    // one barb on each side of the line whichever way it was dragged.
    const float back = VectorAngleAndLength(tip[0], tip[2], from[0], from[2], &unused);
    DrawRay(dc, tip, back + spread, length);
    DrawRay(dc, tip, back - spread, length);
}

// A bar across the line at `at`, `half` to each side.
void DrawBar(HDC dc, const float* from, const float* to, const float* at, float half) {
    float unused = 0.0f;
    // A quarter turn in radians makes the bar square to the line.
    const float across = VectorAngleAndLength(from[0], from[2], to[0], to[2], &unused) + 1.57079632679f;
    DrawRay(dc, at, across, half);
    DrawRay(dc, at, across, -half);
}

// The outline of a band `width` wide along the line.
void DrawBand(HDC dc, const float* from, const float* to, float width) {
    float unused = 0.0f;
    const float across = VectorAngleAndLength(from[0], from[2], to[0], to[2], &unused) + 1.57079632679f;
    float dx = 0.0f, dz = 0.0f;
    // Half the width goes to each side of the line: a width of 12 puts the long edges 6 away from
    // it. The corners run along one side and back along the other, so the four segments close
    // without crossing.
    PolarOffset(across, width / 2.0f, &dx, &dz);
    const float a[3] = {from[0] + dx, from[1], from[2] + dz}, b[3] = {to[0] + dx, to[1], to[2] + dz};
    const float c[3] = {to[0] - dx, to[1], to[2] - dz}, d[3] = {from[0] - dx, from[1], from[2] - dz};
    DrawToolSegment(dc, a, b);
    DrawToolSegment(dc, b, c);
    DrawToolSegment(dc, c, d);
    DrawToolSegment(dc, d, a);
}

// The line itself is drawn for every tool, then the marks of the tool in hand. Band widths come
// from the settings through the same unit conversion the pier uses for its corners, so `s` must
// not be null.
void DrawDragFeedback(int16_t toolId, const float* from, const float* to, const DesignSettings* s) {
    const float scale = ScaleFloatByPrintScale(1.0f);
    DrawToolFeedback([&](HDC dc) {
        DrawToolSegment(dc, from, to);
        switch (toolId) {
        case kStiffenerBeamTool:
            DrawBand(dc, from, to, PlanUnitsToDisplay(s->FoundationBeamWidth, s, false));
            break;
        case kAirDuctTool:
            DrawBand(dc, from, to, PlanUnitsToDisplay(s->DuctWidth, s, false));
            break;
        case kPostTensionStrandTool:
            DrawBar(dc, from, to, from, kStrandBar * scale);
            DrawBarbs(dc, from, to, kStrandBarb * scale, kNarrowBarbAngle);
            break;
        case kFoundationSlopeTool:
            DrawBarbs(dc, from, to, kSlopeBarb, kWideBarbAngle);
            break;
        case kSlopeLotSectionTool:
            DrawBarbs(dc, from, to, kSectionBarb, kWideBarbAngle);
            DrawBar(dc, from, to, from, kSectionBar);
            DrawBar(dc, from, to, to, kSectionBar);
            break;
        default:
            break;
        }
    });
}

// Every phase redraws the feedback, but only the release makes an object. The settings and floor
// are tested first because the drawing and the making both need them.
void RunTwoPointTool(int16_t toolId, float x, float height, float y, int16_t phase) {
    const DesignSettings* s = Settings();
    Layer* floor = CurrentFloor();
    if (!s || !floor) {
        return;
    }
    float end[3];
    DragEnd(x, height, y, end);
    DrawDragFeedback(toolId, g_ToolTrack.startPoint, end, s);
    if (phase != kToolRelease) {
        return;
    }
    // A release close to the press is no drag: the use is abandoned and no object is made. A
    // creation that fails is reported through `nothingMade` instead. All three outcomes then end
    // the capture and clear the dragging flag.
    if (ReleaseNearPress()) {
        AbandonToolUse();
    } else if (MakeTwoPointObject(toolId, g_ToolTrack.startPoint, end, floor, s)) {
        RedrawDesignViews();
    } else {
        g_ToolPress.nothingMade = 1;
    }
    EndToolCapture();
    g_App.toolDragging = 0;
}

} // namespace

// The tool id picks the kind and plan bit first, and an id that is not a two-point tool gives null
// before anything is created. `s` is const, yet the section branch sets a flag in it, so it must
// point to writable settings.
PlanObject* MakeTwoPointObject(int16_t toolId, const float* from, const float* to, Layer* floor,
                               const DesignSettings* s) {
    int16_t kind = 0;
    int32_t planBits = kFoundationPlanBits;
    switch (toolId) {
    case kStiffenerBeamTool: kind = ObjectKind::StiffenerBeam; break;
    case kPostTensionStrandTool: kind = ObjectKind::PostTensionStrand; break;
    case kFoundationSlopeTool: kind = ObjectKind::FoundationSlope; break;
    // The comma sets both values in one case; the beam, strand and slope keep the foundation bit
    // set above.
    case kAirDuctTool: kind = ObjectKind::AirDuct, planBits = kHvacPlanBits; break;
    case kSlopeLotSectionTool: kind = ObjectKind::SlopeSection, planBits = kLandscapePlanBits; break;
    default: return nullptr;
    }
    if (!from || !to || !floor || !s) {
        return nullptr;
    }
    const float positions[6] = {from[0], from[1], from[2], to[0], to[1], to[2]};
    PlanObject* obj = CreatePolylineObject(positions, nullptr, kStraight, kStraight, nullptr, nullptr, 2, floor, 1);
    if (!obj) {
        return nullptr;
    }
    // Kind and plan bits are written once the polyline exists, replacing whatever its creation put
    // there.
    obj->Kind = kind;
    obj->PlanBits = planBits;
    if (toolId == kStiffenerBeamTool) {
        // The order of the two sizes differs by kind: a beam keeps depth in slot 2 and width in
        // slot 3, a duct width in 2 and depth in 3.
        obj->Params[2] = s->FoundationBeamDepth;
        obj->Params[3] = s->FoundationBeamWidth;
    } else if (toolId == kAirDuctTool) {
        obj->Params[2] = s->DuctWidth;
        obj->Params[3] = s->DuctDepth;
    } else if (toolId == kSlopeLotSectionTool) {
        obj->Elevation = s->TopoElevation;
        // The slope angle goes on every point of the section, not just the first.
        for (PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            p->SegmentParams[0] = s->TopoSlopeAngle;
        }
        // The terrain is built again with the new section.
        const_cast<DesignSettings*>(s)->TopographyChanged = 1;
        // This must follow the flag, the elevation and the angles, so that the rebuild finds the
        // section complete.
        Rebuild3DScene();
    }
    return obj;
}

// The pier's outline is a square as wide as its diameter, centred on the point. With a half width
// of 6 at (100, 50) the corners are (94, 44), (106, 44), (106, 56) and (94, 56), in order round
// the square.
PlanObject* MakeFoundationPier(float x, float height, float y, Layer* floor, const DesignSettings* s) {
    if (!floor || !s) {
        return nullptr;
    }
    const float h = PlanUnitsToDisplay(s->FoundationPierDiameter / 2.0f, s, false);
    const float positions[12] = {x - h, height, y - h, x + h, height, y - h,
                                 x + h, height, y + h, x - h, height, y + h};
    const float straight[12] = {};
    PlanObject* pier = CreatePolylineObject(positions, nullptr, straight, straight, nullptr, nullptr, 4, floor, 1);
    if (!pier) {
        return nullptr;
    }
    pier->Closed = 0;
    pier->Kind = ObjectKind::FoundationPier;
    pier->PlanBits = kFoundationPlanBits;
    // The sizes are stored as the settings hold them; only the corner positions use the converted
    // value.
    pier->Params[0] = s->FoundationPierDiameter;
    pier->Params[1] = s->FoundationPierDepth;
    // Called last, when the pier already has its kind and sizes.
    ApplyFramingDefaults(pier, nullptr);
    return pier;
}

// The five two-point tools differ only in the id they pass on; RunTwoPointTool does the rest.
void StiffenerBeamTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    RunTwoPointTool(kStiffenerBeamTool, x, height, y, phase);
}

void PostTensionStrandTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    RunTwoPointTool(kPostTensionStrandTool, x, height, y, phase);
}

void FoundationSlopeTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    RunTwoPointTool(kFoundationSlopeTool, x, height, y, phase);
}

void AirDuctTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    RunTwoPointTool(kAirDuctTool, x, height, y, phase);
}

void SlopeLotSectionTool(int32_t, int32_t, float x, float height, float y, int16_t phase) {
    RunTwoPointTool(kSlopeLotSectionTool, x, height, y, phase);
}

// The pier needs one point, so it draws no feedback and acts only on release, with no test of the
// distance from the press: a plain click places one. It stands at the release position but at the
// press point's height.
void FoundationPierTool(int32_t, int32_t, float x, float, float y, int16_t phase) {
    const DesignSettings* s = Settings();
    if (!s || !CurrentFloor() || phase != kToolRelease) {
        return;
    }
    if (MakeFoundationPier(x, g_ToolTrack.startPoint[1], y, CurrentFloor(), s)) {
        RedrawDesignViews();
    } else {
        g_ToolPress.nothingMade = 1;
    }
    EndToolCapture();
}

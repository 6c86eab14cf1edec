// The framing plan's beam, joist and column tools.
#include "plan/tools/building/framing_tools.h"

#include <windows.h>

#include "building/framing/framing_scene.h"
#include "building/generation/child_regeneration.h"
#include "core/app/app_state.h"
#include "core/geometry/plane_geometry.h"
#include "core/geometry/point_rows.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/ids/tool_phases.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"
#include "core/view/plan_zoom.h"
#include "plan/dimensions/dimension_lines.h"
#include "plan/tools/drafting/dimension_tools.h"
#include "plan/tools/point_entry.h"
#include "plan/tools/shared_tool_operations.h"
#include "plan/tools/tool_modifiers.h"
#include "plan/tools/tool_track.h"

namespace {

constexpr int32_t kWoodGrain = 2202;
constexpr RGB16 kWhite = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr int16_t kFullScale = 100;
// A joist outline is laid 1 above the floor so its members clear the floor's own surface.
constexpr float kJoistLift = 1.0f;
constexpr float kLiveDimensionOffset = 17.0f;
constexpr float kLiveDimensionGap = 5.0f;

// Stands in for two of the arrays CreatePolylineObject takes. Its twelve zeros match three floats
// for each of a column's four points, the largest outline created here; a larger one would need a
// longer array.
const float kStraight[12] = {};

// Null without a current document, so the beam and column handlers test the result before they use
// it.
Layer* CurrentFloor() {
    return g_App.currentDocument ? g_App.currentDocument->activeLayer : nullptr;
}

const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

// The drag's end: the cursor, turned to 15-degree steps about the press point unless Shift is held.
void BeamEnd(float x, float y, float* end) {
    // The end takes the height of the press point, not of the cursor, so the dragged beam stays
    // level.
    end[0] = x, end[1] = g_ToolTrack.startPoint[1], end[2] = y;
    if (!(g_ToolModifiers & kShiftModifier)) {
        StepTo15Degrees(g_ToolTrack.startPoint[0], g_ToolTrack.startPoint[2], &end[0], &end[2]);
    }
}

// The beam's outline as wide as the design's beam in a dashed red pen, its centre line and its
// length as it grows.
void DrawBeamFeedback(const float* from, const float* to, const DesignSettings* s) {
    // Half the width, because the outline is laid out to both sides of the dragged line.
    const float half = PlanUnitsToDisplay(s->BeamWidth / 2.0f, s, true);
    DrawToolFeedback([&](HDC dc) {
        float unused = 0.0f;
        // A quarter turn from the beam's direction gives the offset to its long sides. For a beam
        // from (0, 0) to (100, 0) with a half width of 3, the corners lie at z 3 and z -3 beside
        // both ends.
        const float across = VectorAngleAndLength(from[0], from[2], to[0], to[2], &unused) + 1.57079632679f;
        float dx = 0.0f, dz = 0.0f;
        PolarOffset(across, half, &dx, &dz);
        const float a[3] = {from[0] + dx, from[1], from[2] + dz}, b[3] = {to[0] + dx, to[1], to[2] + dz};
        const float c[3] = {to[0] - dx, to[1], to[2] - dz}, d[3] = {from[0] - dx, from[1], from[2] - dz};
        HPEN dashed = CreatePen(PS_DASH, 1, RGB(255, 0, 0));
        HGDIOBJ previous = SelectObject(dc, dashed);
        DrawToolSegment(dc, a, b);
        DrawToolSegment(dc, b, c);
        DrawToolSegment(dc, c, d);
        DrawToolSegment(dc, d, a);
        // The dashed pen has to leave the DC before it is deleted. The centre line and the
        // dimension then use the pen the DC had on entry.
        SelectObject(dc, previous);
        DeleteObject(dashed);
        DrawToolSegment(dc, from, to);
        DrawDimensionBetweenPoints(dc, from, to, from, to, 1, kLiveDimensionOffset, 1, 0, kLiveDimensionGap, 0,
                                   nullptr);
    });
}

} // namespace

PlanObject* MakeFramingBeam(const float* from, const float* to, Layer* floor, const DesignSettings* s) {
    if (!from || !to || !floor || !s) {
        return nullptr;
    }
    // The second point reuses from[1], so a different height in `to` has no effect.
    const float positions[6] = {from[0], from[1], from[2], to[0], from[1], to[2]};
    PlanObject* beam = CreatePolylineObject(positions, nullptr, kStraight, kStraight, nullptr, nullptr, 2, floor, 1);
    if (!beam) {
        return nullptr;
    }
    beam->Kind = ObjectKind::FramingBeam;
    beam->PlanBits = (int32_t)s->CurrentPlanBits;
    // The defaults must be applied before the elevation is worked out, because the beam's depth is
    // read back from its framing values. With a floor base of 0, a floor height of 96 and a depth
    // of 10, the elevation is 86 and the beam's top comes to 96.
    ApplyFramingDefaults(beam, nullptr);
    // A beam carries the floor above: its top meets the top of this floor.
    beam->Elevation = GetLayerBaseElevation(floor) + floor->Height - *FramingValue(beam, 2);
    return beam;
}

PlanObject* MakeFramingColumn(float x, float height, float y, Layer* floor, const DesignSettings* s) {
    if (!floor || !s) {
        return nullptr;
    }
    // The diameter setting serves as the side of a square. With 6 display units h is 3, and a
    // column at (50, 20) gets corners from (47, 17) to (53, 23).
    const float h = PlanUnitsToDisplay(s->ColumnDiameter / 2.0f, s, false);
    const float positions[12] = {x - h, height, y - h, x + h, height, y - h,
                                 x + h, height, y + h, x - h, height, y + h};
    PlanObject* column = CreatePolylineObject(positions, nullptr, kStraight, kStraight, nullptr, nullptr, 4, floor, 1);
    if (!column) {
        return nullptr;
    }
    column->Kind = ObjectKind::FramingColumn;
    column->PlanBits = (int32_t)s->CurrentPlanBits;
    column->Elevation = s->WorkingElevation;
    ApplyFramingDefaults(column, nullptr);
    // The parts are built once kind, elevation and framing defaults are in place; a value set
    // after this call would not be in them.
    RegenerateFramingColumn(column);
    return column;
}

// Changes the outline in place and does not count its points; FramingJoistTool has already turned
// away outlines of fewer than three.
void FinishFloorJoists(PlanObject* outline, const DesignSettings* s) {
    if (!outline || !s) {
        return;
    }
    outline->Kind = ObjectKind::FloorJoist;
    outline->PlanBits = (int32_t)s->CurrentPlanBits;
    outline->LineColour = outline->FillColour = outline->Colour2 = outline->Colour3 = kWhite;
    outline->Material = kWoodGrain;
    outline->Material2 = 0;
    for (int side = 0; side < 5; side++) {
        outline->TextureScales[side][0] = outline->TextureScales[side][1] = kFullScale;
    }
    // An outline that belongs to no layer is put at elevation 0.
    outline->Elevation = outline->Layer ? GetLayerBaseElevation(outline->Layer) : 0.0f;
    ApplyFramingDefaults(outline, nullptr);
    for (PathPoint* p = outline->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = kWoodGrain;
        p->Colour = p->Colour2 = kWhite;
        for (int side = 0; side < 2; side++) {
            p->TextureScales[side][0] = p->TextureScales[side][1] = kFullScale;
        }
        // Relative to the present height, so a second call on the same outline would shift its
        // points again.
        p->Height -= kJoistLift;
    }
    // The derived data follows the loop because it depends on the points: texture projection and
    // row lengths first, then the side strips, and the 3D records last.
    UpdateTextureProjection(outline);
    AssignRowLengths(outline);
    RegenerateSideStrips(outline);
    RebuildObject3D(outline);
}

// Each phase recomputes the end and redraws the feedback; the beam is made only at the release,
// from the press point to the end just drawn.
void FramingBeamTool(int32_t, int32_t, float x, float, float y, int16_t phase) {
    const DesignSettings* s = Settings();
    Layer* floor = CurrentFloor();
    if (!s || !floor) {
        return;
    }
    float end[3];
    BeamEnd(x, y, end);
    DrawBeamFeedback(g_ToolTrack.startPoint, end, s);
    if (phase != kToolRelease) {
        return;
    }
    // A release close to the press counts as giving up the tool rather than as a failure, so
    // nothingMade is set only when MakeFramingBeam returns null.
    if (ReleaseNearPress()) {
        AbandonToolUse();
    } else if (PlanObject* beam = MakeFramingBeam(g_ToolTrack.startPoint, end, floor, s)) {
        RedrawDesignViews();
        RebuildObject3D(beam);
    } else {
        g_ToolPress.nothingMade = 1;
    }
    EndToolCapture();
    g_App.toolDragging = 0;
}

void FramingJoistTool(int32_t windowX, int32_t windowY, float x, float height, float y, int16_t phase) {
    const DesignSettings* s = Settings();
    if (!s) {
        return;
    }
    // The outline is entered as an ordinary floor; FinishFloorJoists gives it its joist kind
    // afterwards.
    PlanObject* outline = RunPointEntryTool(windowX, windowY, x, height, y, phase, 0, 1, ObjectKind::Floor);
    if (phase != kToolRelease) {
        return;
    }
    // Too small an outline is deleted and then handled like no outline at all, so both cases end
    // in nothingMade.
    if (outline && outline->PointCount < 3) {
        DeletePlanObject(outline);
        outline = nullptr;
    }
    if (!outline) {
        g_ToolPress.nothingMade = 1;
        return;
    }
    FinishFloorJoists(outline, s);
}

// Press and drag do nothing. The column stands where the button is released, but at the height of
// the press point.
void FramingColumnTool(int32_t, int32_t, float x, float, float y, int16_t phase) {
    const DesignSettings* s = Settings();
    if (!s || !CurrentFloor() || phase != kToolRelease) {
        return;
    }
    if (PlanObject* column = MakeFramingColumn(x, g_ToolTrack.startPoint[1], y, CurrentFloor(), s)) {
        RedrawDesignViews();
        RebuildObject3D(column);
    } else {
        g_ToolPress.nothingMade = 1;
    }
    EndToolCapture();
}

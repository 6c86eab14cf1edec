// The solid shapes of framing columns, foundation piers and the piers under deck posts: round
// concrete piers, a steel column's shaft with its base and cap plates, or a square wooden post,
// each a generated part (kind 223) of its owner rebuilt from the owner's outline and framing.
#include "building/framing/framing_scene.h"

#include "building/generation/generated_parts.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/settings/framing_defaults.h"
#include "core/units/plan_units.h"

namespace {

constexpr int kRingPoints = 4;                 // a circle of four quarter arcs
constexpr float kFullTurn = -360.0f;
constexpr float kQuarterTurn = 90.0f;
constexpr int16_t kPlanPlane = 2;
constexpr float kPlateThickness = 0.5f;        // display units
constexpr float kShaftInset = 0.25f;           // the shaft stops this short of each plate's outer face
constexpr RGB16 kSteel = {55512, 58596, 61680};

// One ring of a round part: positions and the two curve controls of each of its points.
struct Ring {
    float at[3 * kRingPoints];
    float controlA[3 * kRingPoints];
    float controlB[3 * kRingPoints];
};

// The circle inscribed in the square (x1, y1) to (x2, y2) at the scene height `vertical`. The arc
// is a passing object: the serials it took are given back so that building parts never renumbers
// the design. False when no circle can be made.
bool CircleRing(float x1, float y1, float x2, float y2, float vertical, Ring* ring) {
    DesignSettings* settings = CurrentDesignSettings();
    const int32_t nextObject = settings->NextObjectId;
    const int32_t nextPoint = settings->NextPointId;
    PlanObject* arc = CreateArcObject(x1, y1, x2, y2, 0.0f, kFullTurn, vertical, kPlanPlane, kQuarterTurn);
    bool made = false;
    if (arc && arc->PointCount == kRingPoints + 1) {
        int i = 0;
        for (const PathPoint* p = arc->FirstPoint; p && i < kRingPoints; p = p->Next, i++) {
            const float values[3][3] = {{p->X, p->Height, p->Y},
                                        {p->ControlA[0], p->ControlA[1], p->ControlA[2]},
                                        {p->ControlB[0], p->ControlB[1], p->ControlB[2]}};
            for (int k = 0; k < 3; k++) {
                ring->at[3 * i + k] = values[0][k];
                ring->controlA[3 * i + k] = values[1][k];
                ring->controlB[3 * i + k] = values[2][k];
            }
        }
        made = true;
    }
    FreePlanObject(arc);
    settings->NextObjectId = nextObject;
    settings->NextPointId = nextPoint;
    return made;
}

// Makes `part` a framing solid of `owner` and appends it to the owner's parts.
void AdoptPart(PlanObject* owner, PlanObject* part, int32_t subkind) {
    part->Kind = ObjectKind::FramingSolid;
    part->Subkind = subkind;
    CopyFramingBlock(part, owner);
    AppendGeneratedPart(owner, part);
}

// A cylinder in the square from its ring at scene height `vertical` up by `length`.
void BuildCylinderPart(PlanObject* owner, float x1, float y1, float x2, float y2, float vertical, float length,
                       int32_t subkind, const RGB16* colour) {
    Ring lower = {};
    if (!CircleRing(x1, y1, x2, y2, vertical, &lower)) {
        return;
    }
    Ring upper = lower;
    for (int i = 0; i < kRingPoints; i++) {
        upper.at[3 * i + 1] -= length;
    }
    PlanObject* part = CreateDetachedPolygon(lower.at, upper.at, lower.controlA, lower.controlB, kRingPoints,
                                             LayerForParts(owner));
    if (!part) {
        return;
    }
    if (colour) {
        part->LineColour = part->FillColour = part->Colour2 = part->Colour3 = *colour;
    }
    AdoptPart(owner, part, subkind);
}

// A square block of the column's corners from scene height `lower` up to `upper`, in the column's
// own material.
void BuildBlockPart(PlanObject* column, const float (&corners)[4][2], float lower, float upper,
                    const RGB16* colour) {
    const DesignSettings* settings = CurrentDesignSettings();
    float bottom[3 * 4], top[3 * 4];
    const float none[3 * 4] = {};
    for (int i = 0; i < 4; i++) {
        bottom[3 * i] = top[3 * i] = corners[i][0];
        bottom[3 * i + 1] = lower;
        top[3 * i + 1] = upper;
        bottom[3 * i + 2] = top[3 * i + 2] = corners[i][1];
    }
    PlanObject* part = CreateDetachedPolygon(bottom, top, none, none, 4, LayerForParts(column));
    if (!part) {
        return;
    }
    part->Elevation = 0.0f;
    part->LineStyle = kInsideFrameLineStyle;
    part->Closed = 1;
    part->PlanBits = (int32_t)settings->CurrentPlanBits;
    if (colour) {
        part->LineColour = part->FillColour = part->Colour2 = part->Colour3 = *colour;
    }
    for (PathPoint* p = part->FirstPoint; p; p = p->Next) {
        p->Material = p->Material2 = column->Material;
        p->Colour = p->Colour2 = column->FillColour;
        for (int side = 0; side < 2; side++) {
            p->TextureScales[side][0] = column->TextureScales[4][0];
            p->TextureScales[side][1] = column->TextureScales[4][1];
        }
    }
    UpdateObjectBoundsAll(part);
    AdoptPart(column, part, 0);
}

} // namespace

void BuildDeckPostPier(PlanObject* deck, PathPoint* point) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !deck || !point || deck->Kind != ObjectKind::Deck || !(point->SegmentFlags & kDeckPointPost)) {
        return;
    }
    const float r = PlanUnitsToDisplay(*FramingValue(deck, 4) / 2.0f, settings, false);
    const float depth = PlanUnitsToDisplay(*FramingValue(deck, 5), settings, false);
    const float top = PlanUnitsToDisplay(*FramingValue(deck, 6), settings, false);
    // The pier reaches from `top` above the ground down to `depth` - `top` below it.
    BuildCylinderPart(deck, point->X - r, point->Y - r, point->X + r, point->Y + r, depth - top, depth,
                      ObjectKind::Deck, nullptr);
}

void RegenerateFoundationPier(PlanObject* pier) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !pier || pier->Kind != ObjectKind::FoundationPier) {
        return;
    }
    const float* e = pier->Extent3D;
    DropObjectSceneRecords(pier);
    FreeGeneratedParts(pier);
    const float depth = PlanUnitsToDisplay(pier->Params[1], settings, false);
    const float top = PlanUnitsToDisplay(*FramingValue(pier, 6), settings, false);
    BuildCylinderPart(pier, e[1], e[2], e[4], e[5], depth - top, depth, 0, nullptr);
}

void RegenerateFramingColumn(PlanObject* column) {
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !column || column->Kind != ObjectKind::FramingColumn) {
        return;
    }
    const PathPoint* p[4] = {column->FirstPoint};
    for (int i = 1; i < 4; i++) {
        p[i] = p[i - 1] ? p[i - 1]->Next : nullptr;
    }
    if (!p[3]) {
        return;
    }
    const float cx = (p[1]->X + p[3]->X) / 2.0f;
    const float cy = (p[1]->Y + p[3]->Y) / 2.0f;
    const float w = PlanUnitsToDisplay(*FramingValue(column, 1), settings, false) / 2.0f;
    const float height = PlanUnitsToDisplay(*FramingValue(column, 2), settings, false);
    const float corners[4][2] = {{cx - w, cy - w}, {cx + w, cy - w}, {cx + w, cy + w}, {cx - w, cy + w}};
    DropObjectSceneRecords(column);
    FreeGeneratedParts(column);
    if ((uint32_t)column->FramingFlags & FramingFlag::ColumnSteel) {
        BuildCylinderPart(column, cx - w, cy - w, cx + w, cy + w, -kShaftInset, height - 2.0f * kShaftInset, 0,
                          &kSteel);
        BuildBlockPart(column, corners, 0.0f, -kPlateThickness, &kSteel);
        BuildBlockPart(column, corners, -height, -(height - kPlateThickness), &kSteel);
        return;
    }
    BuildBlockPart(column, corners, 0.0f, -height, nullptr);
}

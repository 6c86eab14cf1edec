// Solids, panels and materials of stair, railing and deck railing members.
#include "building/stairs_decks/member_solids.h"

#include "building/generation/generated_parts.h"
#include "building/openings/opening_parts.h"
#include "core/geometry/angles.h"
#include "core/geometry/plane_geometry.h"
#include "core/ids/object_kinds.h"
#include "core/records/derived_serials.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

namespace {

// Half the side of a baluster's square, display units.
constexpr float kBalusterHalfSide = 1.0f;

// Three floats for each of four corners, passed for both tangent arguments, so the solids and
// panels made here take four-cornered rings only.
const float kNoTangents[12] = {};

} // namespace

// Slot n reads the textures and colours from their second member on, and the surface materials in
// pairs: slot 1 gives Material3, Colour3, TextureScales[1] and SurfaceMaterials[2] and [3]. The
// slot is not range-checked and must be 0 to 3. The scales point into `obj`, so the result must
// not outlive it.
MemberMaterial SlotMaterial(const PlanObject* obj, MemberSlot slot) {
    const int32_t textures[4] = {obj->Material2, obj->Material3, obj->Material4, obj->Material5};
    const RGB16 colours[4] = {obj->Colour2, obj->Colour3, obj->Colour4, obj->Colour5};
    return MemberMaterial{textures[slot], colours[slot], obj->TextureScales[slot], obj->SurfaceMaterials[2 * slot],
                          obj->SurfaceMaterials[2 * slot + 1]};
}

// The two surface materials come from entries 0 and 2, not from neighbouring ones as in
// SlotMaterial. The scales point into `p`.
MemberMaterial FirstPointMaterial(const PathPoint* p) {
    return MemberMaterial{p->Material, p->Colour, p->TextureScales[0], p->PartMaterials[0], p->PartMaterials[2]};
}

// A null part is ignored, but the scales are read unchecked; BuildFlightStep turns away materials
// without them before any part is made.
void AssignMemberMaterial(PlanObject* part, const MemberMaterial& material) {
    if (part) {
        PaintPartPoints(part, PartSurface{material.texture, material.colour, {material.scales[0], material.scales[1]},
                                          material.reflectance, material.displacement});
    }
}

// Corner i of `lower` lies under corner i of `upper`, so both rings must run in the same order.
// The solid is detached until FinishMember appends it; null means it could not be made.
PlanObject* MakeMemberSolid(const PlanObject* owner, const MemberRing& lower, const MemberRing& upper, int16_t kind,
                            int32_t subkind, bool copyFraming) {
    // The plan draws a stairway's and a deck's treads but none of the posts, balusters and rails
    // of anything: those are for the 3D views alone and need no screen box.
    const bool only3D = kind == ObjectKind::UprightMember || kind == ObjectKind::RunningMember;
    // A skirt wall's plate, passed as RunningMember, takes the first branch; its stud, a
    // StairPanel, takes the second.
    PlanObject* solid = only3D ? CreateDetachedPolygon3D(lower.p, upper.p, kNoTangents, kNoTangents, 4,
                                                         LayerForParts(owner))
                               : CreateDetachedPolygon(lower.p, upper.p, kNoTangents, kNoTangents, 4,
                                                       LayerForParts(owner));
    if (!solid) {
        return nullptr;
    }
    solid->Kind = kind;
    solid->Subkind = subkind;
    if (copyFraming) {
        CopyFramingBlock(solid, owner);
    }
    return solid;
}

// With no upper ring this is a single face. Its kind is left for the caller to set, and a failed
// creation comes back as null.
PlanObject* MakeMemberPanel(const PlanObject* owner, const MemberRing& ring) {
    return CreateDetachedPolygon(ring.p, nullptr, kNoTangents, kNoTangents, 4, LayerForParts(owner));
}

// `part` must not be null. A null `material` keeps the paint the points already have, which is how
// a flight step's pieces keep what Paint gave them.
void FinishMember(PlanObject* owner, PlanObject* part, RGB16 colour, const MemberMaterial* material) {
    part->LineColour = colour;
    if (material) {
        AssignMemberMaterial(part, *material);
    }
    // Parts are rebuilt with every edit; they must not use up the design's serial numbers.
    ClearDerivedSerials(part);
    AppendGeneratedPart(owner, part);
}

void BalusterFootprint(float x, float z, float angle, float corners[4][2]) {
    BalusterFootprint(x, z, PlanHeading(angle), PlanHeading(angle + kQuarterTurnF), corners);
}

void BalusterFootprint(float x, float z, const PlanHeading& along, const PlanHeading& across, float corners[4][2]) {
    float ux = 0.0f, uz = 0.0f, vx = 0.0f, vz = 0.0f;
    along.Offset(kBalusterHalfSide, &ux, &uz);
    across.Offset(kBalusterHalfSide, &vx, &vz);
    // The signs walk round the square: with `along` on +x and `across` on +z the corners are (x+1,
    // z-1), (x+1, z+1), (x-1, z+1), (x-1, z-1), a side of 2.
    const float signs[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int i = 0; i < 4; i++) {
        corners[i][0] = x + signs[i][0] * ux + signs[i][1] * vx;
        corners[i][1] = z + signs[i][0] * uz + signs[i][1] * vz;
    }
}

// `to` may be `from` itself, as the step code does when it shifts a corner twice. A negative
// length moves against the angle.
void MovePoint(const float* from, float angle, float length, float* to) {
    float dx = 0.0f, dz = 0.0f;
    PolarOffset(angle, length, &dx, &dz);
    to[0] = from[0] + dx;
    to[1] = from[1] + dz;
}

void MovePoint(const float* from, const PlanHeading& heading, float length, float* to) {
    float dx = 0.0f, dz = 0.0f;
    heading.Offset(length, &dx, &dz);
    to[0] = from[0] + dx;
    to[1] = from[1] + dz;
}

// The length is not held to the distance between the points: 8 toward a point 5 away ends 3 beyond
// it.
void MoveToward(const float* from, const float* toward, float length, float* to) {
    float unused = 0.0f;
    MovePoint(from, VectorAngleAndLength(from[0], from[1], toward[0], toward[1], &unused), length, to);
}

// Ring 0 is the lower and ring 1 the upper; corners run front left, front right, back right, back
// left.
void StepBoardRings(const float* nearLeft, const float* nearRight, const float* farLeft, const float* farRight,
                    float forward, float back, float overhang, float (&rings)[2][4][2]) {
    float unused = 0.0f;
    const auto angle = [&](const float* from, const float* to) {
        return VectorAngleAndLength(from[0], from[1], to[0], to[1], &unused);
    };
    const float outLeft = angle(nearRight, nearLeft), outRight = angle(nearLeft, nearRight);
    // Each ring moves both front corners along one side line, the lower ring by the right side and
    // the upper by the left, so its front edge stays parallel to the near line. The rings differ
    // only where the sides are not parallel.
    const float forwardAngles[2] = {angle(nearRight, farRight), angle(nearLeft, farLeft)};
    const float backAngle = angle(nearLeft, farLeft);
    for (int r = 0; r < 2; r++) {
        MovePoint(nearLeft, forwardAngles[r], forward, rings[r][0]);
        MovePoint(nearRight, forwardAngles[r], forward, rings[r][1]);
        MovePoint(nearRight, backAngle, -back, rings[r][2]);
        MovePoint(nearLeft, backAngle, -back, rings[r][3]);
        // Widening comes last and in place: a step 100 wide with an overhang of 0.5 gets a board
        // 101 wide.
        MovePoint(rings[r][0], outLeft, overhang, rings[r][0]);
        MovePoint(rings[r][1], outRight, overhang, rings[r][1]);
        MovePoint(rings[r][2], outRight, overhang, rings[r][2]);
        MovePoint(rings[r][3], outLeft, overhang, rings[r][3]);
    }
}

// The pieces stairs, railings and deck railings are built of: square and four-cornered solids of
// two rings, flat quadrilaterals, and the materials they take from the object that owns them.
//
// The owners keep four material slots, Material2 to Material5, each with its colour, the scale
// pair TextureScales[slot] and the effect pair SurfaceMaterials[2 * slot] (reflectance) and
// [2 * slot + 1] (displacement). What each slot is for (the estimate and a material dropped in
// the 3D view read them the same way):
//   stairway: 1 posts, 2 treads, 3 balusters, 4 handrail blocks;
//   railing:  1 posts, 2 balusters, 4 rails (slot 3 unused);
//   deck:     1 decking and treads, 2 balusters, 3 posts, 4 rails.
// A deck's steps are built as a stairway's flights; where those read the stairway's own fields the
// deck answers with its own: closed steps from the same field (Age), the treads' colour and scales
// from its decking slot, the sides' material from its Material with the fifth scale pair, line
// colour and the ninth and tenth effect ids, a side's skirting flag as the bottom-at-base switch;
// a deck's steps never get skirt-wall studs or plates, nor an underside.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"
#include "core/geometry/plane_geometry.h"

struct Layer;
struct PathPoint;
struct PlanObject;

// One material as the member builders take it; `scales` is lent.
struct MemberMaterial {
    int32_t texture;
    RGB16 colour;
    const int16_t* scales;
    int32_t reflectance;
    int32_t displacement;
};

enum MemberSlot { kSlot1 = 0, kSlot2 = 1, kSlot3 = 2, kSlot4 = 3 };
constexpr MemberSlot kStairPostSlot = kSlot1;
constexpr MemberSlot kStairTreadSlot = kSlot2;
constexpr MemberSlot kStairBalusterSlot = kSlot3;
constexpr MemberSlot kStairHandrailSlot = kSlot4;
constexpr MemberSlot kRailingPostSlot = kSlot1;
constexpr MemberSlot kRailingBalusterSlot = kSlot2;
constexpr MemberSlot kRailSlot = kSlot4;

MemberMaterial SlotMaterial(const PlanObject* obj, MemberSlot slot);
// The material a point holds: its texture, colour, first scale pair and effect ids.
MemberMaterial FirstPointMaterial(const PathPoint* p);

// Sets both texture ids, both colours, both scale pairs and both effect pairs of every point.
void AssignMemberMaterial(PlanObject* part, const MemberMaterial& material);

// Four corners, each (x, vertical, z); the vertical grows downward.
struct MemberRing {
    float p[12];
    void Set(int corner, const float* xz, float vertical) {
        p[3 * corner] = xz[0];
        p[3 * corner + 1] = vertical;
        p[3 * corner + 2] = xz[1];
    }
    void SetVerticals(float vertical) {
        for (int i = 0; i < 4; i++) {
            p[3 * i + 1] = vertical;
        }
    }
};

// A closed solid from a lower and an upper ring, in the owner's floor with the design pen, of the
// kind and subkind given, with the owner's framing block when `copyFraming`; not yet a part of
// anything. Null when it cannot be made.
PlanObject* MakeMemberSolid(const PlanObject* owner, const MemberRing& lower, const MemberRing& upper, int16_t kind,
                            int32_t subkind, bool copyFraming);

// A closed flat quadrilateral (one ring) in the owner's floor; null when it cannot be made.
PlanObject* MakeMemberPanel(const PlanObject* owner, const MemberRing& ring);

// Gives the part its own colour (the line colour, which also colours its end faces in 3D) and,
// when given, the material of its points, then appends it to the owner's generated parts.
void FinishMember(PlanObject* owner, PlanObject* part, RGB16 colour, const MemberMaterial* material);

// A plan direction's cosine and minus its sine, for several offsets along one direction: each
// offset comes out exactly as PolarOffset gives it, without the sine and cosine worked out again.
struct PlanHeading {
    float cosine = 1.0f;
    float minusSine = 0.0f;
    explicit PlanHeading(float angle) { PolarOffset(angle, 1.0f, &cosine, &minusSine); }
    void Offset(float length, float* dx, float* dz) const {
        *dx = cosine * length;
        *dz = minusSine * length;
    }
};

// The 2 by 2 square about (x, z) turned by `angle`, as (x, z) pairs: the footprint of a baluster.
void BalusterFootprint(float x, float z, float angle, float corners[4][2]);
// The same square, with the headings of `angle` and of a quarter turn more already worked out.
void BalusterFootprint(float x, float z, const PlanHeading& along, const PlanHeading& across, float corners[4][2]);

// (x, z) moved `length` along `angle` (plan radians, z growing downward).
void MovePoint(const float* from, float angle, float length, float* to);
// The same along a heading already worked out.
void MovePoint(const float* from, const PlanHeading& heading, float length, float* to);
// (x, z) moved `length` from `from` toward `toward`.
void MoveToward(const float* from, const float* toward, float length, float* to);

// The two rings of a board lying across a step's near line (from its left corner `nearLeft` to
// `nearRight`; the far line from `farLeft` to `farRight`), (x, z) each: from `back` behind the
// line to `forward` in front of it (the first ring forward along the right side, the second along
// the left), reaching `overhang` beyond both sides.
void StepBoardRings(const float* nearLeft, const float* nearRight, const float* farLeft, const float* farRight,
                    float forward, float back, float overhang, float (&rings)[2][4][2]);

// The members railings are made of where they stand on other objects: the square post every
// stair, railing and deck generator stands at its corners and ends, and the rails and balusters
// along a deck's edges. Each member becomes a generated part of the object that asks for it.
#pragma once
#include <cstdint>

#include "building/stairs_decks/member_solids.h"
#include "core/base/rgb16.h"

struct PlanObject;

// One upright square post 8 display units across, turned by `angle` (radians) about the middle of
// its foot (x, height, z), `height` (a plan length) tall above the foot, or from the ground up to
// that height when `baseAtZero` is set; every point takes the texture, colour, scales and effect
// ids given. It joins the owner's generated parts. Nothing without an owner with points, a foot or
// the scale pair, or without a design with settings.
void BuildRailingPost(const float* foot, float angle, PlanObject* owner, float height, uint8_t baseAtZero,
                      int32_t textureId, RGB16 colour, const int16_t* textureScales, int32_t reflectanceId,
                      int32_t displacementId);

// A straight railing along a deck edge from `start` to `end` ((x, vertical, z) each, the edge at
// `angle` radians): balusters every `balusterSpacing` (a plan length), based at the start's height
// and `handrailHeight` (a plan length) tall, with the given baluster settings, and the two rails
// in the owner's rail settings. Nothing when a pointer is missing or no design is open.
void BuildDeckRailingSection(const float* start, const float* end, float angle, PlanObject* owner,
                             float handrailHeight, float balusterSpacing, int32_t balusterTextureId,
                             RGB16 balusterColour, const int16_t* balusterScales, int32_t reflectanceId,
                             int32_t displacementId);

// One baluster of a curved deck edge at (x, vertical, z), `height` tall, with the rail pieces from
// the previous baluster to it; with `keep` clear the position only starts the rails and no
// baluster stands there.
void PlaceDeckEdgeBaluster(PlanObject* owner, float x, float vertical, float z, float angle, float height,
                           int32_t balusterTextureId, RGB16 balusterColour, const int16_t* balusterScales,
                           uint8_t keep, int32_t reflectanceId, int32_t displacementId);

// Set before the balusters of a curved edge are placed: the next baluster is the edge's first.
void StartDeckEdgeBalusters();

// What a straight section of railing is built of: balusters every `spacing` display units from
// `start` to `end` ((x, vertical, z) each; a spacing of 0 counts as 1, a negative one places no
// baluster), `height` display units tall, based on the line between the ends or at the start's
// height alone; and a top rail with its underside at that height and a bottom rail on the ends,
// each 4 wide and 2 thick, of `railKind` (subkind 156).
struct RailingSection {
    const float* start;
    const float* end;
    float angle;
    float height;
    float spacing;
    bool balustersOnSlope;
    MemberMaterial baluster;
    MemberMaterial rail;
    int16_t railKind;
};
void BuildRailingSection(PlanObject* owner, const RailingSection& section);

// The balusters of a curved railing or deck edge, each with the two rail pieces (kind 44) back
// to the one before: the first after StartCurvedBalusters only starts the rails. With `keep`
// clear no baluster stands at the place, but the rails still run to it. `height` is in display
// units; the members' own colours are `balusterColour` and `railColour`.
struct CurvedBaluster {
    float x;
    float vertical;
    float z;
    float angle;
    float height;
    bool keep;
    MemberMaterial baluster;
    MemberMaterial rail;
    RGB16 balusterColour;
    RGB16 railColour;
};
void StartCurvedBalusters();
void PlaceCurvedBaluster(PlanObject* owner, const CurvedBaluster& place);

// More balusters than this on one section or curve can only come of damaged values: none are
// placed rather than an endless row.
constexpr float kMostBalustersPerRun = 10000.0f;

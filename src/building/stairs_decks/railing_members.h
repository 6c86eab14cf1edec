// The members railings are made of where they stand on other objects: the square post every
// stair, railing and deck generator stands at its corners and ends, and the rails and balusters
// along a deck's edges. Each member becomes a generated part of the object that asks for it.
#pragma once
#include <cstdint>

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

// Straight flights of steps between two side lines, for straight stairways and for the steps on a
// deck's edges, and the state one stair generation run shares.
#pragma once
#include <cstdint>

#include "building/stairs_decks/member_solids.h"
#include "core/base/rgb16.h"

struct PlanObject;

// What one generation run of stairs or deck steps carries from flight to flight and step to
// step. Application-wide: one run at a time, reset by each run before its first flight.
struct StairGenerationState {
    float climbedHeight;         // display units climbed so far
    float profileRise;           // display units the side profiles have accumulated
    uint8_t firstLine;           // the next place only records the start cross line
    uint8_t lastPieceOfSegment;
    uint8_t lastStep;
    uint8_t firstOpenStep;       // the start block of open steps is still to be built
    uint8_t deckSteps;           // the run builds the steps of a deck
    uint8_t firstRailPiece;      // the next handrail piece is the first on its side
    int32_t stepCount;           // steps built so far
    float previousLeft[3];       // the ends of the previous cross line (x, height, z)
    float previousRight[3];
};
extern StairGenerationState g_StairRun;

// The material a step's trim takes: two percentages and a colour.
struct StepTrimMaterial {
    int16_t scales[2];
    RGB16 colour;
};

// One straight flight between the left line (leftStart to leftEnd) and the right line, points of
// (x, height, z): one riser per step continuing the run's climb up to `totalRise` (display units),
// as long as the shorter line; the starts are moved to where the flight ends. The steps, the side
// profiles and the handrails of the sides asked for become generated parts of the owner (a deck,
// kind 51, builds deck steps). Nothing when the owner, a point or a required reference is missing,
// or without a design with settings.
void BuildStairwaySection(PlanObject* owner, float* leftStart, const float* leftEnd, float* rightStart,
                          const float* rightEnd, float totalRise, float baseHeight, float riser, float treadDepth,
                          uint8_t leftHandrail, uint8_t rightHandrail, float handrailHeight, int32_t treadTextureId,
                          RGB16 treadColour, int32_t treadValue, RGB16 riserColour, int32_t balusterTextureId,
                          RGB16 balusterColour, uint8_t skirtWalls, const int16_t* treadScales,
                          const StepTrimMaterial* trim, const int16_t* balusterScales, int32_t postTextureId,
                          RGB16 postColour, const int16_t* postScales, int32_t flightIndex, int32_t treadReflectanceId,
                          int32_t treadDisplacementId, int32_t riserReflectanceId, int32_t riserDisplacementId,
                          int32_t balusterReflectanceId, int32_t balusterDisplacementId, int32_t postReflectanceId,
                          int32_t postDisplacementId);

// The rail members of straight flights and landings (two-ring solids of the owner, without its
// framing block). Lengths named heights are plan lengths; the riser is in display units.
//
// Over one step of a flight, on one side from Q to P ((x, height, z) each): two balusters in the
// baluster material as the curved stairway's step has them, and the newel post (in the post
// material, the handrail height and 4 tall) at the foot while the run's firstLine is set, which it
// clears, or at the head on the run's last step. Nothing in the Framing style, or without the
// owner, its points, Q, P, the scale pairs or a design with settings.
void BuildFlightStepBalusters(const float* q, const float* p, PlanObject* owner, bool leftSide, float handrailHeight,
                              float riser, const MemberMaterial& baluster, const MemberMaterial& post);

// The handrail block along one side of a flight from Q to P, 5 display units in toward the other
// side's Qo and Po, 4 wide and 2 thick: its underside the handrail height less 8 above the climb
// `startHeight` at Q and one riser above `endHeight` at P (display units climbed, both measured
// from P's height). Kind 39, subkind 156, coloured `colour`, in the owner's handrail material.
// Nothing in the Framing style or without the owner, its points, the four points or settings.
void BuildFlightHandrail(const float* q, const float* p, const float* qOther, const float* pOther, PlanObject* owner,
                         float startHeight, float endHeight, float handrailHeight, float riser, RGB16 colour);

// The railing of a landing's edge A to B ((x, height, z) each, heading `angle`): a post at A
// and at B when asked for (A and B move 2 in along the edge and the post's 4 stays free), the
// balusters every 6 inches between them as tall as the owner's handrail height, and the rail block
// on them; in the owner's baluster, handrail and post materials, coloured by its first point.
// Nothing without the owner, its points, A, B or a design with settings.
void BuildLandingRailing(float* a, float* b, float angle, PlanObject* owner, bool postAtA, bool postAtB);

// The square landing of a straight stairway at the turn after the flight from leftStart and
// rightStart (both moved by the flight to where it ended) to leftEnd and rightEnd, the corners of
// the side lines and their next points given ((x, height, z) each), one riser above the climb:
// a tread block with side panels on its outer edges and the railing of its railed sides, or in the
// Framing style its platform, rim joists, ledger and, under skirt walls, the framed wall beneath it.
// The outer side is the one whose arriving segment is longer (a tie: the right). The starts move to
// where the next flight begins: the outer one a width across from the inner corner, square to
// the inner line's next segment, the inner one to the inner corner. Nothing without the stairway,
// its points, a point or a design with settings.
void BuildStairwayLanding(PlanObject* stairway, float* leftStart, const float* leftEnd, float* rightStart,
                          const float* rightEnd, const float* leftCorner, const float* leftNext,
                          const float* rightCorner, const float* rightNext, float totalRise, float baseHeight);

// The corners of one step of a flight, (x, z) each: the near line where the step before ended and
// the far line one tread run on.
struct FlightStepLines {
    const float* nearLeft;
    const float* farLeft;
    const float* nearRight;
    const float* farRight;
};

// The railed sides of a flight and its handrail height (a plan length).
struct FlightRails {
    bool left;
    bool right;
    float handrailHeight;
};

// What a flight's pieces are made of: the treads, the balusters and the posts (whose texture also
// goes to the framing's base block, studs and plates).
struct FlightMaterials {
    MemberMaterial tread;
    MemberMaterial baluster;
    MemberMaterial post;
};

// The owner's slot its treads' colour and scales come from: a stairway's tread slot, a deck's
// decking slot.
MemberSlot FlightTreadSlot(const PlanObject* owner);

// One step of a flight of the owner (a stairway, or a deck for its steps), its levels measured up
// from `baseHeight` (a height coordinate, growing downward) from the run's climbed height: the
// tread, a block for closed steps (the owner's closed-steps value) and a slab a quarter riser thick
// for open ones; in the Framing style a plank 4 thick over the riser board (closed steps) or, once
// while the run's firstOpenStep is set, the base block, the stringer pieces (a middle one for a
// flight 36 inches wide or wider) and, for a stairway with skirt walls, studs and (above the first
// step) bottom plates. Climbs one riser (15 display units for a riser of 0 or less), then builds
// the balusters and posts of the railed sides, both sides seeing the run's first line as it was.
// Nothing without the owner, its points, the three scale pairs or a design with settings.
void BuildFlightStep(const FlightStepLines& lines, PlanObject* owner, float baseHeight, float riser,
                     const FlightRails& rails, const FlightMaterials& materials);

// One flat side of a flight (a closed one-row polygon in the owner's side material: a deck's own
// texture, scales, line colour and effects, a stairway's first point's), 0.1 display units
// outside the side line from `start` ((x, height, z), heading `angle`) on side 1 (the first line)
// or 0. Without "Staircase Stringers", and always for a deck, it is notched 3 under each tread
// top; with them it slopes. Steps of `run` and `rise` (display units) are taken while the run's
// profileRise is within `riseLimit`, each adding a rise to it, and one rise more at the end.
// Unless `bottomAtBase`, its closing points (counted in `closingPoints`) come down to the floor
// at the first flight's foot; with it the side ends at `base`. Null without the owner, its
// points, `start` or a design with settings.
PlanObject* BuildStairSideProfile(PlanObject* owner, const float* start, float angle, float run, float rise,
                                  float riseLimit, float base, int32_t steps, int32_t flightIndex, bool bottomAtBase,
                                  int side, int32_t* closingPoints);

// The underside of a stairway's flight of closed steps without skirt walls, between two profiles
// with as many closing points each: one polygon (a quadrilateral under a later flight's single
// step), or with a long stringer base at the first flight two, the slope and its upright front.
void BuildStairUnderside(PlanObject* owner, const PlanObject* first, const PlanObject* second, int32_t firstCount,
                         int32_t secondCount, int32_t flightIndex);

// Straight flights of steps between two side lines, for straight stairways and for the steps on a
// deck's edges, and the state one stair generation run shares.
#pragma once
#include <cstdint>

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

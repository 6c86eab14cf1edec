// Staircases walked tread by tread for their step material, step count, skirting drywall and
// railings; free-standing railings by length, balusters and posts.
#pragma once
#include <cstdint>

#include "building/stairs_decks/stairway_walk.h"

struct DesignSettings;
struct PlanObject;

// What the walk of one staircase shares with its steps and railings. The stairway walk's own
// state comes first; the walk hands its steps to EstimateStaircaseStep with this as the context.
struct StaircaseWalkState {
    StepWalker walker;
    PlanObject* stairs;
    const DesignSettings* settings;
    bool openSteps;              // the riser factor is not 1.0
    int16_t groupCode;           // the Stairs or the Deck Stairs schedule
    int32_t toolCode;
    const char* prefix;          // "Straight Staircase " ... (English; localised when used)
    long number;                 // of the staircase among those of its kind in this run
    bool firstCall;              // the next position only records the start line
    bool firstPost;              // the bottom posts are still to be counted
    float previousLeft[3];       // edge points of the previous tread position (x, height, y)
    float previousRight[3];
};

// Puts the numbering of the four kinds of staircase back to 1 and forgets the settings last given;
// each estimate run begins with it.
void ResetStaircaseCounters();

// The per-step call-back of the staircase walk: at the first position records the start line; at
// every later one adds the step's material area and one step, the skirting of both sides when the
// staircase has skirting, and the railing of each side that has one.
void EstimateStaircaseStep(StepWalker* walker, PlanObject* stairs, float x, float height, float y, float direction);

// The railing of one side along one step: its length between points 5 display units inside the
// edge, two balusters, and the bottom post on the first step or the top post on the last.
void EstimateStaircaseRailing(StaircaseWalkState* state, const float* previous, const float* point,
                              const float* otherPrevious, const float* other, bool leftSide);

// One post on the staircase's post line.
void CountStaircasePost(StaircaseWalkState* state);

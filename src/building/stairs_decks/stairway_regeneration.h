// Stairways rebuilt from their walking line: a curved stairway (every subkind but 800) gets a
// step every step depth along its path, each step its tread, side panels and soffit (or, in the
// Framing style, its framing members) and the handrail pieces of its railed sides; a straight one
// a flight on every segment and a landing at every turn.
#pragma once

struct PlanObject;
struct StepWalker;

// Rebuilds every generated part of a stairway of one row of at least two points; others, and
// everything without an open design with settings, keep their parts. The step count is the
// staircase height over the step height rounded to the nearest whole number, at least 1, and the
// risers share the height evenly; a step height or staircase height of 0 or less builds no step.
// A straight stairway (subkind 800) is built in flights along its path's segments with a landing
// at each inner point, between side lines half its width to either side; its path points lose
// their curve controls. The caller refreshes the 3D records.
void RegenerateStairway(PlanObject* stairway);

// The walker's call at every place along a curved stairway's path (x, height, y; direction in
// plan radians): the first place records the start line; every later one builds the step from
// the previous cross line to this one and climbs one riser. Reads and advances g_StairRun.
void BuildStairwayStep(StepWalker* walker, PlanObject* stairway, float x, float height, float y, float direction);

// The handrail of one side over one step, from this side's previous and current edge points Q and
// P ((x, height, z) each) with the other side's Qo and Po: two balusters, a rail block, and the
// newel post at the foot of the stairs (first piece of the run) or at the head (last step).
// Nothing in the Framing style, or without the stairway, its points, Q or P.
void BuildStairwayRailPiece(const float* q, const float* p, const float* qOther, const float* pOther,
                            PlanObject* stairway, bool leftSide);

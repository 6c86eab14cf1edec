// The Gate tool: a press on a straight section of a fence and a drag along it put a gate into the
// section. The gate becomes a segment of the fence's own outline, marked as a gate, and the fence
// is built again around it.
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// Why a gate `gateWidth` wide (plan units) cannot go on the fence section from `start` to `end`:
// the message to show, or null when it can. A section that starts a gate, or is shorter than the
// gate less 5, refuses it.
const char* GateRefusal(const PathPoint* start, const PathPoint* end, float gateWidth);

// Puts the gate from `first` to `second` (x, y each, on the section) into the fence after the
// section's start point `start`: the gate's start point (a gate point) and its end point (of the
// section's kind), both at `height`, with the fence's first point's materials. The fence is built
// again. Returns the gate's start point, or null when a point cannot be made.
PathPoint* InsertGateIntoFence(PlanObject* fence, PathPoint* start, const float* first, const float* second,
                               float height);

// The handler (x, height, y, phase): the press places the gate.
void GateTool(float x, float height, float y, int16_t phase);

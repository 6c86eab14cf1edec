// The plan outline of a 3D object, traced from a flat black picture of its model seen from above,
// and the centring of an imported object on the plan area.
#pragma once
#include <cstdint>

struct MeshPart;
struct PlanObject;

// GenerateObjectProfile2D (object, replace): core/needs/needs_exchange.h.

// Moves the object so that the middle of its extent lies at the middle of the design's plan area
// (rounded to whole inches) and updates its bounds. Nothing without a design with settings.
void CentreObjectInPlan(PlanObject* obj);

// Traces the outlines of a list of mesh parts drawn flat into a square raster of `side` pixels and
// calls `sink` with each outline as plan points (x, y pairs, `count` of them). The raster is a
// 32-bit DIB section read in place. False when ESC ended it or the raster could not be made.
// Pure of the design: the object workshop's outline can use it too.
using ProfileOutlineSink = void (*)(const float* planXY, int32_t count, void* context);
bool TraceMeshProfile(const MeshPart* firstPart, int32_t side, ProfileOutlineSink sink, void* context);

// The question asked while tracing: true when the user pressed ESC. Tests replace it; null
// restores the keyboard poll.
using ProfileAbortPoll = bool (*)();
void SetProfileAbortPoll(ProfileAbortPoll poll);

// Skylights and dormer cut-outs in a roof's 3D model: each cuts its outline out of the roof's
// faces (a record on the face record's cut-out list, masked through the stencil), a skylight
// stands a curb on the roof and lines its well with a trim ring below, and a dormer cut-out lines
// its edge. Called while the scene builds the records of a roof (g_Scene.buildRoot).
// Heights follow the scene: a vertex above another has the smaller height value.
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneRecord;

// Record kinds of what this builds.
constexpr int16_t kSkylightCutoutRecord = 160;
constexpr int16_t kDormerCutoutRecord = 166;
constexpr int16_t kSkylightCurbWallRecord = 4;
constexpr int16_t kSkylightCurbTopRecord = 1;
constexpr int16_t kSkylightWellRecord = 5;
constexpr int16_t kSkylightTrimRingRecord = 2;
constexpr int16_t kDormerLiningRecord = 6;

// For the record of one roof plane part: every skylight and dormer cut-out of the roof on plane
// `planeNumber` is cut out of it; `side` 1 (upper faces: the cut-out 12 above the outline, the
// skylight's curb) or 0 (lower faces: the cut-out at the outline, the well and trim, the dormer's
// lining).
void AddRoofOpeningsToRoofPart(PlanObject* roof, SceneRecord* record, int32_t planeNumber, int side);

// The same for the record of a freehand roof's face, for every skylight and dormer cut-out of the
// roof whatever its plane number.
void AddRoofOpeningsToSurface(PlanObject* roof, SceneRecord* record, int side);

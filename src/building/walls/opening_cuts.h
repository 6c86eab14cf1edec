// What the skylight and dormer code does to the 3D surfaces of other objects:
// openings cut out of roof faces.
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneRecord;

// Cuts the openings of the roof's skylights and dormer cut-outs whose key is `key` out of the
// record's faces; `upper` 1 for upper faces, 0 for lower ones.
void AddRoofOpeningsToRoofPart(PlanObject* roof, SceneRecord* record, int32_t key, int upper);

// The same for every skylight and dormer cut-out of the roof.
void AddRoofOpeningsToSurface(PlanObject* roof, SceneRecord* record, int upper);

// The generated parts (the 3D geometry) of the items set into a wall: doors, windows, wall
// symbols, accessories and wall cabinets.
#pragma once

struct PlanObject;

// Rebuilds the generated parts of an item set into a wall from its opening record, by its kind.
// Nothing for null.
void RegenerateWallAttachment(PlanObject* attachment);

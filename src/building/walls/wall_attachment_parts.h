// The generated parts (the 3D geometry) of the items set into a wall: doors, windows, wall
// symbols, accessories and wall cabinets.
#pragma once

struct PlanObject;

// Rebuilds the generated parts of an item set into a wall from its opening record, by its kind.
// Nothing for null.
void RegenerateWallAttachment(PlanObject* attachment);

// Reads the custom door or window file chosen in the library into the opening's custom part
// lists (custom door 512, custom window 626). Nothing for null.
void LoadCustomOpeningFile(PlanObject* opening);

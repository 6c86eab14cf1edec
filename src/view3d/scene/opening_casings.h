// The records of a door's or window's reveal and casing in 3D: the quads their shape gives
// (building/openings/opening_linings.h), each with the casing material of its side, referring
// back to the opening's casing blocks so that a material applied in 3D is written there.
#pragma once

struct OpeningRecord;
struct PlanObject;
struct SceneRecord;

// The casing records of side `sideFlag` (1 for side B) around every outline of `outlines` (a
// list in the wall's frame, as CreateOpeningOutlineObject makes them), attached to the object
// being rebuilt. `floorDepth` in display units. Nothing while the design shows framing or is in
// paper-model mode, or without the opening's wall.
void BuildOpeningCasing(OpeningRecord* opening, PlanObject* outlines, int sideFlag, float floorDepth);

// Both material slots of a reveal or casing record show side A's or side B's casing material
// (texture, colour, texture size, the two effects), with references back into the opening record
// so that a material applied in 3D is written there.
void SetCasingMaterial(SceneRecord* record, OpeningRecord* opening, bool sideB);

// The object the reveal and casing faces are attached to: the part of the wall being built (its
// outline part, with which they are dropped), else the wall.
PlanObject* OpeningFaceHost();

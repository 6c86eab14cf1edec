// The casing around a door's or window's opening on one face of its wall in 3D: a profile swept
// around the opening's outline. The sweep offsets the whole outline once per profile point in the
// wall face's plane and joins consecutive loops with bands of quads, so the casing follows any
// outline shape. The profile is the default rectangle (trim width wide, 2.5 proud of the face) or
// the plan object that is the side's own moulding.
#pragma once

struct OpeningRecord;
struct PlanObject;
struct SceneRecord;

// Sweeps the casing of side `sideFlag` (0: side A's block, on the face that runs with the wall's
// points; 1: side B's) around every outline of `outlines` (a list in the wall's frame, as
// CreateOpeningOutlineObject makes them): the side's own moulding when the block has one and is
// enabled, else the default profile. `floorDepth` in display units. Nothing while the design
// shows framing or is in paper-model mode, or without the opening's wall.
void BuildOpeningCasing(OpeningRecord* opening, PlanObject* outlines, int sideFlag, float floorDepth);

// How far the side's moulding reaches across the casing: its smallest minus its largest plan y
// (negative or 0), with the profile's stored extent brought up to date. 0 without a profile.
float GetCasingProfileDepth(OpeningRecord* opening, int sideFlag);

// Both material slots of a reveal or casing record show side A's or side B's casing material
// (texture, colour, texture size, the two effects), with references back into the opening record
// so that a material applied in 3D is written there.
void SetCasingMaterial(SceneRecord* record, OpeningRecord* opening, bool sideB);

// The object the reveal and casing faces are attached to: the part of the wall being built (its
// outline part, with which they are dropped), else the wall.
PlanObject* OpeningFaceHost();

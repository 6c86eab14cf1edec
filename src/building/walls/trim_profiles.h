// The custom profile of a wall trim as it stands on one face in 3D: the section that is swept
// along the face to make a custom base or crown moulding.
#pragma once
#include <vector>

#include "core/geometry/scene_vertices.h"

struct PlanObject;
struct WallTrim;

// Moves the object's points so that the least x and the least plan y of its outline become 0.
void MoveObjectToOrigin(PlanObject* obj);

// A flattened copy of a moulding profile (the caller frees it) moved to the origin, with the
// profile's depth (its extent along plan y) in `*depth`; null without the profile.
PlanObject* FlattenedProfileAtOrigin(PlanObject* profile, float* depth);

// The trim's custom base (`which` 0) or crown (1) profile flattened and turned to stand out of the
// face running along `angle` (`sideFlag` 1 for the face that runs against the wall's points): x
// and z relative to a point of the face's foot, height the scene height. The profile is drawn with
// x away from the wall and y down from the moulding's top edge; a base stands on `baseValue`
// (display units) above the segment's `baseElevation`, a crown hangs from `startHeight` above it
// (both inches). `*height` receives the profile's height. Empty without the profile, and while
// the design shows framing or is in paper-model mode.
std::vector<SceneVertex> CustomTrimProfile(const WallTrim* trims, int which, float angle, float baseValue,
                                           float startHeight, float baseElevation, int sideFlag, float* height);

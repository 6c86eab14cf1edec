// Reading back the exchange file an add-on wrote for the design.
#pragma once

// Reads the exchange file an add-on returned at `path` into the current design: its header (the
// writer id, one of the ten versions), then its records up to tag 500 (objects on the current
// floor or the floor a 308 names, members between 302/303 or 306/307, an object replaced by the
// next record after 309/310), then the add-on's private blocks up to tag 601, each stored with the
// design under the writer's id. The returned objects are selected, the counters of object and
// point serials raised above every serial in use, the views redrawn and the 3D scene rebuilt.
// False without a design or plan view and when the file cannot be opened (no message); false
// after the "Unrecognized Format" message for a version outside the ten, a record out of place or
// data that ends early (what was merged before stays in the design).
bool LoadAddonReturnFile(const char* path);

#include <cstdint>

#include "core/base/rgb16.h"

struct PlanObject;

// Files an add-on wrote below version 10000 carry no palette references: each was replaced by
// what its entry held. Where a returned material still equals what the replaced object's
// reference resolves to, the returned object takes the reference back (materials, point
// materials, the sides of its doors and windows and the materials of its skylights and dormers,
// and the same for its members), then it is rebuilt. Nothing unless both objects exist and are of
// one kind.
void RestorePaletteRefs(PlanObject* replaced, PlanObject* returned);

// Whether a returned material (with its colour) is the flattened form of the replaced object's
// palette reference: a colour entry whose channels times 257 are the colour, a library texture
// entry of that texture, or a custom texture entry whose file name the returned custom texture
// has (any case). False when the replaced material is no reference, its entry is missing, or the
// returned material itself names an entry.
bool IsFlattenedPaletteMatch(int32_t returned, const RGB16& colour, int32_t replaced);

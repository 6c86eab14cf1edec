// The parts derived from an object's outline that are rebuilt after every edit, load and undo:
// the side strips of slabs, the slab of an excavation, the picture plane of an image and the
// prototype parts of floor-, ceiling- and ground-mounted symbols. RegenerateObject chooses among
// them; RegenerateByKind, which the model also calls for the symbols of groups, is declared in
// core/needs/needs_generation.h.
#pragma once
#include <cstdint>
#include "core/ids/object_subkinds.h"

struct PlanObject;

// The side strips of a slab or cabinet outline (none for a cabinet group), the slab of an
// excavation mesh, the picture plane of an image.
void RegenerateSideStrips(PlanObject* obj);
void RegenerateChildMesh(PlanObject* obj);
void RegenerateChildOutline(PlanObject* obj);

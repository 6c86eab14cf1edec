// The parts derived from an object's outline that are rebuilt after every edit, load and undo:
// the side strips of slabs, the slab of an excavation, the picture plane of an image and the
// prototype parts of floor-, ceiling- and ground-mounted symbols. RegenerateObject chooses among
// them; RegenerateByKind, which the model also calls for the symbols of groups, is declared in
// core/needs/needs_generation.h.
#pragma once
#include <cstdint>

struct PlanObject;

// Kinds of the generated parts made here.
constexpr int16_t kSideStripKind = 52;
constexpr int16_t kImagePlaneKind = 131;
constexpr int16_t kExcavationKind = 134;

// Symbol subkinds: parts from an attached library object, and parts rebuilt from the prototype.
constexpr int32_t kSubkindAttachedComponent = 196;
constexpr int32_t kSubkindPrototypeParts = 89;

// The side strips of a slab or cabinet outline (none for a cabinet group), the slab of an
// excavation mesh, the picture plane of an image.
void RegenerateSideStrips(PlanObject* obj);
void RegenerateChildMesh(PlanObject* obj);
void RegenerateChildOutline(PlanObject* obj);

// How reflective a surface is, from the material applied to it; the default reflection materials
// a design's reflective surfaces get when it is opened.
#pragma once
#include <cstdint>

struct PlanObject;

// Sets the object's reflection percentage from the material id just applied to it (mirror
// materials 100 %, polished ones less, any other id 0) and remembers the id. Nothing without a
// design with settings or an object.
void SetReflectivityFromMaterial(int32_t materialId, PlanObject* obj);

// True when the closed object has a row of points that lies wholly at its lowest height (rounded
// to whole units): a library object with a flat top that can take a reflective material there.
bool IsFlatTopLibraryObject(const PlanObject* obj);

// The polished material that stands for a reflection percentage above 0: 14 up to 33 %, 15 up to
// 66 %, 16 above (the materials of 10, 20 and 40 %).
int32_t DefaultReflectionMaterial(float percent);

// Gives the reflective surfaces of the object and its members (FirstChild, recursively) that have
// no reflection material (id 0) the default one of their percentage: the top of a floor or deck
// (SurfaceMaterials[0]) and a deck's segments (first side), a stairway's treads
// (SurfaceMaterials[2]), both segment sides of a library object, of a countertop cabinet part
// (subkind 4023 or 4024, from its outermost group's percentage, with both surface ids) and of an
// island or wall cabinet of subkind 4023 (from its parent's), the parts of a wall symbol placed
// as a custom component, and the reflective parts of an imported mesh (their first material
// int). Ids already set are kept.
void AssignObjectReflectionMaterials(PlanObject* obj);

// AssignReflectionMaterials (core/needs/needs_navigation.h) runs the step above for every object
// of every layer, after giving the reflective room floors of the layer's room set the default
// material, while ESC is not pending.

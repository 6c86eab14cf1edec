// How reflective a surface is, from the material applied to it.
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

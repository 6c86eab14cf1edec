// The lot and what is drawn on it: lot and property-line areas, pathways, edging, ground fills,
// fences with gates and posts, plants and sprinkler heads.
#pragma once
#include <cstdint>

// The type word of a plant by its library number ("(Tree)", "(Shrub)" ...): the first row of the
// plant library's number ranges, read from the top, that the number reaches; "(User)" for a
// user-defined plant and "(Unknown)" below 300. English; localised when used.
const char* PlantTypeWord(int32_t libraryNumber, bool userPlant);

// Puts the numbering of property lines back to its start; each estimate run begins with it.
void ResetPropertyLineCounter();

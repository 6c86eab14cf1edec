// The 3D lighting effects a new installation holds: glass, metal, water and light sources, each an
// information file with the effect's id and a preview of a ball that wears it.
#pragma once
#include <vector>

#include "library_pictures.h"

// Paths under the installation folder (LWE\<folder>\<name>.QTI and .QPV).
std::vector<LibraryFile> LightingEffectFiles();

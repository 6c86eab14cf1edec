// The material text of a surface, as every estimate line that names a material shows it: the
// name its texture's information file gives ([Description] Name), or else its paint name.
#pragma once
#include <cstdint>

#include "estimator/design_fields.h"
#include "estimator/paint_names.h"

// The full path of a texture's information file (.QTI) into `path` (MAX_PATH bytes). A palette
// reference is first replaced by the texture of its entry in the active palette. Library textures
// 1 to 13999 lie in the program folder's TEXTURES folder; a file that is not there is taken from
// the texture library of the shared data folder, where the main program keeps it. Custom textures
// (20000 and above) lie under the shared data folder. For any other id the buffer is left as the
// caller set it.
void GetTextureInfoPath(int32_t textureId, char* path);

// Writes the surface's material text into `name` (kMaterialNameSize bytes) and says whether it
// came from the texture (true) or is the paint name (false).
bool GetSurfaceMaterialName(const SurfaceMaterial& surface, char* name);

class EstimateText;

// Appends the surface's material text to a line text.
void AddMaterialName(EstimateText* text, const SurfaceMaterial& surface);

// Drops the material names and paint catalogs read so far; every estimate run starts with it, so
// that files changed between runs are read again.
void ForgetMaterialNames();

// The OpenGL textures of the current design's 3D scene: what the loaders have bound, and their
// release (ReleaseTextures, core/needs/needs_scene.h).
#pragma once
#include <cstdint>
#include <vector>

#include "core/needs/needs_scene.h"

// The OpenGL texture names the texture loaders have bound (each a texture id) since the textures
// were last released. It grows as needed, so no load is ever left out of a release.
extern std::vector<uint32_t> loadedTextureIds;

// Records a texture id the loader has just bound; 0 is ignored.
void RecordLoadedTexture(uint32_t id);

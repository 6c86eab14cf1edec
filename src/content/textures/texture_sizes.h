// How large one repeat of a texture is in the real world, read from its information file (an INI
// file: section "Size", keys "Width" and "Height" in inches), and the repeat counts this gives a
// surface. A custom texture's information file also says (section "Opacity", key "Alpha") whether
// its pure black pixels are transparent.
#pragma once
#include <cstdint>

#include "core/needs/needs_materials.h"  // GetTextureSize and GetCustomTextureSize, which the model calls too

// GetTextureSize, the size of a library texture, is in core/needs/needs_materials.h.

// The repeat counts of a texture over a surface whose texture-space extents are `uExtent` and
// `vExtent` display units: the extents divided by the texture size converted to display units,
// v negated (the picture's rows run up while heights grow down). 1.0 where the size is 0, for an id
// without a size, or without a current design; a size of -1 by -1 (fit to the object) gives 1.0.
void GetTextureScale(int32_t textureId, float uExtent, float vExtent, float* scaleU, float* scaleV);

// Forgets the sizes read so far, so that the next use reads the information files again; the
// textures' release (a design switch, an add-on's return) calls it, as files may have changed.
void ForgetTextureSizes();

// Custom textures only: whether pure black is transparent (the information file's Alpha is not
// 0). Ids below 20000 are keyed as a rule, so they answer true.
bool IsCustomTextureKeyed(int32_t textureId);

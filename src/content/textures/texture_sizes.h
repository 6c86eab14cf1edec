// How large one repeat of a texture is in the real world, read from its information file (an INI
// file: section "Size", keys "Width" and "Height" in inches), and the repeat counts this gives a
// surface. A custom texture's information file also says (section "Opacity", key "Alpha") whether
// its pure black pixels are transparent.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/needs/needs_materials.h"  // GetTextureSize and GetCustomTextureSize, which the model calls too

// GetTextureSize, the size of a library texture, is in core/needs/needs_materials.h.

// Sizes read from information files, by texture id, each with the data folder it was read under
// (a size read under another folder is read again). Every surface asks for its textures' sizes,
// often many times a frame, and every read opens and parses the file again; the 3D views of the
// design program and of the workshop each keep theirs, under their own data folder.
class KnownTextureSizes {
  public:
    // Writes the path of texture `id`'s information file into `path`, or leaves it empty when the
    // texture has none that may be read.
    using InfoFileOf = void (*)(int32_t id, char* path, size_t size);

    // The size of texture `id`: the one kept for it under `folder` (null counts as ""), else the
    // Width and Height of section "Size" of the file `infoFileOf` names (asked only then),
    // `fallback` each when the file or a key is missing, kept for the next ask.
    void Read(int32_t id, const char* folder, InfoFileOf infoFileOf, int32_t fallback, int32_t* width,
              int32_t* height);
    void Forget() { known_.clear(); }

  private:
    struct Known {
        std::string folder;
        int32_t width;
        int32_t height;
    };
    std::unordered_map<int32_t, Known> known_;
};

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

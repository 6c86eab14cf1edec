// Textures reach OpenGL only when a surface that shows them is about to be drawn. A texture's
// OpenGL name is its texture id (library ids 1 to 14999, custom ids from 20000), so OpenGL's own
// knowledge of a name serves as the cache; every upload is recorded so that ReleaseTextures can
// delete them all again. Needs the 3D view's rendering context current.
#pragma once
#include <cstdint>

// The library pictures of the paper model's template labels 1 to 200 (template numbers 10 to
// 209): clamped, not repeated.
constexpr int32_t kFirstTemplateLabelTexture = 10;
constexpr int32_t kLastTemplateLabelTexture = 209;

// Loads the library texture with that id from the texture library (its content-folder copy or the
// stand-by picture when missing) and leaves it bound. In the style-12 fill pass a 256 x 256
// picture is tinted. Nothing without a design with settings, for an id outside 1..14999, without
// the shared data folder, or when no picture can be read.
void LoadLibraryTexture(int32_t id);

// Loads the custom texture with that id from `fileName` (relative to the custom textures folder,
// as the design's texture table holds it) and leaves it bound: always 512 x 512 RGBA, the picture
// rescaled (after its one-pixel border is made transparent) unless it already is 512 x 512, pure
// black made transparent when its information file says so. Nothing without a design with
// settings, for an id below 20000, an empty name or one outside the custom folder, without the
// shared data folder, or when the picture cannot be read or memory is short.
void LoadCustomTexture(int32_t id, const char* fileName);

// The protocol of every drawer for a texture id (palette references resolved before): when OpenGL
// has no texture of that name, load it. True when the texture exists afterwards; false when it
// could not be loaded, and from then on false at once, without trying again, until the textures
// are released: such a surface is drawn untextured. False for 0.
bool PrepareTexture(int32_t id);

// Forgets the textures that failed to load (ReleaseTextures calls it), so they are tried again.
void ForgetFailedTextures();

// The texture ids that failed to load since the last release (for tests).
int32_t FailedTextureCount();

// Binds the texture with both filters set to `filter` and the modulate mode. A texture's filters
// are set only when they change: setting texture state costs the renderer far more than binding.
void BindTextureFiltered(int32_t id, int32_t filter);

// Loads the picture at `path` (its content-folder copy or the stand-by picture when missing) as
// the texture of OpenGL name `name`, at the picture's own size, with pure black transparent:
// plant billboards, their top views and picture planes. `tintPlant` tints a 256 x 256 picture for
// the two-colour styles first (pure black kept). Leaves it bound; false when no picture could be
// read or memory is short.
bool LoadKeyedPicture(int32_t name, const char* path, bool tintPlant);

// The parameters of the texture bound as `id`: repeat in both directions, linear filters without
// mipmaps, modulated by the vertex colour.
void SetTextureParameters(int32_t id);

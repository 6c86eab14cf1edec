// The workshop's textures as OpenGL sees them: library textures by id (1..13999) through the
// workshop's texture-number table, custom textures (50000 and above) by the file name the custom
// texture registry holds, each uploaded once under its id as the OpenGL texture name. Missing
// custom pictures are looked for in the user's Content folder, then stand in as the placeholder
// picture every installation carries (Textures\CustomTextures\NA.QTX).
#pragma once
#include <cstddef>
#include <cstdint>

struct TextureImage;

namespace workshop {

// Custom pictures go up at this size whatever their own.
constexpr int32_t kCustomTextureSide = 512;

// The real size of a library texture in plan units ("Size" section, "Width" and "Height" of its
// information file), 100 each when absent. Sizes are read once (see ForgetTextureFiles).
void GetTextureSize(int32_t id, int32_t* width, int32_t* height);

// The real size of a custom texture (palette references resolved) from its information file, 12
// each when the key or file is absent; nothing for ids below 50000 or missing outputs.
void ReadCustomTextureSize(int32_t id, int32_t* width, int32_t* height);

// The information file of a custom texture: the custom textures folder and the registered name
// with its last three characters replaced by "QTI". Null, writing nothing usable, for ids below
// 50000, an id without a name, a name that would leave the folder (absolute, with a drive or a
// ".." part), one shorter than its extension, or a path that does not fit.
char* CustomTextureInfoPath(int32_t id, char* out, size_t size);

// True when the custom texture's information file (or its copy in the Content folder) says its
// pure black is transparent ("Opacity", "Alpha" non-zero); true for ids below 50000.
bool CustomTextureHasAlpha(int32_t id);

// The picture of `path`, or of its Content-folder copy, or the placeholder; null when the data
// folders are unknown or the chosen file cannot be read. The caller frees it (FreeTextureImage).
TextureImage* LoadTextureImage(const char* path);

// Makes a texture resident under its id in the current OpenGL context: a library picture at its
// own size, a custom picture as 512 x 512 RGBA (border cleared and scaled when its size differs;
// pure black transparent when its information file says Alpha). Nothing for ids out of range, a
// custom name that would leave its folder (the placeholder is drawn instead), or unreadable files.
void UploadLibraryTexture(int32_t id);
void UploadTexture(int32_t id, const char* name);

// Makes the texture resident unless it is: a library id (1..13999) from its table, a custom id
// from the name the registry holds. True when it is resident afterwards. A texture that could not
// be loaded is not tried again until ForgetTextureFiles; it is drawn untextured meanwhile.
bool MakeTextureResident(int32_t id);

// Forgets the sizes read from information files (kept per texture id and data folder) and the
// textures that failed to load, so that both are read again: when a rendering context is made or
// dropped and when the custom textures are deleted.
void ForgetTextureFiles();

// Forgets every custom texture's OpenGL picture so that it is uploaded again when next drawn, and
// what ForgetTextureFiles forgets.
void DeleteCustomTextures();

} // namespace workshop

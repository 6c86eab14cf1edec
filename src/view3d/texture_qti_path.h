// Where the information file (.QTI, an INI file with the texture's name, size and options) of a
// texture lies: library textures by the fixed table of texture ids, custom textures by the
// design's texture-name table.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t kFirstLibraryTextureId = 1;
constexpr int32_t kLastLibraryTextureId = 14999;

// The information file's name relative to the texture folder ("SKY\SKY1.QTI") of a library
// texture id, into `out` (MAX_PATH bytes). Empty for an id of 1..14999 that names no information
// file; false, and nothing written, for an id outside 1..14999 or a null buffer.
bool GetTextureQtiName(int32_t id, char* out);

// The full path of a library texture's information file: the shared data folder, "\TEXTURES\"
// and the relative name (the folder part alone for an id that names none). Nothing is written for
// an id outside 1..14999, without a buffer or without a shared data folder.
void GetTextureQtiPath(int32_t id, char* out);

// The information file of a custom texture (id 20000 and above): the shared data folder,
// "\Textures\CustomTextures\" and the design's file name of the id with "QTI" in place of its last
// three characters. Returns `out` when the design names the id; 0 with only the folder part
// written when it does not; 0 and nothing written for a smaller id, without a buffer or without a
// shared data folder.
char* GetCustomTexturePath(int32_t id, char* out);

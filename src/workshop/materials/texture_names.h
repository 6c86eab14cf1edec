// The files of the workshop's library textures, found by texture id through one fixed table: the
// picture (.QTX), the information file (.QTI) and the preview (.QPV) of id i in a row starting at
// id f are <folder>\<stem>n with n = i - f + 1 under the texture library. Shapes, palettes and
// library entries store the ids, so the table never changes. Custom textures do not go through it.
#pragma once
#include <cstddef>
#include <cstdint>

namespace workshop {

constexpr int32_t kFirstLibraryTexture = 1;
constexpr int32_t kLastLibraryTexture = 13999;

// The picture's name relative to the texture library ("FABRICS\FABRIC41.QTX"). For an id of the
// library range without a row the output becomes empty; outside 1..13999 or without a buffer it
// is left as it was.
void GetTextureQtxName(int32_t id, char* out, size_t size);

// The full path of the information file: the shared data folder, "\TEXTURES\" and the relative
// name with ".QTI"; an id of the library range without a row gives the prefix alone (it names a
// folder, so reads from it give their defaults). Left as it was outside 1..13999, without a buffer
// or without the shared data folder.
void GetTextureQtiName(int32_t id, char* out, size_t size);

// As GetTextureQtiName with ".QPV"; the row of ids 7461 to 7474 has no previews (prefix alone).
void GetTexturePreviewName(int32_t id, char* out, size_t size);

} // namespace workshop

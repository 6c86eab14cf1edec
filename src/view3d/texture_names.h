// The design's table of custom textures: ids from 20000 up mapped to texture file names.
#pragma once
#include <cstdint>
#include <vector>

struct TextureName {
    TextureName* Prev;
    int32_t Id;
    char* FileName;              // owned: the picture file name with its extension
    TextureName* Next;
};

constexpr int32_t kFirstCustomTextureId = 20000;

// Program-wide counter of custom texture ids: 20000 at start, never reset.
extern int32_t nextCustomTextureId;

// The id of the name in the current design's table (compared without regard to case),
// registering it under nextCustomTextureId when absent; 0 for a null name or no design.
int32_t RegisterTextureName(const char* fileName);

// Appends a node with a copy of the name; nothing without a current design or name.
void AddTextureName(int32_t id, const char* fileName);

// The file name the table holds for an id (lent), or null.
const char* GetTextureNameById(int32_t id);

// The id registered for a file name (without regard to case), or 0.
int32_t FindTextureIdByName(const char* fileName);

// Releases the current design's OpenGL textures, then frees every node of its table.
void FreeTextureNames();

// The OpenGL texture names the texture loaders have bound (each a texture id) since the textures
// were last released. It grows as needed, so no load is ever left out of a release.
extern std::vector<uint32_t> loadedTextureIds;

// Records a texture id the loader has just bound; 0 is ignored.
void RecordLoadedTexture(uint32_t id);

// Deletes the OpenGL textures of the current design (every id of its texture table, and every
// recorded loaded id) in the current rendering context, and empties the loaded table. Nothing
// without a current design; the table is emptied even without a rendering context, whose textures
// went with it.
void ReleaseTextures();

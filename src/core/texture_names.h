// The design's table of custom textures: ids from 20000 up mapped to texture file names.
#pragma once
#include <cstdint>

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

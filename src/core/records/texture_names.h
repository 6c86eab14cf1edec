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

// Program-wide counter of custom texture ids: 20000 at start, never reset. Take ids through
// TakeFreeCustomTextureId, never from the counter itself.
extern int32_t nextCustomTextureId;

// A custom texture id of its own for a new table entry or an image: the counter's next value that
// no entry of the current design's texture-name table and no material of its objects (at any
// depth, points included) already uses; the counter moves past it. The counter starts at 20000 in
// every run while a design keeps the ids it was given, so the next value may well be taken.
int32_t TakeFreeCustomTextureId();

// The id of the name in the current design's table (compared without regard to case),
// registering it under TakeFreeCustomTextureId when absent; 0 for a null name or no design.
int32_t RegisterTextureName(const char* fileName);

// Appends a node with a copy of the name; nothing without a current design or name.
void AddTextureName(int32_t id, const char* fileName);

// The file name the table holds for an id (lent), or null.
const char* GetTextureNameById(int32_t id);

// The id registered for a file name (without regard to case), or 0.
int32_t FindTextureIdByName(const char* fileName);

// Releases the current design's OpenGL textures, then frees every node of its table.
void FreeTextureNames();

// The per-design add-on lists: the add-ons' private data blocks kept with a design, and the
// add-on menu categories.
#pragma once
#include <cstdint>

#include "core/records/addon_blocks.h"

constexpr int kAddonCategoryNameSize = 256;

struct AddonCategory {
    AddonCategory* prev;
    char name[kAddonCategoryNameSize];
    AddonCategory* next;
};

// Allocates an unlinked category named `name` (cut to fit); null when out of memory.
AddonCategory* CreateAddonCategory(const char* name);

// Stores an add-on's private data in the current design; the list owns `bytes` from then on. Id
// 101 keeps nothing (the bytes are freed); a block with the same id takes the new bytes and size
// (its old bytes freed); otherwise a new block is appended. Without a current design the bytes
// are freed.
void SetAddonDataBlock(void* bytes, int32_t size, int32_t addonId);

// Free the current design's block list (with the bytes) and category list, leaving them empty.
void FreeAddonDataBlocks();
void FreeAddonCategories();

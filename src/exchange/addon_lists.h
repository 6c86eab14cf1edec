// The per-design add-on lists: the add-ons' private data blocks kept with a design, and the
// add-on menu categories.
#pragma once
#include <cstdint>

struct AddonDataBlock {
    AddonDataBlock* prev;
    int32_t size;                // bytes
    void* bytes;                 // owned, may be null
    int32_t addonId;
    AddonDataBlock* next;
};

constexpr int kAddonCategoryNameSize = 256;

struct AddonCategory {
    AddonCategory* prev;
    char name[kAddonCategoryNameSize];
    AddonCategory* next;
};

// Allocates an unlinked category named `name` (cut to fit); null when out of memory.
AddonCategory* CreateAddonCategory(const char* name);

// Fills the current design's lists from the installed add-on descriptors when its block list is
// still empty (one empty block per add-on, one category per menu name, "View All" last).
void InitAddonLists();

// Free the current design's block list (with the bytes) and category list, leaving them empty.
void FreeAddonDataBlocks();
void FreeAddonCategories();

// The add-on data blocks of a design: each add-on may keep private bytes with a design, which
// design files carry unread under the add-on's id.
#pragma once
#include <cstdint>

#include "core/base/memory.h"

struct AddonDataBlock {
    AddonDataBlock* prev;
    int32_t size;                // bytes
    void* bytes;                 // owned, may be null
    int32_t addonId;
    AddonDataBlock* next;
};

// The block kept under `addonId` in the chain that starts at `first`; null when there is none.
inline AddonDataBlock* FindAddonDataBlock(AddonDataBlock* first, int32_t addonId) {
    AddonDataBlock* block = first;
    while (block && block->addonId != addonId) {
        block = block->next;
    }
    return block;
}

// Takes `block` out of the chain that starts at `*first` and frees it with its bytes.
inline void RemoveAddonDataBlock(AddonDataBlock** first, AddonDataBlock* block) {
    if (block->prev) {
        block->prev->next = block->next;
    } else {
        *first = block->next;
    }
    if (block->next) {
        block->next->prev = block->prev;
    }
    FreeRecord(block->bytes);
    FreeRecord(block);
}

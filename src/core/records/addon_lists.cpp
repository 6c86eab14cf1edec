// The per-design add-on lists. Filling them from the installed descriptors comes with the add-on
// pane work; creating, keeping, replacing and freeing them is here.
#include "core/records/addon_lists.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"

namespace {

constexpr int32_t kDiscardedAddonId = 101;

} // namespace

// The new category is linked to no design; that is left to the caller. A name too long for the
// field is cut to leave room for the closing null. Returns null when allocation fails.
AddonCategory* CreateAddonCategory(const char* name) {
    auto* category = AllocRecordOf<AddonCategory>("AddonCategory");
    if (category && name) {
        lstrcpynA(category->name, name, kAddonCategoryNameSize);
    }
    return category;
}

// Takes ownership of `bytes` on every path: they are either stored or freed, so the caller must
// not use or free them afterwards.
void SetAddonDataBlock(void* bytes, int32_t size, int32_t addonId) {
    Document* doc = g_App.currentDocument;
    // Add-on 101 keeps nothing with a design.
    if (!doc || addonId == kDiscardedAddonId) {
        FreeRecord(bytes);
        return;
    }
    AddonDataBlock* last = nullptr;
    for (AddonDataBlock* block = doc->addOnBlocks; block; block = block->next) {
        if (block->addonId == addonId) {
            // An id has one block, so new data replaces the old in place and the block keeps its
            // position. `bytes` must not be the buffer the block already holds, as that is freed
            // first.
            FreeRecord(block->bytes);
            block->bytes = bytes;
            block->size = size;
            return;
        }
        last = block;
    }
    auto* block = AllocRecordOf<AddonDataBlock>("AddonDataBlock");
    if (!block) {
        FreeRecord(bytes);
        return;
    }
    block->bytes = bytes;
    block->size = size;
    block->addonId = addonId;
    // `last` is the tail found by the search, so new blocks go to the end and the chain keeps the
    // order in which ids first arrived.
    block->prev = last;
    if (last) {
        last->next = block;
    } else {
        doc->addOnBlocks = block;
    }
}

void FreeAddonDataBlocks() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    AddonDataBlock* block = doc->addOnBlocks;
    while (block) {
        // The link is read before its record is freed.
        AddonDataBlock* next = block->next;
        FreeRecord(block->bytes);
        FreeRecord(block);
        block = next;
    }
    // Clearing the head leaves an empty list, so a later SetAddonDataBlock starts a new chain and
    // a second call here does nothing.
    doc->addOnBlocks = nullptr;
}

// Frees just the category records of the current design and leaves its data blocks alone.
void FreeAddonCategories() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    AddonCategory* category = doc->categories;
    while (category) {
        AddonCategory* next = category->next;
        FreeRecord(category);
        category = next;
    }
    doc->categories = nullptr;
}

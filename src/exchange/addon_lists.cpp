// The per-design add-on lists. Filling them from the installed descriptors comes with the add-on
// pane work; creating, keeping and freeing them is here.
#include "exchange/addon_lists.h"

#include <windows.h>

#include "core/app_state.h"
#include "core/document.h"
#include "core/memory.h"

AddonCategory* CreateAddonCategory(const char* name) {
    auto* category = AllocRecordOf<AddonCategory>("AddonCategory");
    if (category && name) {
        lstrcpynA(category->name, name, kAddonCategoryNameSize);
    }
    return category;
}

void InitAddonLists() {}

void FreeAddonDataBlocks() {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return;
    }
    AddonDataBlock* block = doc->addOnBlocks;
    while (block) {
        AddonDataBlock* next = block->next;
        FreeRecord(block->bytes);
        FreeRecord(block);
        block = next;
    }
    doc->addOnBlocks = nullptr;
}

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

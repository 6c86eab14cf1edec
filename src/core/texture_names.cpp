// The per-design texture-name table.
#include "core/texture_names.h"

#include <windows.h>

#include "core/app_state.h"
#include "core/document.h"
#include "core/memory.h"
#include "core/needs_scene.h"

// Maintains the current document's linked list that pairs texture ids with file names.
// Registration searches by name first and draws a fresh id from the counter only on a miss, then
// appends a node holding its own copy of the text. Lookups walk the list from its head, by id or
// by name. The list belongs to one document while the counter is shared, so ids keep rising when
// the current document changes.
int32_t nextCustomTextureId = kFirstCustomTextureId;

namespace {

TextureName* FindNode(const char* fileName) {
    Document* doc = g_App.currentDocument;
    if (!doc || !fileName) {
        return nullptr;
    }
    for (TextureName* node = doc->textureNames; node; node = node->Next) {
        if (node->FileName && lstrcmpiA(node->FileName, fileName) == 0) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

int32_t RegisterTextureName(const char* fileName) {
    if (!fileName || !g_App.currentDocument) {
        return 0;
    }
    if (TextureName* node = FindNode(fileName)) {
        return node->Id;
    }
    int32_t id = nextCustomTextureId++;
    AddTextureName(id, fileName);
    return id;
}

void AddTextureName(int32_t id, const char* fileName) {
    Document* doc = g_App.currentDocument;
    if (!doc || !fileName) {
        return;
    }
    TextureName* node = AllocRecordOf<TextureName>("TextureName");
    if (!node) {
        return;
    }
    node->FileName = CopyText(fileName, "TextureName.FileName");
    if (!node->FileName) {
        // The node is not linked yet, so it can be freed here without touching the list.
        FreeRecord(node);
        return;
    }
    node->Id = id;
    // tail stops at the null link to fill, the document's head or the last node's Next, so an
    // empty list needs no separate case.
    TextureName** tail = &doc->textureNames;
    TextureName* last = nullptr;
    while (*tail) {
        last = *tail;
        tail = &(*tail)->Next;
    }
    node->Prev = last;
    *tail = node;
}

const char* GetTextureNameById(int32_t id) {
    Document* doc = g_App.currentDocument;
    if (!doc) {
        return nullptr;
    }
    for (TextureName* node = doc->textureNames; node; node = node->Next) {
        if (node->Id == id) {
            return node->FileName;
        }
    }
    return nullptr;
}

int32_t FindTextureIdByName(const char* fileName) {
    TextureName* node = FindNode(fileName);
    return node ? node->Id : 0;
}

void FreeTextureNames() {
    Document* document = g_App.currentDocument;
    if (!document) {
        return;
    }
    ReleaseTextures();
    TextureName* node = document->textureNames;
    while (node) {
        // Next must be read before the node is freed.
        TextureName* next = node->Next;
        FreeRecord(node->FileName);
        FreeRecord(node);
        node = next;
    }
    document->textureNames = nullptr;
}

// The per-design texture-name table.
#include "core/records/texture_names.h"

#include <windows.h>

#include <unordered_set>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

// Maps custom texture ids to file names for the current design and hands out ids that the design
// does not use yet. RegisterTextureName ties the parts together: it looks the name up, takes a
// free id when there is none and appends an entry. The table belongs to the document while this
// counter is shared by all designs, so a free id is found by scanning the design and not by
// trusting the counter.
int32_t nextCustomTextureId = kFirstCustomTextureId;

namespace {

// Shared by the lookups by name. A null name, no design and an unknown name all give null, and a
// node without a file name is passed over.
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

// Siblings are walked by the loop and nested lists by recursion, so the call depth follows the
// nesting and not the number of objects. Ids below kFirstCustomTextureId are left out because the
// counter starts there and only moves up here.
void AddCustomIdsOfList(const PlanObject* obj, std::unordered_set<int32_t>* used) {
    for (; obj; obj = obj->Next) {
        for (int32_t id : {obj->Material, obj->Material2, obj->Material3, obj->Material4, obj->Material5}) {
            if (id >= kFirstCustomTextureId) {
                used->insert(id);
            }
        }
        for (const PathPoint* p = obj->FirstPoint; p; p = p->Next) {
            if (p->Material >= kFirstCustomTextureId) {
                used->insert(p->Material);
            }
            if (p->Material2 >= kFirstCustomTextureId) {
                used->insert(p->Material2);
            }
        }
        AddCustomIdsOfList(obj->FirstChild, used);
        AddCustomIdsOfList(obj->GeneratedParts, used);
        AddCustomIdsOfList(obj->ComponentParts, used);
    }
}

} // namespace

int32_t TakeFreeCustomTextureId() {
    std::unordered_set<int32_t> used;
    if (const Document* doc = g_App.currentDocument) {
        for (const TextureName* node = doc->textureNames; node; node = node->Next) {
            used.insert(node->Id);
        }
        for (const Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
            AddCustomIdsOfList(layer->FirstObject, &used);
        }
    }
    // With the counter at 20000 and ids 20000 and 20001 in use, this stops at 20002, returns it
    // and leaves the counter at 20003. An id taken but not yet stored in the design is therefore
    // not handed out by the next call.
    while (used.count(nextCustomTextureId)) {
        nextCustomTextureId++;
    }
    return nextCustomTextureId++;
}

int32_t RegisterTextureName(const char* fileName) {
    if (!fileName || !g_App.currentDocument) {
        return 0;
    }
    if (TextureName* node = FindNode(fileName)) {
        return node->Id;
    }
    const int32_t id = TakeFreeCustomTextureId();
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
        FreeRecord(node);
        return;
    }
    node->Id = id;
    // `tail` points at the link to fill, either the document's head or the last node's Next, so an
    // empty table needs no case of its own. Duplicate ids or names are not checked here, and
    // lookups return the earliest match.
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
    // 0 can stand for "not found" because registered ids start at 20000.
    return node ? node->Id : 0;
}

void FreeTextureNames() {
    Document* document = g_App.currentDocument;
    if (!document) {
        return;
    }
    // Runs while the table is still intact, so ids and names can still be looked up during the
    // release.
    ReleaseTextures();
    TextureName* node = document->textureNames;
    while (node) {
        TextureName* next = node->Next;
        FreeRecord(node->FileName);
        FreeRecord(node);
        node = next;
    }
    document->textureNames = nullptr;
}

// The model design that holds the workshop's palettes and custom texture names.
#include "workshop/model/material_store.h"

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/palettes.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "workshop/files/object_files.h"

namespace workshop {

// Keeps one core document alive for the run and routes the workshop's palette and texture calls to
// it through g_App.currentDocument. InitMaterialStore has to come first, and FreeMaterialStore
// ends the store. Ids pass through ResolvedId on the way in, so a palette reference and the
// texture it resolves to share one name record.
bool g_CustomTextureRead = false;

namespace {

::Document* g_Store = nullptr;

int32_t ResolvedId(int32_t id) {
    return IsPaletteRef(id) ? ResolvePaletteTexture(id) : id;
}

} // namespace

bool InitMaterialStore() {
    if (!g_Store) {
        g_Store = AllocRecordOf<::Document>("workshop material store");
        if (!g_Store) {
            return false;
        }
        g_Store->settings = CreateDesignSettings();
        // Set just when the store is made: a repeated call makes the store current again without
        // handing out used ids a second time.
        nextCustomTextureId = kFirstCustomTexture;
    }
    g_App.currentDocument = g_Store;
    return true;
}

void FreeMaterialStore() {
    if (!g_Store) {
        return;
    }
    // Needs g_Store still set, and makes the store current, so the test further down then clears
    // the pointer before the record goes.
    FreeDesignPalettes();
    for (TextureName* node = g_Store->textureNames; node;) {
        TextureName* next = node->Next;
        FreeRecord(node->FileName);
        FreeRecord(node);
        node = next;
    }
    FreeRecord(g_Store->settings);
    if (g_App.currentDocument == g_Store) {
        g_App.currentDocument = nullptr;
    }
    FreeRecord(g_Store);
    g_Store = nullptr;
}

void FreeDesignPalettes() {
    if (g_Store) {
        g_App.currentDocument = g_Store;
        FreeAllPalettes();
    }
}

void AddTextureRecord(int32_t id, const char* name) {
    if (name) {
        AddTextureName(ResolvedId(id), name);
    }
}

const char* FindTextureRecord(int32_t id) {
    return GetTextureNameById(ResolvedId(id));
}

int32_t FindTextureByName(const char* name) {
    return name ? FindTextureIdByName(name) : 0;
}

} // namespace workshop

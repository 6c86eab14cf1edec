// The writers of the design-file sections: the version header, the settings block, the floors
// with their objects and room sets, the add-on data blocks and the elevation layer.
#include <windows.h>

#include <cstring>

#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_rooms.h"
#include "core/records/addon_blocks.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/object_tree.h"
#include "io/paper_model_block.h"
#include "io/stream_modes.h"

namespace {

constexpr int16_t kHeaderSubVersion = 2;

// Texture ids from here up are the design's own custom textures.
constexpr int32_t kFirstCustomTexture = 20000;

// Room sets are written with the floors from 11400; older layouts kept the sides on the walls.
bool WritesRoomSets() {
    return g_Stream.WriteVersion >= 11400;
}

// A custom texture (id 20000 or more) travels by its file name: the id becomes -1 and the name is
// copied into the settings' name field when the design's table knows it.
template <typename Id> void StoreTextureByName(Id* id, char* name, size_t nameSize) {
    if (*id < kFirstCustomTexture) {
        return;
    }
    if (const char* fileName = GetTextureNameById(*id)) {
        lstrcpynA(name, fileName, (int)nameSize);
    }
    *id = -1;
}

} // namespace

void WriteFileVersionHeader() {
    StreamWriteInt32(g_Stream.WriteVersion);
    StreamWriteInt16(kHeaderSubVersion);
}

void WriteDesignSettingsBlock() {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return;
    }
    const int32_t defaultTexture = s->DefaultTextureId;
    const int16_t terrainTexture = s->TerrainTextureId;
    StoreTextureByName(&s->DefaultTextureId, s->DefaultTextureName, sizeof s->DefaultTextureName);
    StoreTextureByName(&s->TerrainTextureId, s->TerrainTextureName, sizeof s->TerrainTextureName);
    StreamWriteInt32(kSettingsBlockSize);
    StreamWrite(s, kSettingsBlockSize);
    s->DefaultTextureId = defaultTexture;
    s->TerrainTextureId = terrainTexture;
}

void WriteFloorRecord(const Layer* layer) {
    if (!layer) {
        return;
    }
    StreamWriteInt16(kFloorTag);
    StreamWrite(layer->Name, kFloorNameSize);
    StreamWriteUInt8(layer->Visible);
    StreamWriteUInt8(layer->Active);
    StreamWriteFloat(layer->Height);
}

void WriteFloorsAndObjects() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->activeLayer) {
        return;
    }
    const bool clipboard = g_Stream.ClipboardMode;
    if ((clipboard || g_Modes.TemplateMode) && WritesRoomSets()) {
        WriteRoomSet(doc->activeLayer);
    }
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        if (!clipboard) {
            WriteFloorRecord(layer);
        }
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (g_Modes.SelectionOnly &&
                (!IsObjectSelected(obj) || (obj->Kind == ObjectKind::Group && obj->GroupCode != 0))) {
                continue;
            }
            WriteObjectTree(obj);
        }
        if (!clipboard && !g_Modes.TemplateMode && WritesRoomSets()) {
            WriteRoomSet(layer);
        }
    }
    StreamWriteInt16(kFloorsEndTag);
}

void WriteAddonDataBlocks() {
    Document* doc = g_App.currentDocument;
    for (AddonDataBlock* block = doc ? doc->addOnBlocks : nullptr; block; block = block->next) {
        const int32_t size = block->bytes && block->size > 0 ? block->size : 0;
        StreamWriteInt16(kAddonBlockTag);
        StreamWriteInt32(block->addonId);
        StreamWriteInt32(size);
        StreamWrite(block->bytes, size);
        StreamWriteInt16(kAddonBlockEndTag);
    }
    WritePaperModelBlock();
    StreamWriteInt16(kAddonBlocksEndTag);
}

void WriteElevationLayer() {
    Document* doc = g_App.currentDocument;
    if (Layer* layer = doc ? doc->elevEditLayer : nullptr) {
        WriteFloorRecord(layer);
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            WriteObjectTree(obj);
        }
    }
    StreamWriteInt16(kFloorsEndTag);
}

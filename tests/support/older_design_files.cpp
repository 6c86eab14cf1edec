// Older design and topography files synthesised from the current design.
#include "support/older_design_files.h"

#include "core/app/app_state.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "io/byte_stream.h"
#include "io/design_sections.h"
#include "io/exchange_values.h"
#include "io/object_tree.h"
#include "io/palette_files.h"
#include "io/saved_view_records.h"
#include "io/settings_images.h"
#include "io/sun_position.h"
#include "io/terrain_grid.h"
#include "support/test_stream.h"

std::string OlderDesignFileBytes(int32_t version) {
    BeginStreamCapture(version);
    WriteFileVersionHeader();
    if (version == 11500) {
        WriteDesignSettingsBlock();
    } else {
        // An older image: the first bytes of today's block behind a length of their own.
        const int32_t size = SettingsImageSize(version);
        StreamWriteInt32(size);
        StreamWrite(g_App.currentDocument->settings, size);
    }
    WriteFloorsAndObjects();
    if (version >= 10500) {
        WriteAddonDataBlocks();
    }
    WriteSavedViews();
    WriteDesignPalettes(version);
    if (version >= 11400) {
        WriteElevationLayer();
        WriteTerrainGrid();
    }
    if (version >= 11420) {
        WriteSunSettings();
    }
    return TakeStreamCapture();
}

std::string TopographyFileBytes(int32_t version, const Layer* body) {
    // The body is read as version 10800 in both versions of the file.
    BeginStreamCapture(10800);
    StreamWriteInt32(version);
    StreamWriteFloat(120.0f);
    StreamWriteFloat(0.0f);
    StreamWriteFloat(0.0f);
    StreamWriteInt16(0);
    for (int i = 0; i < 4; i++) {
        StreamWriteFloat(100.0f * i);
    }
    StreamWriteInt32(1);
    StreamWriteInt32(1);
    for (int i = 0; i < 4; i++) {
        StreamWriteFloat(5.0f * i);
    }
    if (version == 8000) {
        StreamWriteInt32(3478);
        StreamWrite(g_App.currentDocument->settings, 3478);
    } else {
        WriteInt32(10800);   // the body version, little-endian
    }
    WriteFloorRecord(body);
    for (PlanObject* obj = body->FirstObject; obj; obj = obj->Next) {
        WriteObjectTree(obj);
    }
    StreamWriteInt16(400);
    return TakeStreamCapture();
}

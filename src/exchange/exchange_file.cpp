// The writer of full exchange files.
#include "exchange/exchange_file.h"

#include <windows.h>

#include <initializer_list>

#include "building/rooms/room_set_files.h"
#include "core/app/app_state.h"
#include "core/records/addon_blocks.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "exchange/addon_launch.h"
#include "io/byte_stream.h"
#include "io/exchange_objects.h"
#include "io/exchange_settings.h"
#include "io/exchange_values.h"
#include "io/palette_files.h"
#include "io/saved_view_records.h"
#include "io/sun_position.h"

namespace {

// Assembles the open design in memory and hands it to the disk in one flush. SaveExchangeFile sets
// the version on the shared stream g_Stream, and the part writers then append to that stream one
// after another, so the order of the calls is the layout of the file. The version gates read the
// same field, which is why it is set before the first block and put back at the end.
constexpr int32_t kViewsAndPalettesVersion = 10000;
constexpr int32_t kSunAndTerrainVersion = 14200;
// The add-on that reshapes the lot reads the grid again after its own block.
constexpr int32_t kTerrainAddonId = 127;

void WriteFloors(Document* doc) {
    for (Layer* layer = doc->firstLayer; layer; layer = layer->Next) {
        WriteExchangeLayerRecord(layer);
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            WriteExchangeObjectTree(obj);
        }
        // Rooms, wall perimeters and wall-side finishes travel from 14000 on.
        WriteExchangeRoomSet(layer);
    }
    WriteInt16(kExchangeEndTag);
}

// An add-on without a kept block gets nothing here, not even the tags. A block that is kept but
// empty still gets its tag, a length of 0 and the end tag.
void WriteAddonBlock(Document* doc, int32_t addonId) {
    const AddonDataBlock* block = FindAddonDataBlock(doc->addOnBlocks, addonId);
    if (!block) {
        return;
    }
    WriteInt16(kExchangeAddonBlockTag);
    // Size and pointer are tested together so that the length written matches the bytes that
    // follow: size 12 with a null pointer goes out as length 0.
    const bool hasBytes = block->size > 0 && block->bytes;
    WriteInt32(hasBytes ? block->size : 0);
    if (hasBytes) {
        StreamWrite(block->bytes, block->size);
    }
    WriteInt16(kExchangeAddonBlocksEndTag);
}

} // namespace

void WriteExchangeTerrainGrid() {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    // The parameters are read by byte offset, so moving a field inside the settings changes what
    // is written here without a compile error.
    const uint8_t* s = reinterpret_cast<const uint8_t*>(doc->settings);
    WriteExchangeFloat(LittleFloatAt(s + 2948));
    WriteExchangeFloat(LittleFloatAt(s + 88));
    WriteExchangeFloat(LittleFloatAt(s + 92));
    WriteInt16(Little16At(s + 86));
    // The list gives the order in the file, which is not the order in memory.
    for (int offset : {64, 72, 60, 68}) {
        WriteExchangeFloat(LittleFloatAt(s + offset));
    }
    // Without a grid the counts become 0 even if the settings still hold a size, so the loop below
    // is not reached with a null grid.
    const int32_t columns = doc->terrainGrid ? doc->settings->TerrainGridSize[0] : 0;
    const int32_t rows = doc->terrainGrid ? doc->settings->TerrainGridSize[1] : 0;
    if (columns <= 0 || rows <= 0) {
        WriteInt32(0);
        WriteInt32(0);
        return;
    }
    WriteInt32(columns);
    WriteInt32(rows);
    // Heights belong to the corners of the cells: 3 columns by 2 rows give 4 * 3 = 12 values.
    const int64_t heights = (int64_t)(columns + 1) * (rows + 1);
    for (int64_t i = 0; i < heights; ++i) {
        WriteExchangeFloat(doc->terrainGrid[i]);
    }
}

bool SaveExchangeFile(const char* path, int32_t addonId, int32_t, int32_t requestedVersion) {
    WriteUnitFormatsIni();
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !path) {
        return false;
    }
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        ShowMessageBox(nullptr,
                       "An error was encountered while attempting to create a Zapkit Exchange file.  This could be "
                       "caused by unavailable hard disk space.",
                       "Zapkit File Error", MB_OK | MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    // No return may come between here and the restoring line, or later writes would keep this
    // file's version.
    const int32_t keptVersion = g_Stream.WriteVersion;
    g_Stream.WriteVersion = ExchangeWriteVersion(requestedVersion);
    BeginWriteBuffer();
    WriteExchangeHeader();
    WriteExchangeSettings();
    if (g_Stream.WriteVersion >= kViewsAndPalettesVersion) {
        WriteExchangeSavedViews();
        WriteExchangePalettes();
    }
    if (g_Stream.WriteVersion >= kSunAndTerrainVersion) {
        WriteExchangeSunSettings();
        WriteExchangeTerrainGrid();
    }
    WriteFloors(doc);
    WriteAddonBlock(doc, addonId);
    // This copy does not depend on the version or on whether the add-on had a block.
    if (addonId == kTerrainAddonId) {
        WriteExchangeTerrainGrid();
    }
    const bool written = FlushWriteBuffer(file);
    CloseHandle(file);
    g_Stream.WriteVersion = keptVersion;
    return written;
}

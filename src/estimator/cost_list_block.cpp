// The estimator's block of the exchange file, written and read through the exchange stream.
#include "estimator/cost_list_block.h"

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/needs/needs_exchange.h"
#include "core/settings/design_settings.h"
#include "core/win32/message_box.h"
#include "estimator/estimate_options.h"
#include "estimator/estimator_state.h"
#include "estimator/sheet_set.h"
#include "io/byte_stream.h"
#include "io/exchange_values.h"
#include "spreadsheet/sheet_files.h"
#include "spreadsheet/sheet_window.h"

CostListBlockState g_CostListBlock = {};

namespace {

constexpr int16_t kOldListStreamTag = 800;
constexpr int16_t kOldRowTag = 702;
constexpr int32_t kOldRowBytes = 200;
// 100 square feet in square metres, the default roofing square of a metric design.
constexpr float kSquareMetresPerRoofingSquare = 9.290304f;
constexpr float kMetricSquareScale = 39.37f;

struct CostRow {
    std::string description;
    float cost;
};

// The rows of the master list the block stores.
std::vector<CostRow> StoredRows() {
    std::vector<CostRow> rows;
    Sheet* master = SheetOf(g_Sheets.MasterCostList);
    if (!master) {
        return rows;
    }
    for (int row = 1; row < master->rowCount; ++row) {
        std::string text = GetCellText(master, 1, row).substr(0, kMaxCostDescription);
        double cost;
        // A cost cell without a number is a cost that is not set, like a negative one.
        if (!text.empty() && GetCellNumber(master, 2, row, &cost) && cost >= 0) {
            rows.push_back({text, static_cast<float>(cost)});
        }
    }
    return rows;
}

// Little-endian reads that keep the target as it was when the data ends first.
bool ReadLittle16(int16_t* value) {
    uint8_t bytes[2];
    if (!StreamRead(bytes, 2)) {
        return false;
    }
    *value = Little16At(bytes);
    return true;
}

bool ReadLittle32(int32_t* value) {
    uint8_t bytes[4];
    if (!StreamRead(bytes, 4)) {
        return false;
    }
    *value = Little32At(bytes);
    return true;
}

bool ReadLittleFloat(float* value) {
    uint8_t bytes[4];
    if (!StreamRead(bytes, 4)) {
        return false;
    }
    *value = LittleFloatAt(bytes);
    return true;
}

void ReadColour(SheetColour* colour) {
    int16_t channels[3] = {static_cast<int16_t>(colour->red), static_cast<int16_t>(colour->green),
                           static_cast<int16_t>(colour->blue)};
    for (int16_t& channel : channels) {
        ReadLittle16(&channel);
    }
    *colour = {static_cast<uint16_t>(channels[0]), static_cast<uint16_t>(channels[1]),
               static_cast<uint16_t>(channels[2])};
}

SheetColour* ColourFields(SheetColors* colors, int index) {
    SheetColour* fields[] = {&colors->CellsBackground, &colors->Text,     &colors->ScheduleHeader,
                             &colors->CategoryHeader,  &colors->TotalRow, &colors->UnitCostCell};
    return fields[index];
}
constexpr int kColourCount = 6;

// What one read fills. While recalculating, options, colours and lengths go to copies that are
// dropped, so that the values just chosen in the dialog stay.
struct BlockRead {
    Sheet* privateList;
    int nextRow;
    bool optionsRead;
    EstimateOptions options;
    SheetColors colors;
};

void ReadFont() {
    if (LOGFONTA* font = ReadExchangeFont()) {
        g_EstimatorState.sheetFont = *font;
        FreeRecord(font);
    }
}

void ReadColours(BlockRead& read) {
    for (int i = 0; i < kColourCount; ++i) {
        ReadColour(ColourFields(&read.colors, i));
    }
}

void ReadOptions(BlockRead& read) {
    uint8_t bytes[7] = {read.options.DrywallExcludeOpenings,
                        static_cast<uint8_t>(read.options.InsulationExcludeOpenings),
                        read.options.WallMaterialExcludeOpenings,
                        read.options.WallMaterialExcludeBaseTrim,
                        read.options.ExcludeFloorCutoutArea,
                        read.options.ExcludeDeckCutoutArea,
                        read.options.CalculateRoofingSquares};
    for (uint8_t& byte : bytes) {
        StreamReadUInt8(&byte);
    }
    read.options.DrywallExcludeOpenings = bytes[0];
    read.options.InsulationExcludeOpenings = bytes[1];
    read.options.WallMaterialExcludeOpenings = bytes[2];
    read.options.WallMaterialExcludeBaseTrim = bytes[3];
    read.options.ExcludeFloorCutoutArea = bytes[4] != 0;
    read.options.ExcludeDeckCutoutArea = bytes[5] != 0;
    read.options.CalculateRoofingSquares = bytes[6] != 0;
    ReadLittleFloat(&read.options.RoofingSquareSize);
    ReadFont();
    ReadColours(read);
    read.optionsRead = true;
}

void ReadBoardLengths(BlockRead& read) {
    ReadLittleFloat(&read.options.RafterBoardLength);
    ReadLittleFloat(&read.options.JoistBoardLength);
    ReadLittleFloat(&read.options.ScrapLength);
    ReadLittleFloat(&read.options.GableStudBoardLength);
    ReadLittleFloat(&read.options.DeckFlooringBoardLength);
}

// One cost row into the private cost list; the list is emptied before the first row of a read.
// False when the description's length passes the data.
bool ReadCostRow(BlockRead& read) {
    Sheet* list = read.privateList;
    if (!g_CostListBlock.rowsRead) {
        ClearSheetCells(list);
        SetSheetColumnCount(list, 2);
        SetColumnHeaderText(list, 1, GetLocalizedString("Description"));
        SetColumnHeaderText(list, 2, GetLocalizedString("Unit Cost"));
        SetColumnWidth(list, 1, 67);
        SetColumnWidth(list, 2, 18);
        read.nextRow = 1;
    }
    int32_t length = 0;
    if (!ReadLittle32(&length)) {
        return false;
    }
    std::string description;
    if (length > 0) {
        if (length > StreamBytesLeft()) {
            return false;
        }
        description.resize(length);
        StreamRead(&description[0], length);
        description.resize(std::min<size_t>(description.size(), kMaxCostDescription));
        description.resize(strlen(description.c_str()));
    }
    float cost = 0;
    ReadLittleFloat(&cost);
    int row = read.nextRow;
    SetCellType(list, 2, row, 2, row, MoneyCellType());
    SetCellType(list, 1, row, 1, row, MakeStaticTextType(SheetAlign::Left));
    SetCellText(list, 1, row, description.c_str());
    SetCellNumber(list, 2, row, cost);
    SetCellLock(list, 2, row, 2, row, false);
    read.nextRow++;
    SetSheetRowCount(list, read.nextRow);
    g_CostListBlock.rowsRead = true;
    return true;
}

// An old block: another spreadsheet's whole list, which the private list takes only when it is
// in the form our sheets save; then the font, the colours and the roofing square. False when the
// list's length passes the data.
bool ReadOldCostList(BlockRead& read) {
    int16_t form = 0;
    ReadLittle16(&form);
    if (form != kOldListStreamTag) {
        ShowMessageBox(nullptr, "Unrecognized token", "TEST", MB_OK);
        return true;
    }
    int32_t size = 0;
    if (!ReadLittle32(&size) || size < 0 || size > StreamBytesLeft()) {
        return false;
    }
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size > 0 ? size : 1);
    if (!memory) {
        StreamSkip(size);
    } else {
        void* bytes = GlobalLock(memory);
        if (StreamRead(bytes, size) && LoadSheetFromMemory(read.privateList, bytes, size)) {
            g_CostListBlock.wholeList = true;
        }
        GlobalUnlock(memory);
        GlobalFree(memory);
    }
    ReadFont();
    ReadColours(read);
    ReadLittleFloat(&read.options.RoofingSquareSize);
    return true;
}

void SkipOldRows() {
    int16_t value = 0;
    ReadLittle16(&value);
    while (value == kOldRowTag && StreamBytesLeft() > 0) {
        StreamSkip(kOldRowBytes);
        value = 0;
        ReadLittle16(&value);
    }
}

// Handles one record; false ends the read.
bool ReadRecord(BlockRead& read, int16_t tag) {
    switch (tag) {
    case kCostBlockTag: {
        int32_t size = 0;
        ReadLittle32(&size);
        if (size < 1) {
            return true;
        }
        // The first record follows the size; the others are read as records of their own.
        int16_t token = 0;
        if (!ReadLittle16(&token) || token == kCostBlockTag) {
            return true;
        }
        return ReadRecord(read, token);
    }
    case kOldCostListTag:
        return ReadOldCostList(read);
    case kOldCostRowsTag:
        SkipOldRows();
        return true;
    case kCostRowTag:
        return ReadCostRow(read);
    case kCostOptionsTag:
        ReadOptions(read);
        return true;
    case kBoardLengthsTag:
        ReadBoardLengths(read);
        return true;
    default:
        return true;
    }
}

// With no stored options the roofing square is 100 square feet, kept in the design's units.
void SetDefaultRoofingSquare() {
    const DesignSettings* settings = CurrentDesignSettings();
    if (settings && settings->UnitSystem == kUnitSystemMetric) {
        g_EstimateOptions.RoofingSquareSize = kSquareMetresPerRoofingSquare * kMetricSquareScale;
    }
}

} // namespace

void WriteExchangeCostList() {
    std::vector<CostRow> rows = StoredRows();
    int32_t size = kCostBlockFixedBytes;
    for (const CostRow& row : rows) {
        size += 10 + static_cast<int32_t>(row.description.size());
    }
    WriteInt16(kCostBlockTag);
    WriteInt32(size);
    for (const CostRow& row : rows) {
        WriteInt16(kCostRowTag);
        WriteInt32(static_cast<int32_t>(row.description.size()));
        StreamWrite(row.description.data(), static_cast<int32_t>(row.description.size()));
        WriteExchangeFloat(row.cost);
    }
    const EstimateOptions& options = g_EstimateOptions;
    WriteInt16(kCostOptionsTag);
    uint8_t bytes[7] = {options.DrywallExcludeOpenings,
                        static_cast<uint8_t>(options.InsulationExcludeOpenings),
                        options.WallMaterialExcludeOpenings,
                        options.WallMaterialExcludeBaseTrim,
                        options.ExcludeFloorCutoutArea,
                        options.ExcludeDeckCutoutArea,
                        options.CalculateRoofingSquares};
    StreamWrite(bytes, sizeof bytes);
    WriteExchangeFloat(options.RoofingSquareSize);
    LOGFONTA font;
    Sheet* overview = SheetOf(g_Sheets.Overview);
    WriteExchangeFont(overview && GetCellFont(overview, 1, 1, &font) ? &font : nullptr);
    for (int i = 0; i < kColourCount; ++i) {
        const SheetColour* colour = ColourFields(&g_SheetColors, i);
        WriteInt16(colour->red);
        WriteInt16(colour->green);
        WriteInt16(colour->blue);
    }
    WriteInt16(kBoardLengthsTag);
    WriteExchangeFloat(options.RafterBoardLength);
    WriteExchangeFloat(options.JoistBoardLength);
    WriteExchangeFloat(options.ScrapLength);
    WriteExchangeFloat(options.GableStudBoardLength);
    WriteExchangeFloat(options.DeckFlooringBoardLength);
    WriteInt16(kCostBlockEndTag);
}

void ReadExchangeCostList() {
    Sheet* privateList = SheetOf(g_Sheets.PrivateCostList);
    if (!privateList || !g_App.currentDocument) {
        return;
    }
    g_CostListBlock = {};
    BlockRead read = {privateList, 1, false, g_EstimateOptions, g_SheetColors};
    int16_t tag = 0;
    if (StreamBytesLeft() > 0 && ReadLittle16(&tag)) {
        // The block ends at its end tag; whatever follows it is not the block's.
        while (StreamBytesLeft() > 0 && tag != kCostBlockEndTag && ReadRecord(read, tag)) {
            if (!ReadLittle16(&tag)) {
                break;
            }
        }
    }
    if (g_EstimatorState.recalculating) {
        return;
    }
    g_EstimateOptions = read.options;
    g_SheetColors = read.colors;
    if (!read.optionsRead) {
        SetDefaultRoofingSquare();
    }
}

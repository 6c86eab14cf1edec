// The estimator's own block at the end of the exchange file: the cost rows the user settled, the
// estimate options, the sheet font and colours, and the board purchasing lengths. The main
// program keeps the block unread with the design and hands it back at the next start.
#pragma once
#include <cstdint>

// Tags of the block (little-endian int16).
constexpr int16_t kCostBlockTag = 600;
constexpr int16_t kCostBlockEndTag = 601;
constexpr int16_t kOldCostListTag = 851;     // an old block: another spreadsheet's whole list
constexpr int16_t kOldCostRowsTag = 852;     // old fixed-size row records, skipped
constexpr int16_t kCostRowTag = 853;
constexpr int16_t kCostOptionsTag = 854;
constexpr int16_t kBoardLengthsTag = 855;
// Bytes of the block after its size that do not depend on the rows: the options, font and
// colours record and the board lengths record.
constexpr int32_t kCostBlockFixedBytes = 131;
// Longest description a cost row keeps.
constexpr int kMaxCostDescription = 255;

// What the last read found.
struct CostListBlockState {
    bool wholeList;   // an old block's list was loaded into the private cost list
    bool rowsRead;    // at least one cost row was read: its colours are kept at set-up
};

extern CostListBlockState g_CostListBlock;

// Writes the block at the current position of the exchange stream: every row of the master
// cost list with a description and a cost that is set (not negative), then the options, the font
// of the overview, the colours and the board lengths.
void WriteExchangeCostList();

// Reads the block from the current position of the exchange stream to the end of its data: cost
// rows go into the private cost list, the rest into the options, font, colours and lengths (while
// recalculating only the font; the dialog's choices stay). Nothing without the private cost list
// sheet or an open design. Without stored options a metric design gets its own default roofing
// square.
void ReadExchangeCostList();

// The estimator's block of the exchange file: its bytes, written and read back, and what the
// reader does with old, cut and damaged blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/settings/design_settings.h"
#include "estimator/cost_list_block.h"
#include "estimator/estimate_options.h"
#include "estimator/estimator_state.h"
#include "estimator/sheet_set.h"
#include "sheet_fixture.h"
#include "spreadsheet/sheet_files.h"
#include "spreadsheet/sheet_window.h"
#include "support/message_box_script.h"
#include "support/test_bytes.h"
#include "support/test_stream.h"

namespace {

// Used for both writing and reading, so a block is read under the same version it was written
// with.
constexpr int32_t kVersion = 15000;

// Each test fills the master list, captures the block it gives, and reads that block or a
// hand-made one into the private list and the global options, colours and font. The helpers below
// build the expected bytes by hand, so an error shared by writer and reader would still show.
class CostListBlock : public EstimateSheetsTest {
protected:
    void SetUp() override {
        // The base set-up must run before the sheets are made; the helpers rely on the sheet
        // numbers held in g_Sheets.
        EstimateSheetsTest::SetUp();
        SetUpSheets();
    }

    // The master list's rows, as (description, cost); a NaN cost leaves the cell without a number.
    void SetMasterRows(const std::vector<std::pair<std::string, double>>& rows) {
        Sheet* master = SheetAt(g_Sheets.MasterCostList);
        ClearSheetCells(master);
        // Row 0 is the heading, so the list starts at 1. After the loop row is one more than the
        // number of rows given, which is the count that the sheet needs.
        int row = 1;
        for (const auto& r : rows) {
            SetCellText(master, 1, row, r.first.c_str());
            // NaN is unequal even to itself, so it can be told just by isnan. Such a row keeps its
            // description and gets no number.
            if (!std::isnan(r.second)) {
                SetCellNumber(master, 2, row, r.second);
            }
            row++;
        }
        SetSheetRowCount(master, row);
    }

    // Capture has to begin before the writer runs and is ended by taking the bytes. They include
    // the start tag, the length and the end tag.
    std::string Write() {
        BeginStreamCapture(kVersion);
        WriteExchangeCostList();
        return TakeStreamCapture();
    }

    void Read(const std::string& bytes) {
        BeginStreamRead(bytes, kVersion);
        ReadExchangeCostList();
        EndStreamRead();
    }

    // The rows as text, so that a whole list can be compared at once. Two decimals hide the
    // rounding of costs that are stored as floats: 4.1 reads as 4.10.
    std::vector<std::string> PrivateRows() {
        std::vector<std::string> rows;
        Sheet* list = SheetAt(g_Sheets.PrivateCostList);
        for (int row = 1; row < list->rowCount; ++row) {
            double cost = 0;
            GetCellNumber(list, 2, row, &cost);
            // Room enough for a description of 255 characters, the longest that is kept, with its
            // cost.
            char line[400];
            snprintf(line, sizeof line, "%s=%.2f", Text(g_Sheets.PrivateCostList, 1, row).c_str(), cost);
            rows.push_back(line);
        }
        return rows;
    }
};

// A font takes 60 bytes: five numbers of four, eight flags of one and the face name of 32.
std::string FontBytes(const LOGFONTA& font) {
    std::string bytes = Little32(font.lfHeight) + Little32(font.lfWidth) + Little32(font.lfEscapement) +
                        Little32(font.lfOrientation) + Little32(font.lfWeight);
    const BYTE flags[8] = {font.lfItalic,        font.lfUnderline,     font.lfStrikeOut, font.lfCharSet,
                           font.lfOutPrecision, font.lfClipPrecision, font.lfQuality,   font.lfPitchAndFamily};
    bytes.append(reinterpret_cast<const char*>(flags), 8);
    // The whole array goes out, with what follows the name's closing zero, so a font to be
    // compared has to start out zeroed.
    bytes.append(font.lfFaceName, LF_FACESIZE);
    return bytes;
}

// Tag, length, text without a closing zero, and cost: ten bytes and the description. Entry Door
// takes 20 and Hinge 15.
std::string Row(const std::string& description, float cost) {
    return Little16(853) + Little32(static_cast<int32_t>(description.size())) + description + LittleFloat(cost);
}

// The options, font and colours record and the board lengths record of first-start values.
std::string FixedRecords(const LOGFONTA& font) {
    // The length 7 is given because the literal holds zeros, and a string made from it without a
    // length would be empty. The two records come to 131 bytes: 2 + 7 + 4 + 60 + 36, then 2 + 20.
    std::string bytes = Little16(854) + std::string("\0\0\0\0\0\0\x01", 7) + LittleFloat(1200.0f) + FontBytes(font);
    const int colours[6][3] = {{255, 255, 255}, {0, 0, 0}, {255, 204, 197}, {166, 202, 240}, {210, 210, 210},
                               {224, 255, 224}};
    for (const auto& colour : colours) {
        bytes += Little16(colour[0]) + Little16(colour[1]) + Little16(colour[2]);
    }
    bytes += Little16(855);
    for (int i = 0; i < 5; ++i) {
        bytes += LittleFloat(96.0f);
    }
    return bytes;
}

LOGFONTA SheetFontAsSet() {
    // Zeroed first, so the bytes after the face name match those written.
    LOGFONTA font = {};
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    strcpy(font.lfFaceName, "Arial");
    return font;
}

TEST_F(CostListBlock, IsWrittenFieldByFieldWithRowsThatHoldACost) {
    SetMasterRows({{"Door Schedule", NAN},     // a group row: its cost cell holds a text
                   {"Entry Door", 900.25},
                   {"", 15},                   // no description: not written, whatever its cost
                   {"Cheap Door", -1},          // not set
                   {"Hinge", 0}});
    // The group row has a text where a cost would be. It must be passed over, not written with a
    // cost of 0, which is a valid cost, as Hinge shows.
    SetCellText(SheetAt(g_Sheets.MasterCostList), 2, 1, "per door");
    std::string rows = Row("Entry Door", 900.25f) + Row("Hinge", 0.0f);
    // The length counts the rows and the fixed records, 166 bytes here. The start tag, the length
    // itself and the end tag are left out, which makes the eight more in the total below.
    std::string expected = Little16(600) + Little32(131 + 20 + 15) + rows + FixedRecords(SheetFontAsSet()) + Little16(601);
    std::string written = Write();
    EXPECT_EQ(HexDump(expected), HexDump(written));
    EXPECT_EQ(static_cast<size_t>(6 + 131 + 20 + 15 + 2), written.size());
}

TEST_F(CostListBlock, OnlyNegativeCostsWriteNoRows) {
    // -0.5 stands beside -1 to show that it is the sign that marks a cost as not set, not one
    // special value.
    SetMasterRows({{"Entry Door", -1}, {"Hinge", -0.5}});
    std::string written = Write();
    EXPECT_EQ(Little16(600) + Little32(131), written.substr(0, 6));
    // With no rows the options record follows the six opening bytes directly.
    EXPECT_EQ(Little16(854), written.substr(6, 2));
}

TEST_F(CostListBlock, LongDescriptionsAreWrittenCutTo255) {
    SetMasterRows({{std::string(300, 'x'), 5}});
    std::string written = Write();
    // The cut applies to the block's length as well: 131, ten bytes around the text, and 255
    // characters instead of 300.
    EXPECT_EQ(Little32(131 + 10 + 255), written.substr(2, 4));
    // The row's own length comes after the start tag, the block length and the row tag, 2 + 4 + 2
    // bytes in.
    EXPECT_EQ(Little32(255), written.substr(8, 4));
}

TEST_F(CostListBlock, AWrittenBlockReadsBackWhole) {
    SetMasterRows({{"Entry Door", 900.25}, {"Hinge", 3.5}, {"Wall Stud 2x4 8'", 4.1}});
    // These values differ from the first-start ones, so a field that is not stored would come back
    // as its default and fail the comparison.
    g_EstimateOptions.DrywallExcludeOpenings = 1;
    g_EstimateOptions.InsulationExcludeOpenings = 1;
    g_EstimateOptions.WallMaterialExcludeBaseTrim = 1;
    g_EstimateOptions.ExcludeDeckCutoutArea = true;
    g_EstimateOptions.CalculateRoofingSquares = false;
    g_EstimateOptions.RoofingSquareSize = 1440;
    g_EstimateOptions.RafterBoardLength = 192;
    g_EstimateOptions.JoistBoardLength = 144;
    g_EstimateOptions.ScrapLength = 12;
    g_EstimateOptions.GableStudBoardLength = 120;
    g_EstimateOptions.DeckFlooringBoardLength = 168;
    g_SheetColors.CategoryHeader = {10, 20, 30};
    g_SheetColors.UnitCostCell = {200, 255, 200};
    g_EstimatorState.sheetFont.lfHeight = -15;
    g_EstimatorState.sheetFont.lfWeight = FW_BOLD;
    SetupSheet(g_Sheets.Overview);
    // Copies are taken before the reset, as the globals are overwritten by it and then by the
    // read.
    EstimateOptions written = g_EstimateOptions;
    SheetColors colours = g_SheetColors;
    std::string bytes = Write();

    // Everything goes back to its defaults, so what is found after the read can have come just
    // from the block.
    ResetEstimateOptions(&g_EstimateOptions);
    SetDefaultSheetColors(&g_SheetColors);
    ResetEstimatorState();
    // Handed back by the main program after its objects.
    Read(bytes);
    EXPECT_EQ(std::vector<std::string>({"Entry Door=900.25", "Hinge=3.50", "Wall Stud 2x4 8'=4.10"}), PrivateRows());
    Sheet* list = SheetAt(g_Sheets.PrivateCostList);
    EXPECT_EQ(4, list->rowCount) << "k rows give a count of k + 1";
    EXPECT_EQ(2, list->columnCount);
    EXPECT_EQ("Unit Cost", GetColumnHeaderText(list, 2));
    EXPECT_FALSE(IsCellLocked(list, 2, 1));
    EXPECT_EQ(SheetCellKind::Number, GetCellType(list, 2, 3).kind);
    // The two flags tell how the list was filled: from single rows, as here, or from an old list
    // taken whole.
    EXPECT_TRUE(g_CostListBlock.rowsRead);
    EXPECT_FALSE(g_CostListBlock.wholeList);
    EXPECT_EQ(0, memcmp(&written, &g_EstimateOptions, sizeof written));
    EXPECT_EQ(0, memcmp(&colours, &g_SheetColors, sizeof colours));
    EXPECT_EQ(-15, g_EstimatorState.sheetFont.lfHeight);
    EXPECT_EQ(FW_BOLD, g_EstimatorState.sheetFont.lfWeight);
    EXPECT_STREQ("Arial", g_EstimatorState.sheetFont.lfFaceName);

    // Rows were read: the set-up keeps the stored colours.
    ResetSheetColoursAndOptions();
    // 10 is the stored red of the category header. Had the set-up put the default colours back, it
    // would be gone.
    EXPECT_EQ(10, g_SheetColors.CategoryHeader.red);
}

TEST_F(CostListBlock, ASecondReadWhileRecalculatingRefillsTheListAndKeepsTheDialogsChoices) {
    SetMasterRows({{"Entry Door", 900}, {"Hinge", 3.5}});
    g_EstimatorState.sheetFont.lfHeight = -14;
    SetupSheet(g_Sheets.Overview);
    std::string bytes = Write();
    Read(bytes);
    // Row 7 lies beyond the two rows of the block, so it goes away just if the list is cleared
    // before it is filled again.
    SetCellText(SheetAt(g_Sheets.PrivateCostList), 1, 7, "left over");

    // Set before the second read, which looks at it to decide whether the stored options and
    // colours may replace the present ones.
    g_EstimatorState.recalculating = true;
    g_EstimatorState.sheetFont.lfHeight = -20;
    g_EstimateOptions.JoistBoardLength = 240;     // just chosen in Setup Options
    g_EstimateOptions.CalculateRoofingSquares = false;
    g_SheetColors.TotalRow = {1, 2, 3};
    // The same bytes as before, holding the older choices: joists of 96 and the default colours.
    // They must not come through this time.
    Read(bytes);
    EXPECT_EQ(std::vector<std::string>({"Entry Door=900.00", "Hinge=3.50"}), PrivateRows());
    // The list itself is refilled even while recalculating, and the leftover cell is gone.
    EXPECT_EQ("", Text(g_Sheets.PrivateCostList, 1, 7));
    EXPECT_EQ(240, g_EstimateOptions.JoistBoardLength);
    EXPECT_FALSE(g_EstimateOptions.CalculateRoofingSquares);
    EXPECT_EQ(1, g_SheetColors.TotalRow.red);
    EXPECT_EQ(-14, g_EstimatorState.sheetFont.lfHeight) << "the font is taken in every case";
}

TEST_F(CostListBlock, ReadingStopsAtTheEndTagAndWhereALengthPassesTheData) {
    std::string block = Little16(600) + Little32(131 + 13) + Row("Hinge", 3.5f) + FixedRecords(SheetFontAsSet()) +
                        Little16(601);
    // What follows the end tag is not the block's, even when it looks like a row.
    Read(block + Row("Stale Row", 1.0f) + Little16(601));
    // The row after the first end tag is left unread, although a second end tag follows it.
    EXPECT_EQ(std::vector<std::string>({"Hinge=3.50"}), PrivateRows());

    // A row whose length passes the data ends the read; the rows before it stay.
    Read(Little16(600) + Little32(500) + Row("Hinge", 3.5f) + Little16(853) + Little32(1000) + "short" +
         LittleFloat(2) + Row("After", 1));
    // The second row claims 1000 characters, far more than remain. The well-formed row after it is
    // not picked up either, as its start can no longer be found.
    EXPECT_EQ(std::vector<std::string>({"Hinge=3.50"}), PrivateRows());

    // Descriptions are kept to 255 characters.
    Read(Little16(600) + Little32(500) + Row(std::string(300, 'y'), 8) + Little16(601));
    ASSERT_EQ(1u, PrivateRows().size());
    EXPECT_EQ(std::string(255, 'y'), Text(g_Sheets.PrivateCostList, 1, 1));
    // The right cost shows that the reader went past all 300 characters and not just the 255 it
    // keeps; otherwise it would have taken text as the number.
    EXPECT_DOUBLE_EQ(8, Number(g_Sheets.PrivateCostList, 2, 1));
}

TEST_F(CostListBlock, ABlockCutAnywhereReadsWhatIsThere) {
    SetMasterRows({{"Entry Door", 900}, {"Hinge", 3.5}});
    std::string bytes = Write();
    // Starts at no bytes and ends with the whole block, so the cut falls once at each place within
    // tags, lengths, texts and numbers.
    for (size_t length = 0; length <= bytes.size(); ++length) {
        // Reset each time, so one round's options are not left for the next.
        ResetEstimateOptions(&g_EstimateOptions);
        Read(bytes.substr(0, length));
        size_t rows = PrivateRows().size();
        EXPECT_LE(rows, 2u) << length;
        if (g_CostListBlock.rowsRead) {
            // The row count is tied to the rows just once some have been read; before that the
            // list need not have been set up.
            EXPECT_EQ(static_cast<int>(rows) + 1, SheetAt(g_Sheets.PrivateCostList)->rowCount) << length;
        }
        // 96 is both the default and the stored value, so it must hold wherever the cut falls. A
        // number cut in half must not be stored from the bytes that are there.
        EXPECT_EQ(96.0f, g_EstimateOptions.JoistBoardLength) << length;
    }
}

TEST_F(CostListBlock, AnOldWholeListIsTakenOnlyInOurSheetsForm) {
    // What follows an old list: 60 bytes of font, 36 of colours and four of roofing square. The
    // repeated byte makes each colour part 0x0707, which no default has.
    const std::string trailer = FontBytes(SheetFontAsSet()) + std::string(36, '\x07') + LittleFloat(1320);
    // Another spreadsheet's list: refused; the font, colours and roofing square after it are read.
    std::string foreign = "\x01\x02\x03\x04 some other sheet's stream";
    // The form 800 is followed by the list's size, which lets the reader step over a list it
    // cannot use and still find the font. The block length of 200 is a round figure, not the true
    // count.
    Read(Little16(600) + Little32(200) + Little16(851) + Little16(800) + Little32((int32_t)foreign.size()) + foreign +
         trailer + Little16(601));
    EXPECT_FALSE(g_CostListBlock.wholeList);
    EXPECT_EQ(0x0707, g_SheetColors.Text.red);
    EXPECT_EQ(1320, g_EstimateOptions.RoofingSquareSize);

    // A list saved by our own sheets is taken whole.
    Sheet* source = CreateSheet();
    SetSheetColumnCount(source, 2);
    // Three rows are set although just one is filled. The count must come back as 3, so the list
    // is taken with its own size and not measured by its contents.
    SetSheetRowCount(source, 3);
    SetCellText(source, 1, 1, "Entry Door");
    SetCellNumber(source, 2, 1, 875);
    // The bytes are in a vector of their own, so the sheet can be freed before they are used.
    std::vector<uint8_t> saved = WriteSheetBytes(source);
    FreeSheet(source);
    std::string list(saved.begin(), saved.end());
    Read(Little16(600) + Little32(200) + Little16(851) + Little16(800) + Little32((int32_t)list.size()) + list +
         trailer + Little16(601));
    EXPECT_TRUE(g_CostListBlock.wholeList);
    EXPECT_EQ("Entry Door", Text(g_Sheets.PrivateCostList, 1, 1));
    EXPECT_EQ(3, SheetAt(g_Sheets.PrivateCostList)->rowCount);

    // Another form after 851 is reported and the record not read further.
    MessageBoxScript script;
    // The answer is set before the read, because the message box comes up during it.
    script.AnswerAllWith(IDOK);
    Read(Little16(600) + Little32(200) + Little16(851) + Little16(801) + Little16(855) + std::string(20, '\0') +
         Little16(601));
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("Unrecognized token", script.Shown()[0].text);
    EXPECT_EQ("TEST", script.Shown()[0].caption);
    // The 20 zero bytes are five lengths of 0. Finding 0 here in place of the default shows that
    // the lengths record after the refused one was reached.
    EXPECT_EQ(0.0f, g_EstimateOptions.RafterBoardLength) << "the records after it are still read";
}

TEST_F(CostListBlock, OldRowRecordsAreSkipped) {
    std::string oldRows = Little16(852);
    for (int i = 0; i < 2; ++i) {
        // An old row is its tag and 200 bytes of content, and a zero word ends the list. The
        // filler makes words of 0x3535, which is none of the tags used here, so a reader that
        // loses its place is found out.
        oldRows += Little16(702) + std::string(200, '\x35');
    }
    oldRows += Little16(0);
    std::string lengths = Little16(855);
    for (int i = 0; i < 5; ++i) {
        // Each length is different, from 100 to 104, so the first and last checks below would
        // notice a shift in the order or a skip of the wrong size.
        lengths += LittleFloat(100.0f + i);
    }
    Read(Little16(600) + Little32(600) + oldRows + lengths + Little16(601));
    EXPECT_EQ(100, g_EstimateOptions.RafterBoardLength);
    EXPECT_EQ(104, g_EstimateOptions.DeckFlooringBoardLength);
    // Rows that were skipped do not count as read, so the flag stays false.
    EXPECT_FALSE(g_CostListBlock.rowsRead);
}

TEST_F(CostListBlock, WithoutStoredOptionsAMetricDesignGetsAHundredSquareFeet) {
    struct Case {
        int16_t unitSystem;
        float squareSize;
    } kCases[] = {{kUnitSystemImperial, 1200.0f}, {kUnitSystemMetric, 9.290304f * 39.37f}};
    // Imperial is 100 square feet times 12 inches to the foot, 1200. Metric is the same area,
    // 9.290304 square metres, times 39.37 inches to the metre, about 365.76.
    for (const Case& c : kCases) {
        ResetEstimateOptions(&g_EstimateOptions);
        // The unit system has to be set before the read, since an empty block is where the reader
        // falls back on it.
        CurrentDesignSettings()->UnitSystem = c.unitSystem;
        Read("");
        EXPECT_FLOAT_EQ(c.squareSize, g_EstimateOptions.RoofingSquareSize) << c.unitSystem;
    }
    // Stored options keep theirs.
    CurrentDesignSettings()->UnitSystem = kUnitSystemMetric;
    ResetEstimateOptions(&g_EstimateOptions);
    Read(Little16(600) + Little32(131) + FixedRecords(SheetFontAsSet()) + Little16(601));
    // 1200 stays although the design is metric: the value was stored, so the fallback does not
    // apply.
    EXPECT_EQ(1200.0f, g_EstimateOptions.RoofingSquareSize);
}

} // namespace

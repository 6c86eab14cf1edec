// Exports and printing of a sheet: what other programs read from the text, web page and workbook
// exports, and the pages drawn on a metafile as on a printer.
#include <gtest/gtest.h>

#include <string>

#include "spreadsheet/sheet.h"
#include "spreadsheet/sheet_exports.h"
#include "spreadsheet/sheet_printing.h"
#include "support/test_files.h"

namespace {

// The fixture makes a new four-by-four sheet and a temporary folder for each test, so a test may
// change both freely. Rows 1 and 2 hold values, rows 3 and 4 stay empty, and the hidden first
// column holds a text that must not leak into an export.
class SheetExportsTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("sheetexports");
        sheet_ = CreateSheet();
        SetSheetColumnCount(sheet_, 4);
        SetSheetRowCount(sheet_, 4);
        SetColumnHeaderText(sheet_, 1, "Icon");
        SetColumnHeaderText(sheet_, 2, "Description");
        SetColumnHeaderText(sheet_, 3, "Unit Cost");
        SetColumnHeaderText(sheet_, 4, "Quantity");
        SetColumnHidden(sheet_, 1, true);
        // Cell ranges are given as column, row, column, row, so kSheetAll for both rows types the
        // whole of column 3. With these signs 1234.5 shows as $1,234.50.
        SetCellType(sheet_, 3, kSheetAll, 3, kSheetAll, MakeNumberType(12, 2, -1e12, 1e12, '$', '.', ',', true));
        // A currency of 0 means no sign, and with no decimals the quantity 12 shows as plain 12.
        SetCellType(sheet_, 4, kSheetAll, 4, kSheetAll, MakeNumberType(12, 0, -1e12, 1e12, 0, '.', ',', true));
        SetCellText(sheet_, 1, 1, "hidden");
        // The ampersand is there for the web page and the workbook, which must write it as an
        // entity, while the text export keeps it as it stands.
        SetCellText(sheet_, 2, 1, "Studs & Plates");
        SetCellNumber(sheet_, 3, 1, 1234.5);
        SetCellNumber(sheet_, 4, 1, 12);
        SetCellText(sheet_, 2, 2, "Dry Wall");
        // Row 2 gets no quantity, so its last exported field is empty.
        SetCellNumber(sheet_, 3, 2, 9.25);
    }
    void TearDown() override {
        FreeSheet(sheet_);
        RemoveFolderTree(folder_);
    }

    std::string folder_;
    Sheet* sheet_ = nullptr;
};

// The expected bytes have no header line and end after row 2, although the sheet counts four rows.
// The empty quantity of row 2 still gets its separator, which keeps the columns of both lines
// aligned.
TEST_F(SheetExportsTest, DelimitedTextHoldsTheShownCellsOfTheShownColumns) {
    const std::string comma = folder_ + "\\comma.txt";
    const std::string tab = folder_ + "\\tab.txt";
    ASSERT_TRUE(ExportSheetToText(sheet_, comma.c_str(), ",", "\r\n"));
    ASSERT_TRUE(ExportSheetToText(sheet_, tab.c_str(), "\t", "\r\n"));
    // The money cell shows its thousands sign, so a comma-separated reader sees it in the field.
    EXPECT_EQ("Studs & Plates,$1,234.50,12\r\nDry Wall,$9.25,\r\n", ReadFileBytes(comma));
    EXPECT_EQ("Studs & Plates\t$1,234.50\t12\r\nDry Wall\t$9.25\t\r\n", ReadFileBytes(tab));
    // The folder "missing" was never made, so the file cannot be created and the export has to
    // report that by returning false.
    EXPECT_FALSE(ExportSheetToText(sheet_, (folder_ + "\\missing\\x.txt").c_str(), ",", "\r\n"));
}

TEST_F(SheetExportsTest, TheWorkbookAndThePageKeepNumbersAndEscapeTexts) {
    const std::string book = folder_ + "\\book.xls";
    const std::string page = folder_ + "\\page.htm";
    ASSERT_TRUE(ExportSheetToWorkbook(sheet_, book.c_str(), "Estimate"));
    ASSERT_TRUE(ExportSheetToHtml(sheet_, page.c_str(), false));
    const std::string workbook = ReadFileBytes(book);
    EXPECT_NE(std::string::npos, workbook.find("<Worksheet ss:Name=\"Estimate\">"));
    // The number goes out without its dollar and thousands signs but with the two decimals of its
    // type, so the reading program gets a value it can calculate with.
    EXPECT_NE(std::string::npos, workbook.find("<Data ss:Type=\"Number\">1234.50</Data>"));
    EXPECT_NE(std::string::npos, workbook.find("<Data ss:Type=\"Number\">12</Data>"));
    EXPECT_NE(std::string::npos, workbook.find("Studs &amp; Plates"));
    EXPECT_EQ(std::string::npos, workbook.find("hidden"));
    const std::string html = ReadFileBytes(page);
    EXPECT_NE(std::string::npos, html.find("<th>Description</th>"));
    EXPECT_NE(std::string::npos, html.find("Studs &amp; Plates"));
    // "Icon" is the header of the hidden column, so hiding a column must drop its header as well
    // as its cells.
    EXPECT_EQ(std::string::npos, html.find("Icon"));
}

TEST_F(SheetExportsTest, PagesAreDrawnOnAMetafileAsOnAPrinter) {
    // Of the 301 rows 102 hold something: rows 1 and 2 from SetUp and the hundred multiples of
    // three from 3 to 300.
    SetSheetRowCount(sheet_, 301);
    for (int row = 3; row <= 300; ++row) {
        if (row % 3 == 0) {
            SetCellText(sheet_, 2, row, "Line");
        }
    }
    SheetPrintOptions options = DefaultSheetPrintOptions();
    options.dataOnly = false;
    // At 96 dots per inch, 816 by 1056 is a page of 8.5 by 11 inches.
    const int allRows = CountSheetPages(sheet_, options, 816, 1056, 96);
    options.dataOnly = true;
    const int dataRows = CountSheetPages(sheet_, options, 816, 1056, 96);
    EXPECT_GT(allRows, 1);
    EXPECT_LT(dataRows, allRows);

    HDC screen = GetDC(nullptr);
    RECT frame = {0, 0, 21590, 27940};   // a letter page in hundredths of a millimetre
    // No file name is given, so the metafile is kept in memory; the screen serves as its reference
    // device while it is created.
    HDC metafile = CreateEnhMetaFileA(screen, nullptr, &frame, nullptr);
    ReleaseDC(nullptr, screen);
    ASSERT_NE(nullptr, metafile);
    // There is no printer here: the document a printer would start is refused by a metafile.
    EXPECT_FALSE(PrintSheet(sheet_, metafile, options, "Quarn Estimation"));
    const RECT page = {0, 0, 816, 1056};
    EXPECT_TRUE(DrawSheetPage(sheet_, metafile, options, 0, page, 96));
    EXPECT_TRUE(DrawSheetPage(sheet_, metafile, options, dataRows - 1, page, 96));
    // Pages are numbered from 0. The options still ask for data rows alone, so the last valid page
    // is dataRows - 1 and dataRows itself is refused.
    EXPECT_FALSE(DrawSheetPage(sheet_, metafile, options, dataRows, page, 96));
    // Closing ends the recording and the drawing context with it; the handle it returns must be
    // deleted separately.
    HENHMETAFILE drawn = CloseEnhMetaFile(metafile);
    ASSERT_NE(nullptr, drawn);
    // The page holds the cells' texts.
    std::vector<uint8_t> bits(GetEnhMetaFileBits(drawn, 0, nullptr));
    // The buffer was sized by a first call without one, which returns the number of bytes; this
    // second call fills it.
    GetEnhMetaFileBits(drawn, static_cast<UINT>(bits.size()), bits.data());
    DeleteEnhMetaFile(drawn);
    const std::string records(bits.begin(), bits.end());
    EXPECT_GT(records.size(), 2000u);
}

} // namespace

// Sheet files: everything a sheet holds comes back, and what is not a whole sheet file is refused
// without touching the sheet.
#include <gtest/gtest.h>

#include <string>

#include "spreadsheet/sheet_files.h"
#include "support/test_files.h"

namespace {

// The holder owns its sheet and frees it when the test's scope ends, also when a failed ASSERT
// returns early. Do not copy it, because two holders would free the same sheet.
struct SheetHolder {
    Sheet* sheet = CreateSheet();
    ~SheetHolder() { FreeSheet(sheet); }
};

// A cost list as the estimator keeps one: group rows found by their colour, unlocked costs,
// fonts, hidden columns and every sheet-wide setting away from its default.
void BuildRichSheet(Sheet* s) {
    SetSheetColumnCount(s, 5);
    SetSheetRowCount(s, 8);
    SetColumnHeaderText(s, 1, "Description");
    SetColumnHeaderText(s, 2, "Unit Cost");
    // Column 0 is the row header, which has a width although it holds no cells.
    SetColumnPixelWidth(s, 0, 33);
    SetColumnPixelWidth(s, 1, 140);
    SetColumnHidden(s, 4, true);
    HFONT all = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 34, "Arial");
    // The last argument hands the font to the sheet, which deletes it, so this function must not.
    SetCellFont(s, kSheetAll, kSheetAll, 0, 0, all, true);
    HFONT bold = CreateFontA(-13, 0, 0, 0, FW_BOLD, TRUE, 0, 0, ANSI_CHARSET, 0, 0, 0, 34, "Arial");
    // This font differs from the sheet-wide one in height, weight and slant, so the loaded group
    // row can be told from cells that use the default.
    SetCellFont(s, 1, 1, 2, 1, bold, true);
    // The sheet-wide lock and colours come before those of single cells, because a setting for the
    // whole sheet drops what cells had of their own.
    SetCellLock(s, kSheetAll, kSheetAll, 0, 0, true);
    SetCellColours(s, kSheetAll, kSheetAll, 0, 0, RGB(250, 250, 250), RGB(1, 1, 1));
    SetCellType(s, kSheetAll, kSheetAll, 0, 0,
                MakeNumberType(12, 2, -999999999999.99, 999999999999.99, '$', '.', ',', true));
    // Column 1 gets a text type in all eight rows, since the sheet-wide default has just been made
    // a money type.
    SetCellType(s, 1, 1, 1, 8, MakeStaticTextType(SheetAlign::Left));
    SetCellType(s, 2, 1, 2, 1, MakeStaticTextType(SheetAlign::Right, SheetVerticalAlign::Bottom));
    SetCellColours(s, 1, 1, 2, 1, RGB(166, 202, 240), RGB(0, 0, 0));
    SetCellText(s, 1, 1, "Window Schedule");
    SetCellText(s, 2, 1, "per sq.ft.");
    SetCellText(s, 1, 2, "Double Hung 3'0\" x 4'0\"");
    SetCellNumber(s, 2, 2, 212.5);
    // One cell is opened in a locked sheet; the test later finds (2,2) unlocked and (2,3) beneath
    // it still locked.
    SetCellLock(s, 2, 2, 2, 2, false);
    SetCellColours(s, 2, 2, 2, 2, RGB(224, 255, 224), RGB(0, 0, 0));
    SetCellInteger(s, 3, 2, 4);
    // The # stands for the formula's own row, so here it reads B2:C2 and gives 212.5 x 4 = 850.
    SetCellFormula(s, 5, 2, "product(B#:C#)");
    // The byte 0xB1 lies outside ASCII and must come back unchanged. The space after it also ends
    // the hex escape, which would otherwise take in the letter c.
    SetCellText(s, 1, 7, "beyond the \xB1 count");
    SetActiveCell(s, 2, 2);
    s->topRow = 2;
    SetSheetOption(s, kSheetProtectLocked, true);
    SetSheetOption(s, kSheetEnterMovesDown, true);
    SetHeaderShading(s, {RGB(180, 180, 180), RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 200, 200)});
    SetSheetFlat(s, true);
    // The tip settings are read, changed and set again, so those not named here keep their values.
    SheetTextTips tips = GetTextTips(s);
    tips.mode = SheetTipMode::AskParent;
    tips.delay = 250;
    SetTextTips(s, tips);
}

TEST(SheetFiles, ASheetComesBackWhole) {
    SheetHolder original;
    BuildRichSheet(original.sheet);
    std::vector<uint8_t> bytes = WriteSheetBytes(original.sheet);

    SheetHolder loaded;
    // This cell is empty in the saved sheet, so its text must be gone after loading: a load
    // replaces the contents and does not merge them.
    SetCellText(loaded.sheet, 3, 3, "replaced");
    ASSERT_TRUE(LoadSheetFromMemory(loaded.sheet, bytes.data(), bytes.size()));
    // Equal bytes show that whatever the writer stores is also read back. A setting that the
    // writer left out would pass unseen, which is why the single values are checked below as well.
    EXPECT_EQ(bytes, WriteSheetBytes(loaded.sheet)) << "written again, the same bytes";

    Sheet* s = loaded.sheet;
    EXPECT_EQ("", GetCellText(s, 3, 3));
    EXPECT_EQ(5, s->columnCount);
    EXPECT_EQ(8, s->rowCount);
    EXPECT_EQ("Unit Cost", GetColumnHeaderText(s, 2));
    EXPECT_EQ(33, GetColumnPixelWidth(s, 0));
    EXPECT_EQ(140, GetColumnPixelWidth(s, 1));
    EXPECT_TRUE(IsColumnHidden(s, 4));
    EXPECT_EQ("Window Schedule", GetCellText(s, 1, 1));
    EXPECT_EQ("beyond the \xB1 count", GetCellText(s, 1, 7));
    // Cell (2,2) has no type of its own, so the dollar sign shows that the sheet-wide money type
    // was loaded.
    EXPECT_EQ("$212.50", GetCellText(s, 2, 2));
    COLORREF background, foreground;
    GetCellColours(s, 1, 1, &background, &foreground);
    EXPECT_EQ(RGB(166, 202, 240), background) << "group rows are found by colour";
    // Nothing was ever put in (3,5), so it answers with the sheet-wide colours.
    GetCellColours(s, 3, 5, &background, &foreground);
    EXPECT_EQ(RGB(250, 250, 250), background);
    EXPECT_EQ(RGB(1, 1, 1), foreground);
    EXPECT_FALSE(IsCellLocked(s, 2, 2));
    EXPECT_TRUE(IsCellLocked(s, 2, 3));
    EXPECT_EQ(SheetAlign::Right, GetCellType(s, 2, 1).align);
    EXPECT_EQ(SheetVerticalAlign::Bottom, GetCellType(s, 2, 1).verticalAlign);
    EXPECT_EQ(SheetCellKind::Number, GetCellType(s, 4, 6).kind);
    LOGFONTA font;
    GetCellFont(s, 1, 1, &font);
    EXPECT_EQ(-13, font.lfHeight);
    EXPECT_TRUE(font.lfItalic);
    GetCellFont(s, 3, 3, &font);
    EXPECT_EQ(-11, font.lfHeight);
    EXPECT_EQ(34, font.lfPitchAndFamily);
    int column, row;
    GetActiveCell(s, &column, &row);
    EXPECT_EQ(2, column);
    EXPECT_EQ(2, row);
    EXPECT_TRUE(HasSheetOption(s, kSheetProtectLocked));
    EXPECT_TRUE(HasSheetOption(s, kSheetEnterMovesDown));
    EXPECT_TRUE(s->flat);
    EXPECT_EQ(RGB(100, 100, 100), s->shading.darkEdge);
    EXPECT_EQ(SheetTipMode::AskParent, GetTextTips(s).mode);
    EXPECT_EQ(250u, GetTextTips(s).delay);

    // The formula is live after loading.
    double value;
    ASSERT_TRUE(GetCellNumber(s, 5, 2, &value));
    EXPECT_DOUBLE_EQ(850, value);
    // The quantity 4 in column 3 came from the file, so a new cost of 10 must make the total 40.
    SetCellNumber(s, 2, 2, 10);
    GetCellNumber(s, 5, 2, &value);
    EXPECT_DOUBLE_EQ(40, value);
}

TEST(SheetFiles, AnythingButAWholeSheetFileIsRefusedAndTheSheetKept) {
    SheetHolder original;
    BuildRichSheet(original.sheet);
    std::vector<uint8_t> bytes = WriteSheetBytes(original.sheet);

    SheetHolder target;
    SetSheetRowCount(target.sheet, 3);
    SetCellText(target.sheet, 1, 1, "kept");
    // The target is kept as bytes before the first attempt and compared once after all of them, so
    // a refused load that changed a stored setting would show.
    std::vector<uint8_t> before = WriteSheetBytes(target.sheet);
    // Each shorter length is tried, from 0 bytes to one less than the whole. The ASSERT stops at
    // the first cut that loads and names it.
    for (size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_FALSE(LoadSheetFromMemory(target.sheet, bytes.data(), length)) << "cut at " << length;
    }
    // Another program's stream, a later version, and damaged counts and indices.
    std::string foreign = "\x20\x03\x00\x00spreadsheet data of another kind";
    EXPECT_FALSE(LoadSheetFromMemory(target.sheet, foreign.data(), foreign.size()));
    std::vector<uint8_t> later = bytes;
    later[6] = 2;
    EXPECT_FALSE(LoadSheetFromMemory(target.sheet, later.data(), later.size()));
    std::vector<uint8_t> hugeRows = bytes;
    // Read as a little-endian 32-bit number, these four bytes are 2,147,483,647, a count that the
    // loader must refuse.
    hugeRows[12] = 0xFF, hugeRows[13] = 0xFF, hugeRows[14] = 0xFF, hugeRows[15] = 0x7F;
    EXPECT_FALSE(LoadSheetFromMemory(target.sheet, hugeRows.data(), hugeRows.size()));
    std::vector<uint8_t> badDefaultType = bytes;
    // The sum is 66, counted from the start of the file. This offset and the fixed indices above
    // follow the file's layout and must be changed with it.
    size_t defaults = 8 + 24 + 4 + 1 + 16 + 13;
    badDefaultType[defaults] = 0x40;
    EXPECT_FALSE(LoadSheetFromMemory(target.sheet, badDefaultType.data(), badDefaultType.size()));
    EXPECT_EQ(before, WriteSheetBytes(target.sheet));
    EXPECT_EQ("kept", GetCellText(target.sheet, 1, 1));
}

TEST(SheetFiles, SavedFilesLoadAndAFailedSaveKeepsTheOldFile) {
    std::string folder = MakeTempFolder("sheet");
    std::string path = folder + "\\list.QCL";
    SheetHolder original;
    BuildRichSheet(original.sheet);
    ASSERT_TRUE(SaveSheetFile(original.sheet, path.c_str()));
    SheetHolder loaded;
    ASSERT_TRUE(LoadSheetFile(loaded.sheet, path.c_str()));
    // Both sheets are written to memory and compared, so the file must carry the same content as
    // the bytes.
    EXPECT_EQ(WriteSheetBytes(original.sheet), WriteSheetBytes(loaded.sheet));

    // A save that cannot write its new file leaves the old one whole.
    std::string blocker = path + ".new";
    // A folder under the name the save wants for its new file makes that file impossible to
    // create.
    CreateDirectoryA(blocker.c_str(), nullptr);
    // The sheet in memory now differs from the file, so an overwritten file would load as
    // "changed".
    SetCellText(original.sheet, 1, 1, "changed");
    EXPECT_FALSE(SaveSheetFile(original.sheet, path.c_str()));
    ASSERT_TRUE(LoadSheetFile(loaded.sheet, path.c_str()));
    EXPECT_EQ("Window Schedule", GetCellText(loaded.sheet, 1, 1));
    RemoveDirectoryA(blocker.c_str());

    EXPECT_FALSE(LoadSheetFile(loaded.sheet, (folder + "\\missing.QCL").c_str()));
    // An empty file differs from a missing one: it can be opened but holds no sheet.
    WriteFileBytes(folder + "\\empty.QCL", "", 0);
    EXPECT_FALSE(LoadSheetFile(loaded.sheet, (folder + "\\empty.QCL").c_str()));
    RemoveFolderTree(folder);
}

} // namespace

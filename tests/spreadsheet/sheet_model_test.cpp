// The sheet record without a window: values and the row-product formula, number types, ranges
// and sheet-wide defaults, row insertion, clearing, columns and the active cell.
#include <gtest/gtest.h>

#include <string>

#include "spreadsheet/sheet.h"

namespace {

// The holder gives each test its own sheet without a window and frees it when the scope ends, also
// after a failed ASSERT. It must not be copied, as both copies would free the sheet.
struct SheetHolder {
    Sheet* sheet = CreateSheet();
    ~SheetHolder() { FreeSheet(sheet); }
};

// A dollar type with two decimals and limits just below a million million on either side.
SheetCellType Money() {
    return MakeNumberType(12, 2, -999999999999.99, 999999999999.99, '$', '.', ',', true);
}

// Column 5 of row 4 is to hold C4 x D4. Arguments name the column first, so C is 3 and D is 4. The
// factors are set after the formula, which shows that the product follows them and is not worked
// out once.
TEST(SheetValues, RowProductFollowsEitherFactorAndReadsBackAsAValue) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetSheetColumnCount(s, 5);
    SetSheetRowCount(s, 10);
    ASSERT_TRUE(SetCellFormula(s, 5, 4, "product(C#:D#)"));
    double value = -1;
    ASSERT_TRUE(GetCellNumber(s, 5, 4, &value));
    EXPECT_EQ(0, value); // nothing to multiply yet

    // One factor is set as an integer and the other as a floating number; both count, and 3 x 2.5
    // gives 7.5.
    SetCellInteger(s, 4, 4, 3);
    SetCellNumber(s, 3, 4, 2.5);
    ASSERT_TRUE(GetCellNumber(s, 5, 4, &value));
    EXPECT_DOUBLE_EQ(7.5, value);
    SetCellNumber(s, 4, 4, 10);
    GetCellNumber(s, 5, 4, &value);
    EXPECT_DOUBLE_EQ(25, value);

    // Other rows and columns outside the range leave it alone.
    SetCellNumber(s, 3, 5, 100);
    // B4 is in the right row but left of the range C4:D4, so the product stays at 2.5 x 10 = 25.
    SetCellNumber(s, 2, 4, 100);
    GetCellNumber(s, 5, 4, &value);
    EXPECT_DOUBLE_EQ(25, value);

    // A text in the range no longer counts; overwriting the formula unlinks it.
    SetCellText(s, 3, 4, "n/a");
    GetCellNumber(s, 5, 4, &value);
    // The text is skipped and not taken as zero, so D4 = 10 is the whole product.
    EXPECT_DOUBLE_EQ(10, value);
    SetCellNumber(s, 5, 4, 1);
    // If the old formula were still linked, this change would turn cell (5,4) into 4 x 10 = 40; it
    // must keep the 1 written over it.
    SetCellNumber(s, 3, 4, 4);
    GetCellNumber(s, 5, 4, &value);
    EXPECT_DOUBLE_EQ(1, value);
}

TEST(SheetValues, FormulasTheSheetCannotReadAreRefused) {
    SheetHolder h;
    SetCellNumber(h.sheet, 1, 1, 5);
    // Each text breaks one rule: empty, another function, no closing bracket, a # row mixed with a
    // fixed one, no column letter, row 0, text after the bracket, and row 70000.
    for (const char* bad : {"", "sum(C#:D#)", "product(C#:D#", "product(C#:D7)", "product(#:D#)", "product(C0:D0)",
                            "product(C#:D#) x", "product(C1:C70000)"}) {
        EXPECT_FALSE(SetCellFormula(h.sheet, 1, 1, bad)) << bad;
    }
    double value;
    // A refused formula must leave the cell's old value in place.
    ASSERT_TRUE(GetCellNumber(h.sheet, 1, 1, &value));
    EXPECT_EQ(5, value);
    // A leading equals sign, spaces between the parts and either letter case are accepted.
    EXPECT_TRUE(SetCellFormula(h.sheet, 2, 1, " = PRODUCT( a1 : A1 ) "));
}

TEST(SheetValues, AFormulaReadingAFormulaFollowsAndACycleEnds) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetCellNumber(s, 1, 1, 2);
    SetCellNumber(s, 2, 1, 3);
    // C1 starts as 2 x 3 = 6, and D3 further down reads C1. Setting A1 to 5 must pass through both
    // formulas, so D3 ends at 5 x 3 = 15.
    SetCellFormula(s, 3, 1, "product(A1:B1)");
    SetCellNumber(s, 1, 2, 10);
    SetCellFormula(s, 2, 2, "product(A2:A2)");
    SetCellFormula(s, 4, 3, "product(C1:C1)");
    SetCellNumber(s, 1, 1, 5);
    double value;
    GetCellNumber(s, 4, 3, &value);
    EXPECT_EQ(15, value);

    // Two formulas that read each other grow on every round; the rounds stop.
    SetCellNumber(s, 3, 5, 2);
    SetCellFormula(s, 1, 5, "product(B5:C5)");
    // This range covers B5 itself as well as A5, and C5 holds 2, so the products grow with each
    // round. The test needs the call to return with a value above 1000 but does not fix the number
    // of rounds.
    SetCellFormula(s, 2, 5, "product(A5:C5)");
    EXPECT_TRUE(GetCellNumber(s, 1, 5, &value));
    EXPECT_GT(value, 1000);
}

TEST(SheetValues, TextsAndNumbersReadBackAsTheyShow) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetCellText(s, 2, 1, "Concrete Slab");
    // Just this one cell gets the money type. The 7 beside it keeps the default type and shows
    // without signs or decimals.
    SetCellType(s, 3, 1, 3, 1, Money());
    SetCellNumber(s, 3, 1, 1234.5);
    SetCellNumber(s, 4, 1, 7);
    EXPECT_EQ("Concrete Slab", GetCellText(s, 2, 1));
    EXPECT_EQ("$1,234.50", GetCellText(s, 3, 1));
    EXPECT_EQ("7", GetCellText(s, 4, 1));
    // The 99 is a marker: a failed read, from a text or from an empty cell, must leave the
    // caller's variable as it was.
    double value = 99;
    EXPECT_FALSE(GetCellNumber(s, 2, 1, &value));
    EXPECT_FALSE(GetCellNumber(s, 5, 1, &value));
    EXPECT_EQ(99, value);
    long whole = 0;
    // Reading as an integer cuts the fraction off towards zero, so -2.9 gives -2 and not -3.
    SetCellNumber(s, 4, 2, -2.9);
    ASSERT_TRUE(GetCellInteger(s, 4, 2, &whole));
    EXPECT_EQ(-2, whole);
    // Setting an empty text makes the cell empty again; it does not leave a text of no length.
    SetCellText(s, 2, 1, "");
    EXPECT_EQ(SheetValue::Empty, GetCellValueKind(s, 2, 1));
    // Values live in columns and rows counted from 1, so column 0, row 0 and the column after the
    // last allowed one are refused.
    EXPECT_FALSE(SetCellText(s, 0, 1, "x"));
    EXPECT_FALSE(SetCellNumber(s, 1, 0, 1));
    EXPECT_FALSE(SetCellNumber(s, kMaxSheetColumns + 1, 1, 1));
}

// One number, the signs of its type and the text it must show. A currency or thousands sign of 0
// means that none is shown.
struct NumberCase {
    double value;
    int decimals;
    char currency, decimal, thousands;
    const char* text;
};

TEST(SheetNumberTypes, NumbersShowInTheirTypesSigns) {
    // Rounding has to come before the sign and the grouping. 999.999 becomes 1000.00 and so needs
    // a thousands sign, and -0.004 becomes zero and loses its minus. For other negative numbers
    // the minus stands before the currency sign.
    static const NumberCase kCases[] = {
        {1234567.891, 2, '$', '.', ',', "$1,234,567.89"},
        {-1234.5, 2, '$', '.', ',', "-$1,234.50"},
        {0.004, 2, '$', '.', ',', "$0.00"},
        {-0.004, 2, '$', '.', ',', "$0.00"}, // no "-0.00"
        {999.999, 2, '$', '.', ',', "$1,000.00"},
        {1234.5, 2, 'k', ',', ' ', "k1 234,50"},
        {1234.5, 2, 0, ',', '.', "1.234,50"},
        {2, 0, 0, '.', ',', "2"},
        {123456, 0, 0, '.', ',', "123,456"},
        {100, 2, 0, '.', 0, "100.00"},
    };
    for (const NumberCase& c : kCases) {
        SheetCellType type = MakeNumberType(12, c.decimals, -1e12, 1e12, c.currency, c.decimal, c.thousands, true);
        EXPECT_EQ(c.text, FormatSheetNumber(type, c.value)) << c.value;
    }
    // A text type has no number of decimals, so the value shows with as many as it needs: 2.5 and
    // 12.
    EXPECT_EQ("2.5", FormatSheetNumber(MakeStaticTextType(SheetAlign::Left), 2.5));
    EXPECT_EQ("12", FormatSheetNumber(MakeStaticTextType(SheetAlign::Left), 12.0));
}

TEST(SheetNumberTypes, TypedNumbersAreReadWithTheTypesSigns) {
    SheetCellType point = Money();
    // The point and the comma change places between the two types, so a point ends the whole part
    // in one and groups digits in the other.
    SheetCellType comma = MakeNumberType(12, 2, -1e12, 1e12, 'k', ',', '.', true);
    // Thousands signs are dropped wherever they stand, so "1,2" reads as 12 in the dollar type. In
    // the other type the comma is the decimal sign, so "3,7,5" has two of them and fails, as
    // "1.2.3" does in the first. A minus counts just at the front.
    struct {
        const SheetCellType* type;
        const char* text;
        bool ok;
        double value;
    } kCases[] = {
        {&point, "12.5", true, 12.5},   {&point, "$1,234.50", true, 1234.5}, {&point, "-3", true, -3},
        {&point, " 7 ", true, 7},       {&point, ".25", true, 0.25},         {&point, "", false, 0},
        {&point, "-", false, 0},        {&point, "1.2.3", false, 0},         {&point, "12a", false, 0},
        {&point, "1-2", false, 0},      {&point, "1,2", true, 12},           {&comma, "1.234,5", true, 1234.5},
        {&comma, "k3,75", true, 3.75},  {&comma, "3,7,5", false, 0},
    };
    for (const auto& c : kCases) {
        double value = -99;
        EXPECT_EQ(c.ok, ParseSheetNumber(*c.type, c.text, &value)) << c.text;
        // The value is compared after a successful read alone; for a refused text the result is
        // the whole check.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(c.value, value) << c.text;
        }
    }
}

TEST(SheetFormatting, EveryCellSetsTheDefaultAndDropsCellOverrides) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetSheetColumnCount(s, 3);
    SetSheetRowCount(s, 4);
    // These two cells get colours of their own, and one of them a lock setting, so that the
    // whole-sheet calls below have something to replace.
    SetCellColours(s, 2, 2, 3, 2, RGB(1, 2, 3), RGB(4, 5, 6));
    SetCellLock(s, 2, 2, 2, 2, false);
    SetCellLock(s, kSheetAll, kSheetAll, 0, 0, true);
    EXPECT_TRUE(IsCellLocked(s, 2, 2)) << "the whole-sheet lock replaces a cell's own";
    EXPECT_TRUE(IsCellLocked(s, 1, 100)) << "also on cells never written";

    COLORREF background, foreground;
    GetCellColours(s, 3, 2, &background, &foreground);
    EXPECT_EQ(RGB(1, 2, 3), background);
    SetCellColours(s, kSheetAll, kSheetAll, 0, 0, RGB(200, 200, 200), RGB(10, 10, 10));
    GetCellColours(s, 3, 2, &background, &foreground);
    EXPECT_EQ(RGB(200, 200, 200), background);
    EXPECT_EQ(RGB(10, 10, 10), foreground);

    // One row across every column; one column down every row (the counted ones and any written
    // beyond them).
    SetCellText(s, 1, 6, "beyond the count");
    SetCellColours(s, kSheetAll, 3, 0, 3, RGB(9, 9, 9), RGB(0, 0, 0));
    // Column 2 is opened for the rows that exist at this moment: the four counted ones and those
    // up to row 6, where a text was written. Row 7 lies beyond them and keeps the sheet-wide lock.
    SetCellLock(s, 2, kSheetAll, 2, 0, false);
    for (int c = 1; c <= 3; ++c) {
        // A caller that wants one colour may pass null for the other.
        GetCellColours(s, c, 3, &background, nullptr);
        EXPECT_EQ(RGB(9, 9, 9), background) << c;
    }
    GetCellColours(s, 1, 4, &background, nullptr);
    EXPECT_EQ(RGB(200, 200, 200), background);
    for (int r = 1; r <= 6; ++r) {
        EXPECT_FALSE(IsCellLocked(s, 2, r)) << r;
    }
    EXPECT_TRUE(IsCellLocked(s, 2, 7));

    EXPECT_FALSE(SetCellColours(s, 3, 1, 2, 1, 0, 0)) << "reversed range";
    // Formatting refuses column 0 just as values do.
    EXPECT_FALSE(SetCellLock(s, 0, 1, 1, 1, true));
}

// A cell takes typing when it is a number cell in a shown column and within the counts, and is
// unlocked or the sheet does not protect its locks. The test changes one condition at a time.
TEST(SheetFormatting, OnlyUnlockedNumberCellsTakeTypingWhileLocksAreKept) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetSheetColumnCount(s, 3);
    SetSheetRowCount(s, 3);
    SetCellType(s, 1, 1, 2, 3, Money());
    SetCellLock(s, kSheetAll, kSheetAll, 0, 0, true);
    SetCellLock(s, 1, 2, 1, 2, false);
    EXPECT_TRUE(IsCellEditable(s, 1, 1)) << "without protection, locks do not refuse";
    SetSheetOption(s, kSheetProtectLocked, true);
    EXPECT_FALSE(IsCellEditable(s, 1, 1));
    EXPECT_TRUE(IsCellEditable(s, 1, 2));
    EXPECT_FALSE(IsCellEditable(s, 3, 1)) << "not a number cell";
    // Unlocking (3,1) is not enough, because its type is still not a number type.
    SetCellLock(s, 3, 1, 3, 1, false);
    EXPECT_FALSE(IsCellEditable(s, 3, 1));
    SetColumnHidden(s, 1, true);
    EXPECT_FALSE(IsCellEditable(s, 1, 2));
    SetColumnHidden(s, 1, false);
    // The sheet counts three rows, so row 4 takes no typing whatever its settings are.
    EXPECT_FALSE(IsCellEditable(s, 1, 4)) << "beyond the row count";
}

TEST(SheetFormatting, FontsAreKeptAsDescriptionsAndATakenFontIsDeleted) {
    SheetHolder h;
    Sheet* s = h.sheet;
    HFONT font = CreateFontA(-9, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 52, "Arial");
    ASSERT_TRUE(SetCellFont(s, kSheetAll, kSheetAll, 0, 0, font, true));
    LOGFONTA probe;
    // GetObjectA returns 0 for a handle that no longer exists, and that is how the deletion is
    // seen.
    EXPECT_EQ(0, GetObjectA(font, sizeof probe, &probe)) << "the sheet deleted the handle it took";
    LOGFONTA described;
    ASSERT_TRUE(GetCellFont(s, 4, 9, &described));
    EXPECT_EQ(-9, described.lfHeight);
    EXPECT_EQ(FW_BOLD, described.lfWeight);
    EXPECT_STREQ("Arial", described.lfFaceName);

    HFONT kept = CreateFontA(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // With false the caller keeps the font, so the test has to delete it.
    ASSERT_TRUE(SetCellFont(s, 1, 1, 1, 1, kept, false));
    EXPECT_EQ(static_cast<int>(sizeof probe), GetObjectA(kept, sizeof probe, &probe));
    DeleteObject(kept);
    // The handle is already gone here, so the sheet must have copied the description.
    GetCellFont(s, 1, 1, &described);
    EXPECT_EQ(-20, described.lfHeight);
    EXPECT_FALSE(SetCellFont(s, 1, 1, 1, 1, nullptr, true)) << "a font that could not be made is not set";
    GetCellFont(s, 1, 1, &described);
    EXPECT_EQ(-20, described.lfHeight);
}

TEST(SheetRows, InsertingMovesValuesFormattingAndFormulasDown) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetSheetColumnCount(s, 5);
    SetSheetRowCount(s, 6);
    SetCellLock(s, kSheetAll, kSheetAll, 0, 0, true);
    SetCellText(s, 1, 3, "Studs");
    SetCellType(s, 2, 3, 2, 3, Money());
    SetCellNumber(s, 2, 3, 4.25);
    SetCellLock(s, 2, 3, 2, 3, false);
    SetCellColours(s, 2, 3, 2, 3, RGB(224, 255, 224), 0);
    SetCellNumber(s, 3, 3, 2);
    SetCellFormula(s, 4, 3, "product(B#:C#)");
    // This formula stands above the inserted row and does not move itself, but its fixed reference
    // to row 3 has to become row 4.
    SetCellFormula(s, 5, 1, "product(B3:C3)");

    // One empty row goes in before row 3, so the old row 3 becomes row 4 with its values, types,
    // locks and colours.
    ASSERT_TRUE(InsertSheetRows(s, 3, 1));
    EXPECT_EQ(6, s->rowCount) << "the caller sets the count";
    EXPECT_EQ("", GetCellText(s, 1, 3));
    EXPECT_TRUE(IsCellLocked(s, 2, 3)) << "the new row takes the defaults";
    EXPECT_EQ("Studs", GetCellText(s, 1, 4));
    EXPECT_EQ("$4.25", GetCellText(s, 2, 4));
    EXPECT_FALSE(IsCellLocked(s, 2, 4));
    COLORREF background;
    GetCellColours(s, 2, 4, &background, nullptr);
    EXPECT_EQ(RGB(224, 255, 224), background);

    // Both formulas still read the moved row and follow it.
    SetCellNumber(s, 3, 4, 4);
    // The moved cost is 4.25 and the quantity has just become 4, so both formulas must give 17. A
    // formula still reading row 3 would find it empty.
    double value;
    GetCellNumber(s, 4, 4, &value);
    EXPECT_DOUBLE_EQ(17, value);
    GetCellNumber(s, 5, 1, &value);
    EXPECT_DOUBLE_EQ(17, value);
    EXPECT_FALSE(InsertSheetRows(s, 0, 1));
    EXPECT_TRUE(InsertSheetRows(s, 50, 2)) << "past the stored rows nothing moves";
}

TEST(SheetRows, ClearingEmptiesCellsButKeepsTheSheetsSettings) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetSheetColumnCount(s, 2);
    SetSheetRowCount(s, 3);
    SetColumnHeaderText(s, 1, "Description");
    SetColumnPixelWidth(s, 2, 77);
    SetCellLock(s, kSheetAll, kSheetAll, 0, 0, true);
    SetCellText(s, 1, 1, "Group");
    SetCellLock(s, 2, 2, 2, 2, false);
    SetCellColours(s, 1, 1, 2, 1, RGB(166, 202, 240), 0);
    SetCellFormula(s, 2, 3, "product(A3)");
    ClearSheetCells(s);
    EXPECT_EQ("", GetCellText(s, 1, 1));
    // The cell's own unlocking is cleared with the cell, while the sheet-wide lock remains and
    // applies again.
    EXPECT_TRUE(IsCellLocked(s, 2, 2));
    COLORREF background;
    GetCellColours(s, 1, 1, &background, nullptr);
    // The group colour was the cell's own, so clearing brings back the sheet's white.
    EXPECT_EQ(RGB(255, 255, 255), background);
    EXPECT_EQ("Description", GetColumnHeaderText(s, 1));
    EXPECT_EQ(77, GetColumnPixelWidth(s, 2));
    EXPECT_EQ(3, s->rowCount);
    SetCellNumber(s, 1, 3, 5);
    EXPECT_EQ(SheetValue::Empty, GetCellValueKind(s, 2, 3)) << "the cleared formula no longer follows";
}

TEST(SheetColumns, WidthsInCharactersUseADigitOfTheDefaultFont) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetSheetColumnCount(s, 5);
    double unit = SheetCharacterWidth(s);
    ASSERT_GT(unit, 2.0);
    SetColumnWidth(s, 3, 10);
    // Pixel widths are whole numbers, so the result may be off by up to half a pixel.
    EXPECT_NEAR(10 * unit, GetColumnPixelWidth(s, 3), 0.5);
    // Back in characters, the same half pixel is 0.5 / unit; with a unit of 6.5 pixels that is
    // about 0.08 of a character.
    EXPECT_NEAR(10, GetColumnWidth(s, 3), 0.5 / unit);
    SetColumnPixelWidth(s, 1, 35);
    EXPECT_EQ(35, GetColumnPixelWidth(s, 1));
    SetColumnWidth(s, 4, 0);
    EXPECT_EQ(0, GetColumnPixelWidth(s, 4));

    // A larger default font makes a wider unit.
    HFONT large = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SetCellFont(s, kSheetAll, kSheetAll, 0, 0, large, true);
    // The widths follow the sheet-wide font, so a change of that font changes what a width in
    // characters means.
    EXPECT_GT(SheetCharacterWidth(s), unit * 1.5);
    EXPECT_GT(SheetRowHeight(s), 30);

    SetColumnHidden(s, 2, true);
    EXPECT_TRUE(IsColumnHidden(s, 2));
    EXPECT_FALSE(IsColumnHidden(s, 3));
    // A width of 0 was accepted above; below zero the call is refused.
    EXPECT_FALSE(SetColumnWidth(s, 2, -1));
}

TEST(SheetActiveCell, IsClampedToTheCounts) {
    SheetHolder h;
    Sheet* s = h.sheet;
    SetSheetColumnCount(s, 5);
    SetSheetRowCount(s, 20);
    SetActiveCell(s, 3, 7);
    int column, row;
    GetActiveCell(s, &column, &row);
    EXPECT_EQ(3, column);
    EXPECT_EQ(7, row);
    // Both numbers are above the counts of 5 and 20 and are pulled back to them; the call is not
    // ignored.
    SetActiveCell(s, 9, 99);
    GetActiveCell(s, &column, &row);
    EXPECT_EQ(5, column);
    EXPECT_EQ(20, row);
    // At the lower end the active cell stops at 1, since column 0 and row 0 are headers.
    SetActiveCell(s, -4, 0);
    GetActiveCell(s, &column, &row);
    EXPECT_EQ(1, column);
    EXPECT_EQ(1, row);
}

} // namespace

// The overview and the category sheets filled from an estimate: their rows, totals, colours,
// money in the user's locale, the set-up of their columns, and refills.
#include <gtest/gtest.h>

#include <cmath>

#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/estimator_state.h"
#include "estimator/sheet_set.h"
#include "sheet_fixture.h"
#include "spreadsheet/sheet_window.h"
#include "support/test_locale.h"

namespace {

using EstimateSheets = EstimateSheetsTest;

// The colours expected by row: the sheet's title in row 1, the header row of each schedule, and
// its total row. The unit cost colour belongs to a single cell in each item row.
const COLORREF kScheduleHeader = RGB(255, 204, 197);
const COLORREF kCategoryHeader = RGB(166, 202, 240);
const COLORREF kTotalRow = RGB(210, 210, 210);
const COLORREF kUnitCostCell = RGB(224, 255, 224);
const COLORREF kWhite = RGB(255, 255, 255);

// Money signs pinned for the tests that read formatted cells.
class DollarLocale {
public:
    DollarLocale() : currency_(LOCALE_SCURRENCY, "$"), decimal_(LOCALE_SMONDECIMALSEP, "."),
                     thousands_(LOCALE_SMONTHOUSANDSEP, ",") {}

private:
    // The pins last as long as the object does, so a test must keep it in a named local; a
    // temporary would end with its own statement.
    ScopedLocaleValue currency_, decimal_, thousands_;
};

// The cell helpers take the column before the row. Column 2 holds the text, 3 the unit cost, 4 the
// quantity and 5 the cost.
TEST_F(EstimateSheets, ACategorySheetFollowsTheRowLayout) {
    DollarLocale locale;
    AddLine(ScheduleCode::Windows, "Double Hung 3'0\" x 4'0\"", 3, 250);
    AddLine(ScheduleCode::Windows, "Casement 2'0\" x 3'0\"", 2, 180.5);
    AddLine(ScheduleCode::Doors, "Entry Door 3'0\" x 6'8\"", 1, 900);
    SetUpSheets();
    HWND floor = g_Sheets.Floor;
    Show(floor);

    EXPECT_EQ("FLOOR SCHEDULE", Text(floor, 2, 1));
    EXPECT_EQ(SheetAlign::Centre, GetCellType(SheetAt(floor), 2, 1).align);
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(kScheduleHeader, Background(floor, column, 1)) << column;
        EXPECT_EQ(kCategoryHeader, Background(floor, column, 2)) << column;
        EXPECT_EQ(kTotalRow, Background(floor, column, 5)) << column;
    }
    // Window group: header row 2, items 3 and 4, "Total Cost" at 2 + 2 + 1; the door group two
    // rows below.
    EXPECT_EQ("Window Schedule", Text(floor, 2, 2));
    EXPECT_EQ(SheetAlign::Right, GetCellType(SheetAt(floor), 4, 2).align);
    EXPECT_EQ(FindEstimateGroup(ScheduleCode::Windows)->priceUnit, Text(floor, 3, 2));
    EXPECT_EQ("Double Hung 3'0\" x 4'0\"", Text(floor, 2, 3));
    EXPECT_EQ("$250.00", Text(floor, 3, 3));
    EXPECT_EQ("3", Text(floor, 4, 3));
    // 3 at 250 make 750 and 2 at 180.50 make 361. The total row adds them to 1111 and the
    // quantities to 5.
    EXPECT_EQ("$750.00", Text(floor, 5, 3));
    EXPECT_EQ("$361.00", Text(floor, 5, 4));
    EXPECT_EQ("Total Cost", Text(floor, 2, 5));
    EXPECT_DOUBLE_EQ(1111, Number(floor, 5, 5));
    EXPECT_DOUBLE_EQ(5, Number(floor, 4, 5));
    EXPECT_EQ("", Text(floor, 2, 6));
    EXPECT_EQ("Door Schedule", Text(floor, 2, 7));
    EXPECT_EQ("Entry Door 3'0\" x 6'8\"", Text(floor, 2, 8));
    // The door schedule has its header in row 7 and its one item in row 8, which puts its total in
    // row 9.
    EXPECT_DOUBLE_EQ(900, Number(floor, 5, 9));

    // Unit costs are the cells the user may type into; everything else is locked.
    Sheet* sheet = SheetAt(floor);
    EXPECT_TRUE(IsCellEditable(sheet, 3, 3));
    EXPECT_EQ(kUnitCostCell, Background(floor, 3, 3));
    EXPECT_EQ(kWhite, Background(floor, 4, 3));
    for (int column : {2, 4, 5}) {
        EXPECT_FALSE(IsCellEditable(sheet, column, 3)) << column;
    }
    // Column 3 is locked in the header and total rows, where it holds no item's price.
    EXPECT_FALSE(IsCellEditable(sheet, 3, 2));
    EXPECT_FALSE(IsCellEditable(sheet, 3, 5));

    // The rows are kept for the notifications: the category rows only.
    const EstimateGroup* windows = FindEstimateGroup(ScheduleCode::Windows);
    EXPECT_EQ(2, windows->headerRow);
    EXPECT_EQ(3, windows->firstItem->categoryRow);
    EXPECT_EQ(4, windows->firstItem->next->categoryRow);
    // The overview has not been filled, so the item has no row there yet.
    EXPECT_EQ(0, windows->firstItem->estimateRow);
    // A category sheet is sized by the row count of the whole estimate, which covers the longest
    // sheet, and not by the rows it uses itself.
    EXPECT_EQ(EstimateRowCount, sheet->rowCount);
}

TEST_F(EstimateSheets, TheOverviewLeavesThreeEmptyRowsAfterEachCategoryAndSkipsEmptyOnes) {
    AddLine(ScheduleCode::SquareFootage, "First Floor Square Footage (\xB1)", 1480.4f, 95);
    AddLine(ScheduleCode::Doors, "Entry Door", 1, 900);
    AddLine(ScheduleCode::RoofRafters, "2x8 Rafter 16'", 40, 21);
    SetUpSheets();
    HWND overview = g_Sheets.Overview;
    Show(overview);
    struct Row {
        int row;
        const char* text;
    } kRows[] = {
        {1, "OVERVIEW"},  {2, "Construction Square Footage Cost"}, {3, "First Floor Square Footage (\xB1)"},
        {4, "Total Cost"}, {5, ""}, {6, ""}, {7, ""},
        // Foundation has no items: no heading, no rows.
        {8, "FLOOR SCHEDULE"}, {9, "Door Schedule"}, {10, "Entry Door"}, {11, "Total Cost"},
        {12, ""}, {13, ""}, {14, ""},
        {15, "ROOFING SCHEDULE"}, {16, "Roof Rafter Schedule"}, {17, "2x8 Rafter 16'"}, {18, "Total Cost"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(row.text, Text(overview, 2, row.row)) << "row " << row.row;
    }
    // The quantity is cut before it is multiplied: 1480 at 95, not 1480.4.
    EXPECT_DOUBLE_EQ(1480 * 95.0, Number(overview, 5, 4));
    EXPECT_EQ(10, FindEstimateGroup(ScheduleCode::Doors)->firstItem->estimateRow);
    // The floor sheet has not been shown, so its row stays 0. Each kind of sheet records its rows
    // in a field of its own.
    EXPECT_EQ(0, FindEstimateGroup(ScheduleCode::Doors)->firstItem->categoryRow);
    EXPECT_EQ(EstimateRowCount, SheetAt(overview)->rowCount);
    // The last total is in row 18, and the three empty rows after the roofing category count as
    // well.
    EXPECT_EQ(21, EstimateRowCount);
}

// The cost is worked out from the cut quantity, so 2.9 at 10 shows 2 and 20, never 29, and the
// total row agrees with what the user sees.
TEST_F(EstimateSheets, QuantitiesAreCutToWholeNumbersAndStairsShowNoQuantityTotal) {
    AddLine(ScheduleCode::Drywall, "1/2\" Dry Wall", 2.9f, 10);
    AddLine(ScheduleCode::Stairs, "Straight Stair", 1, 1500);
    AddLine(ScheduleCode::Stairs, "L Stair", 2, 2000);
    SetUpSheets();
    HWND floor = g_Sheets.Floor;
    Show(floor);
    EXPECT_DOUBLE_EQ(2, Number(floor, 4, 3));
    EXPECT_DOUBLE_EQ(20, Number(floor, 5, 3));
    EXPECT_DOUBLE_EQ(20, Number(floor, 5, 4));
    EXPECT_DOUBLE_EQ(2, Number(floor, 4, 4));
    // Stairs after dry wall: header 6, items 7 and 8, total 9.
    EXPECT_EQ("Stairs Schedule", Text(floor, 2, 6));
    // 1 at 1500 and 2 at 2000. The quantities would add up to 3, but the stairs leave that cell
    // without a number, which reads as NaN.
    EXPECT_DOUBLE_EQ(5500, Number(floor, 5, 9));
    EXPECT_TRUE(std::isnan(Number(floor, 4, 9)));
}

// The last argument of a plant line is its type number, and the plants are written in the order of
// these numbers, not as they were added: 250, then 3100, then 13999. A number outside the bands,
// such as 13500, drops the plant from the sheet.
TEST_F(EstimateSheets, PlantsAreListedByTypeBandsAndOnlyTheFirstPlantScheduleShows) {
    AddLine(ScheduleCode::LotCost, "Lot", 5000, 1);
    AddLine(ScheduleCode::LandscapePlants, "Red Maple", 2, 150, 3100);
    AddLine(ScheduleCode::LandscapePlants, "Boxwood", 10, 12, 250);
    AddLine(ScheduleCode::LandscapePlants, "Stray plant", 4, 1000, 13500); // outside every band
    AddLine(ScheduleCode::LandscapePlants, "My own plant", 1, 40, 13999);
    // A second plant schedule, as a design can hold after a merge.
    EstimateGroup* second = CreateEstimateGroup();
    ASSERT_NE(nullptr, second);
    // The same group code and category make this a second plant schedule; its different name lets
    // the checks tell the two apart.
    second->groupCode = ScheduleCode::LandscapePlants;
    second->category = kEstimateCategoryLandscaping;
    strcpy(second->name, "Second Plant Schedule");
    EstimateItem* hidden = CreateEstimateItem();
    strcpy(hidden->text, "Hidden Fern");
    AppendEstimateItem(hidden, second);
    SetUpSheets();
    HWND landscaping = g_Sheets.Landscaping;
    Show(landscaping);
    // Lot group rows 2..4, the plants from row 6: heading once, other groups first.
    EXPECT_EQ("LANDSCAPING SCHEDULE", Text(landscaping, 2, 1));
    EXPECT_EQ("Landscape Lot Cost", Text(landscaping, 2, 2));
    EXPECT_EQ("Landscape Plant Schedule", Text(landscaping, 2, 6));
    EXPECT_EQ("Boxwood", Text(landscaping, 2, 7));
    EXPECT_EQ("Red Maple", Text(landscaping, 2, 8));
    EXPECT_EQ("My own plant", Text(landscaping, 2, 9));
    // The total sums the three plants written, not the header above them.
    EXPECT_EQ("Total Cost", Text(landscaping, 2, 10));
    // 120 + 300 + 40 = 460 for 10 + 2 + 1 = 13 plants. The stray plant's 4 at 1000 must not be in
    // the total, since its row is not shown.
    EXPECT_DOUBLE_EQ(10 * 12 + 2 * 150 + 40, Number(landscaping, 5, 10));
    EXPECT_DOUBLE_EQ(13, Number(landscaping, 4, 10));
    for (int row = 1; row <= SheetAt(landscaping)->rowCount; ++row) {
        EXPECT_NE("Hidden Fern", Text(landscaping, 2, row));
        EXPECT_NE("Stray plant", Text(landscaping, 2, row));
    }
    // The overview is filled by its own pass over the schedules, so the second plant schedule is
    // looked for there too.
    Show(g_Sheets.Overview);
    for (int row = 1; row <= SheetAt(g_Sheets.Overview)->rowCount; ++row) {
        EXPECT_NE("Second Plant Schedule", Text(g_Sheets.Overview, 2, row));
    }
}

// A sign longer than one character is cut, so "kr" shows as "k". The second case also swaps the
// decimal and thousands signs, so that a fixed "." or "," would be noticed.
TEST_F(EstimateSheets, MoneyTakesTheFirstCharacterOfEachLocaleSign) {
    struct Case {
        const char* currency;
        const char* decimal;
        const char* thousands;
        const char* cost;
        const char* total;
    } kCases[] = {
        {"$", ".", ",", "$1,234.50", "$2,469.00"},
        {"kr", ",", ".", "k1.234,50", "k2.469,00"},
    };
    AddLine(ScheduleCode::Plumbing, "Water Heater", 2, 1234.5);
    for (const Case& c : kCases) {
        ScopedLocaleValue currency(LOCALE_SCURRENCY, c.currency);
        ScopedLocaleValue decimal(LOCALE_SMONDECIMALSEP, c.decimal);
        ScopedLocaleValue thousands(LOCALE_SMONTHOUSANDSEP, c.thousands);
        // The sheets are set up again under each locale, so no cell formatted with the previous
        // signs is read.
        SetUpSheets();
        Show(g_Sheets.Plumbing);
        EXPECT_EQ(c.cost, Text(g_Sheets.Plumbing, 3, 3)) << c.currency;
        EXPECT_EQ(c.total, Text(g_Sheets.Plumbing, 5, 3)) << c.currency;
        EXPECT_EQ(c.total, Text(g_Sheets.Plumbing, 5, 4)) << c.currency;
        // The quantity is a plain number and takes neither a currency sign nor decimals.
        EXPECT_EQ("2", Text(g_Sheets.Plumbing, 4, 3));
    }
}

TEST_F(EstimateSheets, ASmallerEstimateLeavesNoStaleRowsOrUnlockedCosts) {
    auto lights = [this](int count) {
        for (int i = 0; i < count; ++i) {
            AddLine(ScheduleCode::Lighting, ("Light " + std::to_string(i)).c_str(), 1, 20);
        }
    };
    lights(6);
    SetUpSheets();
    HWND electrical = g_Sheets.Electrical;
    Show(electrical);
    // The header is in row 2 and the six lights fill rows 3 to 8, so the first estimate reaches
    // down to its total in row 9.
    ASSERT_EQ("Light 5", Text(electrical, 2, 8));

    // A new estimate, as after Setup Options: the sheet is filled again without a new set-up.
    BuildEstimateSchedules();
    AddLine(ScheduleCode::ElectricalSwitches, "Switch", 1, 5);
    lights(1);
    // The count comes before the fill because the fill sizes the sheet by it; an old count would
    // give the sheet the size of the previous estimate.
    CountEstimateRows();
    FillEstimateSheets();
    Sheet* sheet = SheetAt(electrical);
    // The switches take rows 2 to 4 and row 5 stays empty. Lighting then has its header in row 6,
    // one light in row 7 and its total in row 8.
    EXPECT_EQ("Lighting Schedule", Text(electrical, 2, 6));
    EXPECT_EQ("Total Cost", Text(electrical, 2, 8));
    EXPECT_EQ(EstimateRowCount, sheet->rowCount);
    // Row 9 held the old total and has to lose its text, its colour and any unlocked cell. The
    // rows below it must be just as bare.
    for (int row = 9; row <= 12; ++row) {
        for (int column = 1; column <= 5; ++column) {
            EXPECT_EQ("", Text(electrical, column, row)) << column << "," << row;
            EXPECT_EQ(kWhite, Background(electrical, column, row)) << column << "," << row;
            EXPECT_TRUE(IsCellLocked(sheet, column, row)) << column << "," << row;
        }
    }

    // Row 6 was a group header; as an item row it shows and takes money again.
    BuildEstimateSchedules();
    lights(6);
    CountEstimateRows();
    FillEstimateSheets();
    // Items start in row 3, so the fourth light lands in row 6. The price cell there must be a
    // number cell again and not keep the type it had as part of a header.
    EXPECT_EQ("Light 3", Text(electrical, 2, 6));
    EXPECT_EQ(SheetCellKind::Number, GetCellType(sheet, 3, 6).kind);
    EXPECT_TRUE(IsCellEditable(sheet, 3, 6));

    // A larger estimate gets all its rows.
    BuildEstimateSchedules();
    lights(30);
    CountEstimateRows();
    FillEstimateSheets();
    EXPECT_EQ("Light 29", Text(electrical, 2, 32));
    // Thirty lights fill rows 3 to 32, and the total needs row 33.
    EXPECT_GE(sheet->rowCount, 33);
}

TEST_F(EstimateSheets, SetUpGivesColumnsHeadersWidthsAndLocks) {
    AddLine(ScheduleCode::Plumbing, "Sink", 1, 100);
    SetUpSheets();
    // The one line belongs to plumbing, so the deck sheet shows that a sheet gets its columns
    // without having any items.
    Sheet* sheet = SheetAt(g_Sheets.Deck);
    EXPECT_EQ(5, sheet->columnCount);
    EXPECT_EQ(EstimateRowCount, sheet->rowCount);
    const char* headers[] = {" ", "Description", "Unit Cost", "Quantity(\xB1)", "Total Cost"};
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(headers[column - 1], GetColumnHeaderText(sheet, column));
    }
    EXPECT_EQ(35, GetColumnPixelWidth(sheet, 1));
    EXPECT_NEAR(10, GetColumnWidth(sheet, 3), 0.2);
    EXPECT_NEAR(10, GetColumnWidth(sheet, 4), 0.2);
    EXPECT_NEAR(12, GetColumnWidth(sheet, 5), 0.2);
    // Column 0 is the row header. Its width is measured for the sheet, with at least 30 pixels.
    int rowHeader = GetColumnPixelWidth(sheet, 0);
    EXPECT_GE(rowHeader, 30);
    EXPECT_EQ(MeasureRowHeaderWidth(g_Sheets.Deck), rowHeader);
    RECT frame;
    GetClientRect(frame_, &frame);
    int others = 0;
    for (int column : {1, 3, 4, 5}) {
        others += GetColumnPixelWidth(sheet, column);
    }
    // The description column takes whatever the frame leaves after the row header, the other four
    // columns and two allowances of 16 pixels.
    EXPECT_EQ(frame.right - (rowHeader + 16) - others - 16, GetColumnPixelWidth(sheet, 2));
    LOGFONTA font;
    GetCellFont(sheet, 3, 40, &font);
    // A negative height asks for the size of the characters, not of the whole cell.
    EXPECT_EQ(-11, font.lfHeight);
    EXPECT_STREQ("Arial", font.lfFaceName);
    EXPECT_TRUE(IsCellLocked(sheet, 3, 1));
    EXPECT_TRUE(HasSheetOption(sheet, kSheetProtectLocked));
    EXPECT_TRUE(sheet->flat);
    EXPECT_EQ(SheetTipMode::AskParent, GetTextTips(sheet).mode);
    EXPECT_EQ(RGB(180, 180, 180), sheet->shading.face);

    // The icon column hides and shows again.
    ApplyItemColumnVisibility();
    EXPECT_TRUE(IsColumnHidden(sheet, 1));
    g_EstimatorState.iconColumn = true;
    ApplyItemColumnVisibility();
    EXPECT_FALSE(IsColumnHidden(sheet, 1));
    EXPECT_EQ(35, GetColumnPixelWidth(sheet, 1));
}

// The two lines belong to different categories, and both must be zeroed although the overview is
// the one sheet on show.
TEST_F(EstimateSheets, ResettingPricesZeroesEveryItemAndRefills) {
    AddLine(ScheduleCode::Plumbing, "Sink", 2, 100);
    AddLine(ScheduleCode::Ducts, "Duct 6\"", 30, 4);
    SetUpSheets();
    Show(g_Sheets.Overview);
    ResetItemPrices();
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        for (const EstimateItem* item = group->firstItem; item; item = item->next) {
            EXPECT_EQ(0, item->unitCost) << item->text;
        }
    }
    // Each schedule has one item, so row 4 is the total of the first one whichever comes first. It
    // was above zero before the reset, so reading 0 shows that the sheet was filled again.
    EXPECT_DOUBLE_EQ(0, Number(g_Sheets.Overview, 5, 4));
}

TEST_F(EstimateSheets, SheetsThatAreNotShownAreNotFilled) {
    AddLine(ScheduleCode::Plumbing, "Sink", 2, 100);
    SetUpSheets();
    Show(g_Sheets.Plumbing);
    EXPECT_EQ("", Text(g_Sheets.Overview, 2, 1));
    EXPECT_EQ("PLUMBING SCHEDULE", Text(g_Sheets.Plumbing, 2, 1));
    // With another sheet marked visible, the fill must leave the plumbing rows as they were and
    // not clear them.
    g_Sheets.Visible = g_Sheets.MasterCostList;
    FillEstimateSheets();
    EXPECT_EQ("PLUMBING SCHEDULE", Text(g_Sheets.Plumbing, 2, 1));
    // Both values are back at 0 once a fill has ended, so nothing that reads them later takes a
    // fill to be still running.
    EXPECT_EQ(0, g_SheetFill.fillActive);
    EXPECT_EQ(0, g_SheetFill.categoryRowMode);
}

} // namespace

// Cost lists: built from the estimate, merged into the master list, applied to the items, and
// kept in files.
#include <gtest/gtest.h>

#include <cmath>

#include "estimator/cost_list_sheets.h"
#include "estimator/estimate_records.h"
#include "estimator/sheet_set.h"
#include "sheet_fixture.h"
#include "spreadsheet/sheet_files.h"
#include "spreadsheet/sheet_window.h"
#include "support/test_files.h"

namespace {

// Checks how unit costs travel between the estimate's items and the cost list sheets, in both
// directions. The fixture puts two window items and one door item into the estimate before the
// sheets are set up; the tests then build or fill a list, change some cells or items, run the
// transfer and read the outcome back through Rows or Item. List rows start at 1 in the sheet but
// at 0 in the vector from Rows, so its index n is sheet row n + 1. A negative cost stands for "not
// set" in a list as well as in an item.
class CostLists : public EstimateSheetsTest {
protected:
    void SetUp() override {
        EstimateSheetsTest::SetUp();
        // The two numbers are the quantity and the unit cost. Row numbers in the tests below rest
        // on these three items and their order, so another item here would shift them.
        AddLine(ScheduleCode::Windows, "Double Hung", 3, 250);
        AddLine(ScheduleCode::Windows, "Casement", 2, 180);
        AddLine(ScheduleCode::Doors, "Entry Door", 1, 900);
        SetUpSheets();
    }

    // Rows of a list as "text=cost" ("text" alone for a row without a number), "-" for an empty row,
    // group rows in brackets.
    std::vector<std::string> Rows(HWND list) {
        std::vector<std::string> rows;
        for (int row = 1; row < SheetAt(list)->rowCount; ++row) {
            std::string text = Text(list, 1, row);
            // Asked before the cost is read, because column 2 of a group row holds the price unit
            // as text, not a number.
            if (IsCostListGroupRow(list, row)) {
                rows.push_back("[" + text + "]");
            } else if (text.empty()) {
                rows.push_back("-");
            } else {
                double cost = Number(list, 2, row);
                // The cast drops any fraction, so tests that compare these strings need whole
                // costs.
                rows.push_back(std::isnan(cost) ? text : text + "=" + std::to_string(static_cast<int>(cost)));
            }
        }
        return rows;
    }

    // Walks the group's linked list from its first item; index counts from 0 and must be below the
    // number of items, since the end of the list is not checked.
    EstimateItem* Item(int16_t code, int index) {
        EstimateItem* item = FindEstimateGroup(code)->firstItem;
        while (index-- > 0) {
            item = item->next;
        }
        return item;
    }
};

using Strings = std::vector<std::string>;

TEST_F(CostLists, ARebuiltListHasEveryGroupWithItsItemsAndAnEmptyRowAfter) {
    BuildCostListFromItems();
    HWND master = g_Sheets.MasterCostList;
    Strings rows = Rows(master);
    ASSERT_GE(rows.size(), 10u);
    // Groups without items are listed too; the windows and doors come 9th and 10th.
    EXPECT_EQ("[Construction Square Footage Cost]", rows[0]);
    EXPECT_EQ("-", rows[1]);
    EXPECT_EQ("[Foundation Pier Schedule]", rows[2]);
    // Eight groups without items come first, each taking a group row and an empty row, so the
    // windows start at index 16, which is sheet row 17.
    int windows = 2 * 8;
    EXPECT_EQ(Strings({"[Window Schedule]", "Double Hung=250", "Casement=180", "-", "[Door Schedule]",
                       "Entry Door=900", "-"}),
              Strings(rows.begin() + windows, rows.begin() + windows + 7));
    Sheet* sheet = SheetAt(master);
    // 56 groups with two rows each, three items and row 0 make 116.
    EXPECT_EQ(2 * 56 + 3 + 1, sheet->rowCount);
    // Only the cost cell of an item row can be edited: row 18 is Double Hung, row 17 the group row
    // above it.
    EXPECT_TRUE(IsCellEditable(sheet, 2, windows + 2));
    EXPECT_FALSE(IsCellEditable(sheet, 2, windows + 1));
    EXPECT_EQ(RGB(224, 255, 224), Background(master, 2, windows + 2));
    EXPECT_EQ(FindEstimateGroup(ScheduleCode::Windows)->priceUnit, Text(master, 2, windows + 1));

    // With the estimate unchanged, the filtered list comes out row for row like the master list.
    BuildFilteredCostList();
    EXPECT_EQ(rows, Rows(g_Sheets.FilteredCostList));
}

TEST_F(CostLists, ApplyingAListPricesTheFirstItemOfEachTextOnly) {
    AddLine(ScheduleCode::Doors, "Casement", 1, 0); // the same text in a later group
    CountEstimateRows();
    BuildCostListFromItems();
    Sheet* master = SheetAt(g_Sheets.MasterCostList);
    // Sheet row of the window group. Double Hung is then row 18, Casement 19, an empty row 20, the
    // door group 21, Entry Door 22 and the doors' Casement 23, which is windowRow + 6.
    int windowRow = 2 * 8 + 1;
    SetCellNumber(master, 2, windowRow + 1, 199); // Double Hung
    SetCellNumber(master, 2, windowRow + 2, -1);  // Casement: not set
    Show(g_Sheets.Overview);
    SetCellText(master, 1, windowRow + 2, "CASEMENT");
    SetCellNumber(master, 2, windowRow + 2, 175);
    // The doors' own row of that text would price the first casement again: left unset.
    SetCellNumber(master, 2, windowRow + 6, -1);
    ApplyCostListToItems();
    EXPECT_EQ(199, Item(ScheduleCode::Windows, 0)->unitCost);
    EXPECT_EQ(175, Item(ScheduleCode::Windows, 1)->unitCost) << "matched without regard to case";
    EXPECT_EQ(0, Item(ScheduleCode::Doors, 1)->unitCost) << "only the first item of the text";
    EXPECT_EQ(900, Item(ScheduleCode::Doors, 0)->unitCost);
    // The sheets were filled again with the new costs.
    EXPECT_DOUBLE_EQ(199 * 3 + 175 * 2, Number(g_Sheets.Overview, 5, FindEstimateGroup(ScheduleCode::Windows)->headerRow + 3));

    // The item keeps 199 from the first pass, not its original 250, which shows that an unset cost
    // neither clears nor restores anything.
    SetCellNumber(master, 2, windowRow + 1, -1);
    ApplyCostListToItems();
    EXPECT_EQ(199, Item(ScheduleCode::Windows, 0)->unitCost) << "a cost that is not set changes nothing";
}

// Runs the same one-row list through both apply functions: 900 left in the item means that row 1
// was skipped, 555 that it was read.
TEST_F(CostLists, TheMasterListIgnoresItsFirstRowThePrivateListReadsIt) {
    struct Case {
        HWND list;
        void (*apply)();
        double expected;
    } kCases[] = {
        {g_Sheets.MasterCostList, ApplyCostListToItems, 900},
        {g_Sheets.PrivateCostList, ApplyPrivateCostListToItems, 555},
    };
    for (const Case& c : kCases) {
        Item(ScheduleCode::Doors, 0)->unitCost = 900;
        Sheet* list = SheetAt(c.list);
        ClearSheetCells(list);
        SetSheetColumnCount(list, 2);
        SetCellText(list, 1, 1, "Entry Door");
        SetCellNumber(list, 2, 1, 555);
        // The count includes row 0, so 2 leaves row 1 as the only row with content.
        SetSheetRowCount(list, 2);
        c.apply();
        EXPECT_EQ(c.expected, Item(ScheduleCode::Doors, 0)->unitCost);
    }
    // A list without rows fills nothing.
    SetSheetRowCount(SheetAt(g_Sheets.PrivateCostList), 0);
    // The floor sheet is made the visible one so that a refill would show in it; its cell staying
    // empty proves that the call stopped before filling.
    g_Sheets.Visible = g_Sheets.Floor;
    ApplyPrivateCostListToItems();
    EXPECT_EQ("", Text(g_Sheets.Floor, 2, 1));
}

// Covers the three outcomes of a merge from the items: a known text takes the new cost, an unset
// cost leaves the list's own, and an unknown text gets a new row at the end of its group.
TEST_F(CostLists, ItemCostsMergeIntoTheMasterListAndNewItemsJoinTheirGroup) {
    BuildCostListFromItems();
    HWND master = g_Sheets.MasterCostList;
    Item(ScheduleCode::Windows, 0)->unitCost = 260;
    Item(ScheduleCode::Windows, 1)->unitCost = -1;
    AddLine(ScheduleCode::Windows, "Bay Window", 1, 1200);
    AddLine(ScheduleCode::Doors, "Patio Door", 1, 1500);
    int rowsBefore = SheetAt(master)->rowCount;
    // A group missing from the list gets nothing.
    Sheet* sheet = SheetAt(master);
    int skylights = 0;
    // Looks the group row up by its text instead of computing its position. Row 0 is never
    // searched, so 0 can mean "not found".
    for (int row = 1; row < rowsBefore; ++row) {
        if (Text(master, 1, row) == "SkyLight Schedule") {
            skylights = row;
        }
    }
    ASSERT_GT(skylights, 0);
    // Groups are matched by the text of their row, so after this the skylight item has no group to
    // join.
    SetCellText(sheet, 1, skylights, "Renamed");
    AddLine(ScheduleCode::Skylights, "Dome Skylight", 1, 300);
    WriteCostListFromItems();

    int windows = 2 * 8;
    Strings rows = Rows(master);
    EXPECT_EQ(Strings({"[Window Schedule]", "Double Hung=260", "Casement=180", "Bay Window=1200", "-",
                       "[Door Schedule]", "Entry Door=900", "Patio Door=1500", "-"}),
              Strings(rows.begin() + windows, rows.begin() + windows + 9));
    // Bay Window and Patio Door add a row each; Dome Skylight adds none.
    EXPECT_EQ(rowsBefore + 2, sheet->rowCount);
    // Row 20 is the inserted Bay Window, which must be as editable and as coloured as the rows
    // made by a full build.
    EXPECT_TRUE(IsCellEditable(sheet, 2, windows + 4));
    EXPECT_EQ(RGB(224, 255, 224), Background(master, 2, windows + 4));
    for (const std::string& row : rows) {
        EXPECT_EQ(std::string::npos, row.find("Dome Skylight"));
    }
}

TEST_F(CostLists, TheDialogListMergesByItsGroupsAndNeverIntoGroupRows) {
    BuildCostListFromItems();
    HWND master = g_Sheets.MasterCostList;
    int rowsBefore = SheetAt(master)->rowCount;
    // The dialog's own sheet: a group row (found by colour) and its rows.
    HWND dialogWindow = CreateWindowExA(0, kSheetWindowClass, "", WS_CHILD, 0, 0, 0, 0, document_, nullptr,
                                        GetModuleHandleA(nullptr), nullptr);
    Sheet* dialog = SheetAt(dialogWindow);
    SetSheetColumnCount(dialog, 2);
    COLORREF group = SheetColourRef(g_SheetColors.CategoryHeader);
    // Colours columns 1 to 2 of row 1. The colour alone makes it a group row, which is why row 4
    // below, with a group's text but no colour, counts as an item of the doors.
    SetCellColours(dialog, 1, 1, 2, 1, group, 0);
    SetCellText(dialog, 1, 1, "Door Schedule");
    SetCellText(dialog, 1, 2, "Entry Door");
    SetCellNumber(dialog, 2, 2, 950);
    SetCellText(dialog, 1, 3, "Barn Door");
    SetCellNumber(dialog, 2, 3, 700);
    SetCellText(dialog, 1, 4, "Window Schedule"); // an item with a group's text
    SetCellNumber(dialog, 2, 4, 1);
    SetCellColours(dialog, 1, 6, 2, 6, group, 0);
    SetCellText(dialog, 1, 6, "No Such Schedule");
    SetCellText(dialog, 1, 7, "Hammock");
    SetCellNumber(dialog, 2, 7, 80);
    SetCellText(dialog, 1, 8, "Casement");
    // Casement is in the master list at 180, and the unset cost must not replace that.
    SetCellNumber(dialog, 2, 8, -1);
    SetSheetRowCount(dialog, 9);
    MergeDialogCostList(dialogWindow);
    DestroyWindow(dialogWindow);

    int windows = 2 * 8;
    Strings rows = Rows(master);
    EXPECT_EQ(Strings({"[Window Schedule]", "Double Hung=250", "Casement=180", "-", "[Door Schedule]", "Entry Door=950",
                       "Barn Door=700", "Window Schedule=1", "-"}),
              Strings(rows.begin() + windows, rows.begin() + windows + 9));
    EXPECT_EQ(rowsBefore + 2, SheetAt(master)->rowCount) << "the hammock's group is missing: not inserted";
}

TEST_F(CostLists, MasterCostsCopyIntoTheFilteredList) {
    BuildCostListFromItems();
    BuildFilteredCostList();
    Sheet* master = SheetAt(g_Sheets.MasterCostList);
    int windows = 2 * 8 + 1;
    SetCellNumber(master, 2, windows + 1, 300);
    // Any negative cost should count as unset, not just -1, so the filtered list keeps its 180.
    SetCellNumber(master, 2, windows + 2, -5);
    CopyCostsToFilteredList();
    EXPECT_DOUBLE_EQ(300, Number(g_Sheets.FilteredCostList, 2, windows + 1));
    EXPECT_DOUBLE_EQ(180, Number(g_Sheets.FilteredCostList, 2, windows + 2));
}

TEST_F(CostLists, AReloadedMasterListStillKnowsItsGroupRows) {
    BuildCostListFromItems();
    std::string folder = MakeTempFolder("costlist");
    std::string path = folder + "\\QNPlist.temp";
    ASSERT_TRUE(SaveSheetFile(SheetAt(g_Sheets.MasterCostList), path.c_str()));
    Strings before = Rows(g_Sheets.MasterCostList);
    // Emptying the sheet first makes sure that the rows compared below come from the file.
    ClearSheetCells(SheetAt(g_Sheets.MasterCostList));
    ASSERT_TRUE(LoadSheetFile(SheetAt(g_Sheets.MasterCostList), path.c_str()));
    EXPECT_EQ(before, Rows(g_Sheets.MasterCostList));
    EXPECT_TRUE(IsCostListGroupRow(g_Sheets.MasterCostList, 17));
    // Merging still finds the groups: a new window goes to the window rows.
    AddLine(ScheduleCode::Windows, "Picture Window", 1, 640);
    WriteCostListFromItems();
    // Row 20 was the empty row after Casement; the new window takes it and pushes the empty row
    // down.
    EXPECT_EQ("Picture Window", Text(g_Sheets.MasterCostList, 1, 20));
    RemoveFolderTree(folder);
}

} // namespace

// The totals sheet: group rows, section totals and the plan total.
#include <gtest/gtest.h>

#include <cmath>

#include "estimator/estimate_records.h"
#include "estimator/sheet_set.h"
#include "sheet_fixture.h"

namespace {

using TotalsSheet = EstimateSheetsTest;

// The tests fill the estimate groups, let SetUpSheets build the sheets and read the totals sheet
// back cell by cell, with descriptions in column 2 and money in column 5. Records are added before
// the sheets are set up, and Show comes before the rows are read. A section takes a heading, a row
// per group, its total and a blank row; one more blank row precedes the plan total.
TEST_F(TotalsSheet, SectionsListTheirGroupsAndThePlanTotalComesLast) {
    AddLine(ScheduleCode::ConcreteSlabs, "4\" Slab", 12, 110);
    AddLine(ScheduleCode::Windows, "Double Hung", 3, 250);
    AddLine(ScheduleCode::Doors, "Entry Door", 1, 900);
    AddLine(ScheduleCode::Doors, "Closet Door", 2, 120);
    SetUpSheets();
    HWND totals = g_Sheets.Totals;
    Show(totals);
    struct Row {
        int row;
        const char* text;
        double total;
    } kRows[] = {
        {1, "FOUNDATION TOTALS", NAN},
        {2, "Concrete Slab Schedule Total", 1320},
        {3, "Total Section Cost", 1320},
        {4, "", NAN},
        {5, "FLOOR TOTALS", NAN},
        {6, "Window Schedule Total", 750},
        {7, "Door Schedule Total", 1140},
        {8, "Total Section Cost", 1890},
        {9, "", NAN},
        {10, "", NAN},
        {11, "TOTAL PLAN COST:", 3210},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(row.text, Text(totals, 2, row.row)) << row.row;
        // NAN marks rows that must hold no number. It compares unequal even to itself, so it needs
        // a check of its own.
        if (std::isnan(row.total)) {
            EXPECT_TRUE(std::isnan(Number(totals, 5, row.row))) << row.row;
        } else {
            EXPECT_DOUBLE_EQ(row.total, Number(totals, 5, row.row)) << row.row;
        }
    }
    EXPECT_EQ(RGB(255, 204, 197), Background(totals, 2, 5));
    EXPECT_EQ(RGB(166, 202, 240), Background(totals, 5, 6));
    EXPECT_EQ(RGB(210, 210, 210), Background(totals, 1, 8));
    EXPECT_EQ(RGB(210, 210, 210), Background(totals, 5, 11));
    EXPECT_EQ(SheetAlign::Right, GetCellType(SheetAt(totals), 2, 11).align);
    EXPECT_EQ(SheetAlign::Centre, GetCellType(SheetAt(totals), 2, 1).align);
}

TEST_F(TotalsSheet, QuantitiesCountWholeAndMoneyAddsWithoutLosingCents) {
    // The quantity is cut to 2 before it is multiplied, giving 20 and not 29. The three boilers
    // need double precision: near 3.7 million a float moves in steps of 0.25.
    AddLine(ScheduleCode::Insulation, "R-13 Batts", 2.9f, 10);
    AddLine(ScheduleCode::Plumbing, "Boiler A", 1, 1234567.89);
    AddLine(ScheduleCode::Plumbing, "Boiler B", 1, 1234567.89);
    AddLine(ScheduleCode::Plumbing, "Boiler C", 1, 1234567.89);
    SetUpSheets();
    HWND totals = g_Sheets.Totals;
    Show(totals);
    EXPECT_EQ("Insulation Schedule Total", Text(totals, 2, 2));
    EXPECT_DOUBLE_EQ(20, Number(totals, 5, 2));
    EXPECT_EQ("Plumbing Schedule Total", Text(totals, 2, 6));
    EXPECT_NEAR(3703703.67, Number(totals, 5, 6), 1e-6);
    EXPECT_EQ("TOTAL PLAN COST:", Text(totals, 2, 10));
    EXPECT_NEAR(3703723.67, Number(totals, 5, 10), 1e-6);
}

TEST_F(TotalsSheet, AnEstimateWithoutItemsShowsOnlyThePlanTotalOnRowTwo) {
    SetUpSheets();
    HWND totals = g_Sheets.Totals;
    Show(totals);
    // No section is written, not even a heading, so only the blank row stands before the plan
    // total.
    EXPECT_EQ("", Text(totals, 2, 1));
    EXPECT_EQ("TOTAL PLAN COST:", Text(totals, 2, 2));
    EXPECT_DOUBLE_EQ(0, Number(totals, 5, 2));
    EXPECT_GE(SheetAt(totals)->rowCount, 2);
}

TEST_F(TotalsSheet, EveryPlantScheduleIsListed) {
    AddLine(ScheduleCode::LandscapePlants, "Boxwood", 10, 12, 250);
    // A second group with the same code as the first must get its own row, not be merged or passed
    // over: 120 and 7, then 127 for the section.
    EstimateGroup* second = CreateEstimateGroup();
    ASSERT_NE(nullptr, second);
    second->groupCode = ScheduleCode::LandscapePlants;
    second->category = kEstimateCategoryLandscaping;
    strcpy(second->name, "Landscape Plant Schedule");
    EstimateItem* fern = CreateEstimateItem();
    strcpy(fern->text, "Fern");
    // The quantity is left as CreateEstimateItem set it; the expected total of 7 counts one fern.
    fern->unitCost = 7;
    AppendEstimateItem(fern, second);
    SetUpSheets();
    HWND totals = g_Sheets.Totals;
    Show(totals);
    EXPECT_EQ("LANDSCAPING TOTALS", Text(totals, 2, 1));
    EXPECT_DOUBLE_EQ(120, Number(totals, 5, 2));
    EXPECT_DOUBLE_EQ(7, Number(totals, 5, 3));
    EXPECT_DOUBLE_EQ(127, Number(totals, 5, 4));
}

TEST_F(TotalsSheet, SetUpShowsOnlyTheDescriptionAndTheTotal) {
    SetUpSheets();
    Sheet* sheet = SheetAt(g_Sheets.Totals);
    EXPECT_TRUE(IsColumnHidden(sheet, 1));
    EXPECT_TRUE(IsColumnHidden(sheet, 3));
    EXPECT_TRUE(IsColumnHidden(sheet, 4));
    EXPECT_FALSE(IsColumnHidden(sheet, 5));
    EXPECT_EQ(0, GetColumnPixelWidth(sheet, 3));
    EXPECT_EQ("Tool", GetColumnHeaderText(sheet, 1));
    LOGFONTA font;
    GetCellFont(sheet, 2, 3, &font);
    EXPECT_EQ(-9, font.lfHeight);
    EXPECT_EQ(52, font.lfPitchAndFamily);
    EXPECT_NEAR(15, GetColumnWidth(sheet, 5), 0.2);
    RECT frame;
    GetClientRect(frame_, &frame);
    // The description column takes the width that remains, so it is worked out from the measured
    // pixels of column 5 and not from its nominal 15.
    EXPECT_EQ(frame.right - 50 - GetColumnPixelWidth(sheet, 5) - 16, GetColumnPixelWidth(sheet, 2));
}

} // namespace

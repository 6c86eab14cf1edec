// Filling the overview and the category sheets from the estimate's groups and items.
#include "estimator/estimate_sheets.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/base/language.h"
#include "estimator/estimate_records.h"
#include "estimator/sheet_set.h"
#include "estimator/totals_sheet.h"
#include "spreadsheet/sheet_window.h"

namespace {

// The plant schedule lists its plants by type, band after band, each band in list order. Plants
// of a type outside every band are not listed.
struct PlantBand {
    // Both bounds belong to the band and are compared with the item's sortKey.
    int32_t first, last;
};
// The bands must not overlap, or a plant would be written and totalled twice. A sort key of 3850
// is listed in the fifth band; 13500 lies in the gap between 13032 and 13999 and gets no row.
const PlantBand kPlantBands[] = {
    {INT32_MIN, 299}, {300, 399},     {400, 499},     {500, 3699},    {3700, 3999},   {4000, 4049},
    {4050, 4999},     {5000, 5999},   {6000, 6999},   {7000, 7999},   {8000, 8999},   {9000, 9999},
    {10000, 10999},   {11000, 11999}, {12000, 12999}, {13000, 13032}, {13999, 13999},
};

// The whole number a quantity shows as: cut toward zero (2.9 shows and is priced as 2).
long TruncatedQuantity(float quantity) {
    // Only NaN differs from itself; it shows as 0.
    if (!(quantity == quantity)) {
        return 0;
    }
    double whole = std::trunc(static_cast<double>(quantity));
    // The clamp comes before the cast because long has 32 bits on Windows and converting a larger
    // value is undefined. Infinities pass through trunc and are caught here too.
    return static_cast<long>(std::max(-2.0e9, std::min(2.0e9, whole)));
}

// An item remembers two rows, one for the overview and one for its category sheet, so filling one
// sheet leaves the other's row intact. The mode is chosen by FillEstimateSheets; FillCategorySheet
// does not set it.
void RecordItemRow(EstimateItem* item, int row) {
    if (g_SheetFill.categoryRowMode) {
        item->categoryRow = row;
    } else {
        item->estimateRow = row;
    }
}

// The header row of a group: its name, its unit texts right-aligned, the category colour.
void WriteGroupHeaderRow(HWND sheetWindow, EstimateGroup* group) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    int row = g_SheetFill.rowCursor;
    SetCellText(sheet, 2, row, group->name);
    SheetCellType unitText = MakeStaticTextType(SheetAlign::Right);
    SetCellType(sheet, 4, row, 4, row, unitText);
    SetCellType(sheet, 3, row, 3, row, unitText);
    SetCellText(sheet, 4, row, group->quantityUnit);
    SetCellText(sheet, 3, row, group->priceUnit);
    ColourSheetRow(sheetWindow, row, 5, g_SheetColors.CategoryHeader);
    group->headerRow = row;
    g_SheetFill.rowCursor++;
}

bool IsPlantSchedule(const EstimateGroup* group) {
    return group->category == kEstimateCategoryLandscaping && group->groupCode == kPlantScheduleCode;
}

// One group: header, items, total row, and the empty row after it.
void WriteGroupBlock(HWND sheet, EstimateGroup* group, bool plants) {
    int itemRows = plants ? WritePlantGroupRows(sheet, group) : WriteGroupRows(sheet, group);
    WriteGroupTotalRow(sheet, group, GetLocalizedString("Total Cost"), itemRows);
    g_SheetFill.rowCursor += 2;
}

// The groups of a category that hold items, in list order; the plant schedule comes after them
// (see WritePlantSchedule).
void WriteCategoryGroups(HWND sheet, int16_t category, bool* headingWritten) {
    const char* heading = EstimateCategoryTitle(category);
    for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        if (group->category != category || group->itemCount < 1 || IsPlantSchedule(group)) {
            continue;
        }
        WriteCategoryHeading(sheet, heading, headingWritten);
        WriteGroupBlock(sheet, group, false);
    }
}

// Only the first plant schedule with items is shown.
void WritePlantSchedule(HWND sheet, bool* headingWritten) {
    for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        if (IsPlantSchedule(group) && group->itemCount > 0) {
            // Does nothing if another landscaping group already brought the heading; it matters
            // when plants are the only landscaping items.
            WriteCategoryHeading(sheet, EstimateCategoryTitle(kEstimateCategoryLandscaping), headingWritten);
            WriteGroupBlock(sheet, group, true);
            return;
        }
    }
}

// Counts the sheet to the last row written, should the estimate need more rows than counted.
void FinishFill(HWND sheetWindow) {
    if (Sheet* sheet = SheetOf(sheetWindow)) {
        SetSheetRowCount(sheet, SheetRowExtent(sheet));
    }
}

// Starts at the current cursor, which FillEstimateSheets has set to 1.
void FillOverviewSheet() {
    HWND sheet = g_Sheets.Overview;
    if (!SheetOf(sheet)) {
        return;
    }
    PrepareSheetForFill(sheet);
    // Relies on the category codes being consecutive, 100 to 108; a code outside that range would
    // never be shown here.
    for (int16_t category = kEstimateCategoryOverview; category <= kEstimateCategoryLandscaping; ++category) {
        bool headingWritten = false;
        WriteCategoryGroups(sheet, category, &headingWritten);
        if (category == kEstimateCategoryLandscaping) {
            WritePlantSchedule(sheet, &headingWritten);
        } else if (headingWritten) {
            // The extra gap follows only categories that wrote something, so empty ones do not
            // pile up blank rows.
            g_SheetFill.rowCursor += 2;
        }
    }
    FinishFill(sheet);
}

// Adds the `count` rows directly above `row`, leaving out `row` itself: row 9 with count 3 adds
// rows 6, 7 and 8. The start never falls below row 1, and cells that yield no number are passed
// over.
long double SumRows(HWND sheetWindow, int column, int row, int count) {
    Sheet* sheet = SheetOf(sheetWindow);
    long double sum = 0;
    if (!sheet) {
        return sum;
    }
    for (int r = std::max(1, row - count); r < row; ++r) {
        double value;
        if (GetCellNumber(sheet, column, r, &value)) {
            sum += value;
        }
    }
    return sum;
}

} // namespace

// Must come before any row is written, since it clears the cells. At least one row is kept when
// the estimate is empty.
void PrepareSheetForFill(HWND sheetWindow) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    int rows = std::max(1, EstimateRowCount);
    ClearSheetCells(sheet);
    SetSheetRowCount(sheet, rows);
    ApplyEstimateColumnTypes(sheetWindow, rows);
}

// The heading comes in unlocalised and is translated here. `written` becomes true only when a row
// was really written, so a window without a sheet changes neither the flag nor the cursor.
void WriteCategoryHeading(HWND sheetWindow, const char* heading, bool* written) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (*written || !sheet) {
        return;
    }
    int row = g_SheetFill.rowCursor;
    SetCellType(sheet, 2, row, 2, row, MakeStaticTextType(SheetAlign::Centre));
    SetCellText(sheet, 2, row, GetLocalizedString(heading));
    ColourSheetRow(sheetWindow, row, 5, g_SheetColors.ScheduleHeader);
    g_SheetFill.rowCursor++;
    *written = true;
}

// All sheets get the current colours, but only the visible one is filled with rows, so this has to
// run again when another sheet is shown.
void FillEstimateSheets() {
    g_SheetFill.fillActive = 1;
    COLORREF background = SheetColourRef(g_SheetColors.CellsBackground);
    COLORREF text = SheetColourRef(g_SheetColors.Text);
    // Runs one step past the sheet count on purpose: the last index stands for the totals sheet,
    // which EstimateSheetAt is not asked for.
    for (int i = 0; i <= kEstimateSheetCount; ++i) {
        HWND window = i < kEstimateSheetCount ? EstimateSheetAt(i) : g_Sheets.Totals;
        if (Sheet* sheet = SheetOf(window)) {
            SetCellColours(sheet, kSheetAll, kSheetAll, 0, 0, background, text);
        }
    }
    g_SheetFill.rowCursor = 1;
    if (EstimateGroupList && g_Sheets.Visible) {
        int16_t category = SheetCategory(g_Sheets.Visible);
        if (g_Sheets.Visible == g_Sheets.Overview) {
            g_SheetFill.categoryRowMode = 0;
            FillOverviewSheet();
        } else if (category > kEstimateCategoryOverview) {
            g_SheetFill.categoryRowMode = 1;
            FillCategorySheet(category);
        } else if (g_Sheets.Visible == g_Sheets.Totals) {
            g_SheetFill.categoryRowMode = 1;
            FillTotalsSheet();
        }
        // Back to overview mode after each fill, so RecordItemRow writes estimateRow unless a fill
        // asks otherwise.
        g_SheetFill.categoryRowMode = 0;
    }
    g_SheetFill.fillActive = 0;
}

// Refuses the overview code 100 and anything above 108. It sets the cursor itself, before and
// after, so it does not depend on where an earlier fill stopped.
void FillCategorySheet(int16_t category) {
    if (category <= kEstimateCategoryOverview || category > kEstimateCategoryLandscaping) {
        return;
    }
    HWND sheet = CategorySheet(category);
    if (!SheetOf(sheet)) {
        return;
    }
    g_SheetFill.fillActive = 1;
    g_SheetFill.rowCursor = 1;
    PrepareSheetForFill(sheet);
    bool headingWritten = false;
    WriteCategoryGroups(sheet, category, &headingWritten);
    if (category == kEstimateCategoryLandscaping) {
        WritePlantSchedule(sheet, &headingWritten);
    }
    FinishFill(sheet);
    g_SheetFill.rowCursor = 1;
}

int WriteGroupRows(HWND sheet, EstimateGroup* group) {
    WriteGroupHeaderRow(sheet, group);
    int written = 0;
    for (EstimateItem* item = group->firstItem; item; item = item->next) {
        WriteItemRow(sheet, group, item);
        // Recorded before the cursor moves: WriteItemRow only reads the cursor, so this is still
        // the row just written.
        RecordItemRow(item, g_SheetFill.rowCursor);
        g_SheetFill.rowCursor++;
        written++;
    }
    return written;
}

// Goes through the whole item list once per band, which sorts by band without relinking the items.
// The result counts written rows and can be lower than itemCount; totalling by itemCount would
// then reach into rows above the group's items.
int WritePlantGroupRows(HWND sheet, EstimateGroup* group) {
    WriteGroupHeaderRow(sheet, group);
    int written = 0;
    for (const PlantBand& band : kPlantBands) {
        for (EstimateItem* item = group->firstItem; item; item = item->next) {
            if (item->sortKey < band.first || item->sortKey > band.last) {
                continue;
            }
            WriteItemRow(sheet, group, item);
            RecordItemRow(item, g_SheetFill.rowCursor);
            g_SheetFill.rowCursor++;
            written++;
        }
    }
    return written;
}

void WriteItemRow(HWND sheetWindow, EstimateGroup*, EstimateItem* item) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    int row = g_SheetFill.rowCursor;
    SetCellText(sheet, 2, row, item->text);
    SetRowTotalFormula(sheetWindow, row, 'P');
    SetRowTotalFormula(sheetWindow, row, 'S');
    // The row total is built from this cell, so the cut quantity is also what is charged: 2.9 at a
    // unit cost of 10 gives 20, not 29.
    SetCellInteger(sheet, 4, row, TruncatedQuantity(item->quantity));
    SetCellNumber(sheet, 3, row, item->unitCost);
}

// Expects the cursor directly below the group's last item, with itemRows the number of rows
// written. Both sums are stored as plain numbers worked out now, so the item rows must be complete
// first.
void WriteGroupTotalRow(HWND sheetWindow, EstimateGroup* group, const char* text, int itemRows) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    int row = g_SheetFill.rowCursor;
    SetCellText(sheet, 2, row, text);
    ColourSheetRow(sheetWindow, row, 5, g_SheetColors.TotalRow);
    SetCellNumber(sheet, 5, row, static_cast<double>(SumColumnRows(sheetWindow, row, itemRows)));
    // The stairs schedule gets a cost total but no quantity total.
    if (group->groupCode != kStairsScheduleCode) {
        SetCellNumber(sheet, 4, row, static_cast<double>(SumQuantityRows(sheetWindow, row, itemRows)));
    }
}

// 'P' unlocks and colours the unit cost cell; 'S' gives column 5 the product of columns C and D,
// that is 3 and 4, unit cost and quantity. Other kinds change nothing.
void SetRowTotalFormula(HWND sheetWindow, int row, char kind) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    if (kind == 'P') {
        SetCellLock(sheet, 3, row, 3, row, false);
        SetCellColours(sheet, 3, row, 3, row, SheetColourRef(g_SheetColors.UnitCostCell),
                       SheetColourRef(g_SheetColors.Text));
    } else if (kind == 'S') {
        SetCellFormula(sheet, 5, row, "product(C#:D#)");
    }
}

long double SumColumnRows(HWND sheet, int row, int count) {
    return SumRows(sheet, 5, row, count);
}

long double SumQuantityRows(HWND sheet, int row, int count) {
    return SumRows(sheet, 4, row, count);
}

void ResetItemPrices() {
    for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        for (EstimateItem* item = group->firstItem; item; item = item->next) {
            item->unitCost = 0;
        }
    }
    // The visible sheet still holds the old prices in its cells, so it is filled again from the
    // items.
    FillEstimateSheets();
}

void NoOpSheetPicturesHook() {}

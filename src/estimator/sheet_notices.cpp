// The sheets' notifications: typed unit costs and row tips.
#include "estimator/sheet_notices.h"

#include <cstring>

#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_window.h"

// Walks the groups and their items, comparing the row that the last fill stored in each item. Rows
// below 1 are headers and match nothing.
EstimateItem* FindItemOfSheetRow(HWND sheet, int row) {
    int16_t category = SheetCategory(sheet);
    if (!category || row < 1) {
        return nullptr;
    }
    bool overview = category == kEstimateCategoryOverview;
    for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        if (!overview && group->category != category) {
            continue;
        }
        for (EstimateItem* item = group->firstItem; item; item = item->next) {
            if ((overview ? item->estimateRow : item->categoryRow) == row) {
                return item;
            }
        }
    }
    return nullptr;
}

void HandleSheetCellEdited(HWND sheet, int column, int row) {
    // A fill writes into these same sheets; its writes must not be taken for typing or start a
    // second fill inside the first.
    if (g_SheetFill.fillActive || !SheetCategory(sheet)) {
        return;
    }
    if (column == 3) {
        if (EstimateItem* item = FindItemOfSheetRow(sheet, row)) {
            // An emptied cost cell holds no number: the item's cost becomes 0, as the row shows.
            double cost = 0;
            GetCellNumber(SheetOf(sheet), column, row, &cost);
            item->unitCost = cost;
        }
    }
    // Runs for an edit in any column, so the rows and totals are written again from the items.
    FillEstimateSheets();
}

void HandleSheetTextTip(HWND sheet, SheetTipNotice* notice) {
    notice->showTip = TRUE;
    // The tip stays switched on here, with the notice's text left as it came.
    if ((notice->column != 1 && notice->column != 2) || g_SheetFill.fillActive) {
        return;
    }
    HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    if (EstimateItem* item = FindItemOfSheetRow(sheet, notice->row)) {
        // strncpy adds no terminator when the description fills the buffer, hence the explicit
        // zero after it.
        strncpy(notice->text, item->description, sizeof notice->text - 1);
        notice->text[sizeof notice->text - 1] = 0;
    }
    SetCursor(previous);
}

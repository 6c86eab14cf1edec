// The totals sheet: set-up and fill.
#include "estimator/totals_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/base/language.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_sheets.h"
#include "estimator/sheet_set.h"
#include "spreadsheet/sheet_window.h"

namespace {

// Shapes the totals sheet and fills it with one section per category, followed by the cost of the
// whole plan. FillTotalsSheet scans the full group list once for each category, so groups keep
// their list order within a section. The row cursor in g_SheetFill is shared state:
// WriteGroupSummaryRow writes at it without moving it, and FillTotalsSheet advances it. These
// headings are indexed by the category's distance from the foundation category, so their order
// must match the category numbers.
const char* const kSectionHeadings[] = {
    "FOUNDATION TOTALS", "FLOOR TOTALS", "ELECTRICAL TOTALS", "PLUMBING TOTALS",
    "ROOF TOTALS",       "HVAC TOTALS",  "DECK TOTALS",       "LANDSCAPING TOTALS",
};

} // namespace

void SetupTotalsSheet(HWND sheetWindow) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    // A negative height asks Windows for a character height of 9 units rather than a cell height.
    // If no font is created, the sheet keeps the one it has.
    if (HFONT font = CreateFontA(-9, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 52, "Arial")) {
        SetCellFont(sheet, kSheetAll, kSheetAll, 0, 0, font, true);
    }
    int rows = ShapeEstimateSheet(sheet, "Tool");

    SetColumnWidth(sheet, 3, 0);
    SetColumnWidth(sheet, 4, 0);
    SetColumnWidth(sheet, 5, 15);
    // The widths are read back in pixels after being set, so this must follow the three calls
    // above.
    int others = GetColumnPixelWidth(sheet, 3) + GetColumnPixelWidth(sheet, 4) + GetColumnPixelWidth(sheet, 5);
    ApplyEstimateColumnTypes(sheetWindow, rows);
    // The description column takes what is left of the frame. A client width of 1000 with 120 for
    // the others gives 1000 - 50 - 120 - 16 = 814; a very narrow frame gives 0 instead of a
    // negative width.
    SetColumnPixelWidth(sheet, 2, std::max(0, FrameClientWidth() - 50 - others - 16));
    SetColumnHidden(sheet, 4, true);
    SetColumnHidden(sheet, 3, true);
    SetColumnHidden(sheet, 1, true);
    LockEstimateSheet(sheet);
}

void WriteGroupSummaryRow(HWND sheetWindow, EstimateGroup* group) {
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    int row = g_SheetFill.rowCursor;
    std::string name = std::string(group->name) + GetLocalizedString(" Total");
    SetCellText(sheet, 2, row, name.c_str());
    ColourSheetRow(sheetWindow, row, 5, g_SheetColors.CategoryHeader);
    double total = 0;
    for (const EstimateItem* item = group->firstItem; item; item = item->next) {
        // The cut is made per item, before the price is applied: 12.9 units at 2.50 cost 12 * 2.50
        // = 30, and a quantity of 0.9 adds nothing.
        total += std::trunc(static_cast<double>(item->quantity)) * item->unitCost;
    }
    SetCellNumber(sheet, 5, row, total);
}

void FillTotalsSheet() {
    HWND sheetWindow = g_Sheets.Totals;
    Sheet* sheet = SheetOf(sheetWindow);
    if (!sheet) {
        return;
    }
    g_SheetFill.fillActive = 1;
    g_SheetFill.rowCursor = 1;
    SetCellColours(sheet, kSheetAll, kSheetAll, 0, 0, SheetColourRef(g_SheetColors.CellsBackground),
                   SheetColourRef(g_SheetColors.Text));
    // Without an estimate the sheet has been recoloured and the cursor reset, but no rows are
    // written.
    if (!EstimateGroupList) {
        return;
    }
    PrepareSheetForFill(sheetWindow);
    double planTotal = 0;
    for (int16_t category = kEstimateCategoryFoundation; category <= kEstimateCategoryLandscaping; ++category) {
        int groups = 0;
        bool headingWritten = false;
        for (EstimateGroup* group = EstimateGroupList; group; group = group->next) {
            if (group->category != category || group->itemCount < 1) {
                continue;
            }
            // Nothing in this function sets the flag except through this call. It is read after
            // the loop, and a category without any counted group gets no heading, total or gap.
            WriteCategoryHeading(sheetWindow, kSectionHeadings[category - kEstimateCategoryFoundation], &headingWritten);
            groups++;
            WriteGroupSummaryRow(sheetWindow, group);
            g_SheetFill.rowCursor++;
        }
        if (headingWritten) {
            int row = g_SheetFill.rowCursor;
            SetCellText(sheet, 2, row, GetLocalizedString("Total Section Cost"));
            ColourSheetRow(sheetWindow, row, 5, g_SheetColors.TotalRow);
            // The group rows must already be written, because the section is summed from the
            // sheet. With three groups on rows 2 to 4, row is 5 and groups is 3.
            double section = static_cast<double>(SumColumnRows(sheetWindow, row, groups));
            SetCellNumber(sheet, 5, row, section);
            planTotal += section;
            // Moves past the total and leaves one blank row before the next section. The extra
            // step after the loop makes that two blank rows before the plan total.
            g_SheetFill.rowCursor += 2;
        }
    }
    g_SheetFill.rowCursor++;
    int row = g_SheetFill.rowCursor;
    SetCellType(sheet, 2, row, 2, row, MakeStaticTextType(SheetAlign::Right));
    SetCellText(sheet, 2, row, GetLocalizedString("TOTAL PLAN COST:"));
    ColourSheetRow(sheetWindow, row, 5, g_SheetColors.TotalRow);
    SetCellNumber(sheet, 5, row, planTotal);
    // An estimate without items needs row 2 for its plan total.
    SetSheetRowCount(sheet, SheetRowExtent(sheet));
}

// The estimator's sheets: the thirteen sheet windows, the six colours the user sets for them,
// the state of a fill, and the set-up of the estimate sheets (columns, headers, widths, types,
// fonts, locks).
#pragma once
#include <windows.h>

#include <cstdint>

#include "spreadsheet/sheet.h"

// The sheet windows; a sheet that could not be made is null and skipped.
struct SheetSet {
    HWND Overview;
    HWND Foundation;
    HWND Floor;
    HWND Electrical;
    HWND Plumbing;
    HWND Roofing;
    HWND Hvac;
    HWND Deck;
    HWND Landscaping;
    HWND MasterCostList;
    HWND FilteredCostList;
    HWND PrivateCostList;
    HWND Totals;
    HWND Visible;           // the sheet shown
};

extern SheetSet g_Sheets;

// A colour of the sheets: three channels of 0 to 255.
struct SheetColour {
    uint16_t red, green, blue;
};

struct SheetColors {
    SheetColour CellsBackground;   // every cell before a fill
    SheetColour Text;              // text of every coloured row or cell
    SheetColour ScheduleHeader;    // the heading row of a category
    SheetColour CategoryHeader;    // group header rows; group rows of the totals and the cost lists
    SheetColour TotalRow;          // "Total Cost", "Total Section Cost", "TOTAL PLAN COST:"
    SheetColour UnitCostCell;      // the unit costs the user may type
};

extern SheetColors g_SheetColors;

COLORREF SheetColourRef(const SheetColour& colour);
void SetDefaultSheetColors(SheetColors* colors);

// The state of a fill.
struct SheetFillState {
    int32_t rowCursor;         // the next row to write
    uint8_t fillActive;        // set while a fill runs; the edit notification waits for its end
    uint8_t categoryRowMode;   // set while a category sheet or the totals fill: items keep that row
};

extern SheetFillState g_SheetFill;

// Control ids of the sheets: 100 + category for the overview and the eight category sheets, 109
// for the rest.
constexpr int kOverviewSheetId = 100;
constexpr int kOtherSheetId = 109;

// Number cell types, built from the user's locale each time: money (two decimals, the first
// character of the currency sign and of the monetary separators) and whole numbers.
SheetCellType MoneyCellType();
SheetCellType WholeNumberCellType();

// The overview and the eight category sheets, by index 0..8 (the overview first).
constexpr int kEstimateSheetCount = 9;
HWND EstimateSheetAt(int index);

// Sheet of a category (101 Foundation .. 108 Landscaping; 100 and others: the overview).
HWND CategorySheet(int16_t category);
// The category an estimate sheet shows: 100 for the overview, 101..108, 0 for any other sheet.
int16_t SheetCategory(HWND sheet);

// Creates the thirteen sheets as children of `parent` (visible, bordered, at size 0 until laid
// out) and makes the overview the visible one. Nothing without a parent.
void CreateEstimateSheets(HWND parent);
// Forgets the sheets after their parent was destroyed.
void ForgetEstimateSheets();

// Colours (unless a stored cost list brought its own), the master cost list, every estimate
// sheet, the totals and the row-header widths; one step of the progress bar.
void ResetSheetColoursAndOptions();
// The set-up of one estimate sheet.
void SetupSheet(HWND sheet);
// What the set-up of the estimate sheets and of the totals shares: tips asked of the parent, the
// estimate's row count (at least 1, returned), five columns and their headers (the first given);
// and, at its end, every cell locked, locks enforced, Enter moving down, a flat border.
int ShapeEstimateSheet(Sheet* sheet, const char* firstHeader);
void LockEstimateSheet(Sheet* sheet);
// The client width of the estimator's frame (0 without one): the sheets take its width.
int FrameClientWidth();
// The number types of the five columns over rows 1..rows (the description column a left-aligned
// text).
void ApplyEstimateColumnTypes(HWND sheet, int rows);
// The width of "8888" in the font of cell (1, 1), at least 30 pixels; -1 when it cannot be
// measured.
int MeasureRowHeaderWidth(HWND sheet);
void FitRowHeaderWidths();
// Shows (35 pixels wide) or hides the icon column of the overview and the category sheets.
void ApplyItemColumnVisibility();

// Colours columns 1 to `lastColumn` of a row: the background given, the text colour of the set.
void ColourSheetRow(HWND sheet, int row, int lastColumn, const SheetColour& background);

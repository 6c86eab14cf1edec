// Filling the estimate sheets from the estimate: the overview with every category and the eight
// category sheets, each group as a header row, its items with an editable unit cost and a row
// total, and a total row. The rows written are kept in the groups and items so that an edit or a
// tip can find the item behind a row.
#pragma once
#include <windows.h>

#include <cstdint>

struct EstimateGroup;
struct EstimateItem;

// Group codes the sheets treat apart.
constexpr int16_t kPlantScheduleCode = 20801;   // listed by plant type, one group only
constexpr int16_t kStairsScheduleCode = 20214;  // its total shows no quantity

// Fills the visible sheet: the overview, a category sheet or the totals; any other sheet stays
// as it is. Every estimate sheet and the totals are first coloured with the cells' background.
void FillEstimateSheets();

// The fill of one category sheet (101..108). The sheet is sized to the estimate and emptied
// first, so that a smaller estimate leaves no rows of a larger one behind.
void FillCategorySheet(int16_t category);

// Row writers at the row cursor; each advances it past what it wrote. The group writers return
// the number of item rows written.
int WriteGroupRows(HWND sheet, EstimateGroup* group);
int WritePlantGroupRows(HWND sheet, EstimateGroup* group);
void WriteItemRow(HWND sheet, EstimateGroup* group, EstimateItem* item);
// The total row of a group whose `itemRows` item rows lie just above the cursor.
void WriteGroupTotalRow(HWND sheet, EstimateGroup* group, const char* text, int itemRows);

// Kind 'P' readies the unit-cost cell of an item row, kind 'S' sets its total formula.
void SetRowTotalFormula(HWND sheet, int row, char kind);

// Sums of column 5 (money) and column 4 (quantities) over the `count` rows above `row`, read
// back from the sheet.
long double SumColumnRows(HWND sheet, int row, int count);
long double SumQuantityRows(HWND sheet, int row, int count);

// Sets every item's unit cost to 0 and fills the sheets again.
void ResetItemPrices();

// The heading row of a category at the cursor, once per category: `written` says whether it is.
void WriteCategoryHeading(HWND sheet, const char* heading, bool* written);

// Sizes an estimate sheet (or the totals) to the estimate, empties it and gives its five columns
// their cell types again.
void PrepareSheetForFill(HWND sheet);

// Called by the frame after some fills; the sheets have no pictures.
void NoOpSheetPicturesHook();

// What the sheets tell the window that holds them: a unit cost typed into a cell, and a tip asked
// for a row. The document window passes both on to these functions.
#pragma once
#include <windows.h>

struct EstimateItem;
struct SheetTipNotice;

// The item written on a row of an estimate sheet at its last fill: on the overview by its
// overview row, on a category sheet among that category's groups by its category row. Null for
// any other sheet or row.
EstimateItem* FindItemOfSheetRow(HWND sheet, int row);

// A cell of a sheet was edited. On the overview and the category sheets a new unit cost (column 3)
// goes into the row's item, and the sheets are filled again; nothing while a fill runs, nothing
// on any other sheet.
void HandleSheetCellEdited(HWND sheet, int column, int row);

// A sheet asks for the tip of a cell: the description of the item of the row, for the first two
// columns of an estimate sheet.
void HandleSheetTextTip(HWND sheet, SheetTipNotice* notice);

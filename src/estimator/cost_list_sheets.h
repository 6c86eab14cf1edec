// Cost lists: two-column sheets of descriptions and unit costs, group names as section rows (found
// by their colour) and item texts with their costs below. The master list carries costs from one
// estimate to the next; a list prices the estimate's items by text.
#pragma once
#include <windows.h>

// Set-up of the master list: two columns, headers, widths, the money type, locks, options.
void SetupMasterCostListSheet();

// Rebuild the master list or the filtered list from the estimate: every group, then its items.
void BuildCostListFromItems();
void BuildFilteredCostList();

// Merges the items' unit costs into the master list: a known item takes its cost (when set, that
// is not negative); an unknown one is inserted at the end of its group's rows.
void WriteCostListFromItems();

// Merges the cost-list dialog's sheet into the master list in the same way, by the dialog's
// groups.
void MergeDialogCostList(HWND dialogSheet);

// Copies the master list's costs into the filtered list's rows of the same text.
void CopyCostsToFilteredList();

// Prices the items from the master list (from its row 2) or from the list of the stored cost
// block (from its row 1), then fills the sheets again.
void ApplyCostListToItems();
void ApplyPrivateCostListToItems();

// True when the row is a group row: its first cell has the category header colour.
bool IsCostListGroupRow(HWND sheet, int row);

// The totals sheet: one row per group with items and its cost, a section total per category and
// the cost of the whole plan.
#pragma once
#include <windows.h>

struct EstimateGroup;

// Set-up of the totals sheet: its font, columns (only the description and the total shown),
// widths, cell types and locks.
void SetupTotalsSheet(HWND sheet);

// Fills the totals sheet from the estimate. Money adds in double precision throughout.
void FillTotalsSheet();

// One group's row at the row cursor: its name with " Total" and the sum over its items of the
// quantity cut to a whole number times the unit cost.
void WriteGroupSummaryRow(HWND sheet, EstimateGroup* group);

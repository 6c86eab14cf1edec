// What the files of the sheet share among themselves: finding and creating cells, the tables of
// types and fonts, the upkeep of formulas, and the hooks through which the record tells its
// window about a change.
#pragma once
#include "spreadsheet/sheet.h"

bool IsSheetCellInLimits(int column, int row);
// The stored cell, or null when it was never written or formatted.
const SheetCell* FindSheetCell(const Sheet* sheet, int column, int row);
// The cell, created (with every attribute inherited) when missing; null outside the limits.
SheetCell* TouchSheetCell(Sheet* sheet, int column, int row);

// Index of the type or font in its table, appended when new; -1 when the table is full.
int16_t InternCellType(Sheet* sheet, const SheetCellType& type);
int16_t InternSheetFont(Sheet* sheet, const LOGFONTA& font);
// The control's default type and font, entry 0 of each table.
SheetCellType DefaultCellType();
LOGFONTA DefaultSheetFont();
// Forgets the measures taken in the default font, after it changed.
void ForgetSheetMeasures(Sheet* sheet);
// Deletes the font handles the sheet created.
void ReleaseSheetFontHandles(Sheet* sheet);

// Formulas.
bool ParseSheetFormula(const char* text, SheetFormula* formula);
double EvaluateSheetFormula(const Sheet* sheet, const SheetFormula& formula, int column, int row);
// The rows a formula in `row` reads, first and last.
void FormulaRowSpan(const SheetFormula& formula, int row, int* first, int* last);
void LinkFormulaReader(Sheet* sheet, int column, int row, const SheetFormula& formula);
void UnlinkFormulaReader(Sheet* sheet, int column, int row, const SheetFormula& formula);
// Recomputes, in turn, every formula that reads the cell.
void RecomputeFormulaReaders(Sheet* sheet, int column, int row);
void RebuildFormulaReaders(Sheet* sheet);
// Moves the absolute rows of a formula from `row` on down by `count`.
void ShiftFormulaRows(SheetFormula* formula, int row, int count);

// The popup class of text tips, and the timer that waits before a tip is asked for.
extern const char kSheetTipClass[];
constexpr UINT_PTR kSheetTipTimer = 1;

// Window hooks (sheet_window.cpp); they do nothing for a sheet without a window.
void SheetLayoutChanged(Sheet* sheet);
void ShowSheetCell(Sheet* sheet, int column, int row);
// Ends an edit in progress keeping its value, or dropping it when the typed text is refused.
void FinishSheetEdit(Sheet* sheet);

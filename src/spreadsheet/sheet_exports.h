// Exports of a sheet for other programs: delimited text, an HTML table, and a workbook in the
// XML spreadsheet form that spreadsheet programs open. Cells are written as they show; hidden
// columns are left out; the column headers are not data and stay out of the text exports.
#pragma once
#include "spreadsheet/sheet.h"

// Rows 1 to the last row that holds a value, columns 1 to the last column: each cell's shown
// text, cells joined by `columnDelimiter`, rows ended by `rowDelimiter`. False when the file
// cannot be written.
bool ExportSheetToText(const Sheet* sheet, const char* path, const char* columnDelimiter, const char* rowDelimiter);

// A page holding one table: the column headers as its head row, then the rows as above, with the
// cells' background and text colours. `append` adds the table to an existing file's end.
bool ExportSheetToHtml(const Sheet* sheet, const char* path, bool append);

// A workbook with one worksheet named `worksheetName`: numbers as numbers (money with two
// decimals), texts as strings, the column widths of the sheet.
bool ExportSheetToWorkbook(const Sheet* sheet, const char* path, const char* worksheetName);

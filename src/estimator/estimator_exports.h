// Exports of the estimate: the sheet shown, as a workbook, as comma- or tab-separated text or as
// a web page, and every item as an item list an accounting program imports.
#pragma once
#include <windows.h>

#include <string>

// Handles the four sheet exports (4003, 4004, 4005, 4013; the ids between do nothing). 0 when
// the user cancels the file dialog. A failed export beeps. The current estimation file is left
// as it was: an export is not the estimate's file.
int ExportEstimate(HWND frame, UINT command);

// Asks for a file and writes the item list there (4014).
void ExportQuickBooksItemList(HWND frame);

// The item list of the current estimate: a header line, then one line per item of every group in
// list order, fields separated by TAB, lines ended by CR LF. Empty when there is no item.
std::string BuildItemList();

// A text as an item-list field: TAB, CR and LF become blanks (they would break the line apart),
// and a leading "!" is dropped (it would make the line a header).
std::string ItemListField(const char* text);

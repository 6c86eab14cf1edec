// The print preview window: the pages of a sheet as they will print, one at a time on a sheet of
// paper centred in the window. A click or Page Down turns to the next page, Page Up back.
#pragma once
#include <windows.h>

#include "spreadsheet/sheet_printing.h"

extern const char kSheetPreviewClass[];

bool RegisterSheetPreviewClass(HINSTANCE instance);

// Binds the preview to the sheet window whose pages it shows, with the print options; page 1.
void SetPreviewSheet(HWND preview, HWND sheetWindow, const SheetPrintOptions& options);

// The page shown (from 0) and the number of pages.
int PreviewPage(HWND preview);
int PreviewPageCount(HWND preview);

// The estimator's other dialogs: printing with its preview, the sheet colours, and the cost list.
#pragma once
#include <windows.h>

#include "spreadsheet/sheet_printing.h"

// The print options of the run (every switch on and portrait after start-up).
extern SheetPrintOptions g_EstimatePrintOptions;

// Print Preview Setup, and from it the preview, Print and Printer Setup.
void RunPrintSetupDialog(HWND frame);

// Prints the sheet shown on the printer Printer Setup chose (or the default printer). False, after
// a message, when there is no printer.
bool PrintVisibleSheet(HWND owner);

// The Colors dialog; OK recolours the sheets.
void RunColorsDialog(HWND frame);

// The Cost List dialog.
void RunCostListDialog(HWND frame);

INT_PTR CALLBACK PrintPreviewSetupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PrintPreviewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColorsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CostListDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

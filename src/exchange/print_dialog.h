// The print-dialog record shared by every print command, so the printer chosen once is offered
// again, and the one way the print dialog is shown.
#pragma once
#include <windows.h>
#include <commdlg.h>

extern PRINTDLGA g_printDialog;

// Resets the record: its size, PD_RETURNDC | PD_COLLATE | PD_NOSELECTION, pages 1 to 1 within
// 1 to 1, one copy. The printer settings an earlier dialog returned are released.
void InitPrintDialog();

// Shows the print dialog for the record (the platform's, or the hook tests install). True when
// the user chose to print; the record then holds the printer's device context, which the caller
// deletes. False when the user cancelled or no printer is installed (the platform then says so).
bool RunPrintDialog(PRINTDLGA* record);

// Tests answer the print dialog instead of the user: the hook gets the prepared record and
// returns what the dialog would, filling hDC on success. Null restores the real dialog; returns
// the previous hook.
using PrintDialogHook = BOOL (*)(PRINTDLGA* record);
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

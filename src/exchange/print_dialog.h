// The print-dialog record shared by every print command, so the printer chosen once is offered
// again.
#pragma once
#include <windows.h>
#include <commdlg.h>

extern PRINTDLGA g_printDialog;

// Resets the record: its size, PD_RETURNDC | PD_COLLATE | PD_NOSELECTION, pages 1 to 1 within
// 1 to 1, one copy.
void InitPrintDialog();

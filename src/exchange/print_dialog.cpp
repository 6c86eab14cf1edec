// The shared print-dialog record.
#include "exchange/print_dialog.h"

PRINTDLGA g_printDialog;

void InitPrintDialog() {
    g_printDialog = {};
    g_printDialog.lStructSize = sizeof g_printDialog;
    g_printDialog.Flags = PD_RETURNDC | PD_COLLATE | PD_NOSELECTION;
    g_printDialog.nFromPage = 1;
    g_printDialog.nToPage = 1;
    g_printDialog.nMinPage = 1;
    g_printDialog.nMaxPage = 1;
    g_printDialog.nCopies = 1;
}

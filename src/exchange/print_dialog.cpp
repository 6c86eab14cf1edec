// The shared print-dialog record and the print dialog.
#include "exchange/print_dialog.h"

PRINTDLGA g_printDialog;

namespace {

PrintDialogHook g_printDialogHook = nullptr;

} // namespace

void InitPrintDialog() {
    // The printer and its settings a dialog returned are the record's to release.
    if (g_printDialog.hDevMode) {
        GlobalFree(g_printDialog.hDevMode);
    }
    if (g_printDialog.hDevNames) {
        GlobalFree(g_printDialog.hDevNames);
    }
    g_printDialog = {};
    g_printDialog.lStructSize = sizeof g_printDialog;
    g_printDialog.Flags = PD_RETURNDC | PD_COLLATE | PD_NOSELECTION;
    g_printDialog.nFromPage = 1;
    g_printDialog.nToPage = 1;
    g_printDialog.nMinPage = 1;
    g_printDialog.nMaxPage = 1;
    g_printDialog.nCopies = 1;
}

bool RunPrintDialog(PRINTDLGA* record) {
    if (!record) {
        return false;
    }
    const BOOL chosen = g_printDialogHook ? g_printDialogHook(record) : PrintDlgA(record);
    return chosen && record->hDC;
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) {
    PrintDialogHook previous = g_printDialogHook;
    g_printDialogHook = hook;
    return previous;
}

// The shared print-dialog record and the print dialog.
#include "content/printing/print_dialog.h"

#include <winspool.h>

#include "core/base/language.h"
#include "core/settings/design_settings.h"

PRINTDLGA g_printDialog;
PrinterPageState g_printerPage;

namespace {

PrintDialogHook g_printDialogHook = nullptr;
const PrintSpooler* g_spooler = nullptr;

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

bool PrinterAvailable() {
    if (g_printDialogHook) {
        return true;
    }
    DWORD needed = 0, count = 0;
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
    return needed > 0;
}

PrintDialogHook SetPrintDialogHook(PrintDialogHook hook) {
    PrintDialogHook previous = g_printDialogHook;
    g_printDialogHook = hook;
    return previous;
}

int PrinterDeviceCaps(HDC dc, int index) {
    const int reported = g_spooler && g_spooler->deviceCaps ? g_spooler->deviceCaps(dc, index) : 0;
    return reported != 0 ? reported : GetDeviceCaps(dc, index);
}

void ReadPrinterPage(HDC printer) {
    g_printerPage.dpiX = PrinterDeviceCaps(printer, LOGPIXELSX);
    g_printerPage.dpiY = PrinterDeviceCaps(printer, LOGPIXELSY);
    const int width = PrinterDeviceCaps(printer, HORZRES);
    const int height = PrinterDeviceCaps(printer, VERTRES);
    g_printerPage.pageWidthPoints = g_printerPage.dpiX > 0 ? (int32_t)((float)width / g_printerPage.dpiX * 72.0f) : 0;
    g_printerPage.pageHeightPoints = g_printerPage.dpiY > 0 ? (int32_t)((float)height / g_printerPage.dpiY * 72.0f) : 0;
}

int StartPrintDocument(HDC dc, const char* name) {
    // The spooler may keep the name past the call: it is copied out of the language table's buffer.
    static char document[64];
    lstrcpynA(document, GetLocalizedString(name), sizeof document);
    DOCINFOA info = {};
    info.cbSize = sizeof info;
    info.lpszDocName = document;
    return g_spooler ? g_spooler->startDocument(dc, &info) : StartDocA(dc, &info);
}

int StartPrintPage(HDC dc) {
    return g_spooler ? g_spooler->startPage(dc) : StartPage(dc);
}

int EndPrintPage(HDC dc) {
    return g_spooler ? g_spooler->endPage(dc) : EndPage(dc);
}

int EndPrintDocument(HDC dc) {
    return g_spooler ? g_spooler->endDocument(dc) : EndDoc(dc);
}

const PrintSpooler* SetPrintSpooler(const PrintSpooler* spooler) {
    const PrintSpooler* previous = g_spooler;
    g_spooler = spooler;
    return previous;
}

HDC AskForPrinter(HINSTANCE instance, HWND owner, int* copies) {
    g_printDialog.lStructSize = sizeof g_printDialog;
    g_printDialog.hwndOwner = owner;
    g_printDialog.hInstance = instance;
    g_printDialog.Flags &= ~(DWORD)PD_PRINTSETUP;
    if (!RunPrintDialog(&g_printDialog)) {
        return nullptr;
    }
    HDC printer = g_printDialog.hDC;
    g_printDialog.hDC = nullptr;
    *copies = g_printDialog.nCopies > 0 ? g_printDialog.nCopies : 1;
    return printer;
}

int PrintWithDialog(HINSTANCE instance, HWND owner, PrinterJob print) {
    if (!CurrentDesignSettings()) {
        return 1;
    }
    int copies = 1;
    HDC printer = AskForPrinter(instance, owner, &copies);
    if (!printer) {
        return 1;
    }
    print(printer, copies);
    return 0;
}

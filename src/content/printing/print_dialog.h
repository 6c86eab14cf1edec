// The print-dialog record shared by every print command, so the printer chosen once is offered
// again, the one way the print dialog is shown, the printer's page as the last print read it, and
// the spooler calls every print makes.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <cstdint>

extern PRINTDLGA g_printDialog;

// Resets the record: its size, PD_RETURNDC | PD_COLLATE | PD_NOSELECTION, pages 1 to 1 within
// 1 to 1, one copy. The printer settings an earlier dialog returned are released.
void InitPrintDialog();

// Shows the print dialog for the record (the platform's, or the hook tests install). True when
// the user chose to print; the record then holds the printer's device context, which the caller
// deletes. False when the user cancelled or no printer is installed (the platform then says so).
bool RunPrintDialog(PRINTDLGA* record);

// The print dialog over `owner` for a print command, offering again what the last one chose: the
// printer the user picked (the caller deletes it) and its copies (at least 1), or null when there
// is none to print on.
HDC AskForPrinter(HINSTANCE instance, HWND owner, int* copies);

// A print command over `owner`: with a design with settings and a printer chosen in the print
// dialog, `print` runs on that printer (which it then owns) for the chosen copies, and the result
// is 0; without a design or a printer nothing runs and the result is 1.
using PrinterJob = void (*)(HDC printer, int copies);
int PrintWithDialog(HINSTANCE instance, HWND owner, PrinterJob print);

// True when the print dialog has a printer to offer: one is installed, or a test answers the
// dialog. Without one the platform's dialog would only say so in words of its own.
bool PrinterAvailable();

// Tests answer the print dialog instead of the user: the hook gets the prepared record and
// returns what the dialog would, filling hDC on success. Null restores the real dialog; returns
// the previous hook.
using PrintDialogHook = BOOL (*)(PRINTDLGA* record);
PrintDialogHook SetPrintDialogHook(PrintDialogHook hook);

// The printer of the running print as the plan prints and their previews read it: dots per inch,
// and the printable page in points (device size / dots per inch x 72, truncated).
struct PrinterPageState {
    int32_t dpiX, dpiY;
    int32_t pageWidthPoints, pageHeightPoints;
};
extern PrinterPageState g_printerPage;

// Reads the printing state from the printer's device context: dots per inch and the page in points.
void ReadPrinterPage(HDC printer);

// The spooler's document and page calls. Every print goes through these, so tests can stand in
// for a spooler behind a metafile or memory context (neither takes a document of its own). A
// result of 0 or less is a refusal, as the platform's. The document name is localised and copied.
int StartPrintDocument(HDC dc, const char* name);
int StartPrintPage(HDC dc);
int EndPrintPage(HDC dc);
int EndPrintDocument(HDC dc);

struct PrintSpooler {
    int (*startDocument)(HDC dc, const DOCINFOA* document);
    int (*startPage)(HDC dc);
    int (*endPage)(HDC dc);
    int (*endDocument)(HDC dc);
    // The printer's page as the stand-in reports it (HORZRES, VERTRES, LOGPIXELSX, LOGPIXELSY), so
    // that a metafile prints as on a sheet of paper; null, or 0 for an index, reads the device.
    int (*deviceCaps)(HDC dc, int index);
};
// Installs the spooler tests stand in with; null restores the platform's. Returns the previous.
const PrintSpooler* SetPrintSpooler(const PrintSpooler* spooler);

// The printer's device value (GetDeviceCaps), as the installed spooler reports it.
int PrinterDeviceCaps(HDC dc, int index);

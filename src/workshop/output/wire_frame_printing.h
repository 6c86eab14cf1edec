// Printing the wire-frame drawing: to scale (72 drawing units to the printed inch) over as many
// pages as it needs in the six straight views, fitted onto one page in a free camera view.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <cstdint>

namespace workshop {

// The print-dialog record every print shares, so that the printer chosen stays chosen.
extern PRINTDLGA g_WorkshopPrintDialog;

// Fills the record: its size, no owner, device context and collate asked for, pages 1 to 1, one copy.
void InitPrintDialogRecord();

// Bounds of a drawing in drawing units.
struct PrintBounds {
    float top, left, bottom, right;
};

// The layout of one print.
struct PrintLayout {
    float scaleX, scaleY;        // device pixels per drawing unit
    int32_t columns, rows;
    int32_t originX, originY;    // the first page's window origin in device pixels
};

// The one scale that fits the bounds, widened by 5 on each side, onto the page rectangle.
float ComputeFitScale(const PrintBounds& bounds, const RECT& page);

// The pages of a to-scale print: the bounds widened by 72 on each side (in place), the columns and
// rows of pages of `pageWidthPoints` x `pageHeightPoints` that cover them, the scales pixels per
// inch / 72. Returns the number of pages.
int32_t ComputePrintTiles(PrintBounds* bounds, int32_t pageWidthPoints, int32_t pageHeightPoints, int32_t dpiX,
                          int32_t dpiY, PrintLayout* layout);

// Draws the print on `dc` (a printer, or a metafile in the tests): the layout's pages, each
// started, drawn with the visible layers and ended; `copies` times. `fitToPage` centres the one
// page on the drawing's origin. Returns the pages printed; -1 when the document did not start.
int PrintDesignPages(HDC dc, const char* documentName, bool fitToPage, const PrintLayout& layout,
                     int32_t pageWidthPixels, int32_t pageHeightPixels, int copies);

// Lays out the current view's drawing for a printer of the given page and resolution.
bool LayOutDesignPrint(bool fitToPage, int32_t pageWidthPixels, int32_t pageHeightPixels, int32_t dpiX, int32_t dpiY,
                       PrintLayout* layout);

// True when the current view is not one of the six straight views: the drawing is fitted to a page.
bool PrintFitsToPage();

// The printer setup dialog: 1 when cancelled, 0 after a choice.
int SetUpPrinter(HINSTANCE instance, HWND owner);

// Prints the current view's drawing after the print dialog: 1 without a document or when the
// dialog was cancelled, else 0. A document the spooler refuses is reported.
int PrintDesign(HINSTANCE instance, HWND owner);

// The commands 8 (printer setup) and 9 (print the wire frame).
void PrinterSetupCommand();
void PrintWireFrameCommand();

} // namespace workshop

// The print preview: the pages a plan print would give on the default printer, rendered once into
// bitmaps of the preview's size, and the dialog that shows and prints them.
#pragma once
#include <windows.h>

#include <cstdint>

constexpr int32_t kPreviewOnePage = 1;
constexpr int32_t kPreviewAllPages = 2;

// The pages of the open preview; the dialog owns the bitmaps.
struct PreviewPages {
    HBITMAP* pages;
    int32_t count;
    int32_t columns, rows;
    int32_t current;        // from 0
    int32_t viewMode;       // kPreviewOnePage or kPreviewAllPages
    int32_t pageWidth, pageHeight;  // one page bitmap, its white border (the unprintable margins) included
};
extern PreviewPages g_previewPages;
// The gap between pages and around them in the all-pages view, in pixels.
extern int32_t g_previewGap;

// The default printer's device context, found without a dialog; null when there is none (always
// under Wine). The caller deletes it.
HDC GetDefaultPrinterDC();

// Rebuild g_previewPages for an area of rect.right x rect.bottom pixels: one page fitted and
// centred, or every tile of the plan scale. Nothing without a design with settings, a printer or a
// window.
void BuildFitPreview(HDC printer, HWND window, const RECT* rect);
void BuildScalePreview(HDC printer, HWND window, const RECT* rect);

// Stores page `index` as a bitmap of the rendered page (width x height from the logical point
// (x, y) of `rendered`) inside a white border of borderX, borderY pixels. Nothing when there is no
// list or the index is not below the count.
void CapturePreviewPage(HDC windowDC, HDC rendered, int x, int y, int width, int height, int index, int borderX,
                        int borderY);
// Deletes every page bitmap and the list.
void FreePreviewPages();

// The cell of one thumbnail for `columns` x `rows` pages in an area of width x height.
SIZE PreviewCellSize(int width, int height, int columns, int rows);
// The page under the point of the preview area in the all-pages view, or -1.
int PreviewPageAt(int x, int y, int areaWidth, int areaHeight);

// The printer's page as the preview reads it: printable size and dots per inch, and the physical
// offsets of the printable area (the unprintable margins). Tests stand in for a printer with a
// memory context and give its page through the hook; null restores reading the device.
struct PrinterSheet {
    int width, height;
    int dpiX, dpiY;
    int offsetX, offsetY;
};
using PrinterSheetHook = bool (*)(HDC printer, PrinterSheet* sheet);
PrinterSheetHook SetPrinterSheetHook(PrinterSheetHook hook);
// Where the default printer comes from; tests give a memory context. Null restores the spooler's.
using DefaultPrinterHook = HDC (*)();
DefaultPrinterHook SetDefaultPrinterHook(DefaultPrinterHook hook);

// The dialog procedures of the two preview modes (dialog 9012).
INT_PTR CALLBACK FitPreviewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ScalePreviewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

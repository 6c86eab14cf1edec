// The elevation view printed, fitted to a page or at the plan scale, and exported as a picture
// file, in place of the 3D view's picture while the elevation view is shown.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// The modal print (PRINT_3D_ELEV) and export (EXPORT_3D_ELEV) options over the frame; each
// marks the elevation's frame stale and repaints the 3D window afterwards.
void ShowPrintElevationDialog();
void ShowExportElevationDialog();

INT_PTR CALLBACK PrintElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ExportElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// How an elevation prints: the whole drawing fitted onto one page, or at the plan's drawing
// scale over as many pages as it needs.
enum ElevationPrintMode { kElevationFitToPage = 1, kElevationToScale = 3 };

// The quality divisor of the next print: the picture is rendered at 1/divisor of the printer's
// resolution and stretched by it (5 low, 4 high, 2 ultra-high, 1 excellent).
extern float g_elevationPrintQuality;

// Runs the print dialog over `owner` and prints every copy. No printer, or a spooler that refuses
// the document or a page, shows its message. 1 without a design or when the user cancelled,
// else 0.
int PrintElevation(HINSTANCE instance, HWND owner, int mode);

// Prints one copy of the elevation on `printer`, as many pages as the mode needs, each started
// and ended through the print spooler's page calls (the caller starts and ends the document).
// The view's zoom and pans are put back afterwards. False when there is nothing to print from
// (no 3D window, design or rendering context) or the spooler refused a page.
bool PrintElevationCopy(HDC printer, int mode);

// The points per plan unit factor of print to scale for a drawing scale code: 1/8, 1/4, 1/3 and
// 1/2 inch to the foot (codes 8 to 11), whatever the unit system; 1 for any other code.
float ElevationScaleFactor(int16_t scaleCode);

// What the tile layout of one printed copy starts from: the drawing's extents in window pixels at
// the print zoom, the 3D window's client size, the printer's page (pixels) and resolution, the
// quality divisor and the zoom with its scale factor.
struct ElevationPrintSheet {
    float minX, minY, maxX, maxY;
    int clientWidth, clientHeight;
    int pageWidth, pageHeight;
    int dpiX, dpiY;
    float quality;
    float zoom;
    float scaleFactor;
};

// The zoom the drawing is rendered at: fitted, the drawing of w x h pixels at zoom 1 across the
// page; to scale, the printer's resolution over 72 points by the scale factor. Both are divided by
// the quality divisor.
float ElevationPrintZoom(int mode, float width, float height, const ElevationPrintSheet& sheet);

// One window-sized tile: its origin in the elevation's window pixels, the page it goes on and the
// rectangle of the page (printer pixels) its inner part (the frame without its outer pixel ring)
// is stretched onto.
struct ElevationPageTile {
    int page;
    float originX, originY;
    int x, y, width, height;
};

// Lays out the tiles of one copy: fitted, window-sized tiles that overlap by 2 pixels, all on
// one page and centred on it; to scale, pages of tiles side by side until the drawing ends.
// `pages` receives the page count and `total` the tile count the status bar shows.
std::vector<ElevationPageTile> LayOutElevationTiles(int mode, const ElevationPrintSheet& sheet, int* pages,
                                                     long* total);

// Writes the 3D window's client area, as it shows now, to `path` as a 24-bit bitmap file. False
// (after its message) when the picture cannot be read or the file written; no file is left then.
bool SaveElevationSnapshot(const char* path);

// The print preview: the default printer, the page bitmaps rendered by the plan print's own page
// drawing at the preview's scale, and the two modes of dialog 9012.
#include "exchange/print_preview.h"

#include <winspool.h>

#include <cmath>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/cursor_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "exchange/plan_printing.h"
#include "content/printing/print_dialog.h"
#include "exchange/printing_ids.h"

// Shows the plan as it would print, using page bitmaps built from the default printer's
// measurements. A build shrinks the sheet to the preview area, draws each page through
// DrawPlanPage into a memory context and stores copies in g_previewPages, which painting, paging
// and click handling then read. The to-scale dialog switches between one large page and a grid of
// thumbnails, and rebuilds the bitmaps at the new size on each switch. Building also overwrites
// the print scales and the page data that printing uses. The pages are freed when the dialog is
// destroyed.
PreviewPages g_previewPages;
// Pixels around and between thumbnails. Painting, cell size and click lookup all use it, so their
// formulas have to change together.
int32_t g_previewGap = 3;

namespace {

constexpr COLORREF kPreviewBackground = RGB(190, 190, 190);
constexpr int kPrinterNameSize = 250;

// While null, the real printer is asked; the same holds for the default printer hook below.
PrinterSheetHook g_sheetHook = nullptr;
DefaultPrinterHook g_defaultPrinterHook = nullptr;

PrinterSheet ReadPrinterSheet(HDC printer) {
    PrinterSheet sheet = {};
    // A hook can decline by returning false, and the device's own values then fill the sheet.
    if (g_sheetHook && g_sheetHook(printer, &sheet)) {
        return sheet;
    }
    // HORZRES and VERTRES give the printable area in pixels; the physical offsets are the
    // unprintable strips at the left and top of the paper.
    sheet.width = GetDeviceCaps(printer, HORZRES);
    sheet.height = GetDeviceCaps(printer, VERTRES);
    sheet.dpiX = GetDeviceCaps(printer, LOGPIXELSX);
    sheet.dpiY = GetDeviceCaps(printer, LOGPIXELSY);
    sheet.offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
    sheet.offsetY = GetDeviceCaps(printer, PHYSICALOFFSETY);
    return sheet;
}

// The ratio that fits the whole sheet, margins included, into the area.
float SheetRatio(const PrinterSheet& sheet, const RECT* rect) {
    // The left and top margins are counted twice, once for the opposite side. A sheet of 2400 by
    // 3000 with offsets of 50 is 2500 by 3100 in full; in an area of 250 by 400 the ratios are 0.1
    // and 0.129, so 0.1 is used.
    const float across = (float)rect->right / (float)(sheet.width + 2 * sheet.offsetX);
    const float down = (float)rect->bottom / (float)(sheet.height + 2 * sheet.offsetY);
    return across < down ? across : down;
}

// Frees the old list before replacing it. The trailing parentheses set the slots to null, which
// marks pages not rendered yet. A count of 0 still allocates one element, but count stays 0 and
// nothing reads it.
void NewPageList(int count) {
    FreePreviewPages();
    g_previewPages.pages = new HBITMAP[count > 0 ? count : 1]();
    g_previewPages.count = count;
}

// Works in logical coordinates, so a window origin set on the context shifts the filled area.
void FillWhite(HDC dc, int x, int y, int width, int height) {
    RECT r = {x, y, x + width, y + height};
    FillRect(dc, &r, (HBRUSH)GetStockObject(WHITE_BRUSH));
}

// The memory context and bitmap a build renders into, on the preview window's context.
struct RenderTarget {
    HWND window;
    HDC windowDC;
    HDC dc;
    HBITMAP bitmap;
    // The bitmap the context started with, selected again before the target's own bitmap is
    // deleted.
    HGDIOBJ previous;
};

// When this fails it has already released what it acquired, so only a successful open is paired
// with CloseRenderTarget.
bool OpenRenderTarget(HWND window, int width, int height, RenderTarget* target) {
    *target = {window, GetDC(window), nullptr, nullptr, nullptr};
    if (!target->windowDC) {
        return false;
    }
    target->dc = CreateCompatibleDC(target->windowDC);
    // The bitmap is made from the window's context because a fresh memory context holds a
    // monochrome bitmap and would give a monochrome copy. A size of 0 is raised to 1, so a tiny
    // preview area still gets a bitmap.
    target->bitmap = target->dc ? CreateCompatibleBitmap(target->windowDC, width > 0 ? width : 1,
                                                         height > 0 ? height : 1)
                                : nullptr;
    if (!target->bitmap) {
        if (target->dc) {
            DeleteDC(target->dc);
        }
        ReleaseDC(window, target->windowDC);
        return false;
    }
    target->previous = SelectObject(target->dc, target->bitmap);
    return true;
}

void CloseRenderTarget(RenderTarget* target) {
    // The order matters: GDI does not delete a bitmap that is still selected into a context.
    SelectObject(target->dc, target->previous);
    DeleteObject(target->bitmap);
    DeleteDC(target->dc);
    ReleaseDC(target->window, target->windowDC);
}

// Run after a build, since drawing for print has disturbed the view, just as a real print ends
// with the same command.
void ResetPlanView() {
    if (HWND frame = FrameWindow()) {
        SendMessageA(frame, WM_COMMAND, IDM_2D_RESET_2D_VIEW, 0);
    }
}

void ResetPlanZoom() {
    const DesignSettings* s = CurrentDesignSettings();
    HWND frame = FrameWindow();
    // The command is sent only when the zoom differs from 1, and it is handled before the extent
    // is measured.
    if (s && s->PlanZoom != 1.0f && frame) {
        SendMessageA(frame, WM_COMMAND, IDM_RESET_PLAN_ZOOM, 0);
    }
}

// The printer's name by the way this Windows version keeps it; false when there is none.
bool FindDefaultPrinterName(char* name) {
    // The name buffer must hold kPrinterNameSize characters. The version decides which of three
    // sources is asked: the printer list on Windows 95 to Me, the profile string before NT 5, and
    // the spooler function from there on.
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExA(&version)) {
        return false;
    }
#pragma GCC diagnostic pop
    if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
        DWORD needed = 0, returned = 0;
        // This call has no buffer and is expected to fail with ERROR_INSUFFICIENT_BUFFER, leaving
        // the required size in needed. Any other outcome means there is no default printer to
        // read.
        if (EnumPrintersA(PRINTER_ENUM_DEFAULT, nullptr, 2, nullptr, 0, &needed, &returned) ||
            GetLastError() != ERROR_INSUFFICIENT_BUFFER || needed == 0) {
            return false;
        }
        BYTE* buffer = new BYTE[needed];
        bool found = false;
        if (EnumPrintersA(PRINTER_ENUM_DEFAULT, nullptr, 2, buffer, needed, &needed, &returned) && returned > 0) {
            const char* printer = reinterpret_cast<PRINTER_INFO_2A*>(buffer)->pPrinterName;
            // A name that would not fit with its terminator is refused instead of cut, as a
            // shortened name could not open the printer.
            found = printer && lstrlenA(printer) < kPrinterNameSize;
            if (found) {
                lstrcpynA(name, printer, kPrinterNameSize);
            }
        }
        delete[] buffer;
        return found;
    }
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT) {
        return false;
    }
    if (version.dwMajorVersion < 5) {
        // The entry has the form name,driver,port, and the part before the first comma is kept.
        // With no entry the default ",,," is returned, the cut leaves an empty string and the
        // result is false.
        GetProfileStringA("windows", "device", ",,,", name, kPrinterNameSize);
        if (!name[0]) {
            return false;
        }
        if (char* comma = strchr(name, ',')) {
            *comma = '\0';
        }
        return name[0] != '\0';
    }
    // Loaded by name: the entry does not exist before Windows 2000.
    HMODULE spooler = LoadLibraryA("winspool.drv");
    if (!spooler) {
        return false;
    }
    using GetDefaultPrinterFunction = BOOL(WINAPI*)(LPSTR, LPDWORD);
    auto getDefault = reinterpret_cast<GetDefaultPrinterFunction>(
        reinterpret_cast<void*>(GetProcAddress(spooler, "GetDefaultPrinterA")));
    // Holds the buffer's size in characters on the way in; the function fails if the name needs
    // more.
    DWORD size = kPrinterNameSize;
    const bool found = getDefault && getDefault(name, &size) && name[0];
    // The name has been copied into the caller's buffer by now, so the library can go.
    FreeLibrary(spooler);
    return found;
}

// --- The dialogs ---

HWND PreviewArea(HWND dialog) {
    return GetDlgItem(dialog, IDC_PREVIEW_AREA);
}

// A client rectangle starts at 0, 0, so right and bottom serve directly as the width and height in
// SheetRatio and PreviewCellSize.
RECT PreviewClient(HWND dialog) {
    RECT client = {};
    GetClientRect(PreviewArea(dialog), &client);
    return client;
}

void Enable(HWND dialog, int id, bool enabled) {
    EnableWindow(GetDlgItem(dialog, id), enabled ? TRUE : FALSE);
}

void RedrawPreview(HWND dialog) {
    InvalidateRect(PreviewArea(dialog), nullptr, TRUE);
    RedrawWindow(dialog, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

// Renders all pages at the size at which one of them fills the area. Without a default printer the
// earlier pages stay as they are.
void BuildScaleOnePage(HWND dialog) {
    HDC printer = GetDefaultPrinterDC();
    if (!printer) {
        return;
    }
    const RECT area = PreviewClient(dialog);
    BuildScalePreview(printer, PreviewArea(dialog), &area);
    DeleteDC(printer);
}

void BuildScaleThumbnails(HWND dialog) {
    HDC printer = GetDefaultPrinterDC();
    if (!printer) {
        return;
    }
    const RECT area = PreviewClient(dialog);
    // Needs the columns and rows of an earlier build, read before BuildScalePreview replaces them.
    // The tile count does not hinge on the preview size, so the one-page build gives the right
    // grid.
    const SIZE cell = PreviewCellSize(area.right, area.bottom, g_previewPages.columns, g_previewPages.rows);
    const RECT cellRect = {0, 0, cell.cx, cell.cy};
    BuildScalePreview(printer, PreviewArea(dialog), &cellRect);
    DeleteDC(printer);
}

// The pages are rebuilt first because the buttons depend on the new count. On page 0 Previous is
// off; on the last page, such as 3 of a count of 4, Next is off.
void ShowOnePage(HWND dialog, int page) {
    BuildScaleOnePage(dialog);
    g_previewPages.viewMode = kPreviewOnePage;
    g_previewPages.current = page;
    Enable(dialog, IDC_PREVIEW_PREVIOUS_PAGE, page != 0);
    Enable(dialog, IDC_PREVIEW_NEXT_PAGE, page < g_previewPages.count - 1);
}

// Both step buttons go off, since the grid shows all pages at once and current has no effect
// there.
void ShowAllPages(HWND dialog) {
    BuildScaleThumbnails(dialog);
    g_previewPages.viewMode = kPreviewAllPages;
    g_previewPages.current = 0;
    Enable(dialog, IDC_PREVIEW_NEXT_PAGE, false);
    Enable(dialog, IDC_PREVIEW_PREVIOUS_PAGE, false);
}

// The fitted preview centres its single page; the to-scale one either shows the current page,
// moved by the gap, or lays out the grid.
void PaintPreview(const DRAWITEMSTRUCT* item, bool centredOnly) {
    HDC dc = item->hDC;
    const RECT area = item->rcItem;
    HBRUSH grey = CreateSolidBrush(kPreviewBackground);
    FillRect(dc, &area, grey);
    DeleteObject(grey);
    const PreviewPages& p = g_previewPages;
    // With no pages, for instance when no default printer was found, the grey background is all
    // that appears.
    if (!p.pages || p.count <= 0) {
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    auto draw = [&](int index, int x, int y) {
        // A null slot was not rendered and stays background.
        if (index < p.count && p.pages[index]) {
            HGDIOBJ previous = SelectObject(source, p.pages[index]);
            BitBlt(dc, x, y, p.pageWidth, p.pageHeight, source, 0, 0, SRCCOPY);
            // A bitmap can be selected into one context at a time and can't be deleted while
            // selected, so it is released after each copy.
            SelectObject(source, previous);
        }
    };
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (centredOnly) {
        draw(p.current, (width - p.pageWidth) / 2, (height - p.pageHeight) / 2);
    } else if (p.viewMode == kPreviewOnePage) {
        draw(p.current, (width - p.pageWidth) / 2 + g_previewGap, (height - p.pageHeight) / 2 + g_previewGap);
    } else {
        // There is one gap more than there are pages: three pages of 100 pixels with a gap of 3
        // take 3 + 103 * 3 = 312 pixels. PreviewPageAt repeats this sum and has to stay in step
        // with it.
        const int totalWidth = g_previewGap + (p.pageWidth + g_previewGap) * p.columns;
        const int totalHeight = g_previewGap + (p.pageHeight + g_previewGap) * p.rows;
        const int left = (width - totalWidth) / 2, top = (height - totalHeight) / 2;
        for (int row = 0; row < p.rows; row++) {
            for (int column = 0; column < p.columns; column++) {
                // Pages are numbered row by row, the order in which BuildScalePreview captures
                // them.
                draw(row * p.columns + column, left + g_previewGap + column * (p.pageWidth + g_previewGap),
                     top + g_previewGap + row * (p.pageHeight + g_previewGap));
            }
        }
    }
    DeleteDC(source);
}

// The dialog point in the preview area's client coordinates; false outside it.
bool PointInPreview(HWND dialog, LPARAM lParam, POINT* point) {
    *point = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    // The mouse message gives a point relative to the dialog, while the page layout is relative to
    // the preview area.
    MapWindowPoints(dialog, PreviewArea(dialog), point, 1);
    const RECT area = PreviewClient(dialog);
    return PtInRect(&area, *point) != FALSE;
}

// A click on a thumbnail opens that page, and a click in the one-page view returns to the grid
// when there are at least two pages. The wait cursor covers the rebuild, which renders every page
// again.
void ClickScalePreview(HWND dialog, LPARAM lParam) {
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    POINT point;
    const bool inside = PointInPreview(dialog, lParam, &point);
    if (g_previewPages.viewMode == kPreviewAllPages) {
        const RECT area = PreviewClient(dialog);
        // Points outside the area become -1, like points beside the grid, so such clicks change
        // nothing.
        const int page = inside ? PreviewPageAt(point.x, point.y, area.right, area.bottom) : -1;
        if (page >= 0) {
            ShowOnePage(dialog, page);
            RedrawPreview(dialog);
        }
    } else if (g_previewPages.count >= 2) {
        ShowAllPages(dialog);
        RedrawPreview(dialog);
    }
    SetCursor(previous);
}

// What both modes answer alike: the page area's paint, "Print" on the default printer, "Cancel",
// and the pages freed when the dialog goes.
bool CommonPreviewMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, bool fitted) {
    // True means the message is dealt with and the dialog procedures stop there; false lets them
    // go on with their own handling.
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_PREVIEW_PRINT) {
            // The print takes the printer and deletes it.
            if (HDC printer = GetDefaultPrinterDC()) {
                if (fitted) {
                    PrintPlanFitToPageOnDC(printer);
                } else {
                    PrintPlanToScaleOnDC(printer);
                }
            }
            return true;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return true;
        }
        return false;
    case WM_DRAWITEM:
        if (wParam == IDC_PREVIEW_AREA) {
            // The fitted flag doubles as the choice of the centred layout.
            PaintPreview(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), fitted);
            return true;
        }
        return false;
    case WM_DESTROY:
        FreePreviewPages();
        return false;
    default:
        return false;
    }
}

} // namespace

// Columns, rows, page size and view mode are left alone, so readers of the list test pages or
// count first. A repeated call finds nothing to delete.
void FreePreviewPages() {
    if (g_previewPages.pages) {
        for (int i = 0; i < g_previewPages.count; i++) {
            if (g_previewPages.pages[i]) {
                DeleteObject(g_previewPages.pages[i]);
            }
        }
        delete[] g_previewPages.pages;
    }
    g_previewPages.pages = nullptr;
    g_previewPages.count = 0;
}

void CapturePreviewPage(HDC windowDC, HDC rendered, int x, int y, int width, int height, int index, int borderX,
                        int borderY) {
    // Drops a page that has no slot, so the list must be made by NewPageList before pages are
    // captured.
    if (!g_previewPages.pages || index < 0 || index >= g_previewPages.count) {
        return;
    }
    // The bitmap covers the whole sheet: the printable part plus a white border on each side for
    // the margins the printer can't reach.
    HBITMAP page = CreateCompatibleBitmap(windowDC, width + 2 * borderX, height + 2 * borderY);
    if (!page) {
        return;
    }
    HDC dc = CreateCompatibleDC(windowDC);
    HGDIOBJ previous = SelectObject(dc, page);
    FillWhite(dc, 0, 0, width + 2 * borderX, height + 2 * borderY);
    // The source point is the page's own origin in plan pixels, because DrawPlanPage left the
    // window origin there. For a page drawn at (-200, 50), reading from (-200, 50) starts at the
    // first pixel of the target.
    BitBlt(dc, borderX, borderY, width, height, rendered, x, y, SRCCOPY);
    // The page has to leave this context, or PaintPreview could not select it later.
    SelectObject(dc, previous);
    DeleteDC(dc);
    // The old bitmap is replaced only now that the new one exists; a failed creation above keeps
    // it.
    if (g_previewPages.pages[index]) {
        DeleteObject(g_previewPages.pages[index]);
    }
    g_previewPages.pages[index] = page;
}

// Renders the single fitted page with the steps of the fitted print, but on a sheet shrunk to the
// preview area. The printer is only measured and stays the caller's to delete.
void BuildFitPreview(HDC printer, HWND window, const RECT* rect) {
    Document* doc = g_App.currentDocument;
    if (!CurrentDesignSettings() || !printer || !window || !rect) {
        return;
    }
    const PrinterSheet sheet = ReadPrinterSheet(printer);
    const float ratio = SheetRatio(sheet, rect);
    const int width = (int)((float)sheet.width * ratio), height = (int)((float)sheet.height * ratio);
    const int offsetX = (int)((float)sheet.offsetX * ratio), offsetY = (int)((float)sheet.offsetY * ratio);
    // The resolution shrinks with the sheet, so the page keeps its real size in points: 2400
    // pixels at 300 dots per inch and 240 at 30 are both 576 points.
    g_printerPage.dpiX = (int32_t)((float)sheet.dpiX * ratio);
    g_printerPage.dpiY = (int32_t)((float)sheet.dpiY * ratio);
    RenderTarget target;
    if (!OpenRenderTarget(window, width, height, &target)) {
        return;
    }
    ResetPlanZoom();
    float extent[4];
    MeasurePrintExtent(extent);
    // The scaled resolution is cut to a whole number and can reach 0 in a very small area, for
    // example 300 * 0.003 = 0.9. The check avoids dividing by it.
    if (g_printerPage.dpiX > 0 && g_printerPage.dpiY > 0) {
        g_printerPage.pageWidthPoints = (int16_t)((float)width / g_printerPage.dpiX * 72.0f);
        g_printerPage.pageHeightPoints = (int16_t)((float)height / g_printerPage.dpiY * 72.0f);
    }
    // A design without objects shows its plan area, as printing does.
    if (IsEmptyPrintExtent(extent)) {
        const DesignSettings* s = CurrentDesignSettings();
        extent[kPrintTop] = s->BoundsMinZ, extent[kPrintLeft] = s->BoundsMinX;
        extent[kPrintBottom] = s->BoundsMaxZ, extent[kPrintRight] = s->BoundsMaxX;
    }
    const float page[4] = {0.0f, 0.0f, (float)height, (float)width};
    const float scale = ComputeFitScale(extent, page);
    g_App.printScaleX = g_App.printScaleY = scale;
    // The old pages are replaced only after the render target has opened, so a failure there keeps
    // them.
    NewPageList(1);
    g_previewPages.columns = g_previewPages.rows = 1;
    const float centreX = (extent[kPrintLeft] + (extent[kPrintRight] - extent[kPrintLeft]) / 2.0f) * scale;
    const float centreY = (extent[kPrintTop] + (extent[kPrintBottom] - extent[kPrintTop]) / 2.0f) * scale;
    // Centres the plan as the fitted print does, with the shrunk sheet in place of the printer's
    // page.
    const int originX = -(int)((float)(width / 2) - centreX + 0.5f);
    const int originY = -(int)((float)(height / 2) - centreY + 0.5f);
    const RECT drawing = {(long)(extent[kPrintLeft] * scale + 0.5f), (long)(extent[kPrintTop] * scale + 0.5f),
                          (long)(extent[kPrintRight] * scale + 0.5f), (long)(extent[kPrintBottom] * scale + 0.5f)};
    const RECT sheetRect = {originX, originY, originX + width, originY + height};
    RECT overlap;
    // A plan that misses the sheet leaves the slot null, and the preview then shows only its
    // background.
    if (doc->firstLayer && IntersectRect(&overlap, &sheetRect, &drawing)) {
        // The fill comes before DrawPlanPage, while the new context's origin is still at 0, 0.
        FillWhite(target.dc, 0, 0, width, height);
        SetTextColor(target.dc, RGB(0, 0, 0));
        DrawPlanPage(target.dc, originX, originY);
        CapturePreviewPage(target.windowDC, target.dc, originX, originY, width, height, 0, offsetX, offsetY);
    }
    g_previewPages.pageWidth = width + 2 * offsetX;
    g_previewPages.pageHeight = height + 2 * offsetY;
    ResetPlanView();
    CloseRenderTarget(&target);
}

// Renders the tiles of the to-scale print into one bitmap each, reusing a single render target.
// The caller sets the size through the rectangle: the whole area for one large page, one grid cell
// for thumbnails.
void BuildScalePreview(HDC printer, HWND window, const RECT* rect) {
    Document* doc = g_App.currentDocument;
    if (!CurrentDesignSettings() || !printer || !window || !rect) {
        return;
    }
    const PrinterSheet sheet = ReadPrinterSheet(printer);
    const float ratio = SheetRatio(sheet, rect);
    // Sizes and resolution stay fractional here, so that rounding at thumbnail size doesn't alter
    // the number of tiles.
    const float width = (float)sheet.width * ratio, height = (float)sheet.height * ratio;
    const float dpiX = (float)sheet.dpiX * ratio, dpiY = (float)sheet.dpiY * ratio;
    const float offsetX = (float)sheet.offsetX * ratio, offsetY = (float)sheet.offsetY * ratio;
    g_printerPage.dpiX = (int32_t)std::floor(ratio * (float)sheet.dpiX + 0.5f);
    g_printerPage.dpiY = (int32_t)std::floor(ratio * (float)sheet.dpiY + 0.5f);
    RenderTarget target;
    if (!OpenRenderTarget(window, (int)(width + offsetX), (int)(height + offsetY), &target)) {
        return;
    }
    ResetPlanZoom();
    float extent[4];
    MeasurePrintExtent(extent);
    // The ratio is contained in both height and resolution and cancels out: 3000 pixels at 300
    // dots per inch give 720 points at whatever preview size.
    const float page[4] = {0.0f, 0.0f, height / dpiY * 72.0f, width / dpiX * 72.0f};
    int16_t columns = 0, rows = 0;
    // An empty extent is replaced by the plan area in this call, and the tile origins below start
    // from the replaced values.
    ComputePreviewTiles(extent, page, dpiX, dpiY, &columns, &rows, &g_App.printScaleX, &g_App.printScaleY);
    NewPageList(columns * rows);
    g_previewPages.columns = columns;
    g_previewPages.rows = rows;
    const long stepX = (long)(width + 0.5f), stepY = (long)(height + 0.5f);
    // Counts the captured pages; as the loops run row by row, it matches row * columns + column in
    // painting and click lookup.
    int index = 0;
    long y = (long)(extent[kPrintTop] * g_App.printScaleY + 0.5f);
    for (int row = 0; row < rows; row++) {
        long x = (long)(extent[kPrintLeft] * g_App.printScaleX + 0.5f);
        for (int column = 0; column < columns; column++) {
            if (doc->firstLayer) {
                // The previous tile left its window origin on the context. Without this reset the
                // white fill would land elsewhere and the old tile would show through.
                SetWindowOrgEx(target.dc, 0, 0, nullptr);
                FillWhite(target.dc, 0, 0, (int)stepX, (int)stepY);
                SetTextColor(target.dc, RGB(0, 0, 0));
                DrawPlanPage(target.dc, (int)x, (int)y);
                CapturePreviewPage(target.windowDC, target.dc, (int)x, (int)y, (int)width, (int)height, index++,
                                   (int)offsetX, (int)offsetY);
            }
            x += stepX;
        }
        y += stepY;
    }
    // The size of the bitmaps as captured, whole pixels each part.
    g_previewPages.pageWidth = (int)width + 2 * (int)offsetX;
    g_previewPages.pageHeight = (int)height + 2 * (int)offsetY;
    // Comes after the last tile, as the drawing needs the plan at zoom 1 until then.
    ResetPlanView();
    CloseRenderTarget(&target);
}

// The inverse of the grid width used in painting: for 312 pixels, 3 columns and a gap of 3 it
// gives (312 - 3) / 3 - 3 = 100. Without columns or rows the cell is 0 by 0, which also avoids the
// division.
SIZE PreviewCellSize(int width, int height, int columns, int rows) {
    SIZE cell = {0, 0};
    if (columns > 0 && rows > 0) {
        cell.cx = (width - g_previewGap) / columns - g_previewGap;
        cell.cy = (height - g_previewGap) / rows - g_previewGap;
    }
    return cell;
}

// Finds the page under a point by rebuilding the centred grid that PaintPreview draws. In an area
// 400 wide with three pages of 100 and a gap of 3, left is (400 - 309 - 3) / 2 = 44, and x = 160
// gives (160 - 44) / 103 = 1, the second column.
int PreviewPageAt(int x, int y, int areaWidth, int areaHeight) {
    const PreviewPages& p = g_previewPages;
    if (p.columns <= 0 || p.rows <= 0) {
        return -1;
    }
    const int left = (areaWidth - (p.pageWidth + g_previewGap) * p.columns - g_previewGap) / 2;
    const int top = (areaHeight - (p.pageHeight + g_previewGap) * p.rows - g_previewGap) / 2;
    const int right = left + g_previewGap + (p.pageWidth + g_previewGap) * p.columns;
    const int bottom = top + g_previewGap + (p.pageHeight + g_previewGap) * p.rows;
    if (x < left || y < top || x >= right || y >= bottom) {
        return -1;
    }
    // Each step covers a gap and the page after it, so a click in a gap counts for the page to its
    // right or below.
    const int row = (y - top) / (p.pageHeight + g_previewGap);
    const int column = (x - left) / (p.pageWidth + g_previewGap);
    // The closing gap at the right and bottom lies inside the bounds but after the last page. In
    // the example above x = 354 gives 310 / 103 = 3, which is no column.
    if (row >= p.rows || column >= p.columns) {
        return -1;
    }
    return row * p.columns + column;
}

// The caller owns the returned context and deletes it or hands it to a print that does. Null means
// there is no default printer or it could not be opened.
HDC GetDefaultPrinterDC() {
    if (g_defaultPrinterHook) {
        return g_defaultPrinterHook();
    }
    char name[kPrinterNameSize] = "";
    if (!FindDefaultPrinterName(name)) {
        return nullptr;
    }
    HANDLE handle = nullptr;
    if (!OpenPrinterA(name, &handle, nullptr)) {
        return nullptr;
    }
    HDC dc = nullptr;
    DWORD needed = 0;
    // Called without a buffer just to learn the size; its failure is expected, and a needed size
    // of 0 means there is nothing to read.
    GetPrinterA(handle, 2, nullptr, 0, &needed);
    if (needed > 0) {
        BYTE* buffer = new BYTE[needed];
        if (GetPrinterA(handle, 2, buffer, needed, &needed)) {
            const auto* info = reinterpret_cast<PRINTER_INFO_2A*>(buffer);
            // The driver and printer names point into the buffer, so the context is created before
            // the buffer is deleted.
            dc = CreateDCA(info->pDriverName, info->pPrinterName, nullptr, nullptr);
        }
        delete[] buffer;
    }
    ClosePrinter(handle);
    return dc;
}

// The previous hook is returned so that a caller can put it back.
PrinterSheetHook SetPrinterSheetHook(PrinterSheetHook hook) {
    PrinterSheetHook previous = g_sheetHook;
    g_sheetHook = hook;
    return previous;
}

DefaultPrinterHook SetDefaultPrinterHook(DefaultPrinterHook hook) {
    DefaultPrinterHook previous = g_defaultPrinterHook;
    g_defaultPrinterHook = hook;
    return previous;
}

INT_PTR CALLBACK FitPreviewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (CommonPreviewMessage(dialog, message, wParam, lParam, true)) {
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG:
        // The fitted preview has a single page, so there is nothing to step through and no other
        // view to choose.
        Enable(dialog, IDC_PREVIEW_NEXT_PAGE, false);
        Enable(dialog, IDC_PREVIEW_PREVIOUS_PAGE, false);
        Enable(dialog, IDC_PREVIEW_ONE_PAGE, false);
        Enable(dialog, IDC_PREVIEW_ALL_PAGES, false);
        g_previewPages.viewMode = kPreviewOnePage;
        g_previewPages.current = 0;
        // The dialog opens even without a default printer and then shows an empty background.
        if (HDC printer = GetDefaultPrinterDC()) {
            const RECT area = PreviewClient(dialog);
            BuildFitPreview(printer, PreviewArea(dialog), &area);
            DeleteDC(printer);
        }
        return TRUE;
    case WM_COMMAND:
        // Enter steps back a page, as in the to-scale preview's one-page view.
        if (LOWORD(wParam) == IDOK) {
            if (g_previewPages.current > 0) {
                g_previewPages.current--;
            }
            RedrawPreview(dialog);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK ScalePreviewDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (CommonPreviewMessage(dialog, message, wParam, lParam, false)) {
        return TRUE;
    }
    switch (message) {
    case WM_INITDIALOG:
        g_previewPages.viewMode = kPreviewOnePage;
        g_previewPages.current = 0;
        // The large build comes first because it finds the number of pages and the grid, which the
        // thumbnails need for their cell size. With two or more pages its bitmaps are then
        // replaced by thumbnails.
        BuildScaleOnePage(dialog);
        if (g_previewPages.count >= 2) {
            BuildScaleThumbnails(dialog);
            g_previewPages.viewMode = kPreviewAllPages;
        }
        // The step buttons serve the one-page view only, as after "All Pages".
        Enable(dialog, IDC_PREVIEW_NEXT_PAGE, g_previewPages.count > 1 && g_previewPages.viewMode == kPreviewOnePage);
        Enable(dialog, IDC_PREVIEW_PREVIOUS_PAGE, false);
        Enable(dialog, IDC_PREVIEW_ONE_PAGE, g_previewPages.count > 1);
        Enable(dialog, IDC_PREVIEW_ALL_PAGES, g_previewPages.count > 1);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_PREVIEW_NEXT_PAGE:
            // Stepping only changes the index; the bitmaps for all pages exist already, so a
            // repaint is enough. The buttons are then set from the new position.
            if (g_previewPages.current < g_previewPages.count - 1) {
                g_previewPages.current++;
            }
            Enable(dialog, IDC_PREVIEW_PREVIOUS_PAGE, g_previewPages.current >= 1);
            Enable(dialog, IDC_PREVIEW_NEXT_PAGE, g_previewPages.current < g_previewPages.count - 1);
            RedrawPreview(dialog);
            return TRUE;
        case IDC_PREVIEW_PREVIOUS_PAGE:
            if (g_previewPages.current > 0) {
                g_previewPages.current--;
            }
            Enable(dialog, IDC_PREVIEW_PREVIOUS_PAGE, g_previewPages.current >= 1);
            // After a step back there is a later page to return to.
            Enable(dialog, IDC_PREVIEW_NEXT_PAGE, true);
            RedrawPreview(dialog);
            return TRUE;
        case IDC_PREVIEW_ONE_PAGE:
            ShowOnePage(dialog, 0);
            Enable(dialog, IDC_PREVIEW_NEXT_PAGE, true);
            RedrawPreview(dialog);
            return TRUE;
        case IDC_PREVIEW_ALL_PAGES:
            // A single page has no grid to show, so the view stays as it is.
            if (g_previewPages.count > 1) {
                ShowAllPages(dialog);
                RedrawPreview(dialog);
            }
            return TRUE;
        default:
            return FALSE;
        }
    case WM_MOUSEMOVE: {
        POINT point;
        if (PointInPreview(dialog, lParam, &point)) {
            // The cursor announces what a click does: zoom in from the grid to one page, or out
            // again.
            const int cursor = g_previewPages.viewMode == kPreviewAllPages ? kCursorZoomCursorIn : kCursorZoomCursorOut;
            if (HCURSOR zoom = ProgramCursor(cursor)) {
                SetCursor(zoom);
            }
        }
        return TRUE;
    }
    // Acts on the button's release; ClickScalePreview chooses the view to switch to.
    case WM_LBUTTONUP:
        ClickScalePreview(dialog, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

int ShowPrintPreview(int mode) {
    DLGPROC procedure = mode == IDM_FILE_PRINT_TO_FIT_PAGE ? FitPreviewDlgProc
                        : mode == IDM_FILE_PRINT_TO_SCALE  ? ScalePreviewDlgProc
                                                           : nullptr;
    // An unknown mode comes back unchanged and no dialog opens.
    if (!procedure) {
        return mode;
    }
    return (int)DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_PRINT_PREVIEW), FrameWindow(), procedure,
                                0);
}

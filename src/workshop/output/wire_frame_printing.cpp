// The wire-frame print.
#include "workshop/output/wire_frame_printing.h"

#include <cmath>
#include <cstring>

#include "content/printing/print_dialog.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/draw2d/wire_frame.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/records.h"
#include "workshop/output/frame_requests.h"
#include "workshop/output/profile_mode.h"
#include "workshop/settings/settings_record.h"
#include "workshop/view/camera.h"

namespace workshop {

// Prints the current design through one shared dialog record. PrintDesign runs the dialog,
// LayOutDesignPrint turns the paper size and the drawing's bounds into a PrintLayout, and
// PrintDesignPages draws the layers once per page with the window origin moved to that page's
// part. While pages are drawn, g_WireFrame carries the printer's device context and scales, and it
// is put back afterwards. The record outlives each print, but the device context does not: whoever
// ran the dialog takes it out and deletes it. PrintWireFrameCommand wraps all this in a switch to
// the wire-frame style and back.
PRINTDLGA g_WorkshopPrintDialog = {};

namespace {

constexpr float kTileMargin = 72.0f;
constexpr float kFitMargin = 5.0f;
// Lies below the 32000 that bounds start from, so a side no shape has touched is recognised
// without an exact float comparison.
constexpr float kEmptyLimit = 30000.0f;
constexpr int16_t kWireFrameStyle = 1;

int32_t RoundUpDivision(float length, int32_t page) {
    // An unusable page size or an empty length still gives one page. Otherwise a part page counts
    // as a whole one: 540 over 540 is 1, 541 over 540 is 2.
    if (page <= 0 || length <= 0.0f) {
        return 1;
    }
    const int32_t count = static_cast<int32_t>(std::ceil(length / static_cast<float>(page)));
    return count < 1 ? 1 : count;
}

bool BoundsEmpty(const PrintBounds& b) {
    return b.top > kEmptyLimit || b.left > kEmptyLimit || b.bottom < -kEmptyLimit || b.right < -kEmptyLimit;
}

// The workspace as the current view sees it, for a design without shapes.
PrintBounds WorkspaceBounds(const DesignSettings* s) {
    const int16_t view = GetCurrentViewId();
    const bool fromAbove = view == kViewTop || view == kViewBottom;
    const bool fromSide = view == kViewLeft || view == kViewRight;
    PrintBounds b;
    // Right and bottom are read three entries after left and top, so each pair spans one axis.
    // From above, entries 1 and 4 run across and 2 and 5 down; from the side, 2 and 5 run across
    // and 0 and 3 down; in the other views, 1 and 4 across and 0 and 3 down.
    b.left = fromSide ? s->workspaceBounds[2] : s->workspaceBounds[1];
    b.right = fromSide ? s->workspaceBounds[5] : s->workspaceBounds[4];
    b.top = fromAbove ? s->workspaceBounds[2] : s->workspaceBounds[0];
    b.bottom = fromAbove ? s->workspaceBounds[5] : s->workspaceBounds[3];
    return b;
}

} // namespace

void InitPrintDialogRecord() {
    // Clearing also drops the hDevMode and hDevNames handles that hold the chosen printer.
    // SetUpPrinter and PrintDesign therefore call this only while lStructSize is 0, which serves
    // as the mark of an unfilled record.
    g_WorkshopPrintDialog = {};
    g_WorkshopPrintDialog.lStructSize = sizeof g_WorkshopPrintDialog;
    g_WorkshopPrintDialog.Flags = PD_RETURNDC | PD_COLLATE;
    g_WorkshopPrintDialog.nFromPage = 1;
    g_WorkshopPrintDialog.nToPage = 1;
    g_WorkshopPrintDialog.nMinPage = 1;
    g_WorkshopPrintDialog.nMaxPage = 1;
    g_WorkshopPrintDialog.nCopies = 1;
}

float ComputeFitScale(const PrintBounds& bounds, const RECT& page) {
    const float width = (bounds.right + kFitMargin) - (bounds.left - kFitMargin);
    const float height = (bounds.bottom + kFitMargin) - (bounds.top - kFitMargin);
    const float across = width > 0.0f ? static_cast<float>(page.right - page.left) / width : 1.0f;
    const float down = height > 0.0f ? static_cast<float>(page.bottom - page.top) / height : 1.0f;
    // The smaller ratio keeps both directions on the page. Bounds of 190 x 190 widen to 200 x 200;
    // on a page of 2000 x 1000 the ratios are 10 and 5, so 5 is used.
    return across < down ? across : down;
}

int32_t ComputePrintTiles(PrintBounds* bounds, int32_t pageWidthPoints, int32_t pageHeightPoints, int32_t dpiX,
                          int32_t dpiY, PrintLayout* layout) {
    // The caller's bounds are changed on purpose: LayOutDesignPrint takes the first page's origin
    // from the widened left and top, so the margin is part of the tiling. A drawing 1000 wide
    // becomes 1144, which needs three columns of 540 points.
    bounds->left -= kTileMargin;
    bounds->top -= kTileMargin;
    bounds->right += kTileMargin;
    bounds->bottom += kTileMargin;
    layout->columns = RoundUpDivision(bounds->right - bounds->left, pageWidthPoints);
    layout->rows = RoundUpDivision(bounds->bottom - bounds->top, pageHeightPoints);
    layout->scaleX = static_cast<float>(dpiX) / 72.0f;
    layout->scaleY = static_cast<float>(dpiY) / 72.0f;
    return layout->columns * layout->rows;
}

bool PrintFitsToPage() {
    const int16_t view = GetCurrentViewId();
    // View 0 is treated like a free camera view.
    return view == kViewPerspective || view == kViewOrthographic || view == kViewPerspectiveFlat || view == 0;
}

bool LayOutDesignPrint(bool fitToPage, int32_t pageWidthPixels, int32_t pageHeightPixels, int32_t dpiX, int32_t dpiY,
                       PrintLayout* layout) {
    const Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !s || dpiX <= 0 || dpiY <= 0 || pageWidthPixels <= 0 || pageHeightPixels <= 0) {
        return false;
    }
    // Starts inside out. If neither branch below finds bounds, for example without a surface in
    // the fitted case, BoundsEmpty notices and the workspace is used.
    PrintBounds bounds = {32000.0f, 32000.0f, -32000.0f, -32000.0f};
    if (!fitToPage) {
        float box[4] = {32000.0f, 32000.0f, -32000.0f, -32000.0f};
        GetLayersViewBounds(doc->FirstLayer, false, box, false);
        // PrintBounds is filled by position, so the box is read as top, left, bottom, right.
        bounds = {box[0], box[1], box[2], box[3]};
    } else if (CurrentSurface) {
        RECT client = {};
        GetClientRect(CurrentSurface, &client);
        // The fitted print takes the window's client area as its extent, in pixels, rather than
        // the shapes' own bounds.
        bounds = {static_cast<float>(client.top), static_cast<float>(client.left),
                  static_cast<float>(client.bottom), static_cast<float>(client.right)};
    }
    if (BoundsEmpty(bounds)) {
        bounds = WorkspaceBounds(s);
    }
    if (!fitToPage) {
        // Pixels to points: 4800 pixels at 600 dpi are 8 inches, 576 points.
        const int32_t widthPoints = static_cast<int32_t>(static_cast<float>(pageWidthPixels) / dpiX * 72.0f);
        const int32_t heightPoints = static_cast<int32_t>(static_cast<float>(pageHeightPixels) / dpiY * 72.0f);
        ComputePrintTiles(&bounds, widthPoints, heightPoints, dpiX, dpiY, layout);
        // Must follow ComputePrintTiles, which sets the scale and moves the left edge. A left edge
        // of 100 becomes 28, and at 600 dpi (scale 8.333) the origin is 233.
        layout->originX = static_cast<int32_t>(std::lround(bounds.left * layout->scaleX));
        layout->originY = static_cast<int32_t>(std::lround(bounds.top * layout->scaleY));
    } else {
        const RECT page = {0, 0, pageWidthPixels, pageHeightPixels};
        layout->scaleX = layout->scaleY = ComputeFitScale(bounds, page);
        layout->columns = layout->rows = 1;
        // A negative origin of half a page puts the drawing's zero point in the middle: with 4801
        // pixels the origin is -2401, so zero lands on pixel 2401.
        layout->originX = -((pageWidthPixels + 1) / 2);
        layout->originY = -((pageHeightPixels + 1) / 2);
    }
    return true;
}

int PrintDesignPages(HDC dc, const char* documentName, bool fitToPage, const PrintLayout& layout,
                     int32_t pageWidthPixels, int32_t pageHeightPixels, int copies) {
    const Document* doc = CurrentDocument;
    if (!dc || !doc) {
        return -1;
    }
    if (StartPrintDocument(dc, documentName) <= 0) {
        return -1;
    }
    // The whole state is copied before any field is changed, so one assignment after the loops
    // restores it.
    const WireFrameState kept = g_WireFrame;
    g_WireFrame.isPrinting = true;
    g_WireFrame.printDC = dc;
    g_WireFrame.printScaleX = layout.scaleX;
    g_WireFrame.printScaleY = layout.scaleY;
    int printed = 0;
    // The copies are whole sets, pages 1, 2, 1, 2 rather than 1, 1, 2, 2. A count of zero or less
    // prints one.
    for (int copy = 0; copy < (copies > 0 ? copies : 1); copy++) {
        for (int32_t row = 0; row < layout.rows; row++) {
            for (int32_t column = 0; column < layout.columns; column++) {
                if (StartPrintPage(dc) <= 0) {
                    break;
                }
                // With a hollow brush closed figures are drawn as outlines, and the transparent
                // mode keeps text backgrounds from covering lines.
                SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
                SetBkMode(dc, TRANSPARENT);
                // Each column starts one page width further into the drawing: from an origin of
                // 233 and pages of 4800 pixels, the second starts at 5033.
                const int32_t x = fitToPage ? layout.originX : layout.originX + column * pageWidthPixels;
                const int32_t y = fitToPage ? layout.originY : layout.originY + row * pageHeightPixels;
                SetWindowOrgEx(dc, x, y, nullptr);
                const RECT view = {0, 0, pageWidthPixels, pageHeightPixels};
                DrawLayers(dc, doc->FirstLayer, &view, kDrawAllShapes, nullptr);
                const bool ended = EndPrintPage(dc) > 0;
                printed++;
                if (!ended) {
                    break;
                }
            }
        }
    }
    // Without this the screen drawing would go on in printing mode, with a device context that
    // PrintDesign is about to delete.
    g_WireFrame = kept;
    EndPrintDocument(dc);
    return printed;
}

int SetUpPrinter(HINSTANCE instance, HWND owner) {
    if (g_WorkshopPrintDialog.lStructSize == 0) {
        InitPrintDialogRecord();
    }
    g_WorkshopPrintDialog.lStructSize = sizeof g_WorkshopPrintDialog;
    g_WorkshopPrintDialog.hwndOwner = owner;
    g_WorkshopPrintDialog.hInstance = instance;
    g_WorkshopPrintDialog.Flags = PD_RETURNDC | PD_PRINTSETUP | PD_COLLATE;
    if (!RunPrintDialog(&g_WorkshopPrintDialog)) {
        return 1;
    }
    // Setup needs only the choice left in the record, so a device context that came with it is
    // released at once.
    if (g_WorkshopPrintDialog.hDC) {
        DeleteDC(g_WorkshopPrintDialog.hDC);
        g_WorkshopPrintDialog.hDC = nullptr;
    }
    return 0;
}

int PrintDesign(HINSTANCE instance, HWND owner) {
    DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return 1;
    }
    if (g_WorkshopPrintDialog.lStructSize == 0) {
        InitPrintDialogRecord();
    }
    g_WorkshopPrintDialog.lStructSize = sizeof g_WorkshopPrintDialog;
    g_WorkshopPrintDialog.hwndOwner = owner;
    g_WorkshopPrintDialog.hInstance = instance;
    // SetUpPrinter leaves PD_PRINTSETUP in the shared record; unless it is removed, the setup
    // dialog would open here in place of the print dialog.
    g_WorkshopPrintDialog.Flags = (g_WorkshopPrintDialog.Flags & ~static_cast<DWORD>(PD_PRINTSETUP)) | PD_RETURNDC;
    if (!RunPrintDialog(&g_WorkshopPrintDialog) || !g_WorkshopPrintDialog.hDC) {
        return 1;
    }
    HDC printer = g_WorkshopPrintDialog.hDC;
    // From here the local variable owns the device context, so the record never keeps a handle
    // that is deleted below.
    g_WorkshopPrintDialog.hDC = nullptr;
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    const bool fitToPage = PrintFitsToPage();
    // A to-scale print is made at zoom 1, and the view keeps that zoom and the scroll position 0,
    // 0 afterwards.
    if (!fitToPage && s->zoom != 1.0f) {
        s->zoom = 1.0f;
        ScrollDesignViewTo(s, 0.0f, 0.0f, true);
        InvalidateDesignView();
    }
    char name[32] = "";
    HWND window = ActiveDesignWindow();
    if (window) {
        GetWindowTextA(window, name, sizeof name);
    }
    // The window's title, cut to 31 characters, names the job; a missing window or an empty title
    // falls back to the fixed text.
    if (!name[0]) {
        lstrcpynA(name, GetLocalizedString("VX Print Job"), sizeof name);
    }
    const int32_t pageWidth = GetDeviceCaps(printer, HORZRES);
    const int32_t pageHeight = GetDeviceCaps(printer, VERTRES);
    PrintLayout layout = {};
    const bool laidOut = LayOutDesignPrint(fitToPage, pageWidth, pageHeight, GetDeviceCaps(printer, LOGPIXELSX),
                                           GetDeviceCaps(printer, LOGPIXELSY), &layout);
    const int copies = g_WorkshopPrintDialog.nCopies > 0 ? g_WorkshopPrintDialog.nCopies : 1;
    // A failed layout takes the same -1 as a document that did not start, so both end in the
    // message below, and the function still returns 0.
    const int printed = laidOut ? PrintDesignPages(printer, name, fitToPage, layout, pageWidth, pageHeight, copies) : -1;
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    DeleteDC(printer);
    if (printed < 0) {
        ShowMessageBox(owner, GetLocalizedString("The printer did not accept the print job.  Please check the printer and try again."),
                       g_Workshop.AppCaption, MB_OK | MB_ICONWARNING | MB_TASKMODAL);
    }
    return 0;
}

void PrinterSetupCommand() {
    if (ProfileEditing()) {
        ShowProfileModeMessage();
        return;
    }
    SetUpPrinter(GetModuleHandleA(nullptr), g_Workshop.frameWindow);
    InvalidateDesignView();
}

void PrintWireFrameCommand() {
    if (ProfileEditing()) {
        ShowProfileModeMessage();
        return;
    }
    DesignSettings* s = CurrentSettings();
    if (!CurrentDocument || !s) {
        return;
    }
    // Read before the switch, as the style is needed again after the print.
    const int16_t style = s->renderStyle;
    const bool switched = style != kWireFrameStyle;
    if (switched) {
        SendOutputFrameCommand(IDM_WS_WIREFRAME);
    }
    PrintDesign(GetModuleHandleA(nullptr), g_Workshop.frameWindow);
    if (!switched) {
        return;
    }
    // Fetched anew after the dialog and the print, not taken from the earlier pointer; without
    // settings there is nothing to restore. A cancelled print comes through here too.
    s = CurrentSettings();
    if (!s) {
        return;
    }
    s->renderStyle = style;
    // The field is restored for every style, but only 3, 5 and 6 also send a command: 6 sends
    // IDM_WS_SHADED, while 2 gives 0 and sends nothing.
    const int command = style == 3 ? IDM_WS_STYLE_3 : style == 5 ? IDM_WS_STYLE_5 : style == 6 ? IDM_WS_SHADED : 0;
    if (command) {
        SendOutputFrameCommand(command);
    }
}

} // namespace workshop

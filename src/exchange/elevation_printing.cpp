// The elevation view printed: its options dialog, the print job, and the copy rendered tile by
// tile in the 3D window's size and stretched onto the printer's pages, fitted to one page or at
// the plan's drawing scale.
#include "exchange/elevation_output.h"

#include <cderr.h>
#include <commdlg.h>

#include <cmath>
#include <cstdio>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "content/printing/print_dialog.h"
#include "exchange/printing_ids.h"
#include "view3d/frame/frame_render.h"
#include "view3d/window/elevation_rects.h"
#include "view3d/window/elevation_view.h"
#include "view3d/window/view_window.h"

float g_elevationPrintQuality = 4.0f;

namespace {

constexpr const char* kElevationDocumentName = "Quarn Elevation";
constexpr const char* kNoPrinterMessage = "No printer is installed, so the elevation cannot be printed.";
// The margin around the drawing, in window pixels, and the room the annotations' texts and
// arrows need beyond their outlines when the drawing is fitted.
constexpr float kDrawingMargin = 5.0f;
constexpr float kAnnotationMargin = 25.0f;
// Tiles of a fitted print overlap by this much: the outer pixel ring of every frame is dropped.
constexpr int kTileOverlap = 2;

DesignSettings* CurrentSettings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

void ShowPrintMessage(const char* text) {
    ShowMessageBox(FrameWindow(), GetLocalizedString(text), g_App.messageCaption, MB_OK | MB_ICONWARNING);
}

// The extents of the drawing in window pixels at the view's zoom with no pan: the screen
// rectangle of every object of every floor, and the annotations of the elevation's layer widened
// for their texts when `annotationMargin` is set.
struct DrawingExtents {
    float minX = 1000000.0f, minY = 1000000.0f, maxX = -1000000.0f, maxY = -1000000.0f;
    void Widen(float left, float top, float right, float bottom) {
        minX = left < minX ? left : minX;
        minY = top < minY ? top : minY;
        maxX = right > maxX ? right : maxX;
        maxY = bottom > maxY ? bottom : maxY;
    }
};

DrawingExtents MeasureDrawing(Document* doc, int clientWidth, int clientHeight, bool annotationMargin) {
    DrawingExtents extents;
    ElevationMatrices m;
    if (!SetupElevationProjection(&m)) {
        return extents;
    }
    for (Layer* floor = doc->firstLayer; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            const ElevationRect rect = GetObjectScreenRect(obj, m);
            if (!rect.Empty()) {
                extents.Widen(rect.left, rect.top, rect.right, rect.bottom);
            }
        }
    }
    if (!doc->elevEditLayer || !doc->elevEditLayer->FirstObject) {
        return extents;
    }
    // The annotations are plan objects drawn about the window's middle at the elevation's zoom.
    DesignSettings* s = doc->settings;
    const BorrowedPlanState saved = BorrowPlanState(s);
    ViewProjection& p = g_ViewProjection;
    SetupViewRotation(p.Pitch, p.Yaw, &p.CosPitch, &p.SinPitch, &p.CosYaw, &p.SinYaw, p.Perspective != 0);
    // Far beyond any pixel a printer zoom gives, so that a grown box is always told from a fresh one.
    constexpr float kFresh = 132000.0f;
    float box[4] = {kFresh, kFresh, -kFresh, -kFresh};
    for (const PlanObject* obj = doc->elevEditLayer->FirstObject; obj; obj = obj->Next) {
        AddObjectExtent(obj, 0, box, 0, 0);
    }
    const float margin = annotationMargin ? ScaleFloatByPrintScale(kAnnotationMargin) : 0.0f;
    ReturnPlanState(s, saved);
    if (box[0] < kFresh - 2000.0f && box[1] < kFresh - 2000.0f && box[2] > -kFresh + 2000.0f &&
        box[3] > -kFresh + 2000.0f) {
        const float hw = (float)(clientWidth / 2), hh = (float)(clientHeight / 2);
        extents.Widen(box[1] + hw - margin, box[0] + hh - margin, box[3] + hw + margin, box[2] + hh + margin);
    }
    return extents;
}

// The view as the print found it, put back however the copy ends.
class ElevationViewScope {
public:
    explicit ElevationViewScope(DesignSettings* s)
        : s_(s), angle_(s->ElevationView[0]), panX_(s->ElevationView[1]), panY_(s->ElevationView[2]),
          zoom_(s->ElevationView[3]) {}
    ~ElevationViewScope() {
        s_->ElevationView[0] = angle_;
        s_->ElevationView[1] = panX_;
        s_->ElevationView[2] = panY_;
        s_->ElevationView[3] = zoom_;
        DeleteElevationOverlay();
        ClearStatusBar();
        g_App.view3DFrameStale = 1;
    }
    ElevationViewScope(const ElevationViewScope&) = delete;
    ElevationViewScope& operator=(const ElevationViewScope&) = delete;

private:
    DesignSettings* s_;
    float angle_, panX_, panY_, zoom_;
};

// Renders the tile's part of the elevation in the 3D window's size, composes its dimensions and
// annotations over it, and stretches it onto the printer without the frame's outer pixel ring.
void PrintTile(HDC printer, DesignSettings* s, const ElevationPageTile& tile, long number, long total, int cw,
               int ch) {
    s->ElevationView[1] = tile.originX;
    s->ElevationView[2] = tile.originY;
    Redraw3DView();
    char text[96];
    snprintf(text, sizeof text, GetLocalizedString("Printing Tile:  %ld of %ld"), number, total);
    ClearStatusBar();
    SetStatusText(text);
    // The tile's dimensions box their labels on white paper and are kept when only an end of
    // them falls on this tile.
    g_ElevationPrintTile = {1, tile.originX, tile.originY};
    HDC picture = ComposeElevationPicture(false);
    g_ElevationPrintTile = {};
    if (picture) {
        SetStretchBltMode(printer, COLORONCOLOR);
        StretchBlt(printer, tile.x, tile.y, tile.width, tile.height, picture, 1, 1, cw - kTileOverlap,
                   ch - kTileOverlap, SRCCOPY);
    }
}

int CheckedIn(HWND dialog, int first, int last, int none) {
    for (int id = first; id <= last; id++) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) {
            return id;
        }
    }
    return none;
}

} // namespace

float ElevationScaleFactor(int16_t scaleCode) {
    switch (scaleCode) {
    case 8: return 0.375f;
    case 9: return 0.75f;
    case 10: return 1.0f;
    case 11: return 1.5f;
    default: return 1.0f;
    }
}

float ElevationPrintZoom(int mode, float width, float height, const ElevationPrintSheet& sheet) {
    const float q = sheet.quality;
    if (mode == kElevationToScale) {
        const float f = sheet.scaleFactor;
        const float across = (float)sheet.dpiX / 72.0f * f, down = (float)sheet.dpiY / 72.0f * f;
        return (across < down ? across : down) / q;
    }
    const float across = (float)sheet.pageWidth / width, down = (float)sheet.pageHeight / height;
    return (across < down ? across : down) / q;
}

std::vector<ElevationPageTile> LayOutElevationTiles(int mode, const ElevationPrintSheet& sheet, int* pages,
                                                    long* total) {
    std::vector<ElevationPageTile> tiles;
    const float q = sheet.quality;
    const float cw = (float)sheet.clientWidth, ch = (float)sheet.clientHeight;
    const float pw = (float)sheet.pageWidth, ph = (float)sheet.pageHeight;
    const float spanX = sheet.maxX - sheet.minX, spanY = sheet.maxY - sheet.minY;
    const float startX = sheet.minX - kDrawingMargin, startY = sheet.minY - kDrawingMargin;
    *pages = 0;
    *total = 0;
    if (sheet.clientWidth <= kTileOverlap || sheet.clientHeight <= kTileOverlap || q <= 0.0f || spanX < 0.0f ||
        spanY < 0.0f) {
        return tiles;
    }
    if (mode != kElevationToScale) {
        const float stepX = cw - kTileOverlap, stepY = ch - kTileOverlap;
        const long across = (long)(std::ceil((spanX + 2.0f * kDrawingMargin) / stepX) + 0.5f);
        const long down = (long)(std::ceil((spanY + 2.0f * kDrawingMargin) / stepY) + 0.5f);
        // The page offset, in window pixels, that centres the drawing itself: its first pixel lies
        // past the margin and the dropped ring of the first tile. Where the drawing fills the page
        // the margin falls off its edges, never the drawing.
        const long ox = (long)std::floor((pw - spanX * q) / (2.0f * q) - (kDrawingMargin - 1.0f) + 0.5f);
        const long oy = (long)std::floor((ph - spanY * q) / (2.0f * q) - (kDrawingMargin - 1.0f) + 0.5f);
        const int width = (int)(q * stepX + 0.5f), height = (int)(stepY * q + 0.5f);
        float tileY = startY;
        long pageY = oy;
        for (long i = 0; i < down; i++) {
            float tileX = startX;
            long pageX = ox;
            for (long j = 0; j < across; j++) {
                if (tileY <= sheet.maxY && tileX <= sheet.maxX) {
                    tiles.push_back({0, tileX, tileY, (int)((float)pageX * q), (int)((float)pageY * q), width, height});
                }
                tileX += stepX;
                pageX += (long)(cw + 0.5f) - kTileOverlap;
            }
            tileY += stepY;
            pageY += (long)(ch + 0.5f) - kTileOverlap;
        }
        *pages = 1;
        *total = across * down;
        return tiles;
    }
    // To scale: printer pixels per window pixel, pages across and down, tiles per page.
    const float b = 72.0f * sheet.zoom;
    if (b <= 0.0f || pw <= 0.0f || ph <= 0.0f) {
        return tiles;
    }
    const float sx = (float)sheet.dpiX / b * sheet.scaleFactor, sy = (float)sheet.dpiY / b * sheet.scaleFactor;
    const long across = (long)std::ceil(spanX * sx / pw), down = (long)std::ceil(spanY * sy / ph);
    const long subX = (long)std::ceil(pw / (cw * sx)), subY = (long)std::ceil(ph / (ch * sy));
    const int width = (int)(cw * sx), height = (int)(ch * sy);
    if (across > 0 && down > 0) {
        *total = (long)((std::ceil((spanY * sy - (float)(down - 1) * ph) / (ch * sy)) + (float)((down - 1) * subY)) *
                        (std::ceil((spanX * sx - (float)(across - 1) * pw) / (cw * sx)) + (float)((across - 1) * subX)));
    }
    for (long i = 0; i < down; i++) {
        for (long j = 0; j < across; j++) {
            const int page = *pages;
            float tileY = startY + (float)i * (ph / sy);
            long pageY = 0;
            for (long k = 0; k < subY && tileY <= sheet.maxY; k++) {
                float tileX = startX + (float)j * (pw / sx);
                long pageX = 0;
                for (long l = 0; l < subX && tileX <= sheet.maxX; l++) {
                    tiles.push_back({page, tileX, tileY, (int)pageX, (int)pageY, width, height});
                    tileX += cw;
                    pageX += (long)(cw * sx);
                }
                tileY += ch;
                pageY += (long)(ch * sy);
            }
            (*pages)++;
        }
    }
    return tiles;
}

bool PrintElevationCopy(HDC printer, int mode) {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = CurrentSettings();
    HWND view = View3DWindow();
    if (!printer || !doc || !s || !view || !g_View3D.context || !s->ElevationViewShown) {
        return false;
    }
    const float q = g_elevationPrintQuality < 1.0f ? 1.0f : g_elevationPrintQuality;
    ElevationViewScope scope(s);
    RECT client = {};
    GetClientRect(view, &client);
    ElevationPrintSheet sheet = {};
    sheet.clientWidth = client.right;
    sheet.clientHeight = client.bottom;
    sheet.pageWidth = GetDeviceCaps(printer, HORZRES);
    sheet.pageHeight = GetDeviceCaps(printer, VERTRES);
    sheet.dpiX = GetDeviceCaps(printer, LOGPIXELSX);
    sheet.dpiY = GetDeviceCaps(printer, LOGPIXELSY);
    sheet.quality = q;
    sheet.scaleFactor = ElevationScaleFactor(s->PrintScale);

    // The drawing's size at zoom 1 decides the zoom; it is measured again at that zoom.
    s->ElevationView[1] = s->ElevationView[2] = 0.0f;
    s->ElevationView[3] = 1.0f;
    DrawingExtents at1 = MeasureDrawing(doc, sheet.clientWidth, sheet.clientHeight, true);
    float w = (float)(long)(at1.maxX - at1.minX + 0.5f) + 2.0f * kDrawingMargin;
    float h = (float)(long)(at1.maxY - at1.minY + 0.5f) + 2.0f * kDrawingMargin;
    if (at1.maxX < at1.minX || w <= 0.0f) {
        w = 100.0f;
    }
    if (at1.maxY < at1.minY || h <= 0.0f) {
        h = 100.0f;
    }
    sheet.zoom = ElevationPrintZoom(mode, w, h, sheet);
    s->ElevationView[3] = sheet.zoom;
    const DrawingExtents extents =
        MeasureDrawing(doc, sheet.clientWidth, sheet.clientHeight, mode != kElevationToScale);
    if (extents.maxX < extents.minX || extents.maxY < extents.minY) {
        // Nothing to draw: one blank page is still the copy the user asked for.
        return StartPrintPage(printer) > 0 && EndPrintPage(printer) > 0;
    }
    sheet.minX = extents.minX;
    sheet.minY = extents.minY;
    sheet.maxX = extents.maxX;
    sheet.maxY = extents.maxY;

    int pages = 0;
    long total = 0;
    const std::vector<ElevationPageTile> tiles = LayOutElevationTiles(mode, sheet, &pages, &total);
    long number = 1;
    size_t next = 0;
    for (int page = 0; page < pages; page++) {
        if (StartPrintPage(printer) <= 0) {
            return false;
        }
        for (; next < tiles.size() && tiles[next].page == page; next++) {
            PrintTile(printer, s, tiles[next], number++, total, sheet.clientWidth, sheet.clientHeight);
        }
        if (EndPrintPage(printer) <= 0) {
            return false;
        }
    }
    return true;
}

int PrintElevation(HINSTANCE instance, HWND owner, int mode) {
    if (!CurrentSettings()) {
        return 1;
    }
    if (!PrinterAvailable()) {
        ShowPrintMessage(kNoPrinterMessage);
        return 1;
    }
    g_printDialog.lStructSize = sizeof g_printDialog;
    g_printDialog.hwndOwner = owner;
    g_printDialog.hInstance = instance;
    g_printDialog.Flags &= ~(DWORD)PD_PRINTSETUP;
    g_printDialog.Flags |= PD_RETURNDC;
    if (!RunPrintDialog(&g_printDialog)) {
        const DWORD error = CommDlgExtendedError();
        if (error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES) {
            ShowPrintMessage(kNoPrinterMessage);
        }
        return 1;
    }
    HDC printer = g_printDialog.hDC;
    g_printDialog.hDC = nullptr;
    const int copies = g_printDialog.nCopies > 0 ? g_printDialog.nCopies : 1;
    if (StartPrintDocument(printer, kElevationDocumentName) > 0) {
        for (int copy = 0; copy < copies; copy++) {
            if (!PrintElevationCopy(printer, mode)) {
                ShowPrintMessage("The printer did not take a page of the elevation; the rest was not printed.");
                break;
            }
        }
        EndPrintDocument(printer);
    } else {
        ShowPrintMessage("The printer could not start the elevation's document; nothing was printed.");
    }
    DeleteDC(printer);
    if (HWND frame = FrameWindow()) {
        RedrawWindow(frame, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    RedrawDesignViews();
    return 0;
}

INT_PTR CALLBACK PrintElevationDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentSettings()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        // The dialog always offers the quickest print, whatever was chosen before.
        CentreOnScreen(dialog);
        CheckRadioButton(dialog, IDC_ELEV_PRINT_LOW, IDC_ELEV_PRINT_EXCELLENT, IDC_ELEV_PRINT_LOW);
        CheckRadioButton(dialog, IDC_ELEV_PRINT_FIT, IDC_ELEV_PRINT_TO_SCALE, IDC_ELEV_PRINT_FIT);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            static const float kDivisors[] = {5.0f, 4.0f, 2.0f, 1.0f};
            const int quality = CheckedIn(dialog, IDC_ELEV_PRINT_LOW, IDC_ELEV_PRINT_EXCELLENT, 0);
            if (quality) {
                g_elevationPrintQuality = kDivisors[quality - IDC_ELEV_PRINT_LOW];
            }
            const int mode = IsDlgButtonChecked(dialog, IDC_ELEV_PRINT_TO_SCALE) == BST_CHECKED ? kElevationToScale
                                                                                             : kElevationFitToPage;
            EndDialog(dialog, IDOK);
            PrintElevation(g_App.programInstance, FrameWindow(), mode);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void ShowPrintElevationDialog() {
    if (!CurrentSettings()) {
        return;
    }
    DialogBoxParamA(g_App.resourceModule, "PRINT_3D_ELEV", FrameWindow(), PrintElevationDialogProc, 0);
    RedrawDesignViews();
    g_App.view3DFrameStale = 1;
    if (HWND view = View3DWindow()) {
        InvalidateRect(view, nullptr, FALSE);
    }
}

// The plan printed fitted and centred on one page per copy, or at its plan scale in page tiles,
// and the one page drawing both prints and the print previews share.
#include "exchange/plan_printing.h"

#include <cmath>

#include "building/rooms/room_queries.h"
#include "core/app/app_state.h"
#include "core/geometry/extents.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/draw_utils.h"
#include "content/printing/print_dialog.h"
#include "plan/view/plan_grid.h"
#include "plan/view/plan_painting.h"

namespace {

// Prints the plan either fitted to one page or spread over tiles at its plan scale. Both ways read
// the printer's page, bring the plan to zoom 1 and measure the extent before they set the print
// scales in g_App, which have to be in place when DrawPlanPage runs. The page origin then selects
// the part of the scaled plan that a sheet shows. Both finish by resetting the plan view and
// deleting the printer's context. The extent, scale and tile calculations are open to the previews
// too, so paper and preview follow the same arithmetic.
constexpr float kExtentMargin = 20.0f;
// An extent beyond these was never widened by an object.
constexpr float kEmptyExtentLimit = 30000.0f;
// The grid style drawn by DrawGridLines; other values go to DrawGridLinesAlt.
constexpr int kGridStyleLines = 1;
constexpr int32_t kDrawVisibleFloors = 1;
constexpr const char* kPlanDocumentName = "Quarn Design";

// Adds a half and drops the fraction: 7.6 becomes 8 and 7.4 becomes 7.
long Round(float value) {
    return (long)(value + 0.5f);
}

// Plan Z runs down the page and plan X across it, hence Z in top and bottom. No margin is added
// here, unlike in MeasurePrintExtent.
void SetPlanAreaExtent(const DesignSettings* s, float* extent) {
    extent[kPrintTop] = s->BoundsMinZ;
    extent[kPrintLeft] = s->BoundsMinX;
    extent[kPrintBottom] = s->BoundsMaxZ;
    extent[kPrintRight] = s->BoundsMaxX;
}

// The work common to both prints once the printer is known: its page into the printing state, the
// plan at zoom 1 (the drawers scale by the zoom otherwise), and the extent measured.
void PreparePlanPrint(HDC printer, float* extent) {
    ReadPrinterPage(printer);
    // The settings are used without a check, so a design with settings has to be current before a
    // print starts.
    const DesignSettings* s = CurrentDesignSettings();
    HWND frame = FrameWindow();
    // The command is sent, not posted, so the zoom is back at 1 before the extent is measured.
    if (s->PlanZoom != 1.0f && frame) {
        SendMessageA(frame, WM_COMMAND, IDM_RESET_PLAN_ZOOM, 0);
    }
    MeasurePrintExtent(extent);
}

// The plan view lost its scroll position and zoom to the print; the printer is the print's.
void EndPlanPrint(HDC printer) {
    if (HWND frame = FrameWindow()) {
        SendMessageA(frame, WM_COMMAND, IDM_2D_RESET_2D_VIEW, 0);
    }
    DeleteDC(printer);
}

// Prints one page at the device origin: false when the spooler refused the page's start or end.
bool PrintPlanPage(HDC printer, int originX, int originY, bool endMayBeZero) {
    if (StartPrintPage(printer) <= 0) {
        return false;
    }
    DrawPlanPage(printer, originX, originY);
    // The to-scale print accepts 0 from the page's end and stops only on a negative result; the
    // fitted print needs a positive one.
    const int ended = EndPrintPage(printer);
    return endMayBeZero ? ended >= 0 : ended > 0;
}

// Takes over the printer and deletes it through EndPlanPrint, even when the document could not be
// started.
void FitPages(HDC printer, int copies) {
    float extent[4];
    PreparePlanPrint(printer, extent);
    const Document* doc = g_App.currentDocument;
    // A design without objects has no extent to fit: its plan area is printed, as to scale.
    if (IsEmptyPrintExtent(extent)) {
        SetPlanAreaExtent(doc->settings, extent);
    }
    const int width = PrinterDeviceCaps(printer, HORZRES), height = PrinterDeviceCaps(printer, VERTRES);
    const float page[4] = {0.0f, 0.0f, (float)height, (float)width};
    // One scale serves both directions so that the plan keeps its proportions.
    const float scale = ComputeFitScale(extent, page);
    g_App.printScaleX = g_App.printScaleY = scale;
    const RECT drawing = {Round(extent[kPrintLeft] * scale), Round(extent[kPrintTop] * scale),
                          Round(extent[kPrintRight] * scale), Round(extent[kPrintBottom] * scale)};
    if (StartPrintDocument(printer, kPlanDocumentName) > 0) {
        // The origin puts the extent's centre on the sheet's centre. With a sheet 2400 pixels
        // wide, an extent from -20 to 220 and scale 10, centreX is 1000 and originX is -(1200 -
        // 1000) = -200, which is also where the drawing's left edge lies (-20 * 10).
        const float centreX = (extent[kPrintLeft] + (extent[kPrintRight] - extent[kPrintLeft]) / 2.0f) * scale;
        const float centreY = (extent[kPrintTop] + (extent[kPrintBottom] - extent[kPrintTop]) / 2.0f) * scale;
        const int originX = -(int)((float)(width / 2) - centreX + 0.5f);
        const int originY = -(int)((float)(height / 2) - centreY + 0.5f);
        const RECT sheet = {originX, originY, originX + width, originY + height};
        RECT overlap;
        for (int copy = 0; copy < copies; copy++) {
            // A plan without layers, or one that misses the sheet, skips the page without ending
            // the loop; a refused page ends the remaining copies.
            if (doc->firstLayer && IntersectRect(&overlap, &sheet, &drawing) &&
                !PrintPlanPage(printer, originX, originY, false)) {
                break;
            }
        }
        EndPrintDocument(printer);
    }
    EndPlanPrint(printer);
}

// Walks the tiles row by row for each copy, moving the origin by one printable page at a time. It
// deletes the printer at the end, as FitPages does.
void ScalePages(HDC printer, int copies) {
    float extent[4];
    PreparePlanPrint(printer, extent);
    const Document* doc = g_App.currentDocument;
    const float page[4] = {0.0f, 0.0f, (float)g_printerPage.pageHeightPoints, (float)g_printerPage.pageWidthPoints};
    int32_t columns = 0, rows = 0;
    // Runs after PreparePlanPrint, which fills g_printerPage. It may also replace an empty extent
    // with the plan area, and the origins below have to start from that replaced extent.
    ComputePrintTiles(extent, page, &columns, &rows, &g_App.printScaleX, &g_App.printScaleY);
    const int width = PrinterDeviceCaps(printer, HORZRES), height = PrinterDeviceCaps(printer, VERTRES);
    if (StartPrintDocument(printer, kPlanDocumentName) > 0) {
        for (int copy = 0; copy < copies; copy++) {
            long y = Round(extent[kPrintTop] * g_App.printScaleY);
            for (int32_t row = 0; row < rows; row++) {
                long x = Round(extent[kPrintLeft] * g_App.printScaleX);
                for (int32_t column = 0; column < columns; column++) {
                    // A refused page gives up the rest of its row only.
                    if (doc->firstLayer && !PrintPlanPage(printer, (int)x, (int)y, true)) {
                        break;
                    }
                    x += width;
                }
                y += height;
            }
        }
        EndPrintDocument(printer);
    }
    EndPlanPrint(printer);
}

using PlanPages = PrinterJob;

// One copy on the caller's printer, which is the print's to delete whatever happens.
int PrintOnPrinter(HDC printer, PlanPages pages) {
    if (!printer) {
        return 1;
    }
    // This function owns the printer from here on, so it is deleted on this early way out too;
    // otherwise the page function deletes it.
    if (!CurrentDesignSettings()) {
        DeleteDC(printer);
        return 1;
    }
    pages(printer, 1);
    return 0;
}

} // namespace

// One side beyond the limit is enough. The margin that MeasurePrintExtent adds to an empty extent
// leaves top and left at 31980, still above 30000, so the test works after measuring.
bool IsEmptyPrintExtent(const float* extent) {
    return extent[kPrintTop] > kEmptyExtentLimit || extent[kPrintLeft] > kEmptyExtentLimit ||
           extent[kPrintBottom] < -kEmptyExtentLimit || extent[kPrintRight] < -kEmptyExtentLimit;
}

void MeasurePrintExtent(float* extent) {
    SetEmptyScreenBox(extent);
    const Document* doc = g_App.currentDocument;
    if (doc) {
        // Only the objects of the plans shown on paper count.
        g_App.printMode = 1;
        AddAllFloorsExtent(doc->firstLayer, 0, extent, 0, 0);
        ExtendExtentsByRooms(extent);
        g_App.printMode = 0;
    }
    // The margin is added even without a document, so the result is then a widened empty box that
    // IsEmptyPrintExtent still recognises.
    extent[kPrintTop] -= kExtentMargin;
    extent[kPrintLeft] -= kExtentMargin;
    extent[kPrintBottom] += kExtentMargin;
    extent[kPrintRight] += kExtentMargin;
}

float ComputeFitScale(const float* extent, const float* page) {
    if (!CurrentDesignSettings() || !extent || !page) {
        return 1.0f;
    }
    // For a page of 2400 by 3000 pixels and an extent of 240 by 200 units the ratios are 10 and
    // 15. The smaller one, 10, is returned, as 15 would make the plan 3600 pixels wide.
    const float across = (page[kPrintRight] - page[kPrintLeft]) / (extent[kPrintRight] - extent[kPrintLeft]);
    const float down = (page[kPrintBottom] - page[kPrintTop]) / (extent[kPrintBottom] - extent[kPrintTop]);
    return across < down ? across : down;
}

float PrintFactorOfScaleCode(int16_t code, int16_t unitSystem) {
    static const float kImperial[4] = {0.375f, 0.75f, 1.0f, 1.5f};
    static const float kMetric[4] = {0.36f, 0.72f, 1.8f, 3.6f};
    // Codes 8 to 11 index the tables from 0, so this range check also guards the array access
    // below.
    if (code < 8 || code > 11) {
        return 1.0f;
    }
    if (unitSystem == kUnitSystemImperial) {
        return kImperial[code - 8];
    }
    return unitSystem == kUnitSystemMetric ? kMetric[code - 8] : 1.0f;
}

void ComputeTiles(float* extent, const float* page, float dpiX, float dpiY, int32_t* columns, int32_t* rows,
                  float* scaleX, float* scaleY) {
    const DesignSettings* s = CurrentDesignSettings();
    // On this early return the outputs stay untouched, so callers set their counts to 0 beforehand
    // and then print or show no tiles.
    if (!extent || !page || !columns || !rows || !scaleX || !scaleY || !s) {
        return;
    }
    if (IsEmptyPrintExtent(extent)) {
        SetPlanAreaExtent(s, extent);
    }
    // The factor turns plan units into points, the unit of the page. At 0.75 an extent 1000 units
    // wide takes 750 points; on a page 576 points wide that is 1.3 pages, so 2 columns. At 300
    // dots per inch the scale is 300 / 72 * 0.75 = 3.125 pixels per unit.
    const float factor = PrintFactorOfScaleCode(s->PrintScale, s->UnitSystem);
    const float across = (extent[kPrintRight] - extent[kPrintLeft]) * factor / (page[kPrintRight] - page[kPrintLeft]);
    const float down = (extent[kPrintBottom] - extent[kPrintTop]) * factor / (page[kPrintBottom] - page[kPrintTop]);
    *columns = (int32_t)std::ceil(across);
    *rows = (int32_t)std::ceil(down);
    *scaleX = dpiX / 72.0f * factor;
    *scaleY = dpiY / 72.0f * factor;
}

void ComputePrintTiles(float* extent, const float* page, int32_t* columns, int32_t* rows, float* scaleX,
                       float* scaleY) {
    ComputeTiles(extent, page, (float)g_printerPage.dpiX, (float)g_printerPage.dpiY, columns, rows, scaleX, scaleY);
}

void ComputePreviewTiles(float* extent, const float* page, float dpiX, float dpiY, int16_t* columns, int16_t* rows,
                         float* scaleX, float* scaleY) {
    if (!columns || !rows) {
        return;
    }
    // ComputeTiles counts in 32 bits, so its results land here first and are then narrowed for the
    // caller.
    int32_t across = 0, down = 0;
    ComputeTiles(extent, page, dpiX, dpiY, &across, &down, scaleX, scaleY);
    *columns = (int16_t)across;
    *rows = (int16_t)down;
}

void DrawPlanPage(HDC dc, int originX, int originY) {
    Document* doc = g_App.currentDocument;
    const DesignSettings* s = CurrentDesignSettings();
    if (!dc || !s) {
        return;
    }
    RECT area = {Round(s->BoundsMinX), Round(s->BoundsMinZ), Round(s->BoundsMaxX), Round(s->BoundsMaxZ)};
    // Print mode and context are set before anything is drawn and cleared at the end, so screen
    // painting doesn't run in print mode afterwards.
    g_App.printMode = 1;
    g_App.printDC = dc;
    HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    SetBkMode(dc, TRANSPARENT);
    // The plan point (originX, originY) now falls on the sheet's top-left corner. The origin is
    // not put back here, and the previews count on that when they copy the page out.
    GdiSetWindowOrg(dc, originX, originY);
    if (s->GridVisible && s->GridEnabled) {
        const float plan[4] = {s->BoundsMinZ, s->BoundsMinX, s->BoundsMaxZ, s->BoundsMaxX};
        // The spacing is converted to display units first, since the line offsets are worked out
        // from it together with the plan's bounds.
        const float spacingX = PlanUnitsToDisplay(s->GridSpacingX, s, false);
        const float spacingY = PlanUnitsToDisplay(s->GridSpacingZ, s, false);
        const float offsetX = GridLineOffset(plan[kPrintLeft], plan[kPrintRight], spacingX);
        const float offsetY = GridLineOffset(plan[kPrintTop], plan[kPrintBottom], spacingY);
        if (s->GridStyle == kGridStyleLines) {
            const float plane[3] = {s->PlanOriginX, s->PlanOriginOffset, s->PlanOriginZ};
            DrawGridLines(dc, spacingX, spacingY, offsetX, offsetY, plan, true, plane, false);
        } else {
            DrawGridLinesAlt(dc, spacingX, spacingY, offsetX, offsetY, plan, true);
        }
    }
    DrawAllLayers(dc, doc->firstLayer, &area, kDrawVisibleFloors, nullptr);
    // The context belongs to the caller, so its own brush is selected again.
    SelectObject(dc, brush);
    g_App.printDC = nullptr;
    g_App.printMode = 0;
}

int PrintPlanFitToPage(HINSTANCE instance, HWND owner) {
    // FitPages is passed as the page job, so the dialog print and the print on a given printer run
    // the same code.
    return PrintWithDialog(instance, owner, FitPages);
}

int PrintPlanToScale(HINSTANCE instance, HWND owner) {
    return PrintWithDialog(instance, owner, ScalePages);
}

int PrintPlanFitToPageOnDC(HDC printer) {
    return PrintOnPrinter(printer, FitPages);
}

int PrintPlanToScaleOnDC(HDC printer) {
    return PrintOnPrinter(printer, ScalePages);
}

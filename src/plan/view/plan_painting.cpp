// The plan view's scroll ranges, its paint and the drawing of every floor of a design.
#include "plan/view/plan_painting.h"

#include <cmath>

#include "building/walls/wall_regeneration.h"
#include "core/app/app_state.h"
#include "core/base/colour_conversions.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_exchange.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/object_display.h"
#include "core/view/plan_zoom.h"
#include "core/view/view_projection.h"
#include "core/win32/draw_utils.h"
#include "plan/dimensions/room_dimensions.h"
#include "plan/drawing/object_colours.h"
#include "plan/drawing/object_polygons.h"
#include "plan/drawing/plan_object_drawing.h"
#include "plan/drawing/plan_primitives.h"
#include "plan/drawing/room_drawing.h"
#include "plan/view/mezura.h"
#include "plan/view/plan_drawing_context.h"
#include "plan/view/plan_grid.h"
#include "plan/view/trace_image.h"

namespace {

// The plan bits are read in two ways: CurrentPlanBits is compared whole with the Landscape and
// Framing bits but masked with the Foundation and Floor bits, and VisiblePlans is masked in
// DrawLayer.
constexpr uint32_t kFoundationPlanBit = 0x1;
constexpr uint32_t kFloorPlanBit = 0x2;
constexpr uint32_t kLandscapePlanBit = 0x80;
constexpr uint32_t kFramingPlanBit = 0x200;
// The scrolled area reaches this far beyond the design area on every side (unzoomed).
constexpr float kScrollMargin = 5000.0f;
constexpr int32_t kPolylineEntity = 200;
constexpr int32_t kExportSolid = 6;
constexpr int kGridStyleLines = 1;

// Indexes into the area array of DrawGrids, which holds min Z, min X, max Z, max X: the plan's Z
// runs from top to bottom and its X from left to right.
enum AreaSide { kTop, kLeft, kBottom, kRight };

// GetClientRect answers in device pixels. A RECT has the layout of two POINTs, so one DPtoLP call
// converts both corners through the mapping and origin the context has at that moment.
RECT ClientInLogicalUnits(HWND view, HDC dc) {
    RECT client = {};
    GetClientRect(view, &client);
    DPtoLP(dc, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

long Whole(float value) {
    return RoundToDevice(value);
}

// One bar's range and position for an axis of `extended` logical units starting at `start`, seen
// through `visible` units of window at the origin `origin`; the origin comes back centred when the
// window is the wider.
void SetAxis(HWND bar, long extended, long visible, long start, long* origin, long clientStart, long clientEnd) {
    const long most = extended - visible > 0 ? extended - visible : 0;
    // Example: an area of 600 units in a client area from -100 to 900 passes both tests (600 < 900
    // and 600 - 998 < 0), so the origin becomes (-100 - 900) / 2 = -500 and logical 0 falls in the
    // middle of the window.
    if (extended < clientEnd && extended - (clientEnd - clientStart - 2) < 0) {
        *origin = (clientStart - clientEnd) / 2;
    }
    // The bar's position is the distance of the origin from the start of the area, held within the
    // range: start -12000 and origin -2000 give 10000, or 9000 when that is the most. The clamped
    // value goes to the bar alone; the origin keeps its own.
    long position = *origin - start;
    position = position < 0 ? 0 : position > most ? most : position;
    // The range is set without a redraw because the position set next redraws the bar.
    SetScrollRange(bar, SB_CTL, 0, most, FALSE);
    SetScrollPos(bar, SB_CTL, most ? position : 0, TRUE);
}

// The finer snap grid goes first so the major grid and the ordinary grid are drawn over it.
// Spacings pass through PlanUnitsToDisplay before the offsets are computed from them, so offset
// and spacing are in the same units.
void DrawGrids(HDC dc, const Document* doc, const DesignSettings* s) {
    const float area[4] = {s->BoundsMinZ, s->BoundsMinX, s->BoundsMaxZ, s->BoundsMaxX};
    const float plane[3] = {s->PlanOriginX, s->PlanOriginOffset, s->PlanOriginZ};
    const bool lines = s->GridStyle == kGridStyleLines;
    // The snap grid shows as its own finer grid when it differs from the grid and is asked for.
    if ((s->SnapGridX != s->GridSpacingX || s->SnapGridZ != s->GridSpacingZ) && s->ShowMinorGridLines == 1) {
        const float gx = PlanUnitsToDisplay(s->SnapGridX, s, false);
        const float gy = PlanUnitsToDisplay(s->SnapGridZ, s, false);
        // The snap grid needs the line style and both grid switches. The ordinary grid below is
        // less strict: viewModeFlag can stand in for GridVisible, and the other style has its own
        // drawing function.
        if (s->GridVisible && s->GridEnabled && lines) {
            DrawGridLines(dc, gx, gy, GridLineOffset(area[kLeft], area[kRight], gx), GridLineOffset(area[kTop], area[kBottom], gy),
                          area, true, plane, true);
        }
    }
    const float gx = PlanUnitsToDisplay(s->GridSpacingX, s, false);
    const float gy = PlanUnitsToDisplay(s->GridSpacingZ, s, false);
    const float ox = GridLineOffset(area[kLeft], area[kRight], gx);
    const float oy = GridLineOffset(area[kTop], area[kBottom], gy);
    DrawMajorGrid(dc, area);
    if ((s->GridVisible || doc->viewModeFlag) && s->GridEnabled) {
        if (lines) {
            DrawGridLines(dc, gx, gy, ox, oy, area, true, plane, false);
        } else {
            DrawGridLinesAlt(dc, gx, gy, ox, oy, area, true);
        }
    }
}

// The setting alone is not enough: with an empty path there is no image to show, and
// PaintPlanContents may then tint the rooms.
bool ShowsTraceImage(const DesignSettings* s) {
    return s->ShowDrevelImage && s->DrevelImagePath[0];
}

// The deck colour made paler for the hatch under the active floor's decks: half way to full
// value, a tenth of the saturation.
RGB16 PaleDeckColour(const RGB16& deck) {
    HSV16 hsv;
    RgbToHsv(&deck, &hsv);
    // Example: a value of 25535 lies 40000 below full, half of that is 20000, so the result is
    // 45535. A saturation of 30000 becomes 3000. The hue stays, so the hatch still matches its
    // deck.
    hsv.value = (uint16_t)(65535 - (65535 - hsv.value) / 2);
    hsv.saturation = (uint16_t)(hsv.saturation / 10);
    RGB16 pale;
    HsvToRgb(&hsv, &pale);
    return pale;
}

// The decks of the visible floors are hatched in one walk before any floor's objects are drawn, so
// a hatch cannot cover an object of another floor. The terrain pass, the DXF export and the
// Framing plan get no hatch.
void HatchDecks(HDC dc, Layer* first, const Document* doc, const DesignSettings* s) {
    if (g_App.topographyPass || g_App.dxfExportActive || s->CurrentPlanBits == kFramingPlanBit) {
        return;
    }
    const RGB16 pale = PaleDeckColour(s->PlanColors[6]);
    for (Layer* layer = first; layer; layer = layer->Next) {
        if (!layer->Visible) {
            continue;
        }
        for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
            if (obj->Kind == ObjectKind::Deck && IsObjectInPlanMask(obj, s->VisiblePlans)) {
                // The pen style is PS_NULL, so the polygon gets no outline here; the deck's own
                // lines come later, when its floor is drawn.
                const RGB16 fill = layer == doc->activeLayer ? pale : s->InactiveColor;
                DrawFlattenedObjectPolygon(dc, obj, PS_NULL, 0, s->ForegroundColor, fill, kPolygonForwardHatch);
            }
        }
    }
}

// A wall's centre line goes to the exchange file as one polyline in its thickness.
void ExportWallCentreLine(const PlanObject* wall, const DesignSettings* s) {
    // A polyline needs two points, so both the count and the links are checked before the first
    // segment reads first->Next.
    const PathPoint* first = wall->FirstPoint;
    if (wall->PointCount <= 1 || !first || !first->Next) {
        return;
    }
    // The first call gives both ends of the first segment; each later call gives just the next
    // point, with zeros in the unused pair. Points A, B, C are sent as (A, B) and then (0, C).
    AddExportPolylinePoint(first->X, first->Y, first->Next->X, first->Next->Y);
    for (const PathPoint* p = first->Next->Next; p; p = p->Next) {
        AddExportPolylinePoint(0.0f, 0.0f, p->X, p->Y);
    }
    const ExportPolylineRecord record = {kPolylineEntity, 0, 0, wall->Closed, PlanUnitsToDisplay(wall->LineWidth, s, false),
                                         kExportSolid, 0};
    WriteExportPolyline(&record);
    // The collecting flag is cleared once the record is written, so the points of this wall are
    // not carried on into what is exported next.
    g_App.exportCollecting = 0;
}

} // namespace

void DrawPartsUnder(HDC dc, PlanObject* obj, const RECT* rect, int32_t flags, const DragRecord* drag,
                    const DesignSettings* s) {
    // The terrain pass ends here for every kind of object, so pathway parts, edging parts and
    // treads are left to the ordinary pass that follows.
    if (g_App.topographyPass) {
        if (PlanObject* band = WallBandOutline(obj)) {
            DrawPlanObject(dc, band, rect, flags, drag);
        }
        return;
    }
    switch (obj->Kind) {
    case ObjectKind::Wall:
        // The centre line is extra output for the export; the band below is still drawn into the
        // same context.
        if (g_App.dxfExportActive) {
            ExportWallCentreLine(obj, s);
        }
        if (PlanObject* band = WallBandOutline(obj)) {
            DrawPlanObject(dc, band, rect, flags, drag);
        }
        break;
    case ObjectKind::Pathway:
        for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
            DrawPlanObject(dc, part, rect, flags, drag);
        }
        break;
    case ObjectKind::Edging: {
        // Edging laid as blocks shows its blocks, not its own edging parts.
        const bool blocks = obj->Subkind == kSubkindAttachedComponent && obj->ComponentParts;
        for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
            if (!(blocks && part->Kind == ObjectKind::Edging)) {
                DrawPlanObject(dc, part, rect, flags, drag);
            }
        }
        break;
    }
    // Other generated parts of stairs and decks are passed over here; the treads alone go under
    // the object.
    case ObjectKind::Stairway: case ObjectKind::Deck:
        for (PlanObject* part = obj->GeneratedParts; part; part = part->Next) {
            if (part->Kind == ObjectKind::StairTread) {
                DrawPlanObject(dc, part, rect, flags, drag);
            }
        }
        break;
    default:
        break;
    }
}

// The origin is read from and written to a context of the view, so it outlasts ReleaseDC only when
// the window class keeps a private context. Call this again after a change of zoom, window size or
// design area, since the ranges depend on all three.
void UpdatePlanScrollRanges(HWND horizontalBar, HWND verticalBar) {
    HWND view = PlanViewWindow();
    const Document* doc = g_App.currentDocument;
    const DesignSettings* s = doc ? doc->settings : nullptr;
    if (!horizontalBar || !verticalBar || !view || !s) {
        return;
    }
    HDC dc = GetDC(view);
    if (!dc) {
        return;
    }
    POINT origin = {};
    GetWindowOrgEx(dc, &origin);
    // Both start as the present origin, and SetAxis changes one only to centre a view wider or
    // taller than the area. Otherwise the same origin is written back.
    long ox = origin.x, oy = origin.y;
    RECT window = {};
    GetWindowRect(view, &window);
    const long w = window.right - window.left - 2;
    const long h = window.bottom - window.top - 2;
    // Extents are doubled, as are the starts passed to SetAxis. With bounds 0 to 1000 and a scale
    // of 1, the width is 2 * (6000 + 5000) = 22000 and the start is 2 * -5000 = -10000, so the
    // area ends at 12000.
    const long extendedWidth = 2 * (Whole(ScaleFloatByPrintScale(s->BoundsMaxX + kScrollMargin)) -
                                    Whole(ScaleFloatByPrintScale(s->BoundsMinX - kScrollMargin)));
    const long extendedHeight = 2 * (Whole(ScaleFloatByPrintScale(s->BoundsMaxZ + kScrollMargin)) -
                                     Whole(ScaleFloatByPrintScale(s->BoundsMinZ - kScrollMargin)));
    const RECT client = ClientInLogicalUnits(view, dc);
    SetAxis(horizontalBar, extendedWidth, w, Whole(ScaleFloatByPrintScale(2.0f * (s->BoundsMinX - kScrollMargin))),
            &ox, client.left, client.right);
    SetAxis(verticalBar, extendedHeight, h, Whole(ScaleFloatByPrintScale(2.0f * (s->BoundsMinZ - kScrollMargin))),
            &oy, client.top, client.bottom);
    // The origin is 32-bit: at the largest zoom the scrolled area reaches past 16 bits.
    SetWindowOrgEx(dc, ox, oy, nullptr);
    ReleaseDC(view, dc);
}

void PaintPlanBackground(const RECT* rect, int32_t flags, bool buffered) {
    HWND view = PlanViewWindow();
    Document* doc = g_App.currentDocument;
    if (!view || !doc || !doc->settings) {
        return;
    }
    // The direct path paints what the user sees at once, so it fills the background itself and
    // drops the record of shown feedback before painting over it.
    if (!buffered) {
        HDC dc = GetDC(view);
        if (!dc) {
            return;
        }
        const RECT area = rect ? *rect : ClientInLogicalUnits(view, dc);
        ForgetShownFeedback();
        SetStretchBltMode(dc, HALFTONE);
        FillDesignBackground(view, dc, &area);
        PaintPlanContents(dc, &area, flags);
        ReleaseDC(view, dc);
        return;
    }
    // Both buffers are made before the handle is read, and the handle is then tested because a
    // buffer may not have been created.
    CreatePlanBackBuffer();
    CreatePresentationBuffer();
    HDC back = g_App.planBackBufferDC;
    if (!back) {
        return;
    }
    const RECT area = rect ? *rect : ClientInLogicalUnits(view, back);
    SetStretchBltMode(back, HALFTONE);
    PaintPlanContents(back, &area, flags);
    // The order matters: the plan must be complete in the back buffer before the feedback buffer
    // is restored from it, and the flush comes last so the window gets the finished picture in one
    // step.
    RestoreFeedbackBuffer();
    FlushPlanBackBuffer();
}

// The order of the calls is the stacking order: what is drawn later covers what is already there.
// Moving a step changes what hides what.
void PaintPlanContents(HDC dc, const RECT* rect, int32_t flags) {
    Document* doc = g_App.currentDocument;
    if (!dc || !rect || !doc || !doc->settings) {
        return;
    }
    const DesignSettings* s = doc->settings;
    ViewProjection& v = g_ViewProjection;
    // The sines and cosines are worked out again from the current pitch and yaw before anything is
    // drawn, so the whole paint uses one set of angles.
    SetupViewRotation(v.Pitch, v.Yaw, &v.CosPitch, &v.SinPitch, &v.CosYaw, &v.SinYaw, v.Perspective != 0);
    PaintTraceImage(dc);
    // Outside the Landscape plan the terrain lies under everything else.
    if (!doc->viewModeFlag && s->ShowTopographyLines && s->CurrentPlanBits != kLandscapePlanBit) {
        // DrawPartsUnder and HatchDecks read this flag. It must be cleared before the main
        // DrawAllLayers call, or that pass would lose its deck hatches, treads and pathway parts.
        g_App.topographyPass = 1;
        DrawAllLayers(dc, doc->firstLayer, rect, flags, nullptr);
        g_App.topographyPass = 0;
    }
    // The rooms are tinted, and the outer perimeters show their foundation, in the Foundation and
    // Floor plans on screen; a trace image would lie under the tint.
    if (!g_App.printMode && !ShowsTraceImage(s) && (s->CurrentPlanBits & (kFoundationPlanBit | kFloorPlanBit))) {
        DrawRoomFills(dc);
        if (s->CurrentPlanBits & kFoundationPlanBit) {
            DrawFoundationOutlines(dc);
        }
    }
    DrawGrids(dc, doc, s);
    DrawAllLayers(dc, doc->firstLayer, rect, flags, nullptr);
    if (!doc->viewModeFlag) {
        DrawMezuraIfShown(dc);
        DrawXorFeedback(dc);
    }
    // InvalidateRect only queues the 3D paint. During wheel zooming it is skipped, so a run of
    // quick plan paints does not bring a 3D paint with each.
    if (View3DWindow() && !g_App.wheelZooming) {
        InvalidateRect(View3DWindow(), nullptr, FALSE);
    }
}

HDC GetPlanDrawingDC(HWND window) {
    if (g_App.planBackBufferDC) {
        return g_App.planBackBufferDC;
    }
    return window ? GetDC(window) : nullptr;
}

void ReleasePlanDrawingDC(HWND window, HDC dc) {
    // The test is against the back buffer as it is now, so the buffer must not be created or
    // dropped between taking a context and giving it back. Otherwise a window context could go
    // unreleased, or a buffer's context be passed to ReleaseDC.
    if (dc && dc != g_App.planBackBufferDC && window) {
        ReleaseDC(window, dc);
    }
}

void DrawAllLayers(HDC dc, Layer* first, const RECT* rect, int32_t flags, const DragRecord* drag) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings) {
        return;
    }
    DesignSettings* s = doc->settings;
    const RGB16 savedDrawing = s->ForegroundColor;
    const RGB16 savedSecondary = s->ShapeLineColor;
    // Drawing code takes its colours from the settings, so they are changed there for the other
    // floors and put back before the active one. A return added between the two would leave the
    // whole design in the inactive colour.
    s->ForegroundColor = s->InactiveColor;
    s->ShapeLineColor = s->InactiveColor;
    HatchDecks(dc, first, doc, s);
    for (Layer* layer = first; layer; layer = layer->Next) {
        // The view layer is passed over here too, and is drawn only if it is also the active one.
        if (layer != doc->activeLayer && layer != doc->viewLayer) {
            DrawLayer(dc, layer, rect, flags, drag);
        }
    }
    s->ForegroundColor = savedDrawing;
    s->ShapeLineColor = savedSecondary;
    // The active floor is drawn even when the list starting at `first` does not contain it.
    DrawLayer(dc, doc->activeLayer, rect, flags, drag);
    ShowMenuHelp(-1);
}

int DrawLayer(HDC dc, Layer* layer, const RECT* rect, int32_t flags, const DragRecord* drag) {
    Document* doc = g_App.currentDocument;
    if (!layer || !doc || !doc->settings || !layer->Visible) {
        return 0;
    }
    DesignSettings* s = doc->settings;
    const bool inLandscape = s->CurrentPlanBits == kLandscapePlanBit;
    for (PlanObject* obj = layer->FirstObject; obj; obj = obj->Next) {
        // Set before the visibility tests, so it also names objects that are then skipped. It is
        // cleared after the loop so that no pointer to an object outlives the drawing.
        g_App.objectBeingDrawn = obj;
        if (!ShouldDrawObject(obj, flags) || !IsObjectInPlanMask(obj, s->VisiblePlans)) {
            continue;
        }
        const RGB16 saved = s->ForegroundColor;
        // The topography layer takes its colour in every plan, while terrain objects on the active
        // floor do so only outside the Landscape plan. Objects of other floors match neither
        // branch and keep the colour the caller set.
        if (layer == doc->topoLayer || (layer == doc->activeLayer && IsTerrainKind(obj->Kind) && !inLandscape)) {
            s->ForegroundColor = s->TopographyLineColor;
        } else if (layer == doc->activeLayer) {
            GetObjectCategoryColor(obj, &s->ForegroundColor);
        }
        DrawPartsUnder(dc, obj, rect, flags, drag, s);
        DrawPlanObject(dc, obj, rect, flags, drag);
        // Restored after each object, so a category colour cannot carry over to the next object or
        // to the room dimensions and labels below.
        s->ForegroundColor = saved;
    }
    g_App.objectBeingDrawn = nullptr;
    if ((s->VisiblePlans & kFloorPlanBit) && layer == doc->activeLayer && !s->FoldariMode) {
        DrawRoomDimensions(dc, layer);
        DrawRoomLabels(dc, layer, flags);
    }
    return 0;
}

// Painting the plan view: its scroll ranges and logical origin kept in step with the design area,
// and a paint of any rectangle of it, straight into the window or through the back buffer:
// background, trace image, room fills, grid, design-area frame, every visible floor, the measuring
// ruler and the 3D camera marker. The same layer drawing serves printing, the clipboard metafile,
// the DXF export and the 3D mouse's panning: the context given and the application's print and
// export flags decide where the figures go.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignSettings;
struct DragRecord;
struct Layer;
struct PlanObject;

// Sets both bars' ranges and positions and the plan view's logical origin from the design area
// grown by 5000 units on every side (zoomed): one scroll unit is one logical unit. A view wider or
// taller than that area is centred on the plan's origin and its bar has no range. Nothing without
// both bars, the plan view or a design with settings.
void UpdatePlanScrollRanges(HWND horizontalBar, HWND verticalBar);

// Paints `rect` (logical units; null for the whole view) of the current plan view: with
// `buffered`, into a new back buffer that the presentation buffer then shows with the selection
// highlights; else straight into the window. The drawing flags go to DrawAllLayers. Nothing
// without the plan view or a design with settings.
void PaintPlanBackground(const RECT* rect, int32_t flags, bool buffered);

// Paints the whole plan into one context: trace image, the terrain pass (outside the Landscape
// plan), room fills, the grids and the design-area frame, every floor, the ruler and the camera
// marker; then asks the 3D view to paint again. Nothing without a context, a rectangle or a
// design with settings.
void PaintPlanContents(HDC dc, const RECT* rect, int32_t flags);

// The context to draw into while a tool enters points: the back buffer's when there is one, else
// a new context of the window. Give it back with ReleasePlanDrawingDC, which releases only a
// context taken from the window.
HDC GetPlanDrawingDC(HWND window);
void ReleasePlanDrawingDC(HWND window, HDC dc);

// Draws the design from the floor `first` on: decks hatched first (paler on the active floor),
// then every floor but the active one in the colour of other floors, then the active floor in its
// objects' colours, on top. `drag` goes to every object drawn.
void DrawAllLayers(HDC dc, Layer* first, const RECT* rect, int32_t flags, const DragRecord* drag);

// Draws one visible floor's objects in list order, each in its colour (on the active floor its
// category's, terrain in the topography colour outside the Landscape plan) with the parts drawn
// under it: a wall's band, a pathway's or edging's parts, the treads of stairs and decks. The
// active floor then gets its room dimensions and labels in the Floor plan. Returns 0.
int DrawLayer(HDC dc, Layer* layer, const RECT* rect, int32_t flags, const DragRecord* drag);

// The parts a floor draws under an object: a wall's band, a pathway's or edging's parts (an edging
// laid as blocks shows its blocks), the treads of stairs and decks; in the terrain pass a wall's
// band alone. Tools that show an object before it exists draw it with these too.
void DrawPartsUnder(HDC dc, PlanObject* obj, const RECT* rect, int32_t flags, const DragRecord* drag,
                    const DesignSettings* s);

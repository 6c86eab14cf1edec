// The painting of the plan in its least form (PENDING.md): the design's layers drawn object by
// object through DrawPlanObject into the back buffer and presented. The grid, the trace image, room
// fills, the Mezura, the camera marker and the scroll ranges come with the painting work.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct Layer;

// Paints the update rectangle (null: the whole view) of the current plan view, through the back
// and presentation buffers when `buffered`, else straight into the window.
void PaintPlanBackground(const RECT* rect, int32_t flags, bool buffered);
// Draws the whole design into one context: the terrain pass outside the Landscape plan, then the
// layers.
void PaintPlanContents(HDC dc, const RECT* rect, int32_t flags);
// Every layer of the chain from `first` but the active one in the colour of other floors, then
// the active layer in its objects' plan colours.
void DrawAllLayers(HDC dc, Layer* first, const RECT* rect, int32_t flags, const DragRecord* drag);
// One visible layer's objects in list order.
void DrawLayer(HDC dc, Layer* layer, const RECT* rect, int32_t flags, const DragRecord* drag);

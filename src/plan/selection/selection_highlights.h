// The selection drawn over the painted plan: selected objects redrawn in three passes (a wide pale
// yellow, an orange and a thin black pen) or given their dotted boxes and corner handles, windows
// as four bands over their wall, selected points with their handle pictures, and the centre mark of
// closed objects the auto-snap can take. All of it goes on the plan drawing context, never
// inverted.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct Layer;
struct PlanObject;

// The three highlight passes: pen width and colour (8-bit channels).
struct HighlightPass {
    int32_t width;
    uint8_t red, green, blue;
};
constexpr HighlightPass kHighlightPasses[3] = {{7, 246, 218, 127}, {3, 255, 192, 0}, {1, 0, 0, 0}};

// The highlights of every layer of the chain; returns the last layer.
Layer* DrawAllLayerHighlights(Layer* firstLayer, const RECT* clip);
// The highlights of one visible layer's objects in list order; nothing while the design's preview
// picture is being captured.
void DrawLayerHighlights(Layer* layer, const RECT* clip);
// A number that changes whenever what DrawLayerHighlights draws for `layer` may change: the tool
// and its press, the preview capture, the snap settings the centre marks follow, the selection
// (g_SelectionChanges), the layer's objects and members, their order, kinds, extents and point
// lists. Equal numbers let a picture of the highlights be kept. It reads no point: a point moved
// shows in the extents its edit refreshes.
uint64_t LayerHighlightStamp(const Layer* layer);
// One object's highlight and handles, and its members' (for objects whose points are edited one by
// one). Nothing for nulls.
void DrawObjectHighlight(PlanObject* obj, const RECT* clip);
// One band of a window's (or door's) highlight over its wall: 1 the opening filled with the
// background, 2 its black outline, 3 the orange band with a black edge, any other value the wide
// pale band; the bands' colours come from highlightPenColour.
void DrawOpeningHighlight(PlanObject* opening, int16_t band);
// The small open X at the centre of a closed object that the object-centre snap offers.
void DrawObjectCentreMark(PlanObject* obj);

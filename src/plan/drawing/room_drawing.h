// The rooms in the plan: the tint of the current floor's rooms and of its selected or hovered wall
// perimeters, the dashed foundation strip along the outer perimeters, the room labels, and the
// translucent highlight of the room or perimeter under the mouse (the plan hover asks for it).
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct Layer;

// The fill of a selected room or perimeter.
constexpr RGB16 kSelectedRoomFill = {255 * 257, 214 * 257, 117 * 257};

// Paints, for the current floor, each selected or hovered wall perimeter as its outward offset
// outline in the selected colour with a black 1-pixel edge, then every room from the last to the
// first, without an edge, in the selected colour or the design's room fill colour. Nothing without
// a design with settings or a room set on the current floor.
void DrawRoomFills(HDC dc);

// Draws the foundation strip of every outermost wall perimeter of the current floor whose
// foundation is wider than 0: two dashed red lines, half the foundation's width out to each side of
// the perimeter, joined at the corners (edges whose slopes differ by less than 0.005 run straight
// on). Nothing without a design with settings or a room set.
void DrawFoundationOutlines(HDC dc);

// Draws every label of the floor's rooms as the plan draws text objects, with the drawing flags.
void DrawRoomLabels(HDC dc, Layer* floor, int32_t flags);

// Highlights what lies under the window point, unless it is selected or the selection filter
// refuses it: a room is filled with `fill` at `fillAlpha` (kind 1); else a wall perimeter's band
// between its offset outline and its outline is filled the same way and the offset outline drawn
// with an opaque pen of `outline` and `outlineWidth` (kind 2). Either colour may be null. Returns
// the room's or perimeter's index and stores its kind, or returns -1 and stores 0 (also without a
// design with settings, a floor with rooms and perimeters, or any colour).
int32_t HighlightRoomUnderCursor(HDC dc, int32_t x, int32_t y, const RGB16* fill, int32_t fillAlpha,
                                 const RGB16* outline, int32_t outlineWidth, int16_t* kind);

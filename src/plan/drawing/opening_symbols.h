// The plan symbols of doors and windows set into walls. A door blanks the wall across its opening
// and shows a dotted header or threshold line and, by its style (500 to 513), a swinging leaf with
// its arc or a figure of its own: offset panels (502), a dashed outline at the door's height
// (503), a pocket panel (510) or fold lines (511). A window is a framed box across the wall, 4
// units beyond each face, with a light dotted glass line on screen. The same figures go to the
// screen, to paper (white blanks, print scales) and, during a DXF export, into the exchange file
// as polylines. Each drawer selects its own pens and brushes and puts the context back.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct PlanObject;

// The door's whole symbol: the opening, then its style's figure. The flags and the drag go along
// unused. Nothing without a context, a door with its OpeningRecord or a design with settings.
void DrawDoorPlanSymbol(HDC dc, PlanObject* door, int32_t flags, const DragRecord* drag);

// The parts of a door symbol, each with the arguments of DrawDoorPlanSymbol; each draws nothing
// unless the door, its OpeningRecord, its wall, both ends of the opening (the door's first two
// points, on the wall's centre line) and a design with settings are there.
// The blank across the wall, the dotted lines and, for the swinging styles, the leaf and its arc.
void DrawDoorOpening(HDC dc, PlanObject* door, int32_t flags, const DragRecord* drag);
// Style 502: two panels, one on each side of the wall.
void DrawDoorOffsetPanels(HDC dc, PlanObject* door, int32_t flags, const DragRecord* drag);
// Style 503: a dashed outline reaching the door's height out from the wall.
void DrawDoorHeightOutline(HDC dc, PlanObject* door, int32_t flags, const DragRecord* drag);
// Style 510: the pocket in the wall (in the background colour) and the panel half drawn out.
void DrawDoorPocketPanel(HDC dc, PlanObject* door, int32_t flags, const DragRecord* drag);
// Style 511: the folded leaves.
void DrawDoorFoldLines(HDC dc, PlanObject* door, int32_t flags, const DragRecord* drag);

// A leaf hinged at `hinge` and its arc: `farEnd` is the other end of the opening, `leafEnd` the
// end of the open leaf, `wallAngle` the wall's direction from the hinge (radians, y down) and
// `width` the opening's width. The swing is drawn only when it turns by 3 to 180 degrees one way
// or 3 to 179 the other: the bit of value 4 of `swingFlags` says which way it opens.
void DrawDoorSwing(HDC dc, POINT hinge, POINT farEnd, POINT leafEnd, float wallAngle, float width,
                   int16_t swingFlags, COLORREF colour);

// The window's box across its wall, in the top view without perspective only. `clip`, the flags
// and the drag go along unused.
void DrawWindowPlanSymbol(HDC dc, PlanObject* window, const RECT* clip, int32_t flags, const DragRecord* drag);

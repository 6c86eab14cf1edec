// Plan areas shown filled rather than as lines: an object's outline filled as one polygon (the
// hatch under decks, the exterior walls), the same for outlines with curves, and the bodies of
// walls, as they stand and while they are dragged. They draw to the plan or, while printing, to
// the printer; the generic fills also write their edges into a running DXF export.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct DragRecord;
struct PathPoint;
struct PlanObject;

// Fill modes of the polygon fills.
constexpr int16_t kPolygonNoFill = -1;            // outline only
constexpr int16_t kPolygonBackwardHatch = 1;      // lines from lower left to upper right
constexpr int16_t kPolygonForwardHatch = 2;       // lines from upper left to lower right
// Any other value fills solid.

// A brush of the fill mode in the colour; null for kPolygonNoFill (or when none can be made).
HBRUSH CreatePolygonFillBrush(int16_t fillMode, const RGB16& colour);

// Fills and outlines the first point row of the outline (PointCount / PointRows points, closed by
// the first one again; straight spans, height 0) in a pen of the style, width and colour and a
// brush of the fill mode in the fill colour, winding. During a DXF export the object becomes the
// one exported and each edge is written, the closing one too. Nothing without a context, an
// outline with rows and points, or a design with settings.
void DrawObjectPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                       const RGB16& fillColour, int16_t fillStyle);

// The same with the outline's curved spans followed in the design's curve steps, as a flattened
// copy of it would be; the outline itself is not changed.
void DrawFlattenedObjectPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                                const RGB16& fillColour, int16_t fillStyle);

// The body of a wall (its band outline, `body`) in the top view: RGB(171, 143, 222) with black
// faces, or all in the colour of other floors when the wall lies on a floor that is neither the
// active one nor the view floor; green when the wall is being drawn with the green tips on. Joints
// with bodies already painted in the same colour stay open. Nothing during a DXF export, or when
// the wall is in none of the visible plans.
void DrawWallBodyFill(HDC dc, PlanObject* body, PlanObject* wall);

// A wall at the place the drag takes it: its body built anew with the drag applied, filled light
// green with a black outline, then given back. Nothing when the wall is in none of the visible
// plans or no body can be built.
void DrawMovedWallFill(HDC dc, PlanObject* wall, int32_t flags, const DragRecord* drag);

// A wall whose segment from `first` to `second` is being dragged, with that segment at
// `movedEnds` (x1, y1, x2, y2): its body filled light green with a black outline, as a moved wall
// is shown, then given back. Nothing when the wall is in none of the visible plans or no body can
// be built.
void DrawWallReshapeFeedback(HDC dc, PlanObject* wall, const PathPoint* first, const PathPoint* second,
                             const float* movedEnds);

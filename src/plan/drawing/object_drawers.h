// The plan figures this module draws for particular kinds of object, each handed its object by
// DrawPlanObject with the object's pen selected: drag roofs, filled detail shapes, wall dimension
// symbols and contour labels, animation path annotations, and the filled bodies of walls with the
// prototypes of wall symbols. The same figures go to the screen, the printer and the DXF export.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct DragRecord;
struct PathPoint;
struct PlanObject;

// roof_plan_drawing.cpp: a drag roof's eaves, ridge, hip or gable lines, pitch arrows and (with
// segment lengths shown) its dimensions. Its shape is kept in Material (1 hip, 2 gable, 3 hip and
// gable, 4 gable connector, 5 hip connector, 6 cross connector; any other value is open at both
// ends) and its pitch in LineWidth. Nothing for a roof of fewer than four points.
void DrawRoofPlan(HDC dc, PlanObject* roof, const RECT* clip, int32_t flags, const DragRecord* drag);

// detail_shape_drawing.cpp: a detail shape stroked in its width and line style and filled with
// its pattern (Option: 1 background, 2 solid, 3 to 8 hatches). The screen polygon of the last fill
// is kept with the object (OwnedBuffer, its point count in OwnedRecord). A filled shape is stroked
// solid whatever its line style says; drawing never changes the design. During a drag the shape is
// stroked at its dragged position and not filled.
void DrawFilledDetailShape(HDC dc, PlanObject* shape, const RECT* clip, int32_t flags, const DragRecord* drag);
// One segment of a detail shape between two outline points; appends its device points to the fill
// polygon while one is being gathered.
void DrawDetailShapeSegment(HDC dc, PlanObject* shape, const PathPoint* from, const PathPoint* to, int32_t flags,
                            const DragRecord* drag);

// plan_annotations.cpp: the dimension of a wall dimension symbol (a wall symbol of subkind 138),
// from its wall's centre line or face across the room; the elevation label of one contour point;
// the annotations of an animation path (name, view cones, camera heights, frame counts, the arrow
// of travel) as its IntParams[0] flags ask.
void DrawWallDimensionSymbol(HDC dc, PlanObject* symbol);
void DrawTopographyPointLabel(HDC dc, PlanObject* contour, const PathPoint* point);
void DrawAnimationPath(HDC dc, PlanObject* path);

// Flag bits of an animation path (IntParams[0]) that choose its annotations.
constexpr int32_t kPathShowsViewCones = 0x04;
constexpr int32_t kPathShowsHeights = 0x08;
constexpr int32_t kPathShowsFrames = 0x10;
constexpr int32_t kPathShowsName = 0x20;

// wall_body_fills.cpp: a wall's outline (its first point row running along one face and back along
// the other) filled in `fillColour` (fill style -1 none, 1 backward and 2 forward diagonal hatch,
// any other solid) and stroked along both faces. The end caps of a closed wall stay open; an open
// wall's end cap that meets a body already painted in exactly the fill colour is left out and its
// joint painted over, so joined walls read as one body. Rows of fewer than four points are filled
// and stroked whole.
void DrawHatchedPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                        const RGB16& fillColour, int16_t fillStyle, const PlanObject* wall);
// The same for a wall's generated outline, with its printer form: filled and outlined whole on the
// printer, scaled by the print scales.
void DrawProjectedHatchedPolygon(HDC dc, PlanObject* outline, int penStyle, int penWidth, const RGB16& lineColour,
                                 const RGB16& fillColour, int16_t fillStyle, const PlanObject* wall);
// The prototype members of a wall-mounted symbol (ComponentParts) resized to width by depth and
// turned by `angle` about `position`. Other symbol codes draw nothing here.
void DrawWallSymbolPrototype(PlanObject* symbol, HDC dc, int32_t flags, const DragRecord* drag, float angle,
                             const float* position, int32_t symbolCode, float width, float depth);
// Fills the exterior walls of the active floor in the perimeter colour (never while printing).
void DrawExteriorWallFills(HDC dc, bool enable);

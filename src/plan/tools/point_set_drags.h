// Small services the drawing tools share: an arc sampled by the length of its chords, a closed
// loop of points drawn as a rubber band, a set of points dragged along the depth axis of the view,
// one corner filleted by a given radius, and the objects the fillet tools accept.
// Point arrays are records of three floats (x, height, y), owned by the caller.
#pragma once
#include <windows.h>

#include <cstdint>

struct PathPoint;
struct PlanObject;

// SampleArcPoints (the plan drawing's arc sampler) with the step whose chord has the length
// `chord` (design units): 2 asin(s / r) with s half the chord in plan units and r half the
// rectangle's width, held to 5 to 90 degrees (5 when the chord is longer than the arc's
// diameter). Needs a current design with settings; *count is 0 otherwise.
void SampleArcPointsByChord(HDC dc, const float* rect, float startAngle, float sweep, int16_t plane, float fixed,
                            float* positions, float* curveA, float* curveB, uint8_t draw, int32_t* count,
                            uint8_t dropLast, float chord);

// The closed polygon through the points, in the plan drawing context (a dotted black pen with
// `dotted`, else its current pen). 1 when drawn; 0 without points or a context.
int DrawPointLoop(const float* points, int32_t count, uint8_t dotted);

// Moves the target points along the view's depth axis while a mouse button is held: the height in
// the plan, y in the front view, x in the side view, following the cursor from the source point
// `reference`. The others of the six pointers must be present but are not read. The new depth is
// a whole number of plan units. The views are redrawn at the end.
void DragPointsDepth(const float* source, float* target, void* a, void* b, void* c, void* d, int32_t count,
                     int32_t reference);
// The same drag ended by a left click (a right click goes on), from the first point.
void DragPointsDepthUntilClick(const float* source, float* target, void* a, void* b, void* c, void* d,
                               int32_t count);

// Fillets the corner at `point` of the object's outline by `radius` (design units, at least 2),
// without feedback, as the Fillet tool would for a drag of that length (inverted with `inverted`).
void FilletPointByRadius(PlanObject* obj, PathPoint* point, float radius, uint8_t inverted);

// True when the Fillet and Inverted Fillet tools accept the object: no object at all; outlines of
// three points or more of floors, pathways, edging, railings, freehand roofs, decks cut-outs and
// the like; detail shapes and topography drawn point by point. False inside groups and
// custom-object groups.
bool IsFilletToolObject(const PlanObject* obj);

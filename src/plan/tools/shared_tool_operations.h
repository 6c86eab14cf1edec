// Small operations the drawing tools share: the sweep of an arc or a door swing dragged about a
// centre, a rectangle from two corners, the regeneration of every wall, and the ending and
// feedback of a tool's use.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

struct DragRecord;
struct Layer;
struct PlanObject;

// The sweep in degrees from the start direction `startAngle` (radians) to the direction from the
// centre to the current point, counter-clockwise on screen in [0, 360); with `shiftAtPress` the
// other way round (the sweep less 360).
float ArcSweepDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle,
                      bool shiftAtPress);

// ArcSweepDegrees with Shift as the press recorded it, drawn into the plan's feedback context in
// its current pen: the arc of `radius` about the centre from the start direction through the sweep
// (90-degree sampling steps, in the plan at the press's height), the radius to the point of the
// circle toward the current point, and the radius to the start point. Returns the sweep.
float DrawArcSweepFeedback(float centreX, float centreZ, float startX, float startZ, float currentX, float currentZ,
                           float startAngle, float radius);

// The swing in degrees of a door leaf dragged from `startAngle` towards the current point: between
// -180 and 0 (clockwise on screen), or 90 once the drag is more than half a turn away.
float DoorSwingDegrees(float centreX, float centreZ, float currentX, float currentZ, float startAngle);

// The rectangle of two 16-bit corners: left and top the smaller coordinates, right and bottom the
// greater. Nothing for a null rectangle.
void NormalizeRect16(RECT* rect, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// RegenerateWall on every object of a visible floor (objects that are not walls are left alone),
// and the same for every floor of the chain.
void RegenerateFloorWalls(Layer* floor);
void RegenerateAllWalls(Layer* firstFloor);

// Gives up the plan view's mouse capture when the tool holds it.
void EndToolCapture();
// The tool's use made nothing: the Select tool comes back and the use stores no undo step.
void AbandonToolUse();
// A press and release (window units) nearer than 20 to each other: a drag too short to make
// anything. ReleaseNearPress asks it of the current press's two window points.
bool DragTooShort(int32_t pressX, int32_t pressY, int32_t releaseX, int32_t releaseY);
bool ReleaseNearPress();
// Runs `draw` on the plan view's feedback context in a black pen; nothing without a context.
void DrawToolFeedback(const std::function<void(HDC)>& draw);
// One segment between two plan points (x, height, y each) in the context's pen.
void DrawToolSegment(HDC dc, const float* a, const float* b);

// A pathway or stairway dragged by the Select or Rotate tool shows what it will become: a copy with
// the points the drag takes (the selected points of `obj`, or all of them with `wholeObject`)
// transformed by the drag `mode` and record, rebuilt, and drawn on `dc` with its pathway surface or
// its treads, then freed. Nothing for any other kind or a null argument.
void DrawRebuiltDragCopy(HDC dc, PlanObject* obj, int16_t mode, const DragRecord* drag, bool wholeObject);

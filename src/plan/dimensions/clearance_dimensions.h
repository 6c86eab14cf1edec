// Temporary drawing that helps while walls are edited in the plan view: the clearances of a
// dragged wall segment to the nearest walls on both sides, the band of one wall segment in a
// signal colour, and the wire box of an object's extent. EraseWallTemporaryDimensions is in
// core/needs/needs_selection.h.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct PathPoint;
struct PlanObject;

// The two clearance dimensions on show: x and y of their first end, then of their second end, in
// plan units; all four -32000 while a dimension is not shown.
extern float g_WallClearanceDimensions[2][4];

// Shows the clearances of the wall segment from pointA to pointB (both selected) for the cursor at
// the window position: from the foot of the perpendicular through the cursor's plan point to the
// nearest wall on each side, a side only when that wall lies more than 10 away. Drawn reversibly
// on the plan window; nothing without the plan view, a wall or both points selected.
void ShowWallTemporaryDimensions(PlanObject* wall, PathPoint* pointA, PathPoint* pointB, int32_t windowX,
                                 int32_t windowY);

// The clearance ray from `foot` (x, y) square to the segment: side 1 at the segment angle plus 90
// degrees, side 0 minus 90 (its direction into *angle), cut at the nearest other wall of the active
// floor; `end` stays 32000 away when no wall is met. Nothing unless the object is a wall of the
// active floor of a design with settings.
void CastWallClearanceRay(PlanObject* wall, PathPoint* pointA, PathPoint* pointB, const float* foot, float* end,
                          int16_t side, float* angle, float segmentAngle);

// The full-thickness band of the wall segment from pointA to pointB filled in `colour`, outlined in
// black, with the handles of its selected ends.
void DrawWallSegmentBand(HDC dc, PlanObject* wall, PathPoint* pointA, PathPoint* pointB, const RGB16* colour);

// The dotted wire box of an extent (lowest height, least x, least y, highest height, greatest x,
// greatest y): one rectangle when it is flat in height or seen from the top, an upright rectangle
// when flat in x or y, else its twelve edges. In quick-start mode in the room-block colour of the
// object's style.
void DrawExtentWireBox(HDC dc, const float* extent, const PlanObject* obj);

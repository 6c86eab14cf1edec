// Segment lengths and placement dimensions: the length of each straight segment of fences,
// railings, lot lines, decks, floors, cut-outs, ground fills and pictures written beside it with
// the word that says what the segment is; zero-offset dimension objects dimensioned segment by
// segment; a pathway's length, a sprinkler head's radius and spray angle; and the two live
// dimensions of a door, window or wall item being placed on a wall. Nothing is drawn without a
// context, the object, its points or a current design with settings.
#pragma once
#include <windows.h>

#include <cstdint>

struct PathPoint;
struct PlanObject;

// Labels every segment of the object in list order, the closing one of a closed outline too, on
// the side of the outline's inside (with two points on the +90 degree side). Nothing while the
// design's automatic dimensioning is off, except for zero-offset dimensions, which always show.
void DrawSegmentLabels(HDC dc, PlanObject* obj);

// The label of the segment from `start` to `end` on `side` (1: +90 degrees) by the object's kind:
// lot lines " P.L." on the other side, fences " Fence" or " Gate" (curved ones too), railings
// " Rail", decks " (Rail)" or " (Open)" and floors and cut-outs plain where their own automatic
// dimensions are on, detail objects where that option (stored inverted) is clear, ground fills and
// freehand roofs plain, pictures always; curved segments are left out but for fences and pictures.
// A zero-offset dimension draws a full dimension line on the segment.
void DrawSegmentLabel(HDC dc, PlanObject* obj, PathPoint* start, PathPoint* end, uint8_t side);

// The two live dimensions of an item being placed at the plan point (x, y) on the wall segment
// from `start` to `end`: from the nearest item (or the segment's measured end) before the point
// and after it, among the wall's other doors, windows and wall items on that segment that show in
// the visible plans. `placed` (or null) is the item being placed, left out of the count. Drawn in
// the live form: drawing them again with the same arguments takes them away.
void DrawObjectLabel(HDC dc, PlanObject* wall, PathPoint* start, PathPoint* end, float x, float y,
                     PlanObject* placed);

// A pathway's length between the first and last points of the first generated part (its
// surface band).
void DrawPathwayLength(HDC dc, PlanObject* pathway);

// A sprinkler head's radius (" R") from its first to its last point, and its spray angle with
// " Sprinkler" above the last point.
void DrawSprinklerLabels(HDC dc, PlanObject* sprinkler);

// What a wall end dropped by the Select tool becomes (joined to another wall's end, closing its own
// wall, carried onto a nearby wall, or put back when the wall would get too short), in its least
// form until the wall joins are built (PENDING.md).
#pragma once
#include <cstdint>

struct PathPoint;
struct PlanObject;

// The wall, its dragged end and the end's neighbour; whether one point was dragged and whether the
// end is the first point; the end and the neighbour at the press (x, height, y each); the end's x
// and y before the release moved it.
void FinishWallEndDrag(PlanObject* wall, PathPoint* end, PathPoint* neighbour, uint8_t pointDrag, uint8_t endIsFirst,
                       const float* savedEnd, const float* savedNeighbour, float endBeforeX, float endBeforeY);

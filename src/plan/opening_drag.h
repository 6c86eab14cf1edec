// The modal drag in which a new door or window follows the cursor along the wall section it was
// pressed on, before it is made. Lengths are plan units, points (x, z) pairs of plan coordinates.
#pragma once
#include <cstdint>

struct HitRecord;
struct OpeningRecord;
struct PathPoint;
struct PlanObject;

// Runs the drag of a span `size[0]` wide on the section S-E of `wall` until no button is held:
// each reading of the mouse is snapped, cut to whole units and turned into the span centred at the
// foot of the cursor on the section (SpanAtFoot over rangeStart..rangeEnd), drawn as the opening's
// feedback with the live distances to its neighbours. With `pick`, `record` and `object` an
// existing opening is being moved: the cursor keeps the offset at which it grabbed the opening.
// Writes the last span to firstEnd and secondEnd (both ends, or only the one that is not kept).
// Returns 1 when the cursor ended elsewhere than where it was at the start, else 0 (0, writing
// nothing, without the wall, both points, the size, the outputs, a design with settings, a current
// layer or a plan view).
int16_t DragOpeningOnWall(PlanObject* wall, const PathPoint* s, const PathPoint* e, float* size, float room,
                          float rangeStart, float rangeEnd, float pressX, float pressZ, float* firstEnd,
                          float* secondEnd, uint8_t keepFirst, uint8_t keepSecond, int16_t ownerKind,
                          const HitRecord* pick, const OpeningRecord* record, PlanObject* object);

// The wall-section engine's drag of a wall item (symbol, accessory or wall cabinet) along the
// section it was pressed on and to one face of the wall. Lengths are plan units, points (x, z)
// pairs of plan coordinates.
#pragma once
#include <cstdint>

struct HitRecord;
struct OpeningRecord;
struct PathPoint;
struct PlanObject;

// Runs the drag of an item `size` (width, depth) on the section S-E of `wall` until the button
// is up, within rangeStart..rangeEnd of the section, from the press point (pressX, pressZ). Writes
// the span's ends on the section line (both, or the one not kept), the face the item is on (1: the
// side at the section's angle + 90 degrees) and the third point: the span's middle moved by the
// depth toward that face. `code` names the item (its symbol code, 157 accessories, 136 cabinets);
// with `pick`, `record` and `object` an existing item is moved. Returns 1 when the cursor ended
// elsewhere than it started, else 0.
int16_t DragItemOnWall(PlanObject* wall, const PathPoint* s, const PathPoint* e, float* size, float room,
                       float rangeStart, float rangeEnd, float pressX, float pressZ, float* firstEnd, float* secondEnd,
                       uint8_t keepFirst, uint8_t keepSecond, int16_t code, const HitRecord* pick,
                       const OpeningRecord* record, PlanObject* object, uint8_t* side, float* thirdPoint);

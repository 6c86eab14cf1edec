// The modal drags in which a door or window, or a wall item (wall symbol, accessory, wall
// dimension, wall cabinet), follows the cursor along the wall section it was pressed on, and the
// item's feedback. Lengths are plan units, points (x, z) pairs of plan coordinates unless said.
#pragma once
#include <windows.h>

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

// The drag of a wall item of symbol code `code` (157 accessories, 136 wall cabinets, 138 wall
// dimensions, 303 wall breaks, else a wall symbol) along the section S-E of `wall`, as
// DragOpeningOnWall but: the item is centred on the cursor from its first movement on (an existing
// item keeps its grab offset only at the press); the span is taken by the code (a cabinet's at
// least its type's least width, a wall dimension's depth from the cursor's distance to the wall,
// except for an existing one pressed on its segment); the feedback is DrawWallItemFeedback in a
// thin green pen; there are no side-view constraints. Besides the span ends it writes the face
// the cursor was on (*sideOut: 1 the face at the section's angle + 90 degrees) and the third point
// (x, z): the span's middle moved size[1] out towards that face (a plumbing fixture's record adds
// its wall offset). Returns 1 when the cursor ended elsewhere than where it started, else 0.
int16_t DragItemOnWall(PlanObject* wall, const PathPoint* s, const PathPoint* e, float* size, float room,
                       float rangeStart, float rangeEnd, float pressX, float pressZ, float* firstEnd, float* secondEnd,
                       uint8_t keepFirst, uint8_t keepSecond, int16_t code, const HitRecord* pick,
                       const OpeningRecord* record, PlanObject* object, uint8_t* sideOut, float* thirdPoint);

// The feedback of a wall item of `code` on its span (three points x, height, z: first end, middle,
// second end; `angle` the section's direction) in the pen selected into `dc`: with h half the
// wall's thickness (ten times that for wall breaks and accessories) and d the direction of the
// chosen face, a line across the wall for wall breaks and accessories, the symbol's figure on the
// face for wall symbols (a bath fixture scaled to width by depth, or its own component content),
// a dimension line `depth` long for wall dimensions (from the face unless `fromWallLine`), a box
// `depth` deep on the face for cabinets, two legs and their joining line for a bay (7055), and a
// line from the middle to the face for anything else. Nothing unless `wall` is a wall.
void DrawWallItemFeedback(HDC dc, const float* firstEnd, const float* middle, const float* secondEnd, float angle,
                          uint8_t side, int16_t code, PlanObject* wall, float width, float depth, uint8_t fromWallLine,
                          PlanObject* item);

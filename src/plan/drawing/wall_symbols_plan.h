// Wall symbols in the plan: the electrical, plumbing, HVAC and home-system items mounted on a wall
// and the bath fixtures standing against one, drawn from the symbol's 2D prototype (read at
// start-up from the symbol files) moved to the symbol, scaled to its size and turned with its
// wall, or from the parts a symbol owns itself. Tubs, spa tubs and showers also show their size
// and their name.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct PathPoint;
struct PlanObject;

// Whether a symbol code is drawn from a prototype in the plan: the receptacles, switches, flood
// lights to thermostats, the bath fixtures, the hose and gas bibs, the baseboard heater and the
// wall-mounted home-system codes (55, 65-67, 70, 73-78, 83-87, 90-97, 99, 109, 124, 248-266).
bool IsWallMountedSymbol(int32_t code);

// The symbol's figure: at the middle M of its two outline points, turned with its wall (by half a
// turn more when it is flipped). A bath fixture (codes 90 to 97) stands its OpeningRecord's
// swingOrOffset out from M on its face and is scaled from its base size to its width along the
// wall and its height across it; codes 95 to 97 add "<width>Lx<height>W" 8 short of half its depth
// and their name 8 beyond it. A symbol with parts of its own (ComponentParts) draws those. Segments
// go through the plan segment step (printer, halo, export). `clip` goes along unused. Nothing
// without a context, a design with settings, the symbol's OpeningRecord with both wall points, its
// wall and two outline points; nothing for a code without a prototype.
void DrawWallSymbol(HDC dc, PlanObject* symbol, const RECT* clip, int32_t flags, const DragRecord* drag,
                    int32_t code);

// The first 2D prototype of `code`: each of its members and their members through
// DrawPrototypeOutline, moved to `position` (x, height, y), scaled by sx along and sy across and
// turned by `angle` (radians). Nothing for a code outside IsWallMountedSymbol or without a
// prototype.
void DrawSymbolPrototype(HDC dc, int32_t flags, const DragRecord* drag, float angle, const float* position,
                         int32_t code, float sx, float sy);

// One prototype member of a single point row: each of its segments, and the closing one when it
// is closed, through DrawPrototypeSegment. Nothing for a member of another row count.
void DrawPrototypeOutline(HDC dc, PlanObject* member, int32_t flags, const DragRecord* drag, float angle,
                          const float* position, float sx, float sy);

// The span of a prototype member from `a` to `b` (their coordinates relative to the anchor),
// moved to `position`, scaled about it by (sx, sy), turned about it by `angle`, with the tangents
// scaled and turned alike. A curved span is drawn in the design's curve steps (a third of them on
// screen) times the zoom, held between 8 and 20.
void DrawPrototypeSegment(HDC dc, PlanObject* member, const PathPoint* a, const PathPoint* b, int32_t flags,
                          const DragRecord* drag, float angle, const float* position, float sx, float sy);

// The pieces a curved prototype span is drawn in: the design's curve steps (a third of them, at
// least one, on screen) times the zoom, held between 8 and 20.
int PrototypeCurvePieces();

// The plan symbol of a wall accessory: a box as deep as the accessory standing out from its wall's
// centre line on its face, open toward the wall, with a V from its two wall-side corners to the
// middle of its far side. Every accessory shows this figure, whatever its subkind.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct PlanObject;

// Draws the accessory's symbol in the selected pen (haloed in green on screen when the object has
// a green tip) and, while a DXF export runs, writes it as one closed white polyline. A depth below
// 6 draws 6 deep; a flipped accessory stands on the other face. `clip`, the flags, the drag and
// the subkind go along unused. Nothing without a context, a design with settings, the accessory's
// OpeningRecord with both wall points, its wall and its two outline points.
void DrawAccessoryPlanSymbol(HDC dc, PlanObject* accessory, const RECT* clip, int32_t flags,
                             const DragRecord* drag, int32_t subkind);

// The plan symbol of a plant: a star of six diameters inside a hollow circle, centred in the
// plant's outline box and as wide as the box.
#pragma once
#include <windows.h>

#include <cstdint>

struct DragRecord;
struct PlanObject;

// Draws the symbol in the selected pen, without a halo: the diameters at 0, 60 and 120 degrees
// reach the box's half width R, those at 30, 90 and 150 degrees 0.9 R, and the circle has the
// radius 0.8 R. While a DXF export runs the diameters go out as one open polyline and the circle
// as a circle of the plant. `clip`, the flags and the drag go along unused. Nothing without a
// context or three outline points.
void DrawPlantPlanSymbol(HDC dc, PlanObject* plant, const RECT* clip, int32_t flags, const DragRecord* drag);

// Plan drawers of this module whose own work is not in yet: the plan figures of framing members.
// Each stands in with the least behaviour (PENDING.md) and notes its calls
// (core/needs/stand_in_calls.h); the work that builds one moves it to the file of its topic and
// removes it here.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct DragRecord;
struct PlanObject;

// The joists of a floor, deck or floor-joist object; framing beams and columns.
void DrawFloorJoistsInPlan(HDC dc, PlanObject* obj);
void DrawFramingBeamInPlan(HDC dc, PlanObject* beam);
void DrawFramingColumnInPlan(HDC dc, PlanObject* column);

// Plan drawers of this module whose own work is not in yet: the plan figures of custom ceilings
// and of framing members. Each stands in with the least behaviour (PENDING.md) and notes its
// calls (core/needs/stand_in_calls.h); the work that builds one moves it to the file of its topic and
// removes it here.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/base/rgb16.h"

struct DragRecord;
struct PlanObject;

// Custom ceilings by their shape: beam (182), barrel (180), dome (181), hip and gable (186, 187),
// and the inset of a tray ceiling (3).
void DrawCeilingBeam(HDC dc, PlanObject* ceiling);
void DrawBarrelCeiling(HDC dc, PlanObject* ceiling);
void DrawDomeCeiling(HDC dc, PlanObject* ceiling, const RECT* clip, int32_t flags, const DragRecord* drag);
void DrawHipGableCeiling(HDC dc, PlanObject* ceiling, const RECT* clip, int32_t flags, const DragRecord* drag);
void DrawTrayInset(HDC dc, PlanObject* ceiling, const RECT* clip, int32_t flags, const DragRecord* drag);

// The joists of a floor, deck or floor-joist object; framing beams and columns.
void DrawFloorJoistsInPlan(HDC dc, PlanObject* obj);
void DrawFramingBeamInPlan(HDC dc, PlanObject* beam);
void DrawFramingColumnInPlan(HDC dc, PlanObject* column);

// Pitch arrows of roof planes: an arrow across the plane with its pitch written beside it as rise
// over run, the run being 12 in imperial designs and 10 in metric ones.
#pragma once
#include <windows.h>

struct PlanObject;

// The pitch arrow object: its figure from its first outline point (the tail) to its second (the
// head). Nothing without a context, the arrow, a design with settings or both points.
void DrawPitchArrow(HDC dc, PlanObject* arrow);

// The same figure between two plan points (x, y each), with the pitch of `obj` (its LineWidth, the
// rise per run): the shaft and two wings 30 long at 45 degrees back from the head, each through
// the plan segment step (printer, halo, export); the rise 12 units to the left of the shaft's
// middle as seen from the tail and the run 12 to the right, turned with the arrow. Nothing when a
// point, the object, the context or the design is missing.
void DrawPitchMark(HDC dc, PlanObject* obj, const float* tail, const float* head);

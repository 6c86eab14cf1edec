// What the design model asks of the cabinet code (building module).
#pragma once
#include <cstdint>

struct PlanObject;

// Builds a cabinet's parts from its CabinetRecord, offset by (x, y).
void CreateCabinet(PlanObject* cabinet, float x, float y);

// Regenerates all parts of a cabinet.
void RegenerateCabinet(PlanObject* cabinet);

// Mirrors a cabinet's front layout and then the cabinet object: the edit commands call it with
// `flip` false (axis 1 for a horizontal flip, else 0) and with `flip` true and the command id as
// the axis. Returns the object.
PlanObject* MirrorCabinet(PlanObject* cabinet, int32_t axis, bool flip);

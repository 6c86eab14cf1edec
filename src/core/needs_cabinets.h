// What the design model asks of the cabinet code (building module).
#pragma once

struct PlanObject;

// Builds a cabinet's parts from its CabinetRecord, offset by (x, y).
void CreateCabinet(PlanObject* cabinet, float x, float y);

// Regenerates all parts of a cabinet.
void RegenerateCabinet(PlanObject* cabinet);

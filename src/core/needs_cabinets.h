// What the design model asks of the cabinet code (building module).
#pragma once
#include <cstdint>

struct PlanObject;

// Builds a cabinet's parts from its CabinetRecord, offset by (x, y).
void CreateCabinet(PlanObject* cabinet, float x, float y);

// Regenerates all parts of a cabinet.
void RegenerateCabinet(PlanObject* cabinet);

struct CabinetRecord;

// Gives `copy` its own copy of the CabinetRecord of `source` (every value but the outdoor flag,
// the bar-top values and the back countertop overhang, which start at 0), with copies of the
// three hardware containers and their parts; a record the copy held before is freed. Returns the
// new record (lent: the copy owns it), or null when either object is null, the source is a wall
// cabinet of another subkind than 136, it has no record, or memory runs out.
CabinetRecord* CopyCabinetRecord(PlanObject* source, PlanObject* copy);

// Mirrors a cabinet's front layout and then the cabinet object: the edit commands call it with
// `flip` false (axis 1 for a horizontal flip, else 0) and with `flip` true and the command id as
// the axis. Returns the object.
PlanObject* MirrorCabinet(PlanObject* cabinet, int32_t axis, bool flip);
// Recomputes a cabinet's length, depth and plan angle (radians) from its first three points.
// Nothing unless the object is a cabinet (kind 211 or 213) with a record and three points.
void UpdateCabinetAxes(PlanObject* cabinet);

// What the design model asks of the cabinet code (building module).
#pragma once
#include <cstdint>

struct PlanObject;

// Gives a cabinet object its CabinetRecord and builds its first parts: (x, z) the insertion point
// in plan units, `angle` the placement angle in radians, `style` and `subStyle` the cabinet style
// as chosen (a style 4000 to 4040 is mapped to its base style when subStyle is 0), `reread`
// non-zero for a fresh catalog definition that keeps the cabinet's materials. A cabinet that
// has a record keeps it unless asked to reread. Returns the object (null for null).
PlanObject* CreateCabinet(PlanObject* cabinet, float x, float z, float angle, int32_t style, int32_t subStyle,
                          int16_t reread);

// Regenerates all parts of a cabinet.
void RegenerateCabinet(PlanObject* cabinet);

// Mirrors a cabinet's front layout and then the cabinet object: the edit commands call it with
// `flip` false (axis 1 for a horizontal flip, else 0) and with `flip` true and the command id as
// the axis. Returns the object.
PlanObject* MirrorCabinet(PlanObject* cabinet, int32_t axis, bool flip);

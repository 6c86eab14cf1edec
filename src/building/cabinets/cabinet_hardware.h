// The ready-made objects cabinets borrow from the library: the appliance model of an appliance
// style and the pulls of doors, drawers and top doors, each read from its file into a group.
#pragma once
#include <cstdint>
#include "core/ids/object_subkinds.h"

struct CabinetRecord;
struct PlanObject;

// The outdoor pull, below the library folder.
constexpr const char* kExteriorPullFile = "\\Objects\\Hardware\\Cabinet\\Pulls\\Exterior_Pull.QOB";

// The appliance model of a base style and style as chosen, below the library folder
// ("\Objects\Symbol3D\..."); null when the combination has none.
const char* ApplianceSymbolFile(int32_t baseStyle, int16_t subStyle);

// Reads the appliance model of the cabinet's style into a new group (subkind 213, parent the
// cabinet, the cabinet's plans and floor) and puts it in the cabinet's appliance slot
// (LinkedObject).
// Nothing for null, for a cabinet without record, without a library folder, for a style without a
// model, and while the design stream runs a buffered transfer or a clipboard copy or paste (a
// later regeneration loads it then).
void PlaceApplianceSymbols(int16_t baseStyle, PlanObject* cabinet);

// Reads a hardware file into a group of the part code (4021 doors, 4022 drawers, 4027 top doors:
// its members carry the code as subkind and the given plans), centred on the plan area and on
// height 0, and makes it the record's hardware of that code, freeing the one it had. A file that
// cannot be read gives an empty group. Another code frees the group. 0 without a design with
// settings, a path, a record or a library folder; else non-zero.
int LoadCabinetHardware(CabinetRecord* record, int32_t partCode, const char* path, int32_t planBits);

// Moves the object with its members so that the centre of its 3D extent (x and plan depth) lies
// on the centre of the design's plan area (each bound rounded to a whole number, the halving
// truncated), in the design's view plane; fills `bounds` (top, left, bottom, right) with its new
// 2D bounds, all 0 without a design. `option` is passed to the extent walks (1 straight spans).
void CentreObjectOnExtents(PlanObject* obj, uint8_t option, float* bounds);

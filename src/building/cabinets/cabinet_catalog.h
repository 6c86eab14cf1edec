// The cabinet catalog: new cabinet definitions read from the library's CabinetCat.ini.
#pragma once
#include <cstdint>

struct CabinetRecord;

// A new CabinetRecord for the base style, the style as chosen and the outdoor flag, filled from
// the catalog's section of the base style with the defaults of the design's unit system; neither
// attached to an object nor given its base style, style or outdoor mark. The caller owns it and
// frees it with FreeCabinetRecord. Null without a design with settings, a library folder or the
// memory for it.
CabinetRecord* ReadCabinetDefinition(int32_t baseStyle, int16_t style, bool outdoor);

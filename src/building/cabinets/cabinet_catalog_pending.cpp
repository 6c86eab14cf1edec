// The cabinet catalog reader is not built yet: no definition is read, so the cabinet tools place
// their default footprint.
#include "building/cabinets/cabinet_catalog.h"

CabinetRecord* ReadCabinetDefinition(int32_t baseStyle, int16_t style, bool outdoor) {
    (void)baseStyle;
    (void)style;
    (void)outdoor;
    return nullptr;
}

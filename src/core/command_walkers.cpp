// The command walkers over the floors of a design.
#include "core/command_walkers.h"

void ApplyObjectCommandToAllFloors(Layer*, uint8_t, int32_t, void*) {
}

void ApplyKindUpdateToAllFloors(Layer*, int32_t, void*) {
}

// The command walkers.
#include "core/command_walkers.h"

int32_t ApplyObjectCommandToAllFloors(Layer* firstLayer, uint8_t selectedOnly, int32_t command, void* data) {
    (void)firstLayer;
    (void)selectedOnly;
    (void)command;
    (void)data;
    return 0;
}

int32_t ApplyKindUpdateToAllFloors(Layer* firstLayer, int32_t command, void* data) {
    (void)firstLayer;
    (void)command;
    (void)data;
    return 0;
}

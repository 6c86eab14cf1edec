// Selecting and deselecting the objects of the floors.
#include "core/needs_selection.h"

void SetSelectionOnFloors(Layer*, int16_t, uint8_t) {
}

// Room labels: name, size and area of each room in the design's units.
#include "core/needs_rooms.h"

void FormatRoomLabelsAllFloors(Layer*) {
}

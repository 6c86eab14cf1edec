// Room labels: name, size and area of each room in the design's units.
#include "building/room_labels.h"

#include "core/needs_rooms.h"

void FormatRoomLabel(RoomSet*, Room*) {}

void FormatRoomLabelsAllFloors(Layer*) {
}

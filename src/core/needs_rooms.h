// What the design model asks of the room code (building module).
#pragma once

struct Layer;
struct RoomSet;

// Frees a room set with everything it owns; null is ignored.
void FreeRoomSet(RoomSet* roomSet);

// Formats the label of every room of every floor of the chain again in the current units
// (name, size and area); used after the units or formats of the design changed.
void FormatRoomLabelsAllFloors(Layer* firstLayer);

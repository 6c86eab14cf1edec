// Room labels: name, size and area of each room in the design's units.
#pragma once

struct Room;
struct RoomSet;

// Frees the room's label and builds a new one from its name, size and area.
void FormatRoomLabel(RoomSet* set, Room* room);

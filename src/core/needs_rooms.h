// What the design model asks of the room code (building module).
#pragma once

struct RoomSet;

// Frees a room set with everything it owns; null is ignored.
void FreeRoomSet(RoomSet* roomSet);

// The rooms follow the walls: after a wall edit the floor's rooms are detected again and the user's
// settings are carried from the old set to the new one by wall-segment keys, never by position.
// RebuildRooms and RebuildRoomsAllFloors, which the design model calls, are in core/needs/needs_rooms.h.
#pragma once
#include <cstdint>

struct Layer;
struct Room;
struct RoomSet;
struct WallSide;

// Copies the user's settings from the old set into the new one: wall-side finishes by segment
// key (face portions by the walls that start or end them), room settings from the old room that
// shares the most edge keys, perimeter settings likewise. Nothing unless both have wall sides.
void CarryOverRoomSet(const RoomSet* oldSet, RoomSet* newSet);

// Gives each section of the new side the face finishes of the old portion started (face 1) or
// ended (face 2) by the same wall; a portion cut by a new junction takes the finish of the portion
// it was cut from. Nothing when the new side has no sections.
void CarryOverSections(const WallSide* oldSide, WallSide* newSide);

// The old room (or region) whose edge keys hold the most of the new one's, the earlier on a tie;
// null when none shares a key or the new one has no keys (lent).
const Room* FindMatchingRoom(const Room* newRoom, const Room* oldRooms, int32_t oldCount);

// The settings a room, or a perimeter, keeps across a rebuild.
void CopyRoomProperties(const Room* from, Room* to);
void CopyRegionProperties(const Room* from, Room* to);

// Refreshes in 3D the automatic roof planes of the layer's perimeters.
void RefreshRoomRoofs(Layer* layer);

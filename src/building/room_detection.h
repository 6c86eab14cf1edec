// Room detection: the room sets of the floors found from their walls.
#pragma once

struct RoomSet;

// Rebuilds the room set of every layer of the current design.
void BuildRoomSetsAllFloors();

// Sets the parent of every region and room of the set (an index into its regions, -1 none).
void LinkRoomParents(RoomSet* set);

// Marks on the wall points of the outer walls of the set's floor which face looks inward.
void MarkWallInteriorSides(RoomSet* set);

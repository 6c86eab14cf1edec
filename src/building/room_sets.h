// Room sets of the floors, as the shell asks for them.
#pragma once

// Rebuilds the room set of every layer of the current design.
void BuildRoomSetsAllFloors();

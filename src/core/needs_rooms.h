// What the design model asks of the room code (building module).
#pragma once

struct Layer;
struct RoomSet;

// Frees a room set with everything it owns; null is ignored.
void FreeRoomSet(RoomSet* roomSet);

// Detects the rooms of a floor anew, carrying the properties of its previous room set over.
void RebuildRooms(Layer* layer);

// Builds the automatic room roofs of every floor.
void BuildRoomRoofsAllFloors();

struct PathPoint;
struct PlanObject;

// After `newPoint` was inserted after `point` of a wall (and given its own serial as its side
// key), gives the segment from the new point a wall side of its own, a copy of the side of the
// segment it was cut from.
void SplitWallSide(PlanObject* wall, PathPoint* point, PathPoint* newPoint);

// Formats the label of every room of every floor of the chain again in the current units
// (name, size and area); used after the units or formats of the design changed.
void FormatRoomLabelsAllFloors(Layer* firstLayer);

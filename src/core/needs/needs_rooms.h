// What the design model asks of the room code (building module).
#pragma once
#include <cstdint>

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

// Builds the label of every room of every floor of the current design again in the current units
// (name, size and area); used after the units or formats of the design changed.
void RebuildRoomLabelsAllFloors();

// The room set of a floor in the design stream, from version 11400. The writer writes nothing for
// a null layer, a layer without a set or an older write version; otherwise int16 700 and the
// record, palette references resolved while ResolvePalettes is set. The reader reads the record
// after its tag 700. With `attach` set and a layer, the layer's previous set is freed first, the
// new one becomes the layer's (rooms measured and sorted, surfaces and labels built, the walls
// fitted and their 3D records rebuilt) and is returned lent; otherwise (and always for a null
// layer) the set is returned detached, owned by the caller (FreeRoomSet). Null on damaged or
// cut-short data or when memory runs out (the stream is then marked damaged and an attaching read
// leaves the layer without a set).
void WriteRoomSet(Layer* layer);
RoomSet* ReadRoomSet(Layer* layer, uint8_t attach);

// The room passes that run after a design older than 11400 was read, in this order: build the
// floors' room sets, take the old wall side records into them, key their wall sides by point
// serial, detect the rooms again, and settle the older rooms and walls: rooms and regions lose
// their slabs, labels, floors and ceilings; wall tops and openings rise by the wall's base offset;
// walls that stood for floors become floor objects (open, more than two points) or the floor
// finishes of the rooms they enclose (closed, on a floor with rooms).
void BuildRoomSetsAllFloors();
void ImportOldWallSidesAllFloors();
void KeyRoomWallSidesAllFloors();
void RebuildRoomsAllFloors(Layer* firstLayer);
void RefreshRoomDataAllFloors();

// The same passes for one floor whose objects all came from a design older than 11400 (a template
// read onto an emptied floor): its room set built and installed, the old wall side records taken
// into it, its wall points keyed, its rooms detected again and the older rooms and walls settled.
// False, the floor left without a set, when the set cannot be built.
bool ConvertOlderFloorRooms(Layer* layer);

// Copies into `into` the wall sides it lacks (by segment key) and the rooms and regions of `from`,
// as old records for the next RebuildRooms of the floor to carry over. Nothing for nulls.
void MergeRoomSet(RoomSet* from, RoomSet* into);
// A wall that arrived with new point serials (pasted, inserted, moved to another floor): each of
// its segments takes its start point's serial as its key, and the set's references to the old key
// (wall sides, section faces, room and region edges) follow. Nothing unless the set has wall
// sides.
void RemapRoomWallRefs(RoomSet* roomSet, PlanObject* wall);
// The paste's form of it: the keys given are held apart from the keys still to be re-keyed until
// SettlePastedRoomKeys, so that a key taken by one pasted wall is never taken again by the next
// (the point serials of two designs overlap).
void RemapPastedRoomWallRefs(RoomSet* roomSet, PlanObject* wall);
void SettlePastedRoomKeys(RoomSet* roomSet);
// Swaps the two sides of the selected walls (FlipSelectedWallSides) or of every wall
// (FlipLayerWallSides) in the layer's room set.
void FlipSelectedWallSides(Layer* layer);
void FlipLayerWallSides(Layer* layer);
// True when some wall of the layer counts as selected; false for null.
bool LayerHasSelectedWall(Layer* layer);

// Resolves every palette reference of the finishes of a room set pasted from another design
// against the clipboard palette (linked again to the design's active palette when the paste asks
// for links). Nothing for null.
void ResolveClipboardPaletteRefs(RoomSet* roomSet);

// Resolves the room-set finishes that belong to one pasted object in its floor's set: a wall's
// wall sides (those with its serial), a freehand roof's regions (the outermost ones that list its
// serial among their roof serials). Nothing for other kinds or without a set.
void ResolveClipboardPaletteRefsOfObject(PlanObject* obj);

// Clears the selection flag of every room of every floor of the current design.
void ClearRoomSelection();

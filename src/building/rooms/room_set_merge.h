// Room sets that arrive with walls from elsewhere (the clipboard, templates, another floor): their
// records copied into a floor's set, and the palette references of a pasted set resolved against
// the clipboard palette. What the design model calls (merging, re-keying, resolving a whole
// pasted set) is in core/needs/needs_rooms.h.
#pragma once
#include <cstdint>

struct Layer;
struct MappingPair;
struct PlanObject;
struct RGB16;
struct Room;
struct RoomSet;
struct WallSide;

// Append to `set` a copy of a wall side (key, finishes, trims with copies of their profiles,
// mappings and sections, without point indices or geometry), of a room (edge keys and the user's
// settings, no outline) or of a region (edge keys, roof, slab, foundation and framing settings).
// Rooms and regions without edge keys are not copied. Nothing is appended when memory runs out.
void AppendWallSideCopy(RoomSet* set, const WallSide* side);
void AppendRoomCopy(RoomSet* set, const Room* room);
void AppendRegionCopy(RoomSet* set, const Room* region);


// Names the rooms of `roomLayer`'s set from the objects of `textLayer`: each object with a first
// text names the first room (in room order) that holds the centre of its extent, replacing any old
// name, and shows that room's name, area and dimensions in a new label. A text whose centre lies in
// no room changes nothing. Nothing without both layers or when the set has no rooms.
void NameRoomsFromLabels(Layer* textLayer, Layer* roomLayer);

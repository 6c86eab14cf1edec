// Room detection: a floor's walls turned into a room set. Every wall segment gets a wall side, the
// walls are cut where they meet into the segments of a planar graph, its closed faces become the
// rooms and its outer loops the regions (wall perimeters), each with default settings only.
#pragma once

struct Layer;
struct RoomSet;
struct WallSideSection;
struct PathPoint;

// As BuildRoomSet, without the rooms' floor, ceiling and label objects: for the rebuild, which
// makes them once the user's settings are carried over.
RoomSet* BuildRoomSetWithoutSurfaces(Layer* layer);

// For every layer of the current design: frees its set and stores a newly detected one.
void BuildRoomSetsAllFloors();

// A newly detected room set of the layer, owned by the caller (not installed); its rooms carry
// their floor, ceiling and label objects. Null without a layer or an open design with settings,
// or when the set itself cannot be had.
RoomSet* BuildRoomSet(Layer* layer);

// Fills the set's point table and wall sides from its floor's walls, with the junctions where
// other walls meet each side.
void BuildWallSides(RoomSet* set);

// Where the centre line of the other wall segment (p2, q2) crosses the two face lines of the wall
// segment (p, q), a wall `thickness` thick (its line width, used as a plan distance): the section
// records the crossing, the face it reaches and the other segment's key.
void SetSectionFacePoints(WallSideSection* section, float thickness, const PathPoint* p, const PathPoint* q,
                          const PathPoint* p2, const PathPoint* q2);

// Fills the segment table: each wall side cut at its sections, no two segments between the same
// two points.
void BuildRoomSegments(RoomSet* set);

// Appends the regions: the chains of segments that border exactly one room, with the defaults of
// a new perimeter, their outermost flags, bounds, areas and, for the outermost ones, the loop
// offset 40 outward; sorted by area.
void BuildRoomRegions(RoomSet* set);

// Sets the parent of every region and room of the set (an index into its regions, -1 none).
void LinkRoomParents(RoomSet* set);

// Marks on the wall points of the outer walls of the set's floor which face looks inward.
void MarkWallInteriorSides(RoomSet* set);

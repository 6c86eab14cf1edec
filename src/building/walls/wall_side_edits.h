// Wall-side bookkeeping before a wall edit that changes which point starts a segment or which
// side of it is which: the finishes, trims, mappings and segment keys are moved so that the room
// rebuild that follows finds every finish on the surface that showed it. Junction coordinates and
// distances stay; the rebuild recomputes them. FlipLayerWallSides, FlipSelectedWallSides and
// SplitWallSide, which the design model calls, are in core/needs/needs_rooms.h.
#pragma once
#include <cstdint>

struct PlanObject;
struct WallSide;

// For a segment whose direction is reversed: faces and ends swap, the sections run backwards.
void ReverseWallSide(WallSide* side);

// For a wall that was mirrored: the faces swap sides and each face portion keeps the colour,
// material and mapping it showed (trims stay with the record that holds them).
void FlipWallSideFaces(WallSide* side);

// Before the wall tool reverses the points of wall B: each segment's key moves one point along,
// so that after the reversal every segment is found under its old key, its side reversed. A only
// gives the room set (that of its floor).
void RekeyReversedWall(PlanObject* a, PlanObject* b);

// Before the select tool joins the end of one wall to another: the segment keys move for the four
// ways of joining (0: A reversed; 1: B's last point takes A's first key; 2: A's last point takes
// B's first key; 3: A reversed onto B's end).
void RekeyJoinedWalls(PlanObject* a, PlanObject* b, int32_t joinCase);

// Roof planes over one roof outline: one plane per eave edge from the outline's skeleton, cut back
// where the perimeters of the floor above (the obstacles, gathered beforehand in one of two lists)
// stand over them.
#pragma once
#include <cstdint>

#include "building/geometry/polygon_clipper.h"

// One roof plane in plan: its eave line and its outline (x and z of each point; heights 0).
struct RoofPlane {
    float eaveStartX;
    float eaveStartZ;
    float eaveEndX;
    float eaveEndZ;
    int32_t pointCount;
    int32_t source;          // for a piece, the index of the plane it was cut from; 0 for a plane
    OutlineVertex* points;   // owned by the set's caller; may be null with a count when memory ran out
};

// The caller fills slope, base height, overhang and obstacle list and passes both lists empty; the
// computation fills them. The caller owns both arrays and every point array (FreeRoofPlaneSet).
struct RoofPlaneSet {
    uint8_t clipped;         // 1 once the planes were cut by obstacles: the pieces are the result
    uint8_t spare;
    int16_t obstacleList;    // 0 or 1 picks the list that cuts the planes; another value cuts nothing
    float slope;             // the perimeter's pitch, rise per 12
    float baseHeight;        // carried for the caller
    float overhang;          // carried for the caller
    int32_t planeCount;
    RoofPlane* planes;
    int32_t pieceCount;
    RoofPlane* pieces;
};

// Fills the set's planes from the outline's corners (points whose flag byte is set), and, when the
// chosen obstacle list holds outlines, the pieces of the planes outside them. Every eave rises at
// atan(pitch / 12). `reverse` takes the outline from its last point to its first, which the
// caller sets when the outline's shoelace sum of x and z is 0 or more, so that the skeleton gets
// the orientation it needs. A plane with an obstacle inside it is cut into pieces without holes;
// no piece lies over an obstacle. Nothing for a null outline or set or 2 points or fewer; fewer
// than 3 corners, an outline whose roof cannot be traced, or planes wholly under the floor above
// give fewer planes or pieces, down to none.
void ComputeRoofSkeleton(const OutlineVertex* outline, int32_t count, uint8_t reverse, RoofPlaneSet* result);

// Frees the planes and pieces of the set with their points and empties both lists. Nothing for
// null.
void FreeRoofPlaneSet(RoofPlaneSet* set);

// Appends an outline to obstacle list 0 or 1, which takes the array over: true when it did. False,
// the outline left to the caller, for a null outline, 2 points or fewer, another list number, or
// when the list cannot grow.
bool AddRoofObstacle(OutlineVertex* outline, int32_t count, uint16_t list);

// Empties both obstacle lists and releases their storage; with `freeOutlines` each listed outline
// is freed too. The lists live for one roof computation: the roof driver empties them on every way
// out, so nothing is held when the program ends.
void ClearRoofPolygons(uint8_t freeOutlines);

// Number of outlines in obstacle list 0 or 1 (0 for another number).
int32_t RoofObstacleCount(int list);

// Even-odd crossing test of the point's x and z against the outline, with exact comparisons;
// false for a null point or outline or fewer than 3 points.
bool PointInOutline(const OutlineVertex* point, const OutlineVertex* outline, int32_t count);

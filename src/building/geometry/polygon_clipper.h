// Boolean operations on plan polygons (difference, intersection, exclusive-or, union), each
// polygon made of any number of contours counted by even-odd parity, and the float front end that
// subtracts one roof or room outline from another.
#pragma once
#include <cstdint>

// The packed plan point of the room and roof code, one array element per point: x, height and z
// (the plan's y), a flag byte whose meaning belongs to the array's user, and a spare byte.
#pragma pack(push, 1)
struct OutlineVertex {
    float x;
    float height;
    float z;
    uint8_t flag;
    uint8_t spare;
};
#pragma pack(pop)
static_assert(sizeof(OutlineVertex) == 14, "outline vertices are packed to 14 bytes");

struct ClipVertex {
    double x;
    double y;
};

// A closed ring: the last vertex joins the first. Orientation is free; it may touch or cross
// itself and the other contours of its polygon.
struct ClipContour {
    int32_t vertexCount;
    ClipVertex* vertices;  // owned by the polygon
};

// Contours with a hole flag each (1 hole, 0 outer). The flags are filled on results only: every
// input contour counts by parity, whatever its flag or orientation.
struct ClipPolygon {
    int32_t contourCount;
    int32_t* holeFlags;     // owned
    ClipContour* contours;  // owned
};

enum ClipOperation : int32_t {
    ClipDifference = 0,    // subject minus clip
    ClipIntersection = 1,
    ClipExclusiveOr = 2,
    ClipUnion = 3,
};

// The two comparisons that must forgive rounding (edges lying on one another, and edges so nearly
// parallel that their crossing is meaningless) use this absolute tolerance; every other comparison
// of coordinates is exact.
constexpr double ClipTolerance = 2.220446049250313e-16;

// Frees the vertex arrays, hole flags and contours of the polygon and leaves it with no contours.
// The record itself stays the caller's. Nothing for null.
void FreeClipPolygon(ClipPolygon* polygon);

// Appends a copy of the contour with the given hole flag. False, the polygon unchanged, for null
// arguments or when memory runs out.
bool AddClipContour(ClipPolygon* polygon, const ClipContour* contour, int32_t holeFlag);

// Appends the outline as one contour (x as x, z as y) with hole flag 0. False, the polygon
// unchanged, when memory runs out.
bool AddOutlineContour(ClipPolygon* polygon, const OutlineVertex* points, int32_t count);

// Fills `result` with new arrays holding the outcome of the operation. Outer contours of the
// outcome run clockwise with y growing upward (negative signed area) and holes the other way,
// holes carrying flag 1. The result's previous arrays are not freed, except when `result` is the
// subject or the clip: that input is freed once it has been read, so an input can be replaced by
// the outcome. The inputs are otherwise left as they were. When memory runs out the result is
// empty and nothing the run allocated is kept.
void ClipPolygons(ClipOperation operation, ClipPolygon* subject, ClipPolygon* clip, ClipPolygon* result);

// One piece of a subtraction: a closed outline of `pointCount` points, height 0.
struct PolygonPiece {
    PolygonPiece* prev;
    int32_t pointCount;
    OutlineVertex* points;  // owned by the piece
    PolygonPiece* next;
};

// The area of polygon a outside polygon b (x and z of each point), as a list of pieces in the
// clipper's order. A piece that is a hole of the outcome (an island of b inside a) comes back as a
// piece of its own whose points carry flag 1; the points of outer pieces carry flag 0. Null when
// nothing remains, for null or empty arrays, or when memory runs out; a piece that cannot be
// allocated is left out. The caller frees the list (FreePolygonPieces).
PolygonPiece* SubtractPolygons(const OutlineVertex* a, int32_t aCount, const OutlineVertex* b, int32_t bCount);

// Frees every piece of the list from `first` on, with its points. Nothing for null.
void FreePolygonPieces(PolygonPiece* first);

// The skeleton of a roof over a closed outline of eaves: every eave edge rises inward at its own
// slope, and the ridges, hips and valleys are where the planes meet. It is found by moving the
// wavefront of the edges inward by height, event by event, then merging coincident nodes and
// tracing the face (the roof plane) that stands on each eave edge.
#pragma once
#include <cstdint>

#include "building/roofs/skeleton_geometry.h"

// One corner of an outline: its position (height 0) and the slope, in radians of rise, of the
// eave edge that starts here. The interior must lie in the turn from the direction towards the
// previous corner counter-clockwise to the direction towards the next one (a negative shoelace
// sum of x and z).
struct EaveVertex {
    double slope;
    SkeletonPoint position;
};

struct EaveContour {
    int32_t count;
    EaveVertex* vertices;  // the caller's; corners repeating the one before are removed in place
};

// A node of the wavefront. Eave corners come first in the vertex list; the others are made by
// events, their ids following the order they were made in.
struct SkeletonVertex {
    uint8_t done;                // consumed by an event
    int32_t id;                  // place in the vertex list; -1 until listed
    SkeletonPoint position;      // y: the roof height there
    SkeletonRay axis;            // along which the node moves
    SkeletonRay leftLine;        // eave line of the edge on the previous side
    SkeletonRay rightLine;       // eave line of the edge on the next side
    SkeletonVertex* leftVertex;  // the vertices it was made from (an eave corner names itself)
    SkeletonVertex* rightVertex;
    SkeletonVertex* next;        // neighbours on the wavefront
    SkeletonVertex* prev;
    SkeletonVertex* higher;      // the vertex that took its place
};

// An eave edge (lower: its start, higher: its end) or a line of the skeleton, with the face links
// of the traces that run through it in each direction.
struct SkeletonLine {
    int32_t index;               // -1 until numbered; eave edges are numbered first
    SkeletonVertex* lower;
    SkeletonVertex* higher;
    struct SkeletonLine* upIn;   // travelling from the lower end to the higher end
    struct SkeletonLine* upOut;
    struct SkeletonLine* downIn; // travelling from the higher end to the lower end
    struct SkeletonLine* downOut;
};

struct SkeletonEvent;

// The engine of one computation: it owns its queue, vertices and lines, and frees them all when
// it goes.
struct RoofSkeleton {
    SkeletonEvent* queue;
    int32_t queueCount;
    int32_t queueCapacity;
    uint32_t eventsQueued;
    SkeletonVertex** vertices;
    int32_t vertexCount;
    int32_t vertexCapacity;
    SkeletonLine** lines;
    int32_t lineCount;
    int32_t lineCapacity;
    SkeletonLine** eaveEdges;    // in the order they were made; the last made leads the list
    int32_t eaveEdgeCount;
    int32_t eaveEdgeCapacity;
    int32_t eaveVertexCount;
    int32_t eaveEdgeNumber;      // eave edges among the numbered lines
    bool failed;                 // memory ran out: no lines are given

    RoofSkeleton();
    ~RoofSkeleton();
    RoofSkeleton(const RoofSkeleton&) = delete;
    RoofSkeleton& operator=(const RoofSkeleton&) = delete;
};

// Moves the wavefront of the contours to its end. The contours lose, in place, every corner that
// repeats the position of the corner before it. With 2 corners or fewer in all nothing moves.
void RunSkeleton(RoofSkeleton* skeleton, EaveContour* contours, int32_t contourCount);

// Merges nodes at one position, numbers the lines (eave edges first) and links the face of every
// eave edge of the contours. Returns the number of lines; 0 when a face cannot be traced (or
// memory ran out), which leaves the outline without roof planes. The lines stay the skeleton's.
int32_t FinishSkeleton(RoofSkeleton* skeleton, const EaveContour* contours, int32_t contourCount);

// The face standing on the eave edge from corner a to corner b: its points, with their heights,
// from a through the skeleton nodes to b, in a new array the caller frees (FreeRecord), its size
// in *count. Null, count 0, when there is no such edge or no face, or memory runs out.
SkeletonPoint* CollectEdgeFace(const RoofSkeleton* skeleton, const SkeletonPoint& a, const SkeletonPoint& b,
                               int32_t* count);

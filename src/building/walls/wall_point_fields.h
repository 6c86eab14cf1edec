// The fields of a wall's centre-line points that the rooms read and write, by what they mean for a
// wall segment (the segment that starts at the point), and the one field of the points of an
// object derived from a wall that names the wall point each came from.
#pragma once
#include <cstdint>

#include "core/records/path_points.h"

// The key by which the floor's room set knows the segment; a new point takes its own serial.
inline int32_t WallSegmentKey(const PathPoint* point) {
    return point->Link1;
}
inline void SetWallSegmentKey(PathPoint* point, int32_t key) {
    point->Link1 = key;
}

// The wall's bottom above the floor and its height at the point, in inches.
inline float WallBaseElevation(const PathPoint* point) {
    return point->Elevation;
}
inline float WallHeightAt(const PathPoint* point) {
    return point->SegmentParams[0];
}

// Room detection marks outer wall segments: the segment's inside is known (and its dimensions go
// to the wall surfaces), and whether the inside lies on face 2. The wall panel's "Dimension Wall
// Surfaces" and "Flip Wall Dimensions" set the same two flags.
inline int16_t& InteriorSideKnown(PathPoint* point) {
    return point->SegmentOption;
}
inline int16_t& InteriorOnFace2(PathPoint* point) {
    return point->SegmentOption2;
}

// On an outline or other object made from a wall: the serial of the wall point the point was
// made from, -1 for none.
inline int32_t& SourcePointId(PathPoint* point) {
    return point->Link2;
}
inline int32_t SourcePointId(const PathPoint* point) {
    return point->Link2;
}

// The top of the segment: its shape code (0 flat ... 11), the second and third heights (inches)
// and the two pitches (rise per 12 of run) the shapes use.
inline int32_t WallTopStyle(const PathPoint* point) {
    return point->SegmentInt;
}
inline float WallPitch1(const PathPoint* point) {
    return point->SegmentParams[1];
}
inline float WallPitch2(const PathPoint* point) {
    return point->SegmentParams[2];
}
inline float WallHeight2(const PathPoint* point) {
    return point->SegmentParams[3];
}
inline float WallHeight3(const PathPoint* point) {
    return point->SegmentParams[4];
}

// Raises the three heights the point holds for its wall (the wall top among them) by `inches`.
inline void RaiseWallHeights(PathPoint* point, float inches) {
    point->SegmentParams[0] += inches;
    point->SegmentParams[3] += inches;
    point->SegmentParams[4] += inches;
}

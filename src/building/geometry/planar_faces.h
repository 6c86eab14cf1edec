// The closed faces bounded by a set of straight segments that meet only at common end points,
// found on a planar map of the segments, with the number of faces that use each segment.
#pragma once
#include <cstdint>

// One input segment. useCount is 0 on entry and grows by one for every returned face that has the
// segment as an edge.
struct FaceSegment {
    int32_t useCount;
    float x1, y1;
    float x2, y2;
};

// One face: its outline, clockwise (x right, y up), the first point not repeated at the end.
// pointCount is 0 when its point array could not be had.
struct FacePoint {
    float x;
    float y;
};
struct PlanarFace {
    int32_t pointCount;
    FacePoint* points;
};

// The faces the segments bound. Points join only when exactly equal; chains that end loose and
// segments with the same face on both sides bound nothing; faces come without their holes. Null,
// with nothing changed, for null segments, fewer than 3 segments or a null faceCount. Otherwise
// *faceCount is set to 0 first and then to the number of faces, and the use counts of the segments
// are raised. The array (null when it could not be had) and every face's points belong to the
// caller: FreePlanarFaces releases both.
PlanarFace* FindPlanarFaces(FaceSegment* segments, int32_t segmentCount, int32_t* faceCount);

void FreePlanarFaces(PlanarFace* faces, int32_t faceCount);

// The layout of parallel framing members (joists, decking boards, roof members): a family of
// member lines swept across an object's outline and cut by it, and the geometry it works with.
#pragma once
#include <cstdint>
#include <vector>

struct PlanObject;

// The point the lines of parallel members report as their crossing.
constexpr float kParallelFramingLines = 7654321.0f;

// The crossing of the line through (x1, y1), (x2, y2) with the line through (x3, y3), (x4, y4).
// Returns false for lines whose slopes differ by less than 0.001 (a line less than a unit wide
// across counts as vertical): they do not cross, and (kParallelFramingLines, kParallelFramingLines)
// is written. Nothing is written through a null output.
bool IntersectFramingLines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, float* x,
                           float* y);

// A plan point of an outline (x, y).
struct FramingPoint {
    float x;
    float y;
};

// One end of a laid-out member piece; pieces come in pairs (points 2k and 2k + 1).
struct LayoutPoint {
    float x;
    float y;
    int16_t firstOnLine;         // 1 on the first point of the first piece of a member line
    float edgeAngle;             // radians: direction of the outline edge the point lies on
};

// The object's outline as straight segments, each as its start and end point, ending with the
// segment that closes back to the first point (whether the object is closed or not). Curved spans
// are sampled in the design's curve steps (half as many, at least one, while the 3D view draws
// bare outlines). False, and `points` left alone, without an open design with settings, an object
// or an output.
bool CollectOutlineSegments(const PlanObject* obj, std::vector<FramingPoint>* points);

// True when (x, y) lies strictly inside the box (minY, minX, maxY, maxX).
bool PointInBox(float x, float y, const float* box);

// Lays parallel members across an outline of segment pairs (CollectOutlineSegments): member lines
// at `angleDegrees`, spaced alternately `spacingA` and `spacingB` (inches; one not above 0 takes
// the other's value), swept across the outline's box; each line is cut by the outline and every
// piece longer than 1 whose middle lies inside becomes a pair of points. False, and `pieces` left
// alone, without an open design with settings; otherwise `pieces` is replaced (empty for an empty
// outline or when neither spacing is above 0).
bool LayoutParallelMembers(const std::vector<FramingPoint>& outline, float angleDegrees, float spacingA,
                           float spacingB, std::vector<LayoutPoint>* pieces);

// Ear clipping of planar outlines that the GLU tessellator cannot take (the outline crosses itself
// and the tessellator would have to invent vertices): the walk that cuts triangles off an outline
// one ear at a time, and the strict crossing test its ear tests use. The design program's scene
// faces and the workshop's render faces are cut by the same walk, each with its own ear test.
#pragma once
#include <cstdint>
#include <functional>

// The turns the walk makes around an outline without finishing before it gives up, keeping the
// triangles found so far.
constexpr int32_t kEarClipTurns = 50;

// The outline number of a vertex that starts no outline edge (an edge the face was built with
// hidden): no triangle edge from it counts as lying on the outline.
constexpr int32_t kNoOutlineNumber = -1;

// Walks the outline of `count` vertices with three consecutive remaining corners (a, b, c), from
// (0, 1, 2). When `isEar(a, b, c)` holds, `emit` gets the triangle (a, b, c) with, per edge a-b,
// b-c and c-a, whether the edge lies on the outline (the two corners' outline numbers are
// neighbours: differing by one, or 0 and count - 1); b is then cut. Otherwise the walk moves one
// vertex on. It ends when c comes back to a, or after kEarClipTurns turns of a. `outlineNumbers`
// gives each vertex its number along the outline (null: the vertex index), kNoOutlineNumber for
// one that starts a hidden edge.
void ClipOutlineEars(int32_t count, const int32_t* outlineNumbers, const std::function<bool(int32_t, int32_t, int32_t)>& isEar,
                     const std::function<void(const int32_t corners[3], const bool onOutline[3])>& emit);

// True when the segments p1-p2 and p3-p4 ((x, y) pairs) cross strictly inside both: each spans a
// box (a flat box widened by 0.5 to each side), the boxes overlap, and the point where the two
// lines meet lies strictly inside both boxes. Segments that share an end point do not cross.
bool SegmentsCross(const float* p1, const float* p2, const float* p3, const float* p4);

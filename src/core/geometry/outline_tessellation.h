// Triangles of a planar outline from the GLU tessellator, which needs no rendering context: the
// triangles it gives as lists, strips and fans become plain triangles of outline vertex indices,
// each corner marked with whether the edge it starts lies on the outline. The design program's
// scene faces and the workshop's render faces are cut by it; an outline that crosses itself is
// refused (the tessellator would have to invent vertices there) and cut by ear clipping instead.
#pragma once
#include <cstdint>
#include <vector>

struct TessellatedTriangle {
    int32_t corners[3];          // indices into the outline
    bool onOutline[3];           // the edge from corner k to corner k + 1 (and 2 to 0) is an outline edge
};

class OutlineTessellator {
  public:
    OutlineTessellator() = default;
    ~OutlineTessellator();
    OutlineTessellator(const OutlineTessellator&) = delete;
    OutlineTessellator& operator=(const OutlineTessellator&) = delete;

    // The triangles of the outline of `count` points (x, y, z each) in `triangles` (replaced).
    // False, with no triangles, when the outline crosses itself or no tessellator could be made.
    bool Triangulate(const double* xyz, int32_t count, std::vector<TessellatedTriangle>* triangles);

    // True when the last refusal was for lack of a tessellator rather than a crossing.
    bool Unavailable() const { return unavailable_; }

  private:
    void* tess_ = nullptr;       // the GLU tessellator, made at the first outline
    bool unavailable_ = false;
};

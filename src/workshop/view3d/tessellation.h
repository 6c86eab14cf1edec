// Faces of more than four vertices become triangles, so that concave outlines draw correctly as
// OpenGL polygons and keep their outline edges for the line styles: the GLU tessellator, or ear
// clipping (the walk the design program's scene faces use) when the outline crosses itself.
#pragma once

namespace workshop {

struct MeshFace;
struct RenderMesh;

// Tessellates every face of every polygon mesh of the list in place. Faces of three or four
// vertices, and the faces of line meshes, keep their vertices with hidden edges made 1 (from
// 10000) or 0.
void TessellatePolygon(RenderMesh* meshes);

// Appends the triangles of the face cut by ear clipping to `output` and returns its head. The
// outline is measured in x and y times 5; triangle edges along the outline are visible (0), the
// diagonals hidden (1). A face of fewer than 5 vertices is copied whole.
MeshFace* TriangulateByEars(const MeshFace* face, MeshFace* output);

// True when the diagonal a-c of the triangle (a, b, c) of the outline's vertices may be cut off:
// it crosses no outline edge, its midpoint lies inside, and so does the point halfway from b to
// that midpoint. `xy` holds `count` (x, y) pairs.
bool IsEarTriangle(int a, int b, int c, const float* xy, int count);

} // namespace workshop

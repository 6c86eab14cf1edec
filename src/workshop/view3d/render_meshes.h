// The render mesh cache of the 3D view. It is built from the shapes the first time a frame needs
// it and kept until something changes them: the drawing list (built with the perspective switched
// off; the view applies the perspective itself through each vertex's w) and the picking list
// (built with the perspective as set, so that its vertices are where the user sees them).
#pragma once
#include <cstdint>

namespace workshop {

struct Layer;
struct PathPoint;
struct PlanObject;
struct RenderMesh;

// Frees both lists and clears MeshesStale. Called before a paint when the meshes are stale, once
// at the start of a final-quality frame, and whenever shapes, layers, the camera or the display
// mode change.
void FreeRenderMeshes();

// Builds the drawing list from the current document's layers when it is empty; the picking list
// is built by the first DrawnFaceList after it.
void BuildMeshCache();

// Changes whenever the cache is dropped or built: a frame drawn from the same generation shows the
// same meshes.
uint32_t MeshCacheGeneration();

// The drawing list; null while the cache is empty.
RenderMesh* DrawingMeshList();

// The picking list the material commands search for the face under the cursor: a stale cache is
// dropped and rebuilt first, so a pick never reads the meshes of shapes that have changed. Null
// without shapes to draw.
RenderMesh* DrawnFaceList();

// Adds the faces of one shape and of its members (recursively) to the list being built; all
// shapes of a visible layer in list order.
void BuildShapeMeshes(PlanObject* shape);
void BuildLayerMeshes(Layer* layer);

// The list being built, taken over by the caller (tests build single shapes with it).
RenderMesh* TakeBuiltMeshes();

// The point of the bicubic Hermite patch of the four corners (rows r and r+1, columns c and c+1)
// at (s, t): s runs along the rows (p00 to p01), t across them (p00 to p10). The curve values of
// the corners are its tangents: curveB leaving along the row, curveA arriving, curveC towards the
// next row.
void EvaluateHermitePatch(const PathPoint* p00, const PathPoint* p10, const PathPoint* p01, const PathPoint* p11,
                          float s, float t, float* out);

// Set while an image is exported: no picking list is built.
extern bool g_ExportingImage;

} // namespace workshop

// Bilinear surface patches with holes cut by trimming loops: the terrain cells under the house and
// the excavations, the flat ground, and the surfaces draped over the terrain. The calls follow the
// shape of a NURBS renderer's (new renderer, begin surface, surface, begin trim, piecewise-linear
// curve, end trim, end surface), because every patch here is the bilinear case (order 2 by 2,
// knots 0 0 1 1) and the platform's GLU may have no NURBS at all. The patch's parameter square is
// sampled at the renderer's steps, the trimming loops are taken out of it, and the rest is drawn
// as triangles whose position, colour and texture coordinates are interpolated bilinearly.
#pragma once
#include <cstdint>
#include <vector>

struct TrimmedPatchRenderer;

// Triangles a renderer adds its filled patches to instead of drawing them: positions (x, y, z),
// colours (RGBA, 0..1) and texture coordinates when the patches have them, and three indices a
// triangle. Each primitive the patch would draw becomes the triangles the renderer splits it
// into, corners in its order, so that the picture is the one the primitives give.
struct PatchTriangles {
    std::vector<float> positions;
    std::vector<float> colours;
    std::vector<float> texCoords;
    std::vector<uint32_t> indices;
};

// How a patch is drawn: filled triangles, or the outline of what the trimming leaves.
enum class PatchDisplay { kFill, kOutline };

// A renderer with fill display that draws each patch as one piece. The caller frees it with
// DeleteTrimmedPatchRenderer; null only when memory is exhausted.
TrimmedPatchRenderer* NewTrimmedPatchRenderer();
void DeleteTrimmedPatchRenderer(TrimmedPatchRenderer* renderer);

void SetPatchDisplay(TrimmedPatchRenderer* renderer, PatchDisplay display);
// The sampling by distance in the parameter square, as a NURBS renderer's domain-distance
// sampling takes its steps: samples per unit length in u and in v. Each side of the square is
// cut into that many even pieces (rounded up); with fewer than one sample (the 0.1 the terrain
// and the draped regions ask for) the square is one piece, which only its trimming loops cut.
void SetPatchSampling(TrimmedPatchRenderer* renderer, float uSamples, float vSamples);

// Filled patches are added to `target` from now on (null: drawn again). The outline display
// always draws.
void SetPatchTarget(TrimmedPatchRenderer* renderer, PatchTriangles* target);

// Draws the triangles in one call, with the colours and texture coordinates they have (else the
// current ones), and empties them.
void DrawPatchTriangles(PatchTriangles& triangles);

// Starts a patch: corners, colours, texture coordinates and trimming loops of the previous one are
// forgotten.
void BeginTrimmedSurface(TrimmedPatchRenderer* renderer);

// The four control points in the order (u 0, v 0), (u 0, v 1), (u 1, v 0), (u 1, v 1), each as
// OpenGL x, y, z. A patch without corners draws nothing.
void PatchCorners(TrimmedPatchRenderer* renderer, const float corners[4][3]);
// Optional colours (RGBA, 0..1) and texture coordinates at the same four corners.
void PatchColours(TrimmedPatchRenderer* renderer, const float colours[4][4]);
void PatchTexCoords(TrimmedPatchRenderer* renderer, const float coords[4][2]);

// One trimming loop, built from the piecewise-linear curves added until EndPatchTrim. The area to
// the left of a loop is kept: a counter-clockwise loop (u to the right, v upward) keeps its
// inside, a clockwise one inside a counter-clockwise one cuts a hole. Points are (u, v) pairs
// `stride` floats apart. A patch with no loop is kept whole.
void BeginPatchTrim(TrimmedPatchRenderer* renderer);
void AddPatchTrimCurve(TrimmedPatchRenderer* renderer, const float* points, int32_t count, int32_t stride);
void EndPatchTrim(TrimmedPatchRenderer* renderer);

// Draws the patch into the current OpenGL context (or the display list being recorded).
void EndTrimmedSurface(TrimmedPatchRenderer* renderer);

// The triangles and line loops the last EndTrimmedSurface issued (for tests and benchmarks).
int32_t LastPatchTriangleCount(const TrimmedPatchRenderer* renderer);
int32_t LastPatchLoopCount(const TrimmedPatchRenderer* renderer);

// One render mesh drawn with OpenGL immediate mode in the workshop's lighting model: each mesh gets
// one lit colour from its first face's normal and the design's single directional light, flat
// faces of unsmoothed shapes darken along their v texture coordinate, neighbouring pieces of a
// curved patch join their colours, textures are modulated by a grey value, and the perspective
// comes from each vertex's w.
#pragma once
#include <cstdint>

#include "core/base/rgb16.h"

namespace workshop {

struct MeshFace;
struct RenderMesh;

// Set by the scene for its second, blended pass: only translucent shapes are drawn in it.
extern bool g_TranslucentPass;

// The factor on every vertex (1.0 for the scene).
extern float g_SceneScale;

// Recomputes the light vector (the cosines of the design's three light angles).
void SyncLightDirection();

// Forgets the last face drawn, at the start of every scene pass.
void ResetDrawContinuity();

// Draws the visible meshes of a list that belong to the current pass.
void DrawMeshList(const RenderMesh* meshes);

// Draws one mesh in the current rendering style, lit by `firstFace`'s normal.
void DrawMesh(const RenderMesh* mesh, const MeshFace* firstFace, RGB16 meshColour);

// The lighting model on a value (0..65535) in place: lowered by the cosine between the normal and
// the light, times the brightness. A zero normal shades as facing the light.
void ShadeColorByNormal(float threshold, float nx, float ny, float nz, uint16_t* value, int kind);

} // namespace workshop

// Rebuilding the scaler's 3D scene from its plan objects: the whole design, a floor, an object
// tree, one object, and the builders that turn rows of outline points into scene nodes.
#pragma once
#include <cstdint>

#include "scaler/plan_records.h"

namespace scaler {

// Frees the scene and builds every object of "First Floor" and the floors after it.
void Rebuild3DScene();
// Every object of a visible floor, one status animation step after each.
void RebuildFloor3D(Layer* floor);
// The object, then each member, recursively.
void RebuildObjectTree3D(PlanObject* obj);
// One object: for the picture, its generated panel. Returns 0.
int RebuildObject3D(PlanObject* obj);

// One node per column step between each pair of neighbouring rows of the object's points, then
// the same for each member. The picture itself builds no node.
void BuildObjectSurfaces(PlanObject* obj);
// One flat quadrilateral between the points of the previous column (a in row k, b in row k + 1)
// and those of the current column (c and d), with a's materials, into the node under
// construction.
void BuildQuadFace(PathPoint* a, PathPoint* b, PathPoint* c, PathPoint* d, PlanObject* owner);

// The repeat scales of a texture over a span: u span / width and -(v span / height), the size in
// display units. Both outputs are 1 first; nothing is written for an id outside 1 to 13999.
void GetTextureScale(int32_t textureId, float uSpan, float vSpan, float* uScale, float* vScale);
// The size the texture's description gives it; every texture of this program counts as 100 x 100.
void ReadTextureSize(int32_t textureId, int32_t* width, int32_t* height);

} // namespace scaler

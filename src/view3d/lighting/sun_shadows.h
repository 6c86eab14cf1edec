// The sun's shadows in the final-quality frame: an orthographic view of the scene from the sun,
// centred over the part of the design that is both built on and seen on the ground, rendered in
// tiles at several times the window's resolution by the sun shadow quality. Built once per frame,
// tested for every camera pass.
#pragma once
#include <cstdint>

struct PlanObject;
struct Layer;

// An extent in the plan: minimum x, minimum z, maximum x, maximum z.
struct PlanExtent {
    float minX, minZ, maxX, maxZ;
};

// An extent no point has widened yet.
constexpr PlanExtent kEmptyPlanExtent = {32000.0f, 32000.0f, -32000.0f, -32000.0f};

// Builds the sun map and the sun view's matrices into the frame state.
void BuildSunShadowMap();

// Leaves the sun's share on every camera pixel the sun reaches and takes it from the pixels in its
// shadow. Pixels outside the map keep it.
void ApplySunShadowMap();

// Copies the light depth map (width x height) into the sun map at (x0, y0).
void CopyShadowTile(int32_t x0, int32_t y0, int32_t width, int32_t height);

// The plan extent of the objects that cast sun shadows on every floor; (0, 0, 0, 0) for none.
void ComputeSunPlanExtent(Layer* firstLayer, PlanExtent* extent);

// Widens the extent by the object's outline points and its members', member by member.
void ExtendExtentByObjectPoints(const PlanObject* obj, PlanExtent* extent);

// Widens the extent by the ground the camera sees. Leaves colour writes off.
void ComputeVisibleGroundExtent(PlanExtent* extent);

// The lowest vertex height of the scene, 0 at most.
float GetLowestSceneHeight();

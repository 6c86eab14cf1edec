// What the design model asks of the 3D navigation and final rendering code (view3d module).
#pragma once
#include <cstdint>

// Gives the reflective room surfaces and objects of every floor that have no reflection material
// yet the default one for their reflectivity: 14 up to 33, 15 up to 66, 16 above.
void ApplyDefaultReflectionMaterials();

// Recomputes the extents of the 3D scene and places the cut-away slider's thumb for them.
void ComputeSceneExtents();
void PositionCutawayThumb();

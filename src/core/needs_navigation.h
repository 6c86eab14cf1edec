// What the design model asks of the 3D navigation and final rendering code (view3d module).
#pragma once
#include <cstdint>

struct PlanObject;
struct SavedView3D;

// Allocates a saved view that copies the current design's view settings (and the textured-
// wireframe flag), with an empty name, and appends it to the design's list; the list owns it.
// Null without a design with settings or when out of memory.
SavedView3D* CreateSavedView();

// Number of saved views of the current design; 0 without one.
int32_t CountSavedViews();

// Frees every saved view of the current design and empties its list; nothing when the design has
// no settings.
void FreeSavedViews();

// Gives the reflective room surfaces and objects of every floor that have no reflection material
// yet the default one for their reflectivity: 14 up to 33, 15 up to 66, 16 above.
void ApplyDefaultReflectionMaterials();

// Recomputes the extents of the 3D scene and places the cut-away slider's thumb for them.
void ComputeSceneExtents();
void PositionCutawayThumb();

// The reflection pass of the full-quality frame on one object's reflective surfaces; true when a
// reflection was drawn.
bool ReflectObject(PlanObject* obj);

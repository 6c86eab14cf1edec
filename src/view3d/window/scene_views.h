// What the shell asks of the 3D scene, the 3D view and the 3D navigation around it when designs
// are created, activated, loaded and closed.
#pragma once

#include "core/needs/needs_scene.h"

// Rebuilds the current design's whole scene when the 3D view is visible, else marks it stale.
void Rebuild3DScene();
// Frees every record of both scene lists and the cached display list (a new design starts without
// a scene). Returns 0.
int FreeScene3D();
// Turns the 3D backdrop with the current design's camera when the backdrop is shown; the three
// values are not used.
void UpdateBackdropIfShown(float dx, float dy, float dz);
// Recomputes the extents of the scene, which the cut-away slider is scaled to.
void ComputeSceneExtents();
// Places the cut-away slider's thumb for the current design.
void PositionCutawayThumb();
// Gives the 3D view the class cursor of the current tool: in the elevation view the plan tool's,
// else the arrow for 3D selection (400), the eye-dropper (405), or the navigation mode's cursor.
void SetViewCursorForTool();

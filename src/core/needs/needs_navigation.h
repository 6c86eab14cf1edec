// What the design model asks of the 3D navigation and final rendering code (view3d module).
#pragma once
#include <cstdint>

struct PlanObject;

// Gives the reflective room floors and surfaces of every floor that have no reflection material
// yet the default one for their reflectivity: 14 up to 33, 15 up to 66, 16 above. Run once after a
// design is read; it does not count as a change of the design.
void AssignReflectionMaterials();

// Recomputes the extents of the 3D scene and places the cut-away slider's thumb for them.
void ComputeSceneExtents();
void PositionCutawayThumb();

// The reflection pass of the full-quality frame on one object's reflective surfaces; true when a
// reflection was drawn.
bool ReflectObject(PlanObject* obj);

// The plan-side drags of the view, each until no mouse button is held: the zoom drag of the Zoom
// tool (the view already scrolled so the pressed point is at its centre, the pointer there), and
// turning and moving the walk-through camera marker drawn in the plan.
void PlanZoomDrag();
void RotateCameraMarkerDrag();
void MoveCameraMarkerDrag();

// The 3D view following the Viewpoint tool's drag in the plan. StartViewpointFrames drops the
// cached drawing of the last interaction; DrawViewpointFrame turns the backdrop (while it shows)
// with the camera's heading and draws and shows one fast frame of the scene. The caller sets the
// interaction flag (outlineOnlyPass) around them and marks the frame stale at the end. Nothing
// without a 3D window, a design or its settings.
void StartViewpointFrames();
void DrawViewpointFrame();

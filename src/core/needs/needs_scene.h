// What the design model asks of the 3D scene code (view3d module).
#pragma once
#include <cstddef>
#include <cstdint>

struct PlanObject;

// Unlinks and frees every 3D scene record that belongs to the object; returns 0 when the object
// is null or no scene exists.
int DropObjectSceneRecords(PlanObject* obj);

// Rebuilds the object's 3D scene records while the 3D view is shown; otherwise marks the scene
// stale. Nothing for null.
void RefreshObject3D(PlanObject* obj);

// Builds the 3D records of an object by its kind (a new object, or one whose records were
// dropped). Nothing for null.
void RebuildObject3D(PlanObject* obj);

// Sets the viewport and the camera transform for one frame or accumulation pass of the 3D view.
void SetCameraForPass(double fieldOfView, double aspect, double jitterX, double jitterY, double focus);

// Deletes the OpenGL textures of the current design (every id of its texture table, and every
// texture the loaders have bound since the last release) in the current rendering context. The
// texture-name table frees its names itself.
void ReleaseTextures();

// Rebuilds the current design's whole scene when the 3D view is visible, else marks it stale.
void Rebuild3DScene();

// Rebuilds the 3D geometry of a wall (kind 12) with its attached members; other kinds are
// ignored. Nothing for null.
void RebuildWall3D(PlanObject* wall);
// Rebuilds the 3D records of the object and of its members, at every depth. Nothing for null.
void RebuildObjectTree3D(PlanObject* obj);

// Marks the 3D frame stale and redraws the 3D window at once. Returns 1.
int Invalidate3DView();

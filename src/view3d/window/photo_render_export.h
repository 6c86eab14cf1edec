// Handing the active design's 3D scene to the photo-realistic renderer: the objects whose form
// depends on a render running are rebuilt first, then every scene record becomes one renderer
// object with its polygons, cut-outs and material, then the outlines where the terrain is cut
// away, then the lights. All on the user-interface thread, between the renderer's initialisation
// and the start of its worker; ESC stops the preparation and the geometry.
#pragma once

struct PlanObject;
struct SceneRecord;

// Rebuilds the objects whose 3D form differs while g_App.renderRunning is set (walls with attached
// objects on curved or special segments, floors, decks, pathways, fills, freehand roofs with
// children, pool and custom-ceiling groups, the rooms' surfaces); run with the flag clear it brings
// the normal form back. False when ESC stopped it, after CancelRenderPreparation.
bool PrepareRenderDetail();

// Sends every scene record; false when ESC stopped it, after CancelRenderPreparation.
bool ExportRenderGeometry();

// Sends one record, then each of its children the same way. Nothing for a null record, records
// of opening cut-outs, or without a design with settings and the library folder.
void ExportRenderObject(SceneRecord* record);

// Sends the triangle mesh of an imported model's record as one object; nothing when the mesh is
// missing or its vertex count is 0 or not a multiple of 3.
void ExportRenderGroupTriangles(SceneRecord* record);

// Sends the outlines where the terrain is cut away (the house's footprint, the excavations).
void ExportLotTrimmingCurves();

// Sends the scene light, the sun, every light fixture and wall flood light, and a closing light.
void ExportRenderLights();
// The lights of one fixture group (first member's kind the fixture code).
void ExportFixtureLights(PlanObject* group);
// The two lamps of a flood light mounted on a wall.
void ExportWallLights(PlanObject* wall, PlanObject* symbol);

// The "Alpha" of section "Opacity" of a texture information file; 0 when missing.
int ReadTextureAlpha(const char* informationPath);

// What ESC during the preparation undoes: the render flag cleared, the progress ended and the
// indicator stopped, the scene freed (to be rebuilt when the 3D view is next shown), split view
// off and the plan view brought back.
void CancelRenderPreparation();

// Drawers of the 3D scene that the full-quality frame calls and that are not built yet: plant
// billboards, picture planes, regions draped on the terrain, grid surfaces, imported
// meshes, light glows and the display-list twins of the record drawers. Each stands in with the
// least behaviour (see PENDING.md): it draws nothing.
#pragma once
#include <cstdint>

struct PlanObject;
struct SceneFace;
struct SceneRecord;

// A plant as a camera-facing textured quad, and its display-list twin.
void DrawPlantBillboard(SceneRecord* record);
void DrawPlantBillboardFast(SceneRecord* record);

// A picture plane (record class 131) as one textured quad, and its display-list twin.
void DrawImagePlaneRecord(SceneRecord* record);
void DrawImagePlaneRecordFast(SceneRecord* record);

// Draws a record of a pathway, fill region or ground fill draped over the terrain and answers
// true; false (nothing drawn) for every other record.
bool DrawDrapedRegionRecord(PlanObject* owner, SceneRecord* record);

// Draws the record of a grid surface (kind 10, subkind 173) by its own method.
void DrawSubdividedRecord(SceneRecord* record, int16_t pass);

// The meshes of imported objects: texture projected per triangle, or the mesh's own coordinates.
void DrawSceneMeshProjected(SceneRecord* record);
void DrawSceneMeshMapped(SceneRecord* record);

// The value of an imported-mesh group that selects the mapped mesh drawer (1).
int32_t MeshMappingValue(const PlanObject* group);

// The glow halos of lights over the finished frame.
void DrawLightGlows(SceneRecord* list);

// The display-list twins of the record drawers.
void DrawSceneRecordFast(SceneRecord* record, int16_t mode);
void DrawSceneRecordOpeningFast(SceneRecord* record, int16_t mode);
void DrawSceneRecordProjectedFast(SceneRecord* record, int16_t mode);
void DrawSceneMeshProjectedFast(SceneRecord* record, int16_t mode);
void DrawSceneMeshMappedFast(SceneRecord* record, int16_t mode);

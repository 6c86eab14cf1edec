// The scene drawers still to come, in their least form: they draw nothing.
#include "view3d/pending_drawers.h"

void DrawTerrain() {}
void DrawTerrainSkirt() {}
void DrawPlantBillboard(SceneRecord*) {}
void DrawPlantBillboardFast(SceneRecord*) {}
void DrawImagePlaneRecord(SceneRecord*) {}
void DrawImagePlaneRecordFast(SceneRecord*) {}

bool DrawDrapedRegionRecord(PlanObject*, SceneRecord*) {
    return false;
}

void DrawSubdividedRecord(SceneRecord*, int16_t) {}
void DrawSceneMeshProjected(SceneRecord*) {}
void DrawSceneMeshMapped(SceneRecord*) {}

int32_t MeshMappingValue(const PlanObject*) {
    return 0;
}

void DrawLightGlows(SceneRecord*) {}
void DrawSceneRecordFast(SceneRecord*, int16_t) {}
void DrawSceneRecordOpeningFast(SceneRecord*, int16_t) {}
void DrawSceneRecordProjectedFast(SceneRecord*, int16_t) {}
void DrawSceneMeshProjectedFast(SceneRecord*, int16_t) {}
void DrawSceneMeshMappedFast(SceneRecord*, int16_t) {}

// Keeping the 3D scene in step with the design, one object at a time, and the design's terrain
// grid that the ground of the scene is built on.
#include <cmath>

#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/memory.h"
#include "core/needs_scene.h"
#include "core/plan_object.h"

namespace {

// More nodes than this are no lot a design draws: the area or the spacing is damaged.
constexpr double kMaxTerrainNodes = 16.0 * 1024 * 1024;

// Cells of `spacing` over the range: whole cells, one more when a part of a cell is left over;
// a range narrower than one cell gets none.
int32_t TerrainCells(float minimum, float maximum, float spacing) {
    const float range = maximum - minimum;
    const float cells = std::trunc(std::trunc(range) / spacing);
    const float covered = cells * spacing / range;
    return (int32_t)cells + (covered > 0.0f && covered < 1.0f ? 1 : 0);
}

} // namespace

int DropObjectSceneRecords(PlanObject* obj) {
    // No scene list exists yet, so no object has records to drop.
    (void)obj;
    return 0;
}

void AllocTerrainGrid() {
    Document* doc = g_App.currentDocument;
    DesignSettings* s = doc ? doc->settings : nullptr;
    if (!s) {
        return;
    }
    FreeRecord(doc->terrainGrid);
    doc->terrainGrid = nullptr;
    int32_t rows = 0;
    int32_t columns = 0;
    const float spacing = s->TerrainPatchSize;
    const double zRange = (double)s->BoundsMaxZ - s->BoundsMinZ;
    const double xRange = (double)s->BoundsMaxX - s->BoundsMinX;
    // A spacing or area that is not a positive finite size gives no cells.
    if (spacing > 0.0f && std::isfinite(spacing) && zRange > 0.0 && xRange > 0.0 && std::isfinite(zRange) &&
        std::isfinite(xRange) && (zRange / spacing + 2.0) * (xRange / spacing + 2.0) <= kMaxTerrainNodes) {
        rows = TerrainCells(s->BoundsMinZ, s->BoundsMaxZ, spacing);
        columns = TerrainCells(s->BoundsMinX, s->BoundsMaxX, spacing);
    }
    g_App.terrainGridSize[0] = s->TerrainGridSize[0] = rows;
    g_App.terrainGridSize[1] = s->TerrainGridSize[1] = columns;
    const size_t nodes = ((size_t)rows + 1) * ((size_t)columns + 1);
    doc->terrainGrid = static_cast<float*>(AllocRecord(nodes * sizeof(float), "TerrainGrid"));
}

void RefreshObject3D(PlanObject* obj) {
    if (!obj) {
        return;
    }
    // The scene is not built yet: the next showing of the 3D view builds it from the design.
    DropObjectSceneRecords(obj);
    g_App.sceneStale = 1;
    g_App.view3DFrameStale = 1;
}

// The builders by kind are not here yet: a new object's records come with the next scene build.
void RebuildObject3D(PlanObject* obj) {
    RefreshObject3D(obj);
}

void RebuildWall3D(PlanObject* wall) {
    if (wall && wall->Kind == ObjectKind::Wall) {
        RefreshObject3D(wall);
    }
}

void RebuildObjectTree3D(PlanObject* obj) {
    if (!obj) {
        return;
    }
    RefreshObject3D(obj);
    for (PlanObject* member = obj->FirstChild; member; member = member->Next) {
        RebuildObjectTree3D(member);
    }
}

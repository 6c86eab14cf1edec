// The two plant constructors: a plant of the installed library by its id, and a plant read from
// a plant file, which brings a picture of its own and therefore a custom texture id of its own.
#include "core/records/plant_objects.h"

#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/shape_constructors.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_scene.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_info.h"
#include "core/records/texture_names.h"
#include "core/settings/design_settings.h"

namespace {

// A plant with its description, its age and its square outline, not yet linked into the layer.
// `plantId` is the library plant's id or, for a file plant (a non-null `path`), unused. Null when
// the object or one of its points cannot be made; what was made is freed.
PlanObject* BuildPlant(Layer* layer, uint8_t useDesignPen, int32_t plantId, const char* path) {
    if (!layer) {
        return nullptr;
    }
    const float base = GetLayerBaseElevation(layer);
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return nullptr;
    }
    PlanObject* plant = CreateObjectWithShapePen(ObjectKind::Plant, 1, useDesignPen, layer);
    if (!plant) {
        return nullptr;
    }
    plant->PlanBits = (int32_t)settings->CurrentPlanBits;
    plant->PlantInfo = path ? CreatePlantInfoFromFile(path) : CreatePlantInfoById(plantId);
    plant->Age = settings->PlantAge;
    plant->Option = 0;
    // A plant on the ground follows the terrain; one placed at a working elevation stays there.
    plant->FloatAboveTerrain = settings->WorkingElevation == 0.0f ? 1 : 0;
    if (path) {
        plant->Subkind = kSubkindCustomPlant;
        // Without room for the path the plant still stands; it only loses its file reference.
        plant->KindData = CopyPaddedText(path, "PlantImagePath");
    }

    float size = kPlantSizeWithoutInfo;
    if (plant->PlantInfo) {
        float height = 0.0f;
        GetPlantSizeAtAge(plant, &size, &height, 0);
    }
    const float corners[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    for (const auto& corner : corners) {
        PathPoint* point = CreatePathPoint(1, 1, 0, nullptr, corner[0], base, corner[1], nullptr, nullptr, plant);
        if (!point) {
            FreePlanObject(plant);
            return nullptr;
        }
        if (!path) {
            point->Material = plantId;
            point->Material2 = plantId;
        }
        AppendPathPoint(point, plant);
    }
    return plant;
}

// Links the finished plant into its layer and brings its bounds and 3D records up to date.
PlanObject* PlacePlant(PlanObject* plant, Layer* layer) {
    AddObjectToLayer(plant, layer);
    plant->PointRows = 1;
    UpdateObjectBoundsAll(plant);
    RefreshObject3D(plant);
    return plant;
}

} // namespace

PlanObject* CreatePlantObject(Layer* layer, uint8_t useDesignPen, int32_t plantId) {
    PlanObject* plant = BuildPlant(layer, useDesignPen, plantId, nullptr);
    return plant ? PlacePlant(plant, layer) : nullptr;
}

PlanObject* CreatePlantObjectFromFile(Layer* layer, uint8_t useDesignPen, const char* path) {
    if (!path) {
        return nullptr;
    }
    PlanObject* plant = BuildPlant(layer, useDesignPen, 0, path);
    if (!plant) {
        return nullptr;
    }
    // Every plant read from a file shows its own picture, so it takes a texture id of its own.
    const int32_t texture = TakeFreeCustomTextureId();
    plant->Material2 = plant->Material3 = plant->Material4 = texture;
    for (PathPoint* p = plant->FirstPoint; p; p = p->Next) {
        p->Material = texture;
        p->Material2 = texture;
    }
    return PlacePlant(plant, layer);
}

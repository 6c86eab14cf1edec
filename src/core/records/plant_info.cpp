// Plant descriptions: creating, copying and freeing; a plant's size at its age.
#include "core/records/plant_info.h"

#include <cmath>
#include <cstdint>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/object_bounds.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/needs/needs_materials.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/view/view_projection.h"

PlantInfo* DuplicatePlantInfo(const PlantInfo* info) {
    if (!info) {
        return nullptr;
    }
    PlantInfo* copy = AllocRecordOf<PlantInfo>("PlantInfo");
    if (copy) {
        *copy = *info;
    }
    return copy;
}

void FreePlantInfo(PlantInfo* info) {
    FreeRecord(info);
}

PlantInfo* CreatePlantInfoById(int32_t plantId) {
    PlantInfo* info = AllocRecordOf<PlantInfo>("PlantInfo");
    ReadPlantInfoById(info, plantId);
    return info;
}

PlantInfo* CreatePlantInfoFromFile(const char* path) {
    if (!path) {
        return nullptr;
    }
    PlantInfo* info = AllocRecordOf<PlantInfo>("PlantInfo");
    ReadPlantInfoFile(info, path);
    return info;
}

int32_t PlantGrowthSteps(const PlanObject* plant) {
    float t = plant->Age;
    if (plant->Option != 0) {
        t = plant->Age + (float)(plant->Option + 3);
    }
    // A damaged age must not overflow the count: it lies beyond any height cap either way.
    const float rounded = t + 0.5f;
    if (!(rounded < 2147483520.0f)) {
        return rounded > 0.0f ? INT32_MAX : 0;
    }
    return rounded > -2147483520.0f ? (int32_t)rounded : INT32_MIN;
}

float PlantSizeAfterSteps(int32_t steps, float growthRate, float cap) {
    float size = 12.0f;
    const float rate = growthRate / 100.0f + 1.0f;
    // The size only grows while it stays below the cap, so the walk ends there; a rate that
    // leaves it unchanged or shrinks it to nothing ends it too.
    for (int32_t step = 0; step < steps; step++) {
        const float before = size;
        size = size * rate;
        if (size > cap || size == 0.0f || size == before) {
            break;
        }
    }
    return size > cap ? cap : size;
}

void GetPlantSizeAtAge(PlanObject* plant, float* width, float* height, uint8_t rescale) {
    DesignSettings* settings = CurrentDesignSettings();
    if (!plant || !width || !height || !g_App.currentDocument || !settings || plant->Kind != ObjectKind::Plant ||
        !plant->PlantInfo) {
        return;
    }
    const float cap = PlanUnitsToDisplay((float)plant->PlantInfo->maximumGrowthHeight, settings, false);
    const float size = PlantSizeAfterSteps(PlantGrowthSteps(plant), plant->PlantInfo->annualGrowthRate, cap);
    *height = size;
    *width = size * 0.85f;
    if (!rescale) {
        return;
    }
    const float minX = plant->Extent3D[1], maxX = plant->Extent3D[4];
    const float minY = plant->Extent3D[2], maxY = plant->Extent3D[5];
    // An outline without a width gives no factor to scale by, and a plant whose description
    // gives it no size (no growth or no height) keeps the outline it was drawn with.
    if (!(maxX - minX > 0.0f) || !(*width > 0.0f)) {
        return;
    }
    TransformRecord scale = {};
    const float k = *width / (maxX - minX);
    // An outline already at its size stays as it is: a factor a rounding away from 1 would move its
    // points a little at every reading of the design.
    if (std::fabs(k - 1.0f) < 1e-5f) {
        return;
    }
    scale.factors[0] = k;
    scale.factors[1] = 1.0f;
    scale.factors[2] = k;
    scale.centre[0] = minX + (maxX - minX) / 2.0f;
    scale.centre[2] = minY + (maxY - minY) / 2.0f;
    SetObjectSelected(plant, kSelectObjects, 0);
    // The spread is a plan size whichever plane the design is viewed in.
    const int16_t plane = settings->ViewPlane;
    settings->ViewPlane = kPlanViewPlane;
    ScaleObjectTree(plant, &scale);
    settings->ViewPlane = plane;
    // The next resize, and the next reading of the design, scale from the extent the plant has now.
    UpdateObjectBoundsAll(plant);
    RefreshObject3D(plant);
}

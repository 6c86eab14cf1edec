// Plant descriptions: creating, copying and freeing.
#include "core/records/plant_info.h"

#include "core/base/memory.h"
#include "core/needs/needs_materials.h"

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

void GetPlantSizeAtAge(PlanObject* plant, float* width, float* height, uint8_t rescale) {
    (void)plant;
    (void)width;
    (void)height;
    (void)rescale;
}

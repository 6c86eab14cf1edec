// Plant descriptions: copying and freeing.
#include "core/plant_info.h"

#include "core/memory.h"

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

// The plant library and plant files are not read yet: no plant gets a description.
PlantInfo* CreatePlantInfoById(int32_t plantId) {
    (void)plantId;
    return nullptr;
}

PlantInfo* CreatePlantInfoFromFile(const char* path) {
    (void)path;
    return nullptr;
}

void GetPlantSizeAtAge(PlanObject* plant, float* width, float* height, uint8_t rescale) {
    (void)plant;
    (void)width;
    (void)height;
    (void)rescale;
}

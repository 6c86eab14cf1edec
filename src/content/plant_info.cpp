// Plant descriptions: copying and freeing.
#include "content/plant_info.h"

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

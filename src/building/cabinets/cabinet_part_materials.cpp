// Default materials of cabinet parts.
#include "building/cabinets/cabinet_part_materials.h"

#include "core/records/cabinet_record.h"

namespace {

constexpr RGB16 kWhite = {65535, 65535, 65535};

// Library textures by slot: a standard cabinet's wood and counter stone, an outdoor cabinet's
// masonry, steel fronts and outdoor counter.
constexpr int32_t kStandardTextures[kCabinetMaterials] = {2206, 2206, 2206, 2152, 2152, 2206, 2206, 2206};
constexpr int32_t kOutdoorTextures[kCabinetMaterials] = {1411, 1631, 1631, 2153, 2153, 1411, 1411, 1411};

// The eight materials lie one after the other from the box's.
const CabinetMaterial& MaterialOf(const CabinetRecord* record, CabinetSlot slot) {
    return (&record->boxMaterial)[static_cast<int>(slot)];
}

} // namespace

PartMaterial DefaultPartMaterial(const CabinetRecord* record, CabinetSlot slot) {
    const int i = static_cast<int>(slot);
    return {record->outdoor ? kOutdoorTextures[i] : kStandardTextures[i], kWhite};
}

bool HasOwnMaterial(const CabinetRecord* record, CabinetSlot slot) {
    const CabinetMaterial& m = MaterialOf(record, slot);
    return m.textureId != 0 || m.red != 0 || m.green != 0 || m.blue != 0;
}

PartMaterial ChoosePartMaterial(const CabinetRecord* record, CabinetSlot slot) {
    if (!HasOwnMaterial(record, slot)) {
        return DefaultPartMaterial(record, slot);
    }
    const CabinetMaterial& m = MaterialOf(record, slot);
    return {m.textureId, {m.red, m.green, m.blue}};
}

PartMaterial FixedPartMaterial(int32_t textureId) {
    return {textureId, kWhite};
}

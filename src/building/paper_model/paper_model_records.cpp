// The paper-model values kept beside the records, by object serial.
#include "building/paper_model/paper_model_records.h"

#include <unordered_map>

#include "core/records/plan_object.h"

namespace {

// Keeps two side tables keyed by an object's serial, one for each value. The setters add or
// overwrite an entry, and both getters go through one lookup, which gives 0 for a null object or a
// serial with no entry.
std::unordered_map<uint32_t, int32_t> g_roofNumbers;
std::unordered_map<uint32_t, float> g_wallThicknesses;

template <typename Value> Value Lookup(const std::unordered_map<uint32_t, Value>& map, const PlanObject* obj) {
    if (!obj) {
        return 0;
    }
    // Searching with find adds no entry, as indexing the map would.
    const auto found = map.find(obj->Serial);
    return found == map.end() ? 0 : found->second;
}

} // namespace

int32_t RoofTemplateNumber(const PlanObject* roof) {
    return Lookup(g_roofNumbers, roof);
}

void SetRoofTemplateNumber(const PlanObject* roof, int32_t number) {
    if (roof) {
        g_roofNumbers[roof->Serial] = number;
    }
}

float ModelThicknessOf(const PlanObject* wall) {
    return Lookup(g_wallThicknesses, wall);
}

void SetModelThickness(const PlanObject* wall, float thickness) {
    if (wall) {
        g_wallThicknesses[wall->Serial] = thickness;
    }
}

// Which of an opening record's part lists (customParts) holds what: the lists of a custom door's or
// window's file sorted by part kind, and a door's hardware.
#pragma once
#include <cstdint>

#include "core/records/plan_object.h"

constexpr int kOutlinePartList = 0;   // outline parts (kind 61)
constexpr int kOtherPartList = 1;     // line parts and every kind not sorted elsewhere
constexpr int kPanelPartList = 2;     // slab parts (kinds 128 and 158)
constexpr int kHardwarePartList = 4;  // a door's hardware: one group (kind 214) of the hardware objects

// A slab part (kind 128 or 158) of a custom door, window or skylight file keeps its depth (display
// units) in Params[0] and its surface type in IntParams[0]; surface type 4 is an untextured white
// slab.
constexpr int32_t kPlainSlabSurfaceType = 4;
inline float SlabPartDepth(const PlanObject* part) {
    return part->Params[0];
}
inline int32_t SlabPartSurfaceType(const PlanObject* part) {
    return part->IntParams[0];
}

// Walls as the wall tools leave them for room detection, made in a running design by the tests of
// rooms and roofs on the real frame.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"

// A wall on the floor, each segment keyed by its start point's serial, 4 inches thick and 96
// high; returns the keys of its points.
inline std::vector<int32_t> AddKeyedWall(Layer* floor, const std::vector<std::pair<float, float>>& points,
                                         bool closed) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, closed, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    std::vector<int32_t> keys;
    for (const auto& xy : points) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
        p->Link1 = (int32_t)p->Serial;
        p->SegmentParams[0] = 96.0f;
        AppendPathPoint(p, wall);
        keys.push_back(p->Link1);
    }
    AddObjectToLayer(wall, floor);
    return keys;
}

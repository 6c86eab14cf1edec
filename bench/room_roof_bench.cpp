// The automatic roof of a comb-shaped house: one closed wall of 200 corners around 50 teeth.
#include "room_roof_bench.h"

#include "bench_walls.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "building/outline_roof_planes.h"
#include "building/room_roofs.h"
#include "building/room_sets.h"
#include "core/app_state.h"
#include "core/design_settings.h"
#include "core/document.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/needs_rooms.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"

namespace {

constexpr int kTeeth = 50;
// Plan units (two to the inch at the default scale): teeth 5 feet wide, 6 feet 8 apart, 16 feet 8
// deep, on a spine 10 feet deep.
constexpr float kTooth = 120.0f, kGap = 160.0f, kDepth = 400.0f, kSpine = 240.0f;

PlanObject* CombWall(Layer* floor) {
    std::vector<std::pair<float, float>> corners = {{0, 0}};
    float x = 0;
    for (int t = 0; t < kTeeth; t++) {
        corners.push_back({x, kSpine + kDepth});
        corners.push_back({x + kTooth, kSpine + kDepth});
        if (t + 1 < kTeeth) {
            corners.push_back({x + kTooth, kSpine});
            corners.push_back({x + kTooth + kGap, kSpine});
        }
        x += kTooth + kGap;
    }
    corners.push_back({x - kGap, 0});
    return AddBenchWall(floor, corners, true);
}

double MedianOf(int runs, const std::function<void()>& work, double* fastest) {
    std::vector<double> times;
    for (int i = 0; i < runs; i++) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        times.push_back(ElapsedMilliseconds(start, end));
    }
    std::sort(times.begin(), times.end());
    *fastest = times.empty() ? 0.0 : times.front();
    return times.empty() ? 0.0 : times[times.size() / 2];
}

} // namespace

void BenchRoomRoof(int runs, double* rebuildMs, double* planesMs) {
    BenchDesign design;
    Layer* floor = design.Floor();
    CombWall(floor);
    RebuildRooms(floor);
    RoomSet* set = floor->Rooms;
    Room* region = set && set->regionCount == 1 ? &set->regions[0] : nullptr;
    int32_t corners = 0;
    int32_t planes = 0;
    double rebuildFastest = 0;
    double planesFastest = 0;
    if (region) {
        region->autoRoof = 1;
        corners = region->pointIndexCount;
        BuildRoomRoof(floor, 0);
        *rebuildMs = MedianOf(runs, [&] { BuildRoomRoof(floor, 0); }, &rebuildFastest);
        planes = region->roofSerialCount;

        int32_t count = 0;
        uint8_t clockwise = 0;
        OutlineVertex* outline = MakeRoofOutline(set, region, false, &count, &clockwise);
        MarkOutlineCorners(outline, count);
        *planesMs = MedianOf(runs, [&] {
            RoofPlaneSet result = {};
            result.slope = region->roofPitch;
            ComputeRoofSkeleton(outline, count, clockwise, &result);
            FreeRoofPlaneSet(&result);
        }, &planesFastest);
        FreeRecord(outline);
    }
    std::printf("BuildRoomRoof, comb of %d teeth, %d corners, %d planes, 3D hidden: %.2f ms median of %d (fastest "
                "%.2f)\n", kTeeth, corners, planes, *rebuildMs, runs, rebuildFastest);
    std::printf("Roof skeleton and planes alone, same outline: %.2f ms median of %d (fastest %.2f)\n", *planesMs, runs,
                planesFastest);
}

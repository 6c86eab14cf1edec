// Timing of the automatic roof of a comb-shaped house: one closed wall of 200 corners around 50
// teeth, the 3D view hidden. BenchRoomRoof gives the medians of `runs` rebuilds of the perimeter's
// roof (BuildRoomRoof, new planes replacing the old) and of `runs` computations of its skeleton
// and planes alone, in milliseconds, and prints one row for each.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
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

struct RoomRoofBenchFigures {
    double rebuildMs;   // BuildRoomRoof of the comb's perimeter
    double planesMs;    // ComputeRoofSkeleton of its outline alone
    int corners;        // corners of the perimeter
    int planes;         // roof planes it gets
};

namespace {

constexpr int kTeeth = 50;
// Plan units (two to the inch at the default scale): teeth 5 feet wide and 6 feet 8 apart,
// 16 feet 8 deep, on a spine 10 feet deep.
constexpr float kTooth = 120.0f, kGap = 160.0f, kDepth = 400.0f, kSpine = 240.0f;

void AddCombWall(Layer* floor) {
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
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!wall) {
        return;
    }
    // Each segment keyed by its start point, 96 inches high, as the wall tools leave them.
    for (const auto& c : corners) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, c.first, 0.0f, c.second, nullptr, nullptr, wall);
        if (p) {
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
            AppendPathPoint(p, wall);
        }
    }
    AddObjectToLayer(wall, floor);
}

double MedianMs(int runs, const std::function<void()>& work) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = 0; i < runs; i++) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        times.push_back(1000.0 * (double)(end.QuadPart - start.QuadPart) / (double)frequency.QuadPart);
    }
    std::sort(times.begin(), times.end());
    return times.empty() ? 0.0 : times[times.size() / 2];
}

} // namespace

RoomRoofBenchFigures BenchRoomRoof(int runs) {
    RoomRoofBenchFigures figures = {};
    Document doc = {};
    AppState saved = g_App;
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    Layer* floor = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    AppendFloor(floor);
    AddCombWall(floor);
    RebuildRooms(floor);
    RoomSet* set = floor->Rooms;
    Room* region = set && set->regionCount == 1 ? &set->regions[0] : nullptr;
    if (region) {
        region->autoRoof = 1;
        figures.corners = region->pointIndexCount;
        // The first roof has no planes to replace; every timed one replaces the last.
        BuildRoomRoof(floor, 0);
        figures.rebuildMs = MedianMs(runs, [&] { BuildRoomRoof(floor, 0); });
        figures.planes = region->roofSerialCount;

        int32_t count = 0;
        uint8_t clockwise = 0;
        OutlineVertex* outline = MakeRoofOutline(set, region, false, &count, &clockwise);
        MarkOutlineCorners(outline, count);
        figures.planesMs = MedianMs(runs, [&] {
            RoofPlaneSet result = {};
            result.slope = region->roofPitch;
            ComputeRoofSkeleton(outline, count, clockwise, &result);
            FreeRoofPlaneSet(&result);
        });
        FreeRecord(outline);
    }
    FreeLayer(floor);
    FreeRecord(doc.settings);
    g_App = saved;
    std::printf("BuildRoomRoof, comb of %d teeth, %d corners, %d planes, 3D hidden: %.2f ms median of %d\n", kTeeth,
                figures.corners, figures.planes, figures.rebuildMs, runs);
    std::printf("Roof skeleton and planes alone, same outline: %.2f ms median of %d\n", figures.planesMs, runs);
    return figures;
}

// The room rebuild of a floor of 511 walls, one of them moved before each run.
#include "room_rebuild_bench.h"

#include "bench_walls.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "building/room_scan_mode.h"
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

constexpr int kColumns = 15;
constexpr int kRows = 16;
constexpr float kCell = 240.0f; // 10 feet at the default scale

PlanObject* TwoPointWall(Layer* floor, float x1, float y1, float x2, float y2) {
    return AddBenchWall(floor, {{x1, y1}, {x2, y2}}, false);
}

} // namespace

double BenchRoomRebuild(int runs, bool indexed) {
    BenchDesign design;
    Layer* floor = design.Floor();
    // Every edge of every cell is a wall of its own: 16 x 16 upright and 17 x 15 across.
    PlanObject* moved = nullptr;
    for (int c = 0; c <= kColumns; c++) {
        for (int r = 0; r < kRows; r++) {
            PlanObject* wall = TwoPointWall(floor, c * kCell, r * kCell, c * kCell, (r + 1) * kCell);
            if (c == kColumns / 2 && r == kRows / 2) {
                moved = wall;
            }
        }
    }
    for (int r = 0; r <= kRows; r++) {
        for (int c = 0; c < kColumns; c++) {
            TwoPointWall(floor, c * kCell, r * kCell, (c + 1) * kCell, r * kCell);
        }
    }
    SetRoomScansIndexed(indexed);
    RebuildRooms(floor);
    std::vector<double> times;
    for (int i = 0; i < runs && moved; i++) {
        const float shift = i % 2 == 0 ? 12.0f : -12.0f;
        for (PathPoint* p = moved->FirstPoint; p; p = p->Next) {
            p->X += shift;
        }
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        RebuildRooms(floor);
        QueryPerformanceCounter(&end);
        times.push_back(ElapsedMilliseconds(start, end));
    }
    const int rooms = floor->Rooms ? floor->Rooms->roomCount : 0;
    SetRoomScansIndexed(true);
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    std::printf("RebuildRooms, 511 walls, %d rooms, one wall moved (%s lookups): %.2f ms median of %d\n",
                rooms, indexed ? "indexed" : "plain", median, (int)times.size());
    return median;
}

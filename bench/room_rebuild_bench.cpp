// Timing of the room rebuild on a floor of 511 two-point walls (a grid of 15 by 16 rooms of 10 by
// 10 feet), one wall moved before each run, the 3D view hidden. BenchRoomRebuild gives the median
// of `runs` rebuilds in milliseconds and prints one row; with `indexed` false detection uses the
// plain table scans instead of its indexed look-ups.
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
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 0, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle,
                                        0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!wall) {
        return nullptr;
    }
    const float xs[2] = {x1, x2}, ys[2] = {y1, y2};
    for (int i = 0; i < 2; i++) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xs[i], 0.0f, ys[i], nullptr, nullptr, wall);
        if (p) {
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
            AppendPathPoint(p, wall);
        }
    }
    AddObjectToLayer(wall, floor);
    return wall;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * (double)(to.QuadPart - from.QuadPart) / (double)frequency.QuadPart;
}

} // namespace

double BenchRoomRebuild(int runs, bool indexed) {
    Document doc = {};
    AppState saved = g_App;
    g_App.currentDocument = &doc;
    doc.settings = CreateDesignSettings();
    Layer* floor = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    AppendFloor(floor);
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
        times.push_back(Milliseconds(start, end));
    }
    const int rooms = floor->Rooms ? floor->Rooms->roomCount : 0;
    SetRoomScansIndexed(true);
    FreeLayer(floor);
    FreeRecord(doc.settings);
    g_App = saved;
    std::sort(times.begin(), times.end());
    const double median = times.empty() ? 0.0 : times[times.size() / 2];
    std::printf("RebuildRooms, 511 walls, %d rooms, one wall moved (%s lookups): %.2f ms median of %d\n",
                rooms, indexed ? "indexed" : "plain", median, (int)times.size());
    return median;
}

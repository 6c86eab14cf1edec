// Walls and timing for the building benchmarks.
#include "bench_walls.h"

#include "core/design_settings.h"
#include "core/layers.h"
#include "core/memory.h"
#include "core/object_kinds.h"
#include "core/path_points.h"
#include "core/plan_object.h"

// Provides a current design for the length of a scope, walls to put on its floor, and a way to
// turn counter readings into milliseconds. BenchDesign copies the whole application state before
// pointing it at its own document, so changes made to that state inside the scope are undone at
// the end.
BenchDesign::BenchDesign() : saved_(g_App) {
    g_App.currentDocument = &doc_;
    doc_.settings = CreateDesignSettings();
    floor_ = CreateLayer(kFirstFloorName, 1, 1, nullptr);
    AppendFloor(floor_);
}

BenchDesign::~BenchDesign() {
    // The floor and settings are freed while this document is still current; the saved state comes
    // back last.
    FreeLayer(floor_);
    FreeRecord(doc_.settings);
    g_App = saved_;
}

PlanObject* AddBenchWall(Layer* floor, const std::vector<std::pair<float, float>>& points, bool closed) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, closed ? 1 : 0, 1, nullptr, nullptr, 4.0f,
                                        kInsideFrameLineStyle, 0, nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    if (!wall) {
        return nullptr;
    }
    for (const auto& xy : points) {
        PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, xy.first, 0.0f, xy.second, nullptr, nullptr, wall);
        if (p) {
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = 96.0f;
            AppendPathPoint(p, wall);
        }
    }
    AddObjectToLayer(wall, floor);
    return wall;
}

double ElapsedMilliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // Subtracting the ticks as integers first keeps the difference exact.
    return 1000.0 * (double)(to.QuadPart - from.QuadPart) / (double)frequency.QuadPart;
}

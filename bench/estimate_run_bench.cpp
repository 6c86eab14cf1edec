// Timing of one whole estimate of a large design: 2,000 wall segments (500 closed rooms of four),
// 1,500 doors and windows, 300 wall perimeters, 100 roofs with skylights, every segment with its
// finishes and every surface named from the example content library. The figure is the median of
// `repeats` runs of BuildEstimateSchedules, ComputeAllEstimates and CountEstimateRows, in
// milliseconds; the design is built once, outside the timing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/framing_defaults.h"
#include "building/room_sets.h"
#include "core/app_state.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "example_designs/design_builder.h"
#include "example_designs/example_designs.h"

struct EstimateRunTimings {
    double estimateMs;           // one estimate run of the large design
    int lines;                   // estimate lines it made
};

namespace {

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void BuildLargeDesign() {
    const RGB16 white = {65535, 65535, 65535};
    for (int room = 0; room < 500; room++) {
        Layer* floor = StandardFloor(1 + room % 3);
        const float x = 600.0f * (room % 25);
        const float y = 600.0f * (room / 25);
        WallSpec spec;
        spec.closed = true;
        spec.subkind = room % 2 ? 54 : 0;
        spec.framing = FramingFlag::Wood | FramingFlag::Insulated | (room % 5 ? 0 : FramingFlag::LoadBearing);
        spec.topShape = room % 7 == 0 ? 1 : 0;
        spec.pitchA = spec.pitchB = 6;
        spec.heightC = 96;
        PlanObject* wall = AddWall(floor, {{x, y}, {x + 240, y}, {x + 240, y + 180}, {x, y + 180}}, spec);
        OpeningSpec window;
        window.trimWidth = 3.5f;
        window.texture = room % 3 ? 850 : 0;
        AddOpening(wall, 17, 1, window);
        AddOpening(wall, 17, 3, window);
        OpeningSpec door;
        door.style = 501 + room % 5;
        door.width = 32 + 2 * (room % 3);
        door.height = 80;
        door.trimWidth = 3.5f;
        AddOpening(wall, 16, 0, door);
        for (int segment = 0; segment < 4; segment++) {
            WallSide* side = AddWallSide(wall, segment, segment % 2 ? 1410 : 0, white);
            SetFaceCovering(side, 1, 0, RGB16{250 * 257, 240 * 257, 230 * 257}, -1, 7);
            FaceTrim(side, 1)->profileFlag1 = 3 + 16 + (segment == 0 ? 2048 + 4096 : 0);
            FaceTrim(side, 1)->profileFlag2 = 3 + 64;
            if (segment == 2) {
                AddSideBreak(side, 120, 3);
            }
        }
        if (room < 300) {
            AddPerimeter(floor, 300, true, room % 2 ? FramingFlag::Concrete : FramingFlag::AutoUpdate, 4);
        }
        if (room < 100) {
            RoofSpec roof;
            roof.shape = 1 + room % 6;
            PlanObject* made = AddRoof(floor, x - 12, y - 12, 264, 204, roof);
            AddSkylight(made, (int16_t)(800 + room % 7), 24, 48);
        }
    }
}

} // namespace

EstimateRunTimings MeasureEstimateRun(int repeats) {
    AppState saved = g_App;
    static char content[MAX_PATH];
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    snprintf(content, sizeof content, "%sestimate_bench_content", temp);
    CreateDirectoryA(content, nullptr);
    WriteExampleContent(content);
    g_App.sharedDataFolder = content;
    Document* doc = CreateEstimatorDocument();
    EstimateRunTimings timings = {};
    if (doc) {
        BuildLargeDesign();
        std::vector<double> runs;
        for (int i = 0; i < repeats; i++) {
            LARGE_INTEGER start;
            LARGE_INTEGER end;
            QueryPerformanceCounter(&start);
            BuildEstimateSchedules();
            ComputeAllEstimates();
            CountEstimateRows();
            QueryPerformanceCounter(&end);
            runs.push_back(Milliseconds(start, end));
        }
        std::sort(runs.begin(), runs.end());
        timings.estimateMs = runs.empty() ? 0.0 : runs[runs.size() / 2];
        for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
            timings.lines += group->itemCount;
        }
        FreeEstimateGroups();
        FreeEstimatorDocument(doc);
    }
    g_App = saved;
    return timings;
}

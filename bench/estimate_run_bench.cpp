// Rows of the estimate: one whole estimate of a large design, 2,000 wall segments (500 closed rooms
// of four), 1,500 doors and windows, 300 wall perimeters, 100 roofs with skylights, every segment
// with its finishes and every surface named from the example content library; then the same with
// its site, 500 plants of twenty kinds, 100 custom and standard fences with gates and 50 railed
// staircases. Each timed run is BuildEstimateSchedules, ComputeAllEstimates and CountEstimateRows;
// the design is built once, outside the timing. The estimate of such a design should take under
// 2 s under Wine.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_harness.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/framing_defaults.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimate_run.h"
#include "example_designs/design_builder.h"
#include "example_designs/example_designs.h"
#include "example_designs/object_builder.h"
#include "large_design.h"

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

namespace {

void BuildLargeSite() {
    Layer* ground = StandardFloor(1);
    const char* const names[] = {"Red Maple", "Boxwood", "Creeping Thyme", "Blue Fescue", "Daylily"};
    const int32_t numbers[] = {7012, 5010, 3720, 3805, 3900};
    for (int i = 0; i < 500; i++) {
        AddPlant(ground, 24.0f * (i % 50), -600.0f - 24.0f * (i / 50), numbers[i % 5], (int16_t)(i % 4), names[i % 5]);
    }
    for (int i = 0; i < 100; i++) {
        FenceSpec spec;
        spec.style = i % 2 ? 704 : 700 + i % 4;
        spec.spanLength = 96;
        spec.gates = {1};
        const float y = -2000.0f - 60.0f * i;
        AddFence(ground, {{0, y}, {480, y}, {516, y}, {1200, y}, {1200, y - 40}}, spec);
    }
    for (int i = 0; i < 50; i++) {
        StairSpec spec;
        spec.leftRailing = spec.rightRailing = true;
        spec.skirting = i % 2 == 0;
        spec.subkind = i % 3 ? 800 : 801;
        const float x = 2000.0f + 60.0f * i;
        PlanObject* stairs = AddStaircase(StandardFloor(1 + i % 2), {{x, 0}, {x, 120}, {x + 120, 120}}, spec);
        stairs->FirstPoint->ControlB[0] = i % 3 ? 0.0f : 40.0f;
    }
}

// Times the estimate of the large design, with its site when `withSite`, in an estimator
// document of its own whose content library is the examples'.
void TimeEstimateRun(BenchRun& run, bool withSite) {
    AppState saved = g_App;
    static char content[MAX_PATH];
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    snprintf(content, sizeof content, "%sestimate_bench_content", temp);
    CreateDirectoryA(content, nullptr);
    WriteExampleContent(content);
    g_App.sharedDataFolder = content;
    Document* doc = CreateEstimatorDocument();
    if (!doc) {
        run.Fail("no estimator document");
        g_App = saved;
        return;
    }
    BuildLargeDesign();
    if (withSite) {
        BuildLargeSite();
    }
    run.Time([] {
        BuildEstimateSchedules();
        ComputeAllEstimates();
        CountEstimateRows();
    });
    int lines = 0;
    for (const EstimateGroup* group = EstimateGroupList; group; group = group->next) {
        lines += group->itemCount;
    }
    if (lines == 0) {
        run.Fail("the estimate made no lines");
    }
    char note[96];
    snprintf(note, sizeof note, "%d estimate lines; target under 2000 ms", lines);
    run.Note(note);
    FreeEstimateGroups();
    FreeEstimatorDocument(doc);
    g_App = saved;
}

void EstimateHouseRow(BenchRun& run) {
    TimeEstimateRun(run, false);
}
BENCH_ROW("estimate run: 2,000 walls, 1,500 openings, 100 roofs", EstimateHouseRow);

void EstimateHouseAndSiteRow(BenchRun& run) {
    TimeEstimateRun(run, true);
}
BENCH_ROW("estimate run: the same with 500 plants, 100 fences, 50 staircases", EstimateHouseAndSiteRow);

} // namespace

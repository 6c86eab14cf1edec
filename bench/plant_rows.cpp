// Plants: Plant Fill over the area of a 100 by 100 ft square every 3 ft (about 1,100 plants,
// 10 s), and the plant bar rebuilt over 200 plants of 20 species (50 ms).
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "content/plant_bar.h"
#include "core/edits/selection.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/ids/selection_modes.h"
#include "core/records/layers.h"
#include "core/records/object_deletion.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/plant_objects.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "design_generator.h"
#include "plan/tools/plant_fill.h"
#include "quiet_messages.h"

namespace {

// Counts the floor's own object list only, without looking at children of its objects. The
// comparison gives 1 for a plant and 0 otherwise, so an empty floor gives 0.
int PlantsOn(const Layer* floor) {
    int count = 0;
    for (const PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
        count += obj->Kind == ObjectKind::Plant;
    }
    return count;
}

void FreePlants(Layer* floor) {
    for (PlanObject* obj = floor->FirstObject; obj;) {
        // Read before the deletion, because obj can't be followed once DeletePlanObject has taken
        // it.
        PlanObject* next = obj->Next;
        if (obj->Kind == ObjectKind::Plant) {
            DeletePlanObject(obj);
        }
        obj = next;
    }
}

void PlantFillRow(BenchRun& run) {
    // Made before the design and so destroyed after it: a box raised in the runs or in the
    // design's teardown is refused too.
    QuietMessages quiet;
    GeneratedDesign design(0);
    Layer* floor = design.Design().activeLayer;
    const DesignSettings* settings = design.Design().settings;
    // Given in inches: 1200 is 100 ft, and 36 below is 3 ft.
    const float side = PlanUnitsToDisplay(1200.0f, settings, false);
    const RGB16 colour = {0, 0, 0};
    PlanObject* square = CreatePlanObject(ObjectKind::DetailObject, 1, 1, &colour, &colour, 1.0f, 0, 0, nullptr,
                                          nullptr, nullptr, nullptr, floor, nullptr);
    const float corners[4][2] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    for (const auto& c : corners) {
        AppendPathPoint(CreatePathPoint(1, 0, 0, nullptr, c[0], 0.0f, c[1], nullptr, nullptr, square), square);
    }
    square->Closed = 1;
    // The bounds come from the corner points, so this has to follow the loop that appends them.
    UpdateObjectBoundsAll(square);
    AddObjectToLayer(square, floor);
    const float spacing = PlanUnitsToDisplay(36.0f, settings, false);
    const PlantFillChoice choice = {7001, ""};
    int placed = 0;
    // The first function clears the plants of the run before, so that each fill starts on the same
    // bare floor. The square is a DetailObject, so FreePlants leaves it in place.
    run.Time([&] { FreePlants(floor); },
             [&] {
                 bool cancelled = false;
                 placed = PlantShapeWith(square, choice, false, true, spacing, &cancelled);
             });
    run.Note(std::to_string(placed) + " plants over the area, each made, sized and moved");
    // A grid of 33 by 33 plants at 3 ft is 1,089, so 1,000 leaves some room for how the edges are
    // treated and still catches a fill cut short.
    if (placed < 1000) {
        run.Fail("only " + std::to_string(placed) + " plants were placed");
    }
    FreePlants(floor);
}
BENCH_ROW("plants: Plant Fill of 100 x 100 ft every 3 ft", PlantFillRow);

void RegisterBarClass(const char* name, WNDPROC procedure) {
    WNDCLASSA info;
    // The class stays registered for the whole process, and registering the same name again would
    // fail, so a class already there is kept.
    if (GetClassInfoA(GetModuleHandleA(nullptr), name, &info)) {
        return;
    }
    WNDCLASSA windowClass = {};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = sizeof(LONG_PTR);
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

void RebuildPlantBarRow(BenchRun& run) {
    GeneratedDesign design(0);
    Layer* floor = design.Design().activeLayer;
    for (int i = 0; i < 200; i++) {
        // i % 20 gives species 7000 to 7019, ten plants of each: plants 0, 20, 40 and so on to 180
        // are all 7000.
        PlanObject* plant = CreatePlantObject(floor, 1, 7000 + i % 20);
        SetObjectSelected(plant, kDeselectObjects, 0);
    }
    // Both classes must be known to Windows before a window of either can be created.
    RegisterBarClass("PlantBarClass", PlantBarClassWndProc);
    RegisterBarClass("PlantEntryClass", PlantEntryClassWndProc);
    HWND bar = CreateWindowExA(0, "PlantBarClass", "", WS_POPUP | WS_BORDER | WS_HSCROLL, 0, 0, 900, 72, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!bar) {
        run.Fail("the bar was not made");
        return;
    }
    // Shown without being activated, so the bench doesn't take the focus.
    ShowWindow(bar, SW_SHOWNA);
    run.Time([] { RebuildPlantBar(); });
    run.Note(std::to_string(PlantsOn(floor)) + " plants, " + std::to_string(g_PlantBar.entryCount) + " entries");
    // Plants of one species share an entry: 200 plants must come down to 20.
    if (g_PlantBar.entryCount != 20) {
        run.Fail("the bar shows " + std::to_string(g_PlantBar.entryCount) + " entries");
    }
    DestroyWindow(bar);
}
BENCH_ROW("plants: RebuildPlantBar, 200 plants of 20 species", RebuildPlantBarRow);

}  // namespace

// Rows of the paper model: the templates of the generated design numbered and its walls and roofs
// built for the model, and the wall templates of a house of 40 wall sides laid out on pages.
#include <windows.h>

#include <string>

#include "bench_design.h"
#include "bench_harness.h"
#include "building/rooms/room_detection.h"
#include "building/rooms/room_sets.h"
#include "core/app/app_state.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_generation.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/settings/design_settings.h"
#include "exchange/paper_model_pages.h"
#include "exchange/paper_models.h"
#include "content/printing/print_dialog.h"
#include "view3d/window/scene_views.h"

namespace {

// Times two stages of the paper model: template numbering with the 3D rebuild on a generated
// design, and the extent and tile computation for the walls of one square house. Both rows hold a
// PaperModelBenchDesign, which sets up and tears down the document and the 3D window that the
// called functions reach through shared state, not through arguments. Room sets come first, then
// the numbering, then the 3D rebuild, and the second row looks its extents up by the template
// numbers this leaves behind.
constexpr int kLargeDesignObjects = 5000;
constexpr int kPointsPerSide = 10;     // a perimeter of 4 x 10 wall sides
constexpr float kSideStep = 120.0f;

// A design in the paper model with a plain window standing in as the shown 3D view.
class PaperModelBenchDesign {
public:
    // CreateBenchDesign must run first: doc_ starts zeroed, and the two settings at the end are
    // written through doc_.settings.
    explicit PaperModelBenchDesign(int objects) {
        CreateBenchDesign(&doc_, objects);
        view_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr, nullptr,
                                nullptr);
        SetView3DWindow(view_);
        doc_.settings->FoldariMode = 1;
        doc_.settings->PrintScale = 9;
    }
    // The scene is freed while its window and document still exist, and the view is cleared so
    // that no handle to the destroyed window stays behind.
    ~PaperModelBenchDesign() {
        FreeScene3D();
        DestroyWindow(view_);
        SetView3DWindow(nullptr);
        FreeBenchDesign(&doc_);
    }
    // A copy would destroy the same window and free the same document twice.
    PaperModelBenchDesign(const PaperModelBenchDesign&) = delete;
    PaperModelBenchDesign& operator=(const PaperModelBenchDesign&) = delete;

    Document& Design() { return doc_; }

private:
    Document doc_ = {};
    HWND view_ = nullptr;
};

void NumberAndBuildRow(BenchRun& run) {
    PaperModelBenchDesign design(kLargeDesignObjects);
    BuildRoomSetsAllFloors();
    run.Time([] {
        NumberFoldariTemplates();
        RebuildFoldari3D();
    });
    // The counter less 10 is reported, so a counter of 250 reads as 240 numbers.
    run.Note(std::to_string(kLargeDesignObjects) + " objects, " + std::to_string(g_App.paperModelTemplateNumber - 10) +
             " numbers");
}
BENCH_ROW("paper model: numbering and 3D of the large design", NumberAndBuildRow);

// One closed wall around a square, ten wall sides to each edge.
PlanObject* PerimeterWall(Layer* floor) {
    PlanObject* wall = CreatePlanObject(ObjectKind::Wall, 1, 1, nullptr, nullptr, 4.0f, kInsideFrameLineStyle, 0,
                                        nullptr, nullptr, nullptr, nullptr, floor, nullptr);
    // Step per edge: ten steps of 120 lead from (0, 0) to (1200, 0), then on around the square.
    // The last point is (0, 120), and the closing segment back to the start is the fortieth side.
    const float dx[4] = {kSideStep, 0, -kSideStep, 0}, dy[4] = {0, kSideStep, 0, -kSideStep};
    float x = 0, y = 0;
    for (int side = 0; side < 4; side++) {
        for (int i = 0; i < kPointsPerSide; i++) {
            PathPoint* p = CreatePathPoint(1, 0, 0, nullptr, x, 0.0f, y, nullptr, nullptr, wall);
            p->Link1 = (int32_t)p->Serial;
            p->SegmentParams[0] = p->SegmentParams[3] = p->SegmentParams[4] = 96.0f;
            p->SegmentParams[1] = p->SegmentParams[2] = 12.0f;
            AppendPathPoint(p, wall);
            x += dx[side], y += dy[side];
        }
    }
    AddObjectToLayer(wall, floor);
    RegenerateWall(wall);
    return wall;
}

void WallTemplatesLaidOutRow(BenchRun& run) {
    PaperModelBenchDesign design(0);
    Layer* floor = design.Design().firstLayer;
    PlanObject* wall = PerimeterWall(floor);
    BuildRoomSetsAllFloors();
    NumberFoldariTemplates();
    RebuildFoldari3D();
    g_printerPage = {600, 600, 576, 756};
    int laidOut = 0;
    run.Time([&] {
        // Reset inside the timed body, since a second pass would otherwise count on to 80 and fail
        // the check below.
        laidOut = 0;
        ForEachWallSegment(wall, [&](const PathPoint* p) {
            const WallSide* side = SegmentWallSide(floor, p);
            float extent[4];
            if (side && GetWallTemplateExtent(side->templateNumber, extent)) {
                // The last two lengths of g_printerPage in the opposite order.
                const float page[4] = {0, 0, 756, 576};
                int32_t columns = 0, rows = 0;
                float scaleX = 0, scaleY = 0;
                ComputeFoldariTiles(extent, page, &columns, &rows, &scaleX, &scaleY);
                // Counts templates, not tiles: 2 columns by 3 rows add 1. A side with no record or
                // no extent adds nothing and shows up as a shortfall against 40.
                laidOut += columns * rows > 0 ? 1 : 0;
            }
        });
    });
    run.Note(std::to_string(laidOut) + " wall templates, extents and tiles");
    if (laidOut != 4 * kPointsPerSide) {
        run.Fail("not every wall side laid out: " + std::to_string(laidOut));
    }
}
BENCH_ROW("paper model: wall templates of a 40-wall house laid out", WallTemplatesLaidOutRow);

} // namespace

// Opening a design whose 50 freehand roofs hold 200 custom skylights: every skylight's file parts
// (a round outline of 36 points, two bars and a panel) are placed again on its size, position and
// angle as the design is read.
#include <windows.h>

#include <cmath>
#include <string>

#include "bench_harness.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "core/win32/message_box.h"
#include "design_generator.h"
#include "io/design_files.h"

namespace {

// With four skylights to a roof this makes the 200 that the row's name and note state as plain
// text, so change them together.
constexpr int kRoofs = 50;
constexpr int kSkylightsPerRoof = 4;
constexpr float kRoofSide = 400.0f;

// Answers Cancel without showing anything, so a message raised while saving or loading cannot hold
// the run up waiting for a user.
int RefuseMessageBox(HWND, const char*, const char*, UINT) {
    return IDCANCEL;
}

// A custom skylight 48 by 24 at (x, y), its file a round outline of diameter 20 with a cross of
// two bars and a panel over it.
void AddCustomSkylight(PlanObject* roof, float x, float y) {
    Layer* floor = roof->Layer;
    // The box lies around (x, y) in plan coordinates, while the file parts below are drawn around
    // the origin.
    const float box[4][2] = {{x - 24, y - 12}, {x + 24, y - 12}, {x + 24, y + 12}, {x - 24, y + 12}};
    PlanObject* skylight = GeneratedPolygon(ObjectKind::Skylight, roof, floor, box, 4);
    auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    record->OpeningKind = ObjectKind::Skylight;
    record->Style = kCustomSkylightStyle;
    // The first two values repeat the box: 48 is twice the 24 on either side of x, and 24 twice
    // the 12 on either side of y.
    record->Frame[0] = 48;
    record->Frame[1] = 24;
    record->Frame[2] = 4;
    record->Frame[3] = 90;
    // The skylight and its record point at each other; both links are set before any part is
    // added.
    record->RecordOwner = skylight;
    skylight->KindData = record;
    float circle[36][2];
    for (int i = 0; i < 36; i++) {
        // Each step is pi/18, or 10 degrees: i = 9 gives about (0, 10). The last point is at 350
        // degrees, so the first one is not repeated.
        circle[i][0] = 10.0f * std::cos(i * 3.14159265f / 18);
        circle[i][1] = 10.0f * std::sin(i * 3.14159265f / 18);
    }
    const float across[2][2] = {{-10, 0}, {10, 0}};
    const float down[2][2] = {{0, -10}, {0, 10}};
    const float panel[4][2] = {{-8, -8}, {8, -8}, {8, 8}, {-8, 8}};
    AppendObjectToList(&record->PartLists[kFileOutlineParts], GeneratedPolygon(ObjectKind::OutlinePart, skylight, floor, circle, 36));
    AppendObjectToList(&record->PartLists[kFileBarParts], GeneratedPolygon(ObjectKind::BarPart, skylight, floor, across, 2));
    AppendObjectToList(&record->PartLists[kFileBarParts], GeneratedPolygon(ObjectKind::BarPart, skylight, floor, down, 2));
    AppendObjectToList(&record->PartLists[kFilePanelParts], GeneratedPolygon(ObjectKind::PanelPart, skylight, floor, panel, 4));
    // The skylight hangs from its roof and is not added to the floor itself; only the roof goes
    // through AddObjectToLayer.
    AppendObjectToList(&roof->FirstChild, skylight);
}

void OpenSkylightDesignRow(BenchRun& run) {
    // The hook is set before the design exists and put back after the inner block ends, so it also
    // covers the design's destruction.
    MessageBoxHook previous = SetMessageBoxHook(RefuseMessageBox);
    {
        GeneratedDesign design(0);
        Layer* floor = design.Design().activeLayer;
        for (int r = 0; r < kRoofs; r++) {
            // Ten roofs to a row, 440 apart, which leaves gaps of 40: r = 23 starts at (1320,
            // 880).
            const float x0 = (r % 10) * (kRoofSide + 40), y0 = (r / 10) * (kRoofSide + 40);
            const float outline[4][2] = {
                {x0, y0}, {x0 + kRoofSide, y0}, {x0 + kRoofSide, y0 + kRoofSide}, {x0, y0 + kRoofSide}};
            PlanObject* roof = GeneratedPolygon(ObjectKind::FreehandRoof, nullptr, floor, outline, 4);
            roof->LineWidth = 6;
            for (int s = 0; s < kSkylightsPerRoof; s++) {
                // Offsets are 100 or 300 each way: s = 3 lands at (300, 300), its box reaching x
                // 324 and y 312, inside the roof's 400.
                AddCustomSkylight(roof, x0 + 100 + 200 * (s % 2), y0 + 100 + 200 * (s / 2));
            }
            AddObjectToLayer(roof, floor);
        }
        const std::string path = design.Folder() + "\\Skylights.QRO";
        if (!SaveDesignFile(path.c_str())) {
            run.Fail("the design was not saved");
        }
        // The design is built and saved once, outside the timing; the timed call only opens that
        // file.
        run.Time([&] {
            if (!LoadDesignFile(path.c_str())) {
                run.Fail("the design did not open");
            }
        });
        run.Note("50 freehand roofs, 200 custom skylights");
    }
    SetMessageBoxHook(previous);
}
BENCH_ROW("design file: open 200 custom skylights", OpenSkylightDesignRow);

} // namespace

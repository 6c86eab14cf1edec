// Drag roofs with skylights: a new pitch on one roof of six skylights (the roof panel's preset:
// the roof rebuilt, its skylights fitted to the new planes, the roof refreshed in 3D), and opening
// a design of 200 such roofs with two skylights each, every roof rebuilt as it is read.
#include <windows.h>

#include <string>

#include "bench_harness.h"
#include "building/roofs/roof_regeneration.h"
#include "core/base/memory.h"
#include "core/geometry/object_bounds.h"
#include "core/ids/object_kinds.h"
#include "core/needs/needs_roofs.h"
#include "core/needs/needs_scene.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "core/records/roof_opening_record.h"
#include "design_generator.h"
#include "io/design_files.h"
#include "quiet_messages.h"

namespace {

// A hip roof 480 by 240 from (x, y), pitch 6.
PlanObject* HipRoof(Layer* floor, float x, float y) {
    const float corners[4][2] = {{x, y}, {x + 480, y}, {x + 480, y + 240}, {x, y + 240}};
    PlanObject* roof = GeneratedPolygon(ObjectKind::Roof, nullptr, floor, corners, 4);
    roof->Material = kRoofShapeHip;
    roof->LineWidth = 6.0f;
    AddObjectToLayer(roof, floor);
    RegenerateRoof(roof);
    return roof;
}

// A rectangular skylight 40 by 30 centred at (x, y) on the roof's plane of `side`, with its cut-outs.
void AddSkylight(PlanObject* roof, float x, float y, int32_t side) {
    const float box[4][2] = {{x - 20, y - 15}, {x + 20, y - 15}, {x + 20, y + 15}, {x - 20, y + 15}};
    PlanObject* skylight = GeneratedPolygon(ObjectKind::Skylight, roof, roof->Layer, box, 4);
    auto* record = AllocRecordOf<RoofOpeningRecord>("RoofOpeningRecord");
    record->OpeningKind = ObjectKind::Skylight;
    record->Style = kFirstSkylightStyle;
    record->Frame[0] = 40;
    record->Frame[1] = 30;
    record->Frame[2] = 4;
    record->Frame[3] = 90;
    record->FrameOption = side;
    record->RecordOwner = skylight;
    skylight->KindData = record;
    AppendObjectToList(&roof->FirstChild, skylight);
    CreateRoofOpening(skylight, kUpperCutout);
    CreateRoofOpening(skylight, kLowerCutout);
}

void PitchChangeRow(BenchRun& run) {
    QuietMessages quiet;
    {
        GeneratedDesign design(0);
        PlanObject* roof = HipRoof(design.Design().activeLayer, 0, 0);
        for (int i = 0; i < 3; i++) {
            AddSkylight(roof, 180 + 60 * i, 60, kRoofSideFirstEave);
            AddSkylight(roof, 180 + 60 * i, 180, kRoofSideSecondEave);
        }
        FitRoofAttachments(roof);
        RebuildObject3D(roof);
        float pitch = 6.0f;
        run.Time([&] {
            pitch = pitch == 6.0f ? 12.0f : 6.0f;
            roof->LineWidth = pitch;
            RegenerateRoof(roof);
            RefreshObject3D(roof);
        });
        int skylights = 0;
        for (const PlanObject* c = roof->FirstChild; c; c = c->Next) {
            skylights++;
        }
        if (skylights != 6) {
            run.Fail("a skylight was lost");
        }
        run.Note("hip roof, 6 skylights");
    }
}
BENCH_ROW("roof panel: pitch change, 6 skylights", PitchChangeRow);

void OpenDragRoofsRow(BenchRun& run) {
    QuietMessages quiet;
    {
        GeneratedDesign design(0);
        Layer* floor = design.Design().activeLayer;
        for (int r = 0; r < 200; r++) {
            PlanObject* roof = HipRoof(floor, (r % 20) * 520.0f, (r / 20) * 280.0f);
            AddSkylight(roof, roof->FirstPoint->X + 200, roof->FirstPoint->Y + 60, kRoofSideFirstEave);
            AddSkylight(roof, roof->FirstPoint->X + 280, roof->FirstPoint->Y + 180, kRoofSideSecondEave);
            FitRoofAttachments(roof);
        }
        const std::string path = design.Folder() + "\\DragRoofs.QRO";
        if (!SaveDesignFile(path.c_str())) {
            run.Fail("the design was not saved");
        }
        run.Time([&] {
            if (!LoadDesignFile(path.c_str())) {
                run.Fail("the design did not open");
            }
        });
        run.Note("200 hip roofs, 400 skylights");
    }
}
BENCH_ROW("design file: open 200 drag roofs with 2 skylights each", OpenDragRoofsRow);

} // namespace

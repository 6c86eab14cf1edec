// Dropping a library object into the plan: a 500-part object read from its object file into the
// active floor, moved to the drop point, aligned to the grid, given its 3D records and its name,
// and stored as one undo step. A drop must feel immediate (200 ms).
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_harness.h"
#include "content/library_entries.h"
#include "content/library_placement.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/ids/object_kinds.h"
#include "core/records/layers.h"
#include "core/records/path_points.h"
#include "core/records/plan_object.h"
#include "design_generator.h"
#include "io/object_exchange_files.h"
#include "quiet_messages.h"
#include "undo_folder.h"

namespace {

constexpr int kParts = 500;

// A box of two rows of four points: one part of a library object.
PlanObject* BoxPart(Layer* floor, float x, float y, float side) {
    const RGB16 colour = {0x8080, 0x6060, 0x4040};
    PlanObject* part = CreatePlanObject(ObjectKind::LibraryObject, 1, 1, &colour, &colour, 1.0f, 0, 0, nullptr,
                                        nullptr, nullptr, nullptr, floor, nullptr);
    const float corners[4][2] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    for (float height : {0.0f, -side}) {
        for (const auto& corner : corners) {
            PathPoint* point = CreatePathPoint(1, 0, 0, nullptr, x + corner[0], height, y + corner[1], nullptr,
                                               nullptr, part);
            AppendPathPoint(point, part);
        }
    }
    part->PointRows = 2;
    part->RowsClosed = 1;
    return part;
}

// The object file: a group of 500 boxes in a grid, as the workshop writes objects.
bool WriteObjectFile(const std::string& path, Layer* floor) {
    const RGB16 black = {0, 0, 0};
    PlanObject* group = CreatePlanObject(ObjectKind::Group, 0, 1, &black, &black, 1.0f, 0, 0, nullptr, nullptr,
                                         nullptr, nullptr, floor, nullptr);
    for (int i = 0; i < kParts; i++) {
        PlanObject* part = BoxPart(floor, (i % 25) * 6.0f, (i / 25) * 6.0f, 4.0f);
        part->Parent = group;
        AppendObjectToList(&group->FirstChild, part);
    }
    AddObjectToLayer(group, floor);
    SetObjectSelected(group, kSelectObjects, 0);
    const bool ok = SaveObject2DFile(path.c_str());
    FreeLayerObjects(floor);
    return ok;
}

void DropObjectRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(0);
    UndoFolder undo(design);
    Layer* floor = design.Design().activeLayer;
    const std::string stem = design.Folder() + "\\Table";
    FILE* info = fopen((stem + ".QOD").c_str(), "wb");
    if (info) {
        fputs("[Description]\r\nObjectName=Banquet Table\r\nObjectDescription=500 parts\r\n", info);
        fclose(info);
    }
    if (!info || !WriteObjectFile(stem + ".QOB", floor)) {
        run.Fail("the object file was not written");
        return;
    }
    std::string item = stem + ".QOB", infoPath = stem + ".QOD";
    LibraryEntry entry = {};
    entry.kind = kEntryFileItem;
    entry.number = 1;
    entry.itemPath = &item[0];
    entry.infoPath = &infoPath[0];
    g_App.libraryBar.mode = kBarModeObjects;
    const DropMoves moves = DropMovesFor(2, 120.0f, 0.0f, 240.0f);
    run.Note("500 parts, read, moved, aligned, named, 3D records, one undo step");
    run.Time([&] { FreeLayerObjects(floor); },
             [&] { PlaceEntryAt(entry, nullptr, kBarModeObjects, moves); });
    if (!floor->FirstObject) {
        run.Fail("nothing was placed: " + QuietMessages::LastText());
    }
    FreeLayerObjects(floor);
    g_App.libraryBar.mode = 0;
}
BENCH_ROW("library: drop a 500-part object", DropObjectRow);

}  // namespace

// Adding to the libraries: the material importer's seamless step (both passes of a Medium blend of
// the 512 x 512 tile and the tile's write), which runs inside a click and must answer within 80 ms,
// and saving a 500-object selection as a template with its 150 x 150 preview (1 s).
#include <windows.h>

#include <string>
#include <vector>

#include "bench_harness.h"
#include "content/library_imports.h"
#include "content/library_templates.h"
#include "core/app/app_state.h"
#include "core/edits/selection.h"
#include "core/needs/needs_shell.h"
#include "core/records/layers.h"
#include "core/records/plan_object.h"
#include "design_generator.h"
#include "quiet_messages.h"
#include "shell/shell_windows.h"

namespace {

void SeamlessBlendRow(BenchRun& run) {
    GeneratedDesign design(0);
    const std::string tile = design.Folder() + "\\tile.bmp";
    std::vector<int32_t> pixels((size_t)kTileSide * kTileSide * 3);
    for (size_t i = 0; i < pixels.size(); i++) {
        pixels[i] = (int32_t)((i * 37) % 256);
    }
    if (!WriteTileBitmap(tile.c_str(), pixels.data())) {
        run.Fail("the tile was not written");
        return;
    }
    PictureImportSettings& settings = MaterialImportSettings();
    const PictureImportSettings kept = settings;
    settings.level = BlendLevel::Medium;
    settings.intensity = 0.75f;
    // The first run reads the converted picture's pixels, as the first preview does.
    run.Time([&] { ApplySeamlessTile(tile.c_str(), 3); });
    run.Note("Medium, both passes and the 786,486-byte write");
    settings = kept;
}
BENCH_ROW("library imports: Medium seamless blend of both directions", SeamlessBlendRow);

void SaveTemplateRow(BenchRun& run) {
    QuietMessages quiet;
    GeneratedDesign design(500);
    for (Layer* floor = design.Design().firstLayer; floor; floor = floor->Next) {
        for (PlanObject* obj = floor->FirstObject; obj; obj = obj->Next) {
            SetObjectSelected(obj, kSelectObjects, 0);
        }
    }
    const ShellWindows kept = g_Windows;
    g_Windows.frameWindow = g_Windows.view3DWindow = PlanViewWindow();
    const std::string path = design.Folder() + "\\Bench.qtf", preview = design.Folder() + "\\Bench.QTP";
    bool saved = true;
    run.Time([&] {
        saved = WriteTemplateFile(path.c_str()) && saved;
        SaveWindowAsBitmap(preview.c_str(), 150, 150, false);
    });
    g_Windows = kept;
    if (!saved) {
        run.Fail("the template was not written");
        return;
    }
    run.Note("500 objects on three floors, the plan preview");
}
BENCH_ROW("library imports: template of 500 objects with its preview", SaveTemplateRow);

}  // namespace

// Writes the sample plans as design files with the program's own writer: <folder>\<name>.QRO,
// shown at the zoom given (0.5 when none is). Each starts as a new design window starts its design
// and is regenerated as the tools leave a drawn design, so it opens as if drawn in the program.
// Run at build time; the plan tests and the screenshots of the plan open them.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "example_designs/design_builder.h"
#include "example_designs/example_designs.h"
#include "io/design_body.h"
#include "io/design_files.h"
#include "sample_plans/sample_plans.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: make_sample_plans <folder> [zoom]\n");
        return 2;
    }
    PrintMessageBoxes();
    const std::string folder = argv[1];
    const float zoom = argc > 2 ? (float)atof(argv[2]) : 0.5f;
    CreateDirectoryA(folder.c_str(), nullptr);
    int failures = 0;
    for (const SamplePlan& plan : SamplePlans()) {
        Document doc = {};
        g_App.currentDocument = &doc;
        if (!CreateDesignContent(&doc)) {
            fprintf(stderr, "out of memory\n");
            return 1;
        }
        plan.build();
        RegenerateAsDrawn();
        SetSampleView(plan.zoom > 0.0f ? plan.zoom : zoom);
        const std::string path = folder + "\\" + plan.name + ".QRO";
        if (!SaveDesignFile(path.c_str())) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            failures++;
        }
        FreeDesignContent(&doc);
        g_App.currentDocument = nullptr;
    }
    return failures ? 1 : 0;
}

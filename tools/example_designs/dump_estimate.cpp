// Prints the estimate of a design, schedule line by schedule line, and saves the design as an
// estimation file. The design is an example built by name (with its rooms) or an estimation file:
//   dump_estimate <example name | file.QEF> [--content <folder>] [--save <file.QEF>]
// Material names come from the content library given (none: every surface reads as painted
// without a name).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "estimator/design_store.h"
#include "estimator/estimation_file.h"
#include "example_designs/estimate_dump.h"
#include "example_designs/example_designs.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: dump_estimate <example name | file.QEF> [--content <folder>] [--save <file.QEF>]\n");
        for (const ExampleDesign& example : ExampleDesigns()) {
            fprintf(stderr, "  %-26s %s\n", example.name, example.about);
        }
        return 2;
    }
    PrintMessageBoxes();
    static char content[MAX_PATH] = "";
    const char* save = nullptr;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--content") == 0) {
            snprintf(content, sizeof content, "%s", argv[i + 1]);
            g_App.sharedDataFolder = content;
        } else if (strcmp(argv[i], "--save") == 0) {
            save = argv[i + 1];
        }
    }
    Document* doc = CreateEstimatorDocument();
    if (!doc) {
        return 1;
    }
    const std::string design = argv[1];
    if (const ExampleDesign* example = FindExampleDesign(design)) {
        example->build();
    } else if (!LoadEstimationFile(design.c_str())) {
        fprintf(stderr, "cannot read %s\n", design.c_str());
        FreeEstimatorDocument(doc);
        return 1;
    }
    fputs(DescribeDesignEstimate().c_str(), stdout);
    int result = 0;
    if (save && !SaveEstimationFile(save)) {
        result = 1;
    }
    FreeEstimatorDocument(doc);
    return result;
}

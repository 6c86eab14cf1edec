// Writes the example designs of the estimate as estimation files, with the content library they
// name their materials from, into the folder given: <folder>\<name>.QEF and <folder>\content.
// Run at build time.
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/app/app_state.h"
#include "estimator/design_store.h"
#include "estimator/estimation_file.h"
#include "example_designs/example_designs.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: make_example_designs <folder>\n");
        return 2;
    }
    PrintMessageBoxes();
    const std::string folder = argv[1];
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!WriteExampleContent(folder + "\\content")) {
        fprintf(stderr, "cannot write the example content into %s\n", folder.c_str());
        return 1;
    }
    int failures = 0;
    for (const ExampleDesign& example : ExampleDesigns()) {
        Document* doc = CreateEstimatorDocument();
        if (!doc) {
            return 1;
        }
        example.build();
        const std::string path = folder + "\\" + example.name + ".QEF";
        if (!SaveEstimationFile(path.c_str())) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            failures++;
        }
        FreeEstimatorDocument(doc);
    }
    return failures ? 1 : 0;
}

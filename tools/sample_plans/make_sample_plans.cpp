// Writes the sample plans as design files with the program's own writer: <folder>\<name>.QRO,
// shown at the zoom given (0.5 when none is). Each starts as a new design window starts its design
// and is regenerated as the tools leave a drawn design, so it opens as if drawn in the program.
// Run at build time; the plan tests and the screenshots of the plan open them. With a second
// folder it writes there the houses installed as the program's sample plans, each with its facts
// (<name>.ini) and its plan pictures.
//
//     make_sample_plans <folder> [zoom] [houses folder] [texture library folder]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "example_designs/design_builder.h"
#include "example_designs/example_designs.h"
#include "io/design_body.h"
#include "content/images/gdiplus_session.h"
#include "io/design_files.h"
#include "sample_plans/house_pictures.h"
#include "sample_plans/sample_houses.h"
#include "sample_plans/sample_plans.h"
#include "shell/shell_windows.h"

namespace {

// Starts a new design as a new design window does, builds it and regenerates it as drawn; then
// `save` writes it. False when memory runs out or `save` fails.
template <typename Build, typename Save> bool WriteDesign(Build build, Save save) {
    Document doc = {};
    g_App.currentDocument = &doc;
    if (!CreateDesignContent(&doc)) {
        fprintf(stderr, "out of memory\n");
        g_App.currentDocument = nullptr;
        return false;
    }
    build();
    RegenerateAsDrawn();
    const bool saved = save();
    FreeDesignContent(&doc);
    g_App.currentDocument = nullptr;
    return saved;
}

bool WriteHouse(const SampleHouse& house, const std::string& folder) {
    const std::string stem = folder + "\\" + house.fileName;
    // Room labels and dimension numbers are measured in the plan window's context: a hidden window
    // stands in for it while the house is built and drawn.
    HWND planView = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                    nullptr, nullptr);
    g_Windows.planViewWindow = planView;
    const auto save = [&] {
        FinishHouseRooms(house);
        SetSampleView(0.5f);
        const std::string ini = stem + ".ini";
        DeleteFileA(ini.c_str());
        for (const auto& fact : SampleHouseFacts(house)) {
            WritePrivateProfileStringA("Info", fact.first.c_str(), fact.second.c_str(), ini.c_str());
        }
        return DrawHousePlanPictures(house, stem.c_str()) && DrawHouse3DPicture(house, stem.c_str()) &&
               SaveDesignFile((stem + ".Qro").c_str());
    };
    const bool written = WriteDesign([&] { BuildHouseLayout(house); }, save);
    g_Windows.planViewWindow = nullptr;
    if (planView) {
        DestroyWindow(planView);
    }
    return written;
}

} // namespace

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
        const std::string path = folder + "\\" + plan.name + ".QRO";
        if (!WriteDesign(plan.build, [&] {
                SetSampleView(plan.zoom > 0.0f ? plan.zoom : zoom);
                return SaveDesignFile(path.c_str());
            })) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            failures++;
        }
    }
    if (argc > 3) {
        const std::string houses = argv[3];
        CreateDirectoryA(houses.c_str(), nullptr);
        StartGdiplus();
        // The 3D pictures take their textures from the library's folder. Texture files are read only
        // while a documents folder is known too (it holds the user's copies of content): at build
        // time there are none, so the library's folder serves as both.
        static std::string textures = argc > 4 ? argv[4] : "";
        g_App.sharedDataFolder = textures.empty() ? nullptr : &textures[0];
        g_App.documentsFolder = g_App.sharedDataFolder;
        // Room labels take the program's label font: italic Arial of 16 pixels.
        LOGFONTA& font = g_App.defaultObjectFont;
        font = LOGFONTA{};
        font.lfHeight = -16;
        font.lfItalic = 1;
        font.lfPitchAndFamily = 0x34;
        strcpy(font.lfFaceName, "Arial");
        for (const SampleHouse& house : SampleHouses()) {
            if (!WriteHouse(house, houses)) {
                fprintf(stderr, "cannot write the sample house %s\n", house.fileName);
                failures++;
            }
        }
    }
    return failures ? 1 : 0;
}

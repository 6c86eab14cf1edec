// The add-on pane and the Zapkit Launcher rebuilt from 50 installed add-ons: the descriptor files
// listed, each entry placed in RefID order, and both lists painted with their pictures. A user
// waits for it each time the frame lays out its panes or the pane is resized (50 ms). The files do
// not change between the timed runs, as they do not between layouts: the untimed first run reads
// them and makes the entry windows, which the timed runs keep.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench_harness.h"
#include "core/app/app_state.h"
#include "exchange/addon_list.h"
#include "shell/window_classes.h"

namespace {

constexpr int kAddons = 50;

// A program folder with 50 descriptors in reverse RefID order, each with its folder and picture.
std::string MakeAddonFolder() {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    const std::string program = std::string(temp) + "bench_addons";
    CreateDirectoryA(program.c_str(), nullptr);
    CreateDirectoryA((program + "\\PlugIns").c_str(), nullptr);
    const std::string picture = std::string(DOMIVO_ADDON_PICTURES_FOLDER) + "\\Estimator\\Estimator.bmp";
    for (int i = 0; i < kAddons; ++i) {
        char name[32];
        snprintf(name, sizeof name, "Addon%02d", i);
        const std::string folder = program + "\\PlugIns\\" + name;
        CreateDirectoryA(folder.c_str(), nullptr);
        CopyFileA(picture.c_str(), (folder + "\\Picture.bmp").c_str(), FALSE);
        const std::string descriptor = program + "\\PlugIns\\" + name + ".QEG";
        char refId[16];
        snprintf(refId, sizeof refId, "%d", 1000 - i);
        char id[16];
        snprintf(id, sizeof id, "%d", 300 + i);
        const char* keys[][2] = {{"ID", id}, {"Type", "1"}, {"RefID", refId}, {"DeveloperID", "1000"},
                                 {"Directory", name}, {"Image", "Picture.bmp"}, {"PlugIn", "Addon.exe"},
                                 {"DisplayName", name}, {"DisplayDescription", "An add-on of the bench."},
                                 {"FileVersion", "15000"}};
        for (const auto& key : keys) {
            WritePrivateProfileStringA("Description", key[0], key[1], descriptor.c_str());
        }
    }
    return program;
}

void AddonViewsRow(BenchRun& run) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA known;
    if (!GetClassInfoA(instance, "PlugInListClass", &known)) {
        RegisterWindowClasses(instance);
    }
    HINSTANCE keptInstance = g_App.programInstance;
    char* keptFolder = g_App.programFolder;
    g_App.programInstance = instance;
    static char program[MAX_PATH];
    snprintf(program, sizeof program, "%s", MakeAddonFolder().c_str());
    g_App.programFolder = program;
    lstrcpyA(g_App.currentAddonCategory, "View All");

    HWND pane = CreateWindowExA(0, "PlugInListClass", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 90, 600,
                                nullptr, nullptr, instance, nullptr);
    HWND list = CreateWindowExA(0, "LaunchZKListClass", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 100, 0, 470, 320,
                                nullptr, nullptr, instance, nullptr);
    if (!pane || !list) {
        run.Fail("the add-on list windows could not be made");
    } else {
        run.Time([&] {
            RebuildAddonPane(pane);
            RebuildAddonLauncherList(list);
            RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        });
        if (g_AddonViews.entryCount != kAddons) {
            run.Fail("the launcher listed " + std::to_string(g_AddonViews.entryCount) + " add-ons");
        }
        run.Note(std::to_string(kAddons) + " descriptors in the pane and the launcher, painted");
    }
    if (pane) {
        DestroyWindow(pane);
    }
    if (list) {
        DestroyWindow(list);
    }
    g_App.programFolder = keptFolder;
    g_App.programInstance = keptInstance;
}
BENCH_ROW("add-ons: pane and launcher from 50 descriptors", AddonViewsRow);

// The launcher opened on the same 50 add-ons: each opening makes a new list, so its 50 entry
// windows are made again (the descriptors and pictures read at an earlier opening are kept). No
// target; it shows what the kept windows of the row above save.
void AddonLauncherOpeningRow(BenchRun& run) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA known;
    if (!GetClassInfoA(instance, "LaunchZKListClass", &known)) {
        RegisterWindowClasses(instance);
    }
    HINSTANCE keptInstance = g_App.programInstance;
    char* keptFolder = g_App.programFolder;
    g_App.programInstance = instance;
    static char program[MAX_PATH];
    snprintf(program, sizeof program, "%s", MakeAddonFolder().c_str());
    g_App.programFolder = program;
    HWND list = nullptr;
    run.Time(
        [&] {
            if (list) {
                DestroyWindow(list);
            }
            list = CreateWindowExA(0, "LaunchZKListClass", "", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 100, 0, 470, 320,
                                   nullptr, nullptr, instance, nullptr);
        },
        [&] {
            RebuildAddonLauncherList(list);
            RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        });
    if (g_AddonViews.entryCount != kAddons) {
        run.Fail("the launcher listed " + std::to_string(g_AddonViews.entryCount) + " add-ons");
    }
    run.Note(std::to_string(kAddons) + " entries made and painted in a new launcher list");
    if (list) {
        DestroyWindow(list);
    }
    g_App.programFolder = keptFolder;
    g_App.programInstance = keptInstance;
}
BENCH_ROW("add-ons: launcher opened on 50 descriptors", AddonLauncherOpeningRow);

} // namespace

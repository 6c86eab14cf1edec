// The library bar's listings: a folder of 400 objects with their information files and previews
// (relisted over the entries of the listing before, and into an empty bar), and the 231 plants of
// Trees A read from the installed texture library with the Florisk filter on.
// A listing replaces every entry window at once, so it must feel immediate (250 and 400 ms).
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

#include "bench_harness.h"
#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"
#include "core/settings/design_settings.h"
#include "design_generator.h"
#include "shell/shell_windows.h"

namespace {

constexpr int kObjects = 400;

// The bar as the frame holds it, with the tool-tip control and its classes.
class BenchBar {
  public:
    BenchBar() : saved_(g_Windows), savedBar_(g_App.libraryBar) {
        HINSTANCE instance = GetModuleHandleA(nullptr);
        WNDCLASSA info;
        if (!GetClassInfoA(instance, "SymbarClass", &info)) {
            WNDCLASSA bar = {};
            bar.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
            bar.lpfnWndProc = SymbarWndProc;
            bar.cbWndExtra = sizeof(LONG_PTR);
            bar.hInstance = instance;
            bar.lpszClassName = "SymbarClass";
            RegisterClassA(&bar);
            WNDCLASSA entry = {};
            entry.lpfnWndProc = SymEntryWndProc;
            entry.cbWndExtra = sizeof(LONG_PTR);
            entry.hInstance = instance;
            entry.lpszClassName = "SymEntryClass";
            RegisterClassA(&entry);
        }
        host_ = CreateWindowExA(0, "STATIC", "bar", WS_POPUP | WS_VISIBLE, 0, 0, 140, 700, nullptr, nullptr,
                                instance, nullptr);
        g_Windows.libraryBarWindow = CreateWindowExA(0, "SymbarClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL,
                                                     0, 0, 120, 700, host_, nullptr, instance, nullptr);
        g_Windows.toolTipWindow = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                                  host_, nullptr, instance, nullptr);
    }
    ~BenchBar() {
        DestroyWindow(host_);
        g_Windows = saved_;
        g_App.libraryBar = savedBar_;
    }
    BenchBar(const BenchBar&) = delete;
    BenchBar& operator=(const BenchBar&) = delete;

  private:
    ShellWindows saved_;
    LibraryBarState savedBar_;
    HWND host_ = nullptr;
};

bool WriteText(const std::string& path, const std::string& text) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    const bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    return fclose(f) == 0 && ok;
}

// Lists a folder of 400 objects, the bar holding the entries of the listing before (`fromEmpty`
// false: a relisting on a resize or a folder change reuses their windows) or no entries at all.
void ListObjectFolder(BenchRun& run, bool fromEmpty) {
    GeneratedDesign design(0);
    std::string root = design.Folder();
    const std::string folder = root + "\\Objects\\Bench";
    CreateDirectoryA((root + "\\Objects").c_str(), nullptr);
    CreateDirectoryA(folder.c_str(), nullptr);
    for (int i = 0; i < kObjects; i++) {
        char stem[MAX_PATH];
        snprintf(stem, sizeof stem, "%s\\Object%03d", folder.c_str(), i);
        if (!WriteText(std::string(stem) + ".QOB", "object") ||
            !WriteText(std::string(stem) + ".QOD", "[Description]\r\nObjectName=Chair " + std::to_string(i) +
                                                       "\r\nObjectDescription=Oak\r\nKeyWords=chair\r\n") ||
            !WriteText(std::string(stem) + ".QPV", "preview")) {
            run.Fail("the object files cannot be written");
            return;
        }
    }
    char* savedRoot = g_App.sharedDataFolder;
    g_App.sharedDataFolder = &root[0];
    BenchBar bar;
    SetLibraryBarMode(kBarModeObjects);
    snprintf(CurrentCatalogFolder(IDM_LIBRARY_OBJECTS), kCatalogFolderSize, "Bench");
    run.Note(fromEmpty ? "400 objects with information files, previews and tool tips, into an empty bar"
                       : "400 objects with information files, previews and tool tips");
    auto empty = [fromEmpty] {
        if (fromEmpty) {
            DestroyEntryWindows(g_Windows.libraryBarWindow);
        }
    };
    run.Time(empty, [] { PopulateObjectEntries(); });
    if (g_App.libraryBar.entryCount != kObjects) {
        run.Fail("the folder did not list 400 objects");
    }
    CurrentCatalogFolder(IDM_LIBRARY_OBJECTS)[0] = '\0';
    DestroyEntryWindows(g_Windows.libraryBarWindow);
    g_App.sharedDataFolder = savedRoot;
}

void ObjectFolderRow(BenchRun& run) {
    ListObjectFolder(run, false);
}
BENCH_ROW("library bar: 400 objects", ObjectFolderRow);

void ObjectFolderFromEmptyRow(BenchRun& run) {
    ListObjectFolder(run, true);
}
BENCH_ROW("library bar: 400 objects, empty bar", ObjectFolderFromEmptyRow);

void FilteredTreesRow(BenchRun& run) {
    char common[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, common);
    std::string root = std::string(common) + "\\Quarn Software\\Domivo 15.0";
    if (GetFileAttributesA((root + "\\TEXTURES\\TREES").c_str()) == INVALID_FILE_ATTRIBUTES) {
        run.Fail("the texture library is not installed");
        return;
    }
    GeneratedDesign design(0);
    char* savedRoot = g_App.sharedDataFolder;
    g_App.sharedDataFolder = &root[0];
    BenchBar bar;
    DesignSettings* settings = design.Design().settings;
    settings->FloriskActive = 1;
    settings->FloriskFilters[0] = 0x70;   // hardiness zones 5 to 7
    settings->FloriskFilters[1] = 0xC;    // moderate or full sun
    g_App.libraryBar.plantGroupFirst = 7000;
    g_App.libraryBar.plantGroupCount = 231;
    SetLibraryBarMode(kBarModePlants);
    run.Time([] { PopulateIdRangeEntries(); });
    run.Note("Trees A (231 plants), zones 5 to 7 and sun: " + std::to_string(g_App.libraryBar.entryCount) + " listed");
    DestroyEntryWindows(g_Windows.libraryBarWindow);
    g_App.sharedDataFolder = savedRoot;
}
BENCH_ROW("library bar: Trees A filtered", FilteredTreesRow);

} // namespace

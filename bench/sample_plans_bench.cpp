// The sample plans browser opening on a folder of 40 plans: the dialog laid out, the list filled
// (every plan's INI read for its style), and everything painted, the visible entries' previews,
// the large preview and the selected plan's facts among it, with no picture decoded before.
// A user waits for it after choosing File > Open Sample Plan... (500 ms).
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_design.h"
#include "bench_harness.h"
#include "core/app/app_state.h"
#include "core/records/document.h"
#include "content/images/gdiplus_images.h"
#include "content/images/gdiplus_session.h"
#include "shell/sample_plans_browser.h"
#include "shell/shell_windows.h"

namespace {

// The copying loop and the deleting loop at the end both run to this count with the same name
// format. If the two drifted apart, files would be left behind and the folder could not be
// removed, since RemoveDirectoryA needs it empty.
constexpr int kPlans = 40;

// Does nothing when the list class is already registered for this module; the entry class is taken
// as registered with it, because both are made here together.
void RegisterBrowserClasses(HINSTANCE instance) {
    WNDCLASSA info;
    if (GetClassInfoA(instance, "SamplePlansListClass", &info)) {
        return;
    }
    WNDCLASSA list = {};
    list.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    list.lpfnWndProc = SamplePlansListWndProc;
    list.cbWndExtra = sizeof(LONG_PTR);
    list.hInstance = instance;
    list.hCursor = LoadCursor(nullptr, IDC_ARROW);
    list.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    list.lpszClassName = "SamplePlansListClass";
    RegisterClassA(&list);
    // The copy keeps the extra window bytes, cursor and white background of the list. Its style is
    // replaced, not extended: the entry drops the private device context and gains double-click
    // messages, which Windows sends only to classes with CS_DBLCLKS.
    WNDCLASSA entry = list;
    entry.style = CS_DBLCLKS;
    entry.lpfnWndProc = SamplePlansEntryWndProc;
    entry.lpszClassName = "SamplePlansEntryClass";
    RegisterClassA(&entry);
}

// FALSE lets an existing file be overwritten, so leftovers of an interrupted run do not stop the
// copy.
bool CopyFileTo(const std::string& from, const std::string& to) {
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

void BrowserOpenRow(BenchRun& run) {
    // The installed houses, copied under 40 names.
    const std::string houses = DOMIVO_SAMPLE_HOUSES_FOLDER;
    std::vector<std::string> stems;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((houses + "\\*.Qro").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // Cuts the four characters of the extension: a name of 9 characters keeps its first 5.
            stems.push_back(std::string(found.cFileName).substr(0, strlen(found.cFileName) - 4));
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // Must come before the copying, where the stem index is taken modulo the number of stems.
    if (stems.empty()) {
        run.Fail("no sample houses in " + houses);
        return;
    }
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // GetTempPathA ends its path with a backslash, so the name is joined without one.
    std::string program = std::string(temp) + "bench_sample_plans";
    CreateDirectoryA(program.c_str(), nullptr);
    const std::string folder = program + "\\SamplePlans";
    CreateDirectoryA(folder.c_str(), nullptr);
    for (int i = 0; i < kPlans; ++i) {
        // The houses are used in turn: with 3 of them, Plan 04 (i = 3) is the first house again.
        const std::string& stem = stems[i % stems.size()];
        char name[64];
        snprintf(name, sizeof name, "\\Plan %02d", i + 1);
        for (const char* side : {".Qro", ".ini", "_Preview.png", "_2D.png", "_3D.png"}) {
            CopyFileTo(houses + "\\" + stem + side, folder + name + side);
        }
    }

    Document doc = {};
    CreateBenchDesign(&doc, 0);
    StartGdiplus();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterBrowserClasses(instance);
    const ShellWindows savedWindows = g_Windows;
    char* savedFolder = g_App.programFolder;
    // Points into the local string, which must stay unchanged and alive until the saved pointer is
    // put back below.
    g_App.programFolder = &program[0];
    HWND host = CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 1100, 760, nullptr, nullptr, instance,
                                nullptr);
    g_Windows.frameWindow = host;
    g_Windows.planViewWindow = host;
    run.Note(std::to_string(kPlans) + " plans");
    run.Time([] { FreeImageCache(); },
             [&] {
                 HWND dialog = CreateDialogParamA(instance, "SAMPLE_PLANS", host, SamplePlansDlgProc, 0);
                 ShowWindow(dialog, SW_SHOW);
                 // Paints the pending areas of the dialog and its children at once. No message
                 // loop runs here, so the painting would otherwise not fall within the timed call.
                 RedrawWindow(dialog, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                 DestroyWindow(dialog);
             });
    DestroyWindow(host);
    g_Windows = savedWindows;
    g_App.programFolder = savedFolder;
    FreeBenchDesign(&doc);
    for (int i = 0; i < kPlans; ++i) {
        char name[64];
        snprintf(name, sizeof name, "\\Plan %02d", i + 1);
        for (const char* side : {".Qro", ".ini", "_Preview.png", "_2D.png", "_3D.png"}) {
            DeleteFileA((folder + name + side).c_str());
        }
    }
    // The inner folder goes first, as the outer one is not empty until then.
    RemoveDirectoryA(folder.c_str());
    RemoveDirectoryA(program.c_str());
}
BENCH_ROW("sample plans: the browser opens on 40 plans with their previews", BrowserOpenRow);

} // namespace

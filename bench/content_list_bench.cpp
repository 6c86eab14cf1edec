// The content list and its entries over the installed libraries: opening the objects row in a
// frame of 1600 x 1200 (the whole slide of the headers, the panes placed and the first folder
// listed) and painting 12 visible library texture entries. Both follow a click: 300 and 30 ms.
// The navigation pane's refresh with a row to shorten (every library switch makes one: 5 ms) and
// the plant search for "oak" over the whole plant library, hits listed (2 s).
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>
#include <string>

#include "bench_harness.h"
#include "content/content_list.h"
#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "content/library_navigation.h"
#include "content/library_panes.h"
#include "content/library_search.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"
#include "design_generator.h"
#include "shell/shell_windows.h"

namespace {

// Times four things a user does in the content list, with the real window procedures running
// inside a frame of fixed size. A row first makes an empty GeneratedDesign, then a
// BenchContentList, which creates the windows, stores their handles in g_Windows and loads the
// catalogs. The functions under test find windows and choices through g_Windows and g_App, so a
// choice must be set before SelectContentRow opens its row. The two objects go in reverse order:
// the list restores a g_App that still points at the design, and the design then puts back the
// previous document.
constexpr int kFrameWidth = 1600, kFrameHeight = 1200;

std::string InstalledLibraryRoot() {
    char common[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_COMMON_APPDATA, nullptr, 0, common);
    return std::string(common) + "\\Quarn Software\\Domivo 15.0";
}

void RegisterBenchClass(const char* name, WNDPROC procedure, UINT style) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA info;
    // Window classes last as long as the process and a second registration of a name fails, so the
    // later rows find the class here and skip the rest.
    if (!GetClassInfoA(instance, name, &info)) {
        WNDCLASSA row = {};
        row.style = style;
        row.lpfnWndProc = procedure;
        // Gives a window of the class one pointer-sized slot of its own, reached with
        // GetWindowLongPtr at offset 0.
        row.cbWndExtra = sizeof(LONG_PTR);
        row.hInstance = instance;
        row.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        row.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
        row.lpszClassName = name;
        RegisterClassA(&row);
    }
}

// A frame-sized window with the content list, its navigation pane and library bar, as the frame
// makes them, over the installed libraries.
class BenchContentList {
  public:
    BenchContentList() : saved_(g_Windows), savedApp_(g_App) {
        root_ = InstalledLibraryRoot();
        // Both folders point into root_, so the string must stay unchanged until the destructor
        // has restored g_App.
        g_App.sharedDataFolder = &root_[0];
        g_App.programFolder = &root_[0];
        g_App.contentPaneRows = 8;
        g_App.taskBarHeight = 95;
        g_App.paneBackgroundColour = RGB(245, 245, 245);
        RegisterBenchClass("ContentClass", ContentListWndProc, CS_HREDRAW | CS_VREDRAW | CS_OWNDC);
        RegisterBenchClass("SymbarClass", SymbarWndProc, CS_HREDRAW | CS_VREDRAW | CS_OWNDC);
        RegisterBenchClass("SymEntryClass", SymEntryWndProc, CS_DBLCLKS);
        RegisterBenchClass("libraryNavClass", LibraryNavWindowProc, CS_HREDRAW | CS_VREDRAW | CS_OWNDC);
        HINSTANCE instance = GetModuleHandleA(nullptr);
        frame_ = CreateWindowExA(0, "STATIC", "frame", WS_POPUP | WS_VISIBLE, 0, 0, kFrameWidth, kFrameHeight, nullptr,
                                 nullptr, instance, nullptr);
        g_Windows.frameWindow = frame_;
        // Eight closed rows of 17 pixels make the height of 136, in step with contentPaneRows
        // above. The left edge is 1600 - 117 = 1483, which leaves 3 pixels to the right of the 114
        // wide list.
        g_Windows.contentPaneWindow = CreateWindowExA(0, "ContentClass", "", WS_CHILD | WS_VISIBLE,
                                                      kFrameWidth - 117, 69, 114, 8 * 17, frame_, nullptr, instance,
                                                      nullptr);
        // The bar and the navigation pane are children of the list, so the list has to be created
        // first. They start hidden and 1 by 1, to be placed when a row opens.
        g_Windows.libraryBarWindow = CreateWindowExA(0, "SymbarClass", "", WS_CHILD | WS_BORDER | WS_VSCROLL, 0, 0, 1,
                                                     1, g_Windows.contentPaneWindow, nullptr, instance, nullptr);
        g_Windows.libraryNavWindow = CreateWindowExA(0, "libraryNavClass", "", WS_CHILD, 0, 0, 1, 1,
                                                     g_Windows.contentPaneWindow, nullptr, instance, nullptr);
        g_Windows.toolTipWindow = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                                  frame_, nullptr, instance, nullptr);
        InitializeLibraryCatalogs();
    }
    ~BenchContentList() {
        // Destroying the frame also destroys its children and the tooltip it owns. The handles in
        // g_Windows are put back afterwards, so window procedures that run during the destruction
        // still see the bench windows.
        DestroyWindow(frame_);
        g_Windows = saved_;
        g_App = savedApp_;
    }
    BenchContentList(const BenchContentList&) = delete;
    BenchContentList& operator=(const BenchContentList&) = delete;

    // Rows ask this before they time anything: without the texture folder there would be no
    // library to list, and the row fails with a reason instead.
    bool Ready() const {
        return g_Windows.contentPaneWindow &&
               GetFileAttributesA((root_ + "\\TEXTURES").c_str()) != INVALID_FILE_ATTRIBUTES;
    }
    HWND List() const { return g_Windows.contentPaneWindow; }
    HWND Frame() const { return frame_; }

  private:
    ShellWindows saved_;
    AppState savedApp_;
    std::string root_;
    HWND frame_ = nullptr;
};

void OpenObjectRowRow(BenchRun& run) {
    GeneratedDesign design(0);
    BenchContentList list;
    if (!list.Ready()) {
        run.Fail("the libraries are not installed");
        return;
    }
    // Collapsing is passed apart from opening, so that the slide starts from a closed list.
    run.Time([] { CollapseContentList(); }, [&list] { SelectContentRow(list.List(), 2); });
    RECT place;
    GetClientRect(list.List(), &place);
    // The slide is counted from the closed height of 136: a list that ends 900 pixels high took
    // 900 - 136 + 1 = 765 steps.
    run.Note("slide of " + std::to_string(place.bottom - 8 * 17 + 1) + " steps, " +
             std::to_string(g_App.libraryBar.entryCount) + " objects listed");
    if (OpenContentRow() != 2) {
        run.Fail("the objects row did not open");
    }
    CollapseContentList();
}
BENCH_ROW("content list: open the objects row, 1600 x 1200", OpenObjectRowRow);

void PaintTextureEntriesRow(BenchRun& run) {
    GeneratedDesign design(0);
    BenchContentList list;
    if (!list.Ready()) {
        run.Fail("the libraries are not installed");
        return;
    }
    // Set before the row opens, since opening it lists the chosen folder.
    g_App.textureRowChoice = 1;
    SelectContentRow(list.List(), 5);
    HWND bar = g_Windows.libraryBarWindow;
    // Twelve entries of 93 pixels show in the bar, taller than the list leaves it.
    SetParent(bar, list.Frame());
    // The 2 extra pixels are the top and bottom lines of WS_BORDER: a window of 1118 leaves a
    // client height of 1116, which is 12 times 93. That fits the frame's 1200, which is why the
    // bar is moved there.
    SetWindowPos(bar, nullptr, 0, 0, 120, 12 * 93 + 2, SWP_NOZORDER | SWP_NOACTIVATE);
    // RDW_UPDATENOW paints before the call returns, so the painting falls inside the measured
    // time, and RDW_ALLCHILDREN takes the entry windows in with the bar.
    run.Time([bar] { RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW); });
    int visible = 0;
    RECT barRect;
    GetClientRect(bar, &barRect);
    for (HWND entry = GetWindow(bar, GW_CHILD); entry; entry = GetWindow(entry, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(entry, &r);
        // Turns the screen rectangle into the bar's client coordinates; a RECT is passed as its
        // two corner points.
        MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
        // Counts an entry that overlaps the client area even in part. With a client height of
        // 1116, one that spans 1023 to 1116 counts, and one that starts at 1116 does not.
        visible += r.top < barRect.bottom && r.bottom > 0 ? 1 : 0;
    }
    run.Note(std::to_string(visible) + " visible library textures (Bricks)");
    CollapseContentList();
}
BENCH_ROW("library entries: paint 12 visible textures", PaintTextureEntriesRow);

void NavigationRefreshRow(BenchRun& run) {
    GeneratedDesign design(0);
    BenchContentList list;
    if (!list.Ready()) {
        run.Fail("the libraries are not installed");
        return;
    }
    SelectContentRow(list.List(), 2);
    // An object search word too long for the pane: its row is shortened at every refresh.
    snprintf(g_App.librarySearchTexts[kObjectSearch], kLibrarySearchTextSize, "%s",
             "oak dining table with six chairs and a sideboard");
    // The search is switched on after the row was opened, so the long text first counts in the
    // timed refresh, and it is switched off again before the list collapses.
    g_App.libraryBar.objectSearchActive = 1;
    run.Time([] { ShowLibraryBrowser(); });
    run.Note(std::string("row 1 shown as \"") + NavigationRows()[1].shown + "\"");
    g_App.libraryBar.objectSearchActive = 0;
    CollapseContentList();
}
BENCH_ROW("navigation pane: refresh with a shortened row", NavigationRefreshRow);

void PlantSearchRow(BenchRun& run) {
    GeneratedDesign design(0);
    BenchContentList list;
    if (!list.Ready()) {
        run.Fail("the libraries are not installed");
        return;
    }
    g_App.plantRowChoice = 1;
    SelectContentRow(list.List(), 7);
    char text[kLibrarySearchTextSize] = "";
    run.Time([&text] {
        // Filled again in each pass, because the search gets a writable buffer and the next pass
        // must start from the same word.
        snprintf(text, sizeof text, "oak");
        SearchPlantLibrary(text, kAllPlantTypes);
    });
    run.Note(std::to_string(PlantSearchHits().size()) + " plants of 2,295 hold \"oak\"");
    if (PlantSearchHits().empty()) {
        run.Fail("no plant found");
    }
    // The hits are counted and tested above, before their storage is given back.
    FreePlantSearchResults();
    CollapseContentList();
}
BENCH_ROW("plant search: \"oak\" over all 2,295 library plants", PlantSearchRow);

} // namespace

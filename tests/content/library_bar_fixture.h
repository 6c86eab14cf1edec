// The library bar as the frame holds it, over a library root of files made per test: a bordered
// child with a vertical scroll bar, the frame's tool-tip control and a plan view.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_entries.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "shell/shell_windows.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_windows.h"

// Tests derived from LibraryBarTest write files below a temporary library root, pick a mode and
// folder with Show, call one of the Populate functions and read the resulting child windows back.
// SetUp points the global application state and window handles at that root and at freshly made
// windows, so the bar code runs as it would inside the frame. Positions are given in the bar's
// client coordinates, which lets a test compare them with slot arithmetic. TearDown removes the
// windows before it puts the saved handles back.
constexpr int kBarHeight = 400;

inline void RegisterBarClasses() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA info;
    // SetUp runs for each test in the same process, and a class name can be registered only once,
    // so existing classes are left as they are.
    if (!GetClassInfoA(instance, "SymbarClass", &info)) {
        WNDCLASSA bar = {};
        bar.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
        bar.lpfnWndProc = SymbarWndProc;
        bar.cbWndExtra = sizeof(LONG_PTR);
        bar.hInstance = instance;
        bar.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        bar.hbrBackground = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
        bar.lpszClassName = "SymbarClass";
        RegisterClassA(&bar);
    }
    if (!GetClassInfoA(instance, "SymEntryClass", &info)) {
        WNDCLASSA entry = {};
        entry.style = CS_DBLCLKS;
        entry.lpfnWndProc = SymEntryWndProc;
        entry.cbWndExtra = sizeof(LONG_PTR);
        entry.hInstance = instance;
        entry.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        entry.hbrBackground = (HBRUSH)GetStockObject(WHITE_BRUSH);
        entry.lpszClassName = "SymEntryClass";
        RegisterClassA(&entry);
    }
}

// What a test sees of one child window: its control number, its top in the bar's client area and
// its file name without the folder, empty when the record has no item path.
struct EntryPlace {
    int id;
    int y;
    std::string item;
};

class LibraryBarTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        savedWindows_ = g_Windows;
        RegisterBarClasses();
        root_ = MakeTempFolder("library");
        // Both globals point into root_'s own buffer, so root_ must not be changed while a test
        // runs.
        g_App.sharedDataFolder = &root_[0];
        g_App.programFolder = &root_[0];
        g_App.libraryBar = StartLibraryBarState();
        host_ = CreateWindowExA(0, "STATIC", "library", WS_POPUP | WS_VISIBLE, 40, 40, 200, kBarHeight + 40, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
        bar_ = CreateWindowExA(0, "SymbarClass", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 0, 0, 120,
                               kBarHeight, host_, (HMENU)13, GetModuleHandleA(nullptr), nullptr);
        tips_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, host_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        g_Windows.libraryBarWindow = bar_;
        g_Windows.planViewWindow = host_;
        g_Windows.toolTipWindow = tips_;
        RECT client;
        GetClientRect(bar_, &client);
        // The border takes some of the 400 pixels, so the expected scroll ranges are worked out
        // from the measured client height.
        clientHeight_ = client.bottom;
    }
    void TearDown() override {
        // The bar is a child of the host and the tool-tip control is owned by it, so destroying
        // the host takes both along.
        DestroyWindow(host_);
        g_Windows = savedWindows_;
        // Emptied so that a folder chosen by one test is not still current in the next.
        for (int i = 0; i < CatalogCategoryCount(); i++) {
            CurrentCatalogFolder(CatalogCategories()[i])[0] = '\0';
        }
        RemoveFolderTree(root_);
        DesignTest::TearDown();
    }

    // A file below the library root, its folders made on the way.
    void Put(const std::string& relative, const std::string& bytes = "x") {
        std::string path = root_;
        size_t start = 0, slash;
        // For Objects\Chairs\Rocker.QOB this makes Objects, then Objects\Chairs. Creating a folder
        // that exists fails, and that result is ignored on purpose, since several files share a
        // folder.
        while ((slash = relative.find('\\', start)) != std::string::npos) {
            path = root_ + "\\" + relative.substr(0, slash);
            CreateDirectoryA(path.c_str(), nullptr);
            start = slash + 1;
        }
        ASSERT_TRUE(WriteFileBytes(root_ + "\\" + relative, bytes));
    }

    // Only sets the state; the caller still has to run the Populate function that matches the
    // mode. Category 0 leaves the current folders alone, and folder may then be null.
    void Show(int16_t mode, int16_t category, const char* folder) {
        SetLibraryBarMode(mode);
        if (category) {
            snprintf(CurrentCatalogFolder(category), kCatalogFolderSize, "%s", folder);
        }
    }

    std::vector<EntryPlace> Entries() {
        std::vector<EntryPlace> places;
        for (HWND child = GetWindow(bar_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(child, &r);
            // A rectangle is mapped as two points, from screen coordinates to the bar's client
            // area, so a scrolled-off entry gets a negative top.
            MapWindowPoints(nullptr, bar_, reinterpret_cast<POINT*>(&r), 2);
            const LibraryEntry* entry = GetLibraryEntry(child);
            std::string item = entry && entry->itemPath ? entry->itemPath : "";
            const size_t slash = item.rfind('\\');
            places.push_back({GetDlgCtrlID(child), r.top, slash == std::string::npos ? item : item.substr(slash + 1)});
        }
        return places;
    }

    // The top of entry `number` in the bar's client area.
    int Top(int number) {
        RECT r = {};
        GetWindowRect(GetDlgItem(bar_, number), &r);
        MapWindowPoints(nullptr, bar_, reinterpret_cast<POINT*>(&r), 2);
        return r.top;
    }

    int ToolCount() { return (int)SendMessageA(tips_, TTM_GETTOOLCOUNT, 0, 0); }

    int ScrollMaximum() {
        int minimum = 0, maximum = 0;
        GetScrollRange(bar_, SB_VERT, &minimum, &maximum);
        return maximum;
    }

    ShellWindows savedWindows_ = {};
    std::string root_;
    HWND host_ = nullptr, bar_ = nullptr, tips_ = nullptr;
    int clientHeight_ = 0;
};

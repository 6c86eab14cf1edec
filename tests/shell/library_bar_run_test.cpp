// The installed libraries in the running program: after start-up the library bar lists the first
// folder of the objects catalog, the first plant group and the first colour group, each entry in
// its slot.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/content_list.h"
#include "content/library_entries.h"
#include "content/library_placement.h"
#include "content/paint_chooser.h"
#include "content/palette_bar.h"
#include "core/app/library_bar_state.h"
#include "core/records/document.h"
#include "dialog_driver.h"
#include "tool_test_support.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "design_run_test.h"
#include "shell/shell_windows.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

// A value of an INI file read line by line, without the system's profile functions.
std::string IniValue(const std::string& path, const std::string& section, const std::string& key) {
    // An unreadable file, a missing section and a missing key all give an empty string; a file
    // that fails to open simply ends the loop at once.
    std::ifstream file(path);
    std::string line, current;
    while (std::getline(file, line)) {
        // A carriage return left at the end would hide the closing bracket of a section and become
        // part of a value.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
            // Drops the brackets, so "[Object]" becomes "Object". Names are compared with their
            // case, unlike in the system's profile functions.
            current = line.substr(1, line.size() - 2);
        } else if (current == section && line.compare(0, key.size() + 1, key + "=") == 0) {
            // The "=" is part of the comparison, so "1Object" compares the eight characters
            // "1Object=" and does not take the line "1ObjectDirectory=...".
            return line.substr(key.size() + 1);
        }
    }
    return "";
}

// The extension must be passed in upper case and with its dot, four characters in all: "chair.qob"
// is cut to ".qob", raised to ".QOB" and then compared.
bool HasExtension(const std::string& name, const char* extension) {
    if (name.size() < 4) {
        return false;
    }
    std::string tail = name.substr(name.size() - 4);
    // The cast to unsigned char matters for names with accented letters, as toupper is undefined
    // for negative values.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](char ch) { return (char)std::toupper((unsigned char)ch); });
    return tail == extension;
}

// One entry window of the bar; top is measured in pixels from the bar's client area, not from the
// screen.
struct Slot {
    int id;
    int top;
    int height;
};

class LibraryBarRunTest : public DesignRunTest {
  protected:
    // Children come in window order from the top, so ExpectSlots also checks that this order
    // matches the ids. A child of another class fails the test but is still listed.
    std::vector<Slot> Entries() {
        std::vector<Slot> slots;
        HWND bar = g_Windows.libraryBarWindow;
        for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            char name[32] = "";
            GetClassNameA(child, name, sizeof name);
            EXPECT_STREQ("SymEntryClass", name);
            RECT r;
            GetWindowRect(child, &r);
            // GetWindowRect answers in screen coordinates; both corners are converted as two
            // points, so the height stays the same.
            MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
            slots.push_back({GetDlgCtrlID(child), r.top, r.bottom - r.top});
        }
        return slots;
    }
    // Ids count from 1 and the first entry starts one pixel above the bar. With a pitch of 93 the
    // tops are -1, 92, 185 and so on.
    void ExpectSlots(const std::vector<Slot>& slots, size_t count, int pitch, int height) {
        ASSERT_EQ(count, slots.size());
        for (size_t k = 0; k < slots.size(); k++) {
            EXPECT_EQ((int)k + 1, slots[k].id);
            EXPECT_EQ(-1 + pitch * (int)k, slots[k].top) << "entry " << k + 1;
            EXPECT_EQ(height, slots[k].height);
        }
    }
};

TEST_F(LibraryBarRunTest, AfterStartUpTheBarListsTheFirstFolderOfObjectsThePlantsAndTheColours) {
    ASSERT_NE(nullptr, g_App.sharedDataFolder);
    const std::string shared = g_App.sharedDataFolder;
    // The objects catalog's first folder: a group's first sub-folder when the group has any.
    const std::string catalog = shared + "\\ObjectCat.ini";
    // The catalog names the first group under "1Object" and its folder under "1ObjectDirectory".
    // Sub-folders stand in a section named after the group: a group called Chairs would have
    // "1ChairsDirectory" in [Chairs].
    const std::string group = IniValue(catalog, "Object", "1Object");
    std::string folder = IniValue(catalog, "Object", "1ObjectDirectory");
    const std::string sub = IniValue(catalog, group, "1" + group + "Directory");
    if (!sub.empty()) {
        folder += "\\" + sub;
    }
    ASSERT_FALSE(folder.empty());
    size_t objects = 0;
    for (const std::string& name : FilesInFolder(shared + "\\Objects\\" + folder)) {
        // Only these two kinds become entries; the information and preview files beside them must
        // not be counted.
        objects += HasExtension(name, ".QOB") || HasExtension(name, ".VXQ") ? 1 : 0;
    }
    // Without this check an empty folder and an empty bar would agree and the test would pass on
    // nothing.
    ASSERT_GT(objects, 0u) << "the installed objects library fills its first folder";

    Command(IDM_LIBRARY_OBJECTS);
    ExpectSlots(Entries(), objects, 93, kEntryHeight);
    // Each entry has to be tied to its files, not just drawn in its slot.
    for (HWND child = GetWindow(g_Windows.libraryBarWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LibraryEntry* entry = GetLibraryEntry(child);
        ASSERT_NE(nullptr, entry);
        EXPECT_NE(nullptr, entry->infoPath) << entry->itemPath << " comes with its information file";
        EXPECT_NE(nullptr, entry->previewPath) << entry->itemPath << " comes with its preview";
    }

    Command(IDM_LIBRARY_PLANTS);
    ExpectSlots(Entries(), 231, 93, kEntryHeight);

    Command(IDM_LIBRARY_CUSTOM_COLOURS);
    ExpectSlots(Entries(), 12, 63, kSmallEntryHeight);
}

TEST_F(LibraryBarRunTest, TheInstalledPaintsListAndTheChooserPicksOneOfThem) {
    Command(IDM_LIBRARY_PAINTS);
    const char* category = CurrentPaintCategory();
    ASSERT_NE('\0', category[0]) << "the paint catalog names a first folder";
    // The expected number comes from the paints themselves, so the test does not depend on which
    // category is first.
    const int count = CountPaints(category);
    ASSERT_GT(count, 0);
    ExpectSlots(Entries(), (size_t)count, 63, kSmallEntryHeight);
    // The Colors row of the content list open on the paints.
    HWND list = g_Windows.contentPaneWindow;
    ShowContentList(list, true);
    g_App.colorRampMode = 2;
    SelectContentRow(list, 6);
    // Lets the work queued by the row selection finish before the entries are read again; the same
    // paints must be listed.
    PumpMessagesUntilIdle();
    ExpectSlots(Entries(), (size_t)count, 63, kSmallEntryHeight);
    SaveScreenshot(frame_, "paint_library");

    // The chooser shows the category as a grid; a click on the fifth cell and OK select that paint.
    const std::vector<PaintChooserRow> rows = LoadPaintTable(category);
    ASSERT_GE(rows.size(), 5u);
    std::string chosen;
    DialogDriver dialogs;
    // The answer is registered before ShowPaintChooser is called, because that call does not
    // return until the dialog closes.
    dialogs.Expect("Paint Chooser", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        HWND grid = GetDlgItem(dialog, 500);
        RECT client;
        GetClientRect(grid, &client);
        // Cells count from 0, so 4 is the fifth. That matches rows[4] below, while selectedEntry
        // counts from 1 and must be 5.
        const RECT cell = PaintCellRect(4, PaintCellSize((int)rows.size()), client.right);
        POINT at = {cell.left + 2, cell.top + 2};
        // The click is sent to the dialog and not to the grid, so the point, two pixels inside the
        // cell, is converted to the dialog's coordinates.
        MapWindowPoints(grid, dialog, &at, 1);
        SendMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        char text[256] = "";
        GetDlgItemTextA(dialog, 502, text, sizeof text);
        chosen = text;
        SaveScreenshot(dialog, "paint_chooser");
        // Posted, not sent, so this function can finish its work before OK closes the dialog under
        // it.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    EXPECT_EQ(1, ShowPaintChooser(g_App.currentDocument->settings));
    EXPECT_EQ(rows[4].name, chosen);
    EXPECT_EQ(5, g_App.libraryBar.selectedEntry);

    Command(IDM_LIBRARY_LIGHTING_EFFECTS);
    const std::vector<Slot> effects = Entries();
    ASSERT_FALSE(effects.empty()) << "the lighting effects' first folder holds effects";
    // The count is the bar's own, so this line checks the ids, the spacing and the heights.
    ExpectSlots(effects, effects.size(), 93, kEntryHeight);
    for (HWND child = GetWindow(g_Windows.libraryBarWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const LibraryEntry* entry = GetLibraryEntry(child);
        ASSERT_NE(nullptr, entry);
        EXPECT_NE(nullptr, entry->previewPath) << entry->itemPath;
        EXPECT_GT(entry->libraryId, 0) << entry->itemPath;
    }
    SelectContentRow(list, 8);
    PumpMessagesUntilIdle();
    SaveScreenshot(frame_, "lighting_effects");
    // The content list was opened for this test and is folded away again at its end.
    CollapseContentList();
}

} // namespace

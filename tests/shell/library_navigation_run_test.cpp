// Finding one's way in the installed libraries from the running program: the navigation rows of
// the object row and their menus, the plant search through its dialog, and the colour ramp's
// slider under the pane.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cctype>
#include <cstring>
#include <string>

#include "content/content_list.h"
#include "content/content_list_layout.h"
#include "content/library_catalogs.h"
#include "content/library_navigation.h"
#include "content/library_search.h"
#include "content/textures/texture_paths.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "design_run_test.h"
#include "shell/shell_windows.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// The menu chooser: the item at g_position (as Down pressed that many times and Enter), or the
// item whose text is g_text; the items' texts are kept.
int g_position = -1;
// Compared whole and with case, so "2D Symbol Library" must match the item exactly. While it is
// empty, the choice rests on g_position alone.
std::string g_text;
// Holds just the last menu, since each call of ChooseItem starts it afresh; the texts are joined
// with '|', as in "A|B|C".
std::string g_items;

// Runs in place of the popup menu and hands back a command id, or 0 when neither position nor text
// matches, as if the menu had been dismissed. The loop doesn't stop at a match, because g_items
// has to receive the items after it too; if two items match, the later one wins.
int ChooseItem(HMENU menu, UINT, int, int, HWND) {
    g_items.clear();
    int chosen = 0;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char text[300] = "";
        GetMenuStringA(menu, (UINT)i, text, sizeof text, MF_BYPOSITION);
        g_items += std::string(g_items.empty() ? "" : "|") + text;
        // A separator reads as an empty text, so without the test for an empty g_text it would
        // match whenever a click chooses by position.
        if (i == g_position || (!g_text.empty() && g_text == text)) {
            chosen = (int)GetMenuItemID(menu, i);
        }
    }
    return chosen;
}

// The text of the last menu's item at a position.
std::string ItemAt(int position) {
    // In "A|B|C", position 1 moves start to 2, and the next '|' at 3 leaves a length of 1, giving
    // "B". For the last item find returns npos and substr stops at the end of the string. The
    // position must exist in the menu, as a failed search in the loop puts start back to 0.
    size_t start = 0;
    for (int i = 0; i < position; i++) {
        start = g_items.find('|', start) + 1;
    }
    return g_items.substr(start, g_items.find('|', start) - start);
}

// Puts the content list and the navigation pane into a known collapsed state, with ChooseItem
// answering the popup menus. Tests open a row with OpenRow, click in the pane with ClickRow, and
// then compare g_App, the row texts and the bar's child windows with the files on disk.
class LibraryNavigationRunTest : public DesignRunTest {
  protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        list_ = g_Windows.contentPaneWindow;
        pane_ = g_Windows.libraryNavWindow;
        ASSERT_TRUE(list_ && pane_ && g_Windows.libraryBarWindow);
        ShowContentList(list_, true);
        CollapseContentList();
        previousHook_ = SetPopupMenuHook(ChooseItem);
        savedBar_ = g_App.libraryBar;
        PumpMessagesUntilIdle();
    }
    void TearDown() override {
        SetPopupMenuHook(previousHook_);
        // The program's later tests start from the libraries as start-up left them.
        CollapseContentList();
        g_App.libraryBar = savedBar_;
        // Choice 1 is the 3D object library and 0 the symbols, as the first test shows when it
        // switches between them.
        g_App.objectRowChoice = 1;
        g_App.plantRowChoice = 1;
        g_App.colorRampMode = 2;
        for (char* text : g_App.librarySearchTexts) {
            text[0] = '\0';
        }
        DesignRunTest::TearDown();
    }

    // Selects the row only when another one is open, so a row that is already open isn't selected
    // a second time. The assertion here ends just this helper, not the test, which is why the
    // tests assert the library category themselves right after the call.
    void OpenRow(int row) {
        if (OpenContentRow() != row) {
            SelectContentRow(list_, row);
            PumpMessagesUntilIdle();
        }
        ASSERT_EQ(row, OpenContentRow());
    }
    // A click on a navigation row whose menu chooses by position or by text.
    void ClickRow(int row, int position, const std::string& text = "") {
        // Both choosers are set on each click, so nothing left from an earlier click can pick an
        // item. Position -1 equals no index and leaves the choice to the text.
        g_position = position;
        g_text = text;
        // Rows are 15 pixels high, and adding 7 aims at the middle: row 1 is clicked at y = 22.
        SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 15 * row + 7));
        SendMessageA(pane_, WM_LBUTTONUP, 0, MAKELPARAM(40, 15 * row + 7));
        PumpMessagesUntilIdle();
    }
    // Counts the direct children of the library bar, hidden ones included, so it stands for the
    // number of entries only while the bar has one child window per entry.
    static int EntryCount() {
        int count = 0;
        for (HWND child = GetWindow(g_Windows.libraryBarWindow, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            count++;
        }
        return count;
    }
    // The files of the patterns in a library folder.
    static int FilesIn(const std::string& folder, std::initializer_list<const char*> patterns) {
        // The counts of the patterns are added up, so a file that fits two patterns would count
        // twice; callers pass patterns that exclude each other. A missing folder or a pattern
        // without matches adds 0.
        int count = 0;
        for (const char* pattern : patterns) {
            WIN32_FIND_DATAA found;
            HANDLE find = FindFirstFileA((folder + "\\" + pattern).c_str(), &found);
            if (find == INVALID_HANDLE_VALUE) {
                continue;
            }
            // FindFirstFileA has already delivered the first match, so it is counted before the
            // next one is asked for.
            do {
                count++;
            } while (FindNextFileA(find, &found));
            FindClose(find);
        }
        return count;
    }

    HWND list_ = nullptr;
    HWND pane_ = nullptr;
    PopupMenuHook previousHook_ = nullptr;
    LibraryBarState savedBar_ = {};
};

TEST_F(LibraryNavigationRunTest, TheObjectRowsMenusSwitchCategoryAndLibrary) {
    OpenRow(2);
    ASSERT_EQ(IDM_LIBRARY_OBJECTS, g_App.libraryCategory);
    EXPECT_STREQ("3D Object Library", NavigationRows()[0].full);
    // The catalog names the first folder: rows 1 and 2 hold its names, not the folder's.
    char group[kCatalogValueSize] = "", sub[kCatalogValueSize] = "";
    ASSERT_TRUE(FindCatalogNames(IDM_LIBRARY_OBJECTS, CurrentCatalogFolder(IDM_LIBRARY_OBJECTS), group, sub));
    EXPECT_STREQ(group, NavigationRows()[1].full);
    SaveScreenshot(frame_, "navigation_object_row");

    // Row 1's menu, Down, Down, Enter: the catalog's second category, listed from its folder.
    ClickRow(1, 1);
    // Read after the click, since the current folder is what the menu choice changes.
    const std::string second = CurrentCatalogFolder(IDM_LIBRARY_OBJECTS);
    EXPECT_EQ(second, CatalogFolderTable(IDM_LIBRARY_OBJECTS)[1]);
    EXPECT_EQ(ItemAt(1), NavigationRows()[1].full);
    const std::string folder = std::string(LibraryRootFolder()) + "\\Objects\\" + second;
    EXPECT_EQ(FilesIn(folder, {"*.VXQ", "*.QOB"}), EntryCount());
    // Without this, an empty or missing folder would satisfy the comparison above with 0 on both
    // sides.
    EXPECT_GT(EntryCount(), 0);

    EXPECT_TRUE(IsWindowVisible(list_)) << "the list stays where it is";
    // Row 0's "2D Symbol Library" lists the symbols.
    ClickRow(0, -1, "2D Symbol Library");
    {
        RECT r;
        GetWindowRect(list_, &r);
        EXPECT_TRUE(IsWindowVisible(list_)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        EXPECT_TRUE(IsWindowVisible(pane_));
    }
    EXPECT_EQ(0, g_App.objectRowChoice);
    EXPECT_EQ(IDM_LIBRARY_SYMBOLS, g_App.libraryCategory);
    EXPECT_EQ(kBarModeSymbols, g_App.libraryBar.mode);
    EXPECT_STREQ("2D Symbol Library", NavigationRows()[0].full);
    const std::string symbols =
        std::string(LibraryRootFolder()) + "\\2DSymbols\\" + CurrentCatalogFolder(IDM_LIBRARY_SYMBOLS);
    EXPECT_EQ(FilesIn(symbols, {"*.QSY"}), EntryCount());
    EXPECT_GT(EntryCount(), 0) << "the first symbol folder lists its symbols";
    SaveScreenshot(frame_, "navigation_symbol_row");
    // The way back goes through the same menu, which shows that row 0 offers both libraries
    // whichever one is current.
    ClickRow(0, -1, "3D Object Library");
    EXPECT_EQ(1, g_App.objectRowChoice);
}

// The library plants whose common or botanical name holds the text, counted over the installed
// information files.
int PlantsNamed(const char* text) {
    // Pairs of first id and number of plants: {5000, 342} covers 5000 to 5341, and the next group
    // begins at 5342. The numbers add up to the 2295 expected below, so a change to a group must
    // change that total too.
    const int32_t groups[][2] = {{3700, 34}, {4000, 35},  {4050, 17},  {5000, 342},  {5342, 340},
                                 {6000, 214}, {7000, 231}, {7231, 230}, {8000, 83},   {9000, 86},
                                 {10000, 56}, {11000, 99}, {12000, 255}, {12255, 250}, {13000, 23}};
    int count = 0, plants = 0;
    for (const auto& group : groups) {
        for (int32_t id = group[0]; id < group[0] + group[1]; id++) {
            char path[MAX_PATH] = "";
            GetTextureQtiPath(id, path, sizeof path);
            // One flag for both names, so a plant whose common and botanical names both hold the
            // text counts once.
            bool named = false;
            for (const char* key : {"CommonName", "BotanicalName"}) {
                char value[256] = "";
                // A missing file or key yields the empty default, which can't contain a non-empty
                // text. The value is lowered afterwards but the text isn't, so callers must pass
                // it in lower case.
                GetPrivateProfileStringA("Description", key, "", value, sizeof value, path);
                for (char* c = value; *c; c++) {
                    *c = (char)tolower((unsigned char)*c);
                }
                // Any part of a name will do: "oak" is found in "Oakleaf" as well as in "Red Oak".
                named = named || strstr(value, text);
            }
            plants += GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
            count += named;
        }
    }
    EXPECT_EQ(2295, plants) << "every library plant has its information file";
    return count;
}

TEST_F(LibraryNavigationRunTest, FindPlantByNameListsEveryPlantNamedSo) {
    g_App.plantRowChoice = 1;
    OpenRow(7);
    ASSERT_EQ(IDM_LIBRARY_PLANTS, g_App.libraryCategory);
    // Counted from the information files apart from the search itself, so the two results check
    // each other.
    const int expected = PlantsNamed("oak");
    ASSERT_GT(expected, 0);

    DialogScript dialogs;
    // The answer has to be ready before the click, because the menu item opens the dialog while
    // ClickRow is still running.
    dialogs.Fill({{5, "oak"}});
    ClickRow(1, -1, "Find Plant by Name...");
    ASSERT_EQ(1u, dialogs.Opened().size());
    EXPECT_EQ("Find Plant by Name", dialogs.Opened()[0]);
    EXPECT_EQ(kPlantSearchGroup, g_App.libraryBar.plantGroupFirst);
    EXPECT_EQ(expected, EntryCount());
    EXPECT_STREQ("Search: \"oak\"", NavigationRows()[1].full);
    EXPECT_TRUE(IsWindowEnabled(frame_)) << "the frame takes input again after the scan";
    EXPECT_FALSE(IsWindowVisible(g_Windows.searchProgressDialog));
    SaveScreenshot(frame_, "navigation_plant_search");

    // Nothing found: the message, and Shrubs A comes back.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    dialogs.Fill({{5, "zzqq"}});
    ClickRow(1, -1, "Find Plant by Name...");
    ASSERT_EQ(1u, boxes.Shown().size());
    // A position of 0 means that the message begins with this text; what follows it is left open.
    EXPECT_EQ(0u, boxes.Shown()[0].text.find("No plants were found containing this name.  Please try"));
    EXPECT_EQ(5000, g_App.libraryBar.plantGroupFirst);
    EXPECT_STREQ("Shrubs A", NavigationRows()[1].full);
    // The same 342 as the group starting at 5000 in PlantsNamed, so the whole group is listed
    // again and not a remainder of the search.
    EXPECT_EQ(342, EntryCount());
}

TEST_F(LibraryNavigationRunTest, TheColourRampSliderSitsUnderThePaneAndRecolours) {
    g_App.colorRampMode = 1;
    OpenRow(6);
    ASSERT_EQ(IDM_LIBRARY_COLOUR_RAMP, g_App.libraryCategory);
    HWND ramp = g_Windows.colorRampDialog;
    ASSERT_NE(nullptr, ramp);
    EXPECT_TRUE(IsWindowVisible(ramp));
    RECT paneBox, rampBox;
    GetWindowRect(pane_, &paneBox);
    GetWindowRect(ramp, &rampBox);
    // The ramp dialog continues the pane downwards: same left edge, its top where the pane ends,
    // and a height of kColourRampBarOffset.
    EXPECT_EQ(paneBox.left, rampBox.left);
    EXPECT_EQ(paneBox.bottom, rampBox.top);
    EXPECT_EQ(kColourRampBarOffset, rampBox.bottom - rampBox.top);
    EXPECT_EQ(45, EntryCount());

    HWND first = GetDlgItem(g_Windows.libraryBarWindow, 1);
    auto swatch = [first] {
        // RDW_UPDATENOW paints before the call returns, so GetPixel reads a finished picture and
        // not one still waiting for its paint message.
        RedrawWindow(first, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(first);
        const COLORREF colour = GetPixel(dc, 20, 8);
        ReleaseDC(first, dc);
        return colour;
    };
    const COLORREF before = swatch();
    HWND slider = GetDlgItem(ramp, 100);
    // TBM_SETPOS moves the thumb without telling the parent, so the WM_HSCROLL that a drag would
    // cause is sent by hand, with the position in the high word and the slider's handle in lParam.
    SendMessageA(slider, TBM_SETPOS, TRUE, 24);
    SendMessageA(ramp, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, 24), reinterpret_cast<LPARAM>(slider));
    PumpMessagesUntilIdle();
    // The slider's value arrives in this document setting multiplied by ten: position 24 is stored
    // as 240.
    EXPECT_EQ(240, g_App.currentDocument->settings->EyeDropperState);
    EXPECT_STREQ("Color Ramp - Y", NavigationRows()[0].full);
    EXPECT_EQ(45, EntryCount());
    first = GetDlgItem(g_Windows.libraryBarWindow, 1);
    EXPECT_NE(before, swatch()) << "the swatches take the new hue";
    SaveScreenshot(frame_, "navigation_colour_ramp");
    g_App.colorRampMode = 2;
}

} // namespace

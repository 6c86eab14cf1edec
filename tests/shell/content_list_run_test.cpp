// The content list in the running program: a click on a header slides its row open with the
// navigation pane and the library bar placed under it and the row's library listed; a click on
// the open header closes the list to its headers; the first row without a property panel keeps
// only its gradient.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <map>

#include "content/content_list.h"
#include "content/library_catalogs.h"
#include "content/content_list_layout.h"
#include "content/library_navigation.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "design_run_test.h"
#include "shell/shell_windows.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

std::array<LONG, 4> Box(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

class ContentListRunTest : public DesignRunTest {
  protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        list_ = g_Windows.contentPaneWindow;
        ASSERT_NE(nullptr, list_);
        ASSERT_TRUE(g_Windows.libraryBarWindow && g_Windows.libraryNavWindow);
        // The placements below are those of a frame without the 3D pane.
        ASSERT_FALSE(g_Windows.pane3DWindow && IsWindowVisible(g_Windows.pane3DWindow));
        // The rows list what a fresh start shows (3D objects, library materials and plants, each
        // catalog's first folder): an earlier run in this program may have left other choices.
        g_App.objectRowChoice = g_App.textureRowChoice = g_App.plantRowChoice = 1;
        InitializeLibraryCatalogs();
        ShowContentList(list_, true);
        CollapseContentList();
        PumpMessagesUntilIdle();
    }

    // A press on the header of `row` where it stands now.
    void ClickHeader(int row) {
        const int y = ContentHeaderClickY(row, OpenContentRow(), kContentRowCount, ClientOf(list_).bottom);
        SendMessageA(list_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y));
        SendMessageA(list_, WM_LBUTTONUP, 0, MAKELPARAM(10, y));
        PumpMessagesUntilIdle();
    }

    static RECT ClientOf(HWND window) {
        RECT r = {};
        GetClientRect(window, &r);
        return r;
    }
    // A window's rectangle in its parent's client coordinates.
    static RECT PlaceOf(HWND window) {
        RECT r = {};
        GetWindowRect(window, &r);
        MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    static int EntryCount() {
        int count = 0;
        for (HWND child = GetWindow(g_Windows.libraryBarWindow, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            count++;
        }
        return count;
    }
    // The colours the first entry of the bar shows, every other pixel both ways, with the number
    // of pixels of each.
    static std::map<COLORREF, int> FirstEntryColours() {
        HWND entry = GetDlgItem(g_Windows.libraryBarWindow, 1);
        RedrawWindow(entry, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT client;
        GetClientRect(entry, &client);
        HDC dc = GetDC(entry);
        std::map<COLORREF, int> colours;
        for (int y = 0; y < client.bottom; y += 2) {
            for (int x = 0; x < client.right; x += 2) {
                colours[GetPixel(dc, x, y)]++;
            }
        }
        ReleaseDC(entry, dc);
        return colours;
    }
    COLORREF Pixel(int x, int y) {
        HDC dc = GetDC(list_);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(list_, dc);
        return colour;
    }

    HWND list_ = nullptr;
};

TEST_F(ContentListRunTest, TheObjectRowOpensWithItsPanesAndClosesToTheHeaders) {
    RECT frame = ClientOf(frame_);
    RECT closed = PlaceOf(list_);
    EXPECT_EQ(frame.right - 117, closed.left);
    EXPECT_EQ(frame.top + 69, closed.top);
    EXPECT_EQ(kContentListWidth, closed.right - closed.left);
    EXPECT_EQ(8 * 17 + 1, closed.bottom - closed.top);

    ClickHeader(2);
    ASSERT_EQ(2, OpenContentRow());
    const int plantBar = g_App.plantBarShown ? 72 : 0;
    RECT open = PlaceOf(list_);
    EXPECT_EQ(frame.right - 117, open.left);
    EXPECT_EQ(frame.top + 69, open.top);
    EXPECT_EQ(kContentListWidth, open.right - open.left);
    EXPECT_EQ(frame.bottom - frame.top - 86 - plantBar - g_App.taskBarHeight, open.bottom - open.top);

    // The navigation pane under the second header, naming the library and its folder over the
    // Tappel line; the bar under it to the bottom group.
    const int contentHeight = ClientOf(list_).bottom - 8 * 17;
    const RECT navigation = PlaceOf(g_Windows.libraryNavWindow);
    const RECT bar = PlaceOf(g_Windows.libraryBarWindow);
    EXPECT_TRUE(IsWindowVisible(g_Windows.libraryNavWindow));
    EXPECT_TRUE(IsWindowVisible(g_Windows.libraryBarWindow));
    EXPECT_STREQ("3D Object Library", NavigationRows()[0].full);
    ASSERT_NE('\0', NavigationRows()[1].full[0]);
    const int navigationHeight = NavigationRows()[2].full[0] ? 14 + 14 + 15 + 2 + 15 : 14 + 14 + 2 + 15;
    EXPECT_EQ((std::array<LONG, 4>{0, 34, 114, 34 + navigationHeight}), Box(navigation));
    EXPECT_EQ(0, bar.left);
    EXPECT_EQ(34 + navigationHeight, bar.top);
    EXPECT_EQ(ClientOf(list_).right, bar.right);
    EXPECT_EQ(contentHeight - navigationHeight, bar.bottom - bar.top);
    EXPECT_EQ(kBarModeObjects, g_App.libraryBar.mode);
    EXPECT_EQ(IDM_LIBRARY_OBJECTS, g_App.libraryCategory);
    EXPECT_EQ(2, g_App.toolCategory);
    ASSERT_GT(EntryCount(), 1);
    // A press on another entry makes it the selected one.
    HWND second = GetDlgItem(g_Windows.libraryBarWindow, 2);
    SendMessageA(second, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    SendMessageA(second, WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
    EXPECT_EQ(2, g_App.libraryBar.selectedEntry);

    // A click in the content area changes nothing; the open header closes the list again.
    SendMessageA(list_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 34 + contentHeight / 2));
    EXPECT_EQ(2, OpenContentRow());
    ClickHeader(2);
    EXPECT_EQ(0, OpenContentRow());
    EXPECT_EQ(Box(closed), Box(PlaceOf(list_)));
    EXPECT_FALSE(IsWindowVisible(g_Windows.libraryNavWindow));
    EXPECT_FALSE(IsWindowVisible(g_Windows.libraryBarWindow));
}

TEST_F(ContentListRunTest, EachRowListsItsLibraryAndTheColourRampStandsTheBarLower) {
    struct Case {
        int row;
        int16_t colourChoice;
        int16_t mode;
        int16_t category;
        int entries;      // -1: not counted
        int barOffset;
        bool picture;     // the first entry shows a picture of many colours
        bool greyGround;  // ... on the light grey its black ground is shown as
        int navigationRow;
        const char* navigation;  // what that row of the navigation pane says
    };
    const Case cases[] = {
        {5, 2, kBarModeLibraryMaterials, IDM_LIBRARY_MATERIALS, 66, 0, true, false, 1, "Brick"},
        {7, 2, kBarModePlants, IDM_LIBRARY_PLANTS, 231, 0, true, true, 1, "Trees A"},
        {2, 2, kBarModeObjects, IDM_LIBRARY_OBJECTS, -1, 0, true, false, 0, "3D Object Library"},
        {3, 2, kBarModeTemplates, IDM_LIBRARY_TEMPLATES, -1, 0, false, false, 0, "Template Library"},
        {6, 0, kBarModeColours, IDM_LIBRARY_CUSTOM_COLOURS, 12, 0, false, false, 1, "Winter Colors"},
        {6, 1, kBarModeColourRamp, IDM_LIBRARY_COLOUR_RAMP, -1, kColourRampBarOffset, false, false, 0,
         "Color Ramp - A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " colour choice " << c.colourChoice);
        g_App.colorRampMode = c.colourChoice;
        if (OpenContentRow() == c.row) {
            ClickHeader(c.row);
        }
        // Rows below the open one are clicked in the bottom group.
        ClickHeader(c.row);
        ASSERT_EQ(c.row, OpenContentRow());
        EXPECT_EQ(c.mode, g_App.libraryBar.mode);
        EXPECT_EQ(c.category, g_App.libraryCategory);
        if (c.entries >= 0) {
            EXPECT_EQ(c.entries, EntryCount());
        }
        const RECT navigation = PlaceOf(g_Windows.libraryNavWindow);
        EXPECT_EQ(17 * c.row, navigation.top);
        EXPECT_STREQ(c.navigation, NavigationRows()[c.navigationRow].full);
        EXPECT_EQ(navigation.bottom + c.barOffset, PlaceOf(g_Windows.libraryBarWindow).top);
        const std::map<COLORREF, int> colours = FirstEntryColours();
        if (c.picture) {
            EXPECT_GE(colours.size(), 12u);
        }
        if (c.greyGround) {
            // The plant stands on light grey over a good part of the entry, with no black left.
            const int grey = colours.count(RGB(210, 210, 210)) ? colours.at(RGB(210, 210, 210)) : 0;
            EXPECT_GT(grey, 200);
            EXPECT_EQ(0u, colours.count(RGB(0, 0, 0)));
        }
    }
    g_App.colorRampMode = 2;
}

TEST_F(ContentListRunTest, TheFirstRowWithoutAPanelKeepsOnlyItsGradient) {
    ClickHeader(1);
    ASSERT_EQ(1, OpenContentRow());
    EXPECT_EQ(0, g_App.toolCategory);
    EXPECT_FALSE(IsWindowVisible(g_Windows.libraryBarWindow));
    EXPECT_FALSE(IsWindowVisible(g_Windows.libraryNavWindow));
    RedrawWindow(list_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // From the darker light theme colour 2 at the left to the lighter colour 1 at the right.
    const int y = 17 + (ClientOf(list_).bottom - 8 * 17) / 2;
    const COLORREF left = Pixel(4, y), right = Pixel(110, y);
    EXPECT_LT(GetRValue(left) + 10, GetRValue(right));
    EXPECT_NE(g_App.paneBackgroundColour, Pixel(57, y));
    EXPECT_EQ(RGB(0, 0, 0), Pixel(0, y)) << "the black left edge";
    SaveScreenshot(frame_, "content_list_first_row");
}

TEST_F(ContentListRunTest, TheHeadersShowTheirPicturesOverTheThemeGradient) {
    ClickHeader(2);
    RedrawWindow(list_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveScreenshot(frame_, "content_list_object_row");
    // The open header's picture differs from the closed one's: the rows' texts are drawn on it.
    int dark = 0;
    for (int x = 1; x < kContentListWidth; x++) {
        for (int y = 17; y < 34; y++) {
            const COLORREF c = Pixel(x, y);
            dark += GetRValue(c) + GetGValue(c) + GetBValue(c) < 300 ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 20) << "the name and mark of the open row";
    EXPECT_EQ(RGB(0, 0, 0), Pixel(0, 5)) << "the black left edge";
}

} // namespace

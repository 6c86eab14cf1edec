// The palette bar in real windows: its scroll range and the places of its dividers as sections
// collapse, scrolling an entry into view, the section arrow and menu, the menu button's label and
// shades, and the entry menus that recolour and clear entries.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/palette_bar.h"
#include "content/palette_bar_window.h"
#include "core/app/app_state.h"
#include "core/records/palettes.h"
#include "core/win32/common_choosers.h"
#include "core/win32/popup_menus.h"
#include "io/undo_ring.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_design.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

constexpr int kBarClientHeight = 300;

// The bar classes with their own procedures, whatever another test registered under the names.
void RegisterPaletteClass(const char* name, WNDPROC procedure, UINT style) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    UnregisterClassA(name, instance);
    WNDCLASSA c = {};
    c.style = style;
    c.lpfnWndProc = procedure;
    c.cbWndExtra = sizeof(LONG_PTR);
    c.hInstance = instance;
    c.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    c.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    c.lpszClassName = name;
    RegisterClassA(&c);
}

const char* const kClasses[] = {"PaletteBarClass", "PaletteDividerClass", "PaletteEntryClass"};

std::vector<int> g_menuItems;
int g_menuChoice = 0;
int ScriptedMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        g_menuItems.push_back(static_cast<int>(GetMenuItemID(menu, i)));
    }
    return g_menuChoice;
}

COLORREF g_chosenColour = 0;
BOOL ChooseScripted(CHOOSECOLORA* request) {
    request->rgbResult = g_chosenColour;
    return g_chosenColour != CLR_INVALID;
}

class PaletteBarTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        savedWindows_ = g_Windows;
        RegisterPaletteClass(kClasses[0], PaletteBarClassWndProc, CS_HREDRAW | CS_VREDRAW);
        RegisterPaletteClass(kClasses[1], PaletteDividerClassWndProc, CS_HREDRAW | CS_VREDRAW);
        RegisterPaletteClass(kClasses[2], PaletteEntryClassWndProc, CS_DBLCLKS);
        root_ = MakeTempFolder("palettes");
        g_App.sharedDataFolder = &root_[0];
        g_App.programFolder = &root_[0];
        palette_ = CreateDefaultPalette();
        ASSERT_NE(nullptr, palette_);
        palette_->active = 1;
        host_ = CreateWindowExA(0, "STATIC", "3D pane", WS_POPUP | WS_VISIBLE, 40, 40, 300, 400, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        tips_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, host_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        // A bar whose client area is kBarClientHeight high.
        RECT frame = {0, 0, 115, kBarClientHeight};
        AdjustWindowRectEx(&frame, WS_CHILD | WS_VSCROLL, FALSE, 0);
        bar_ = CreateWindowExA(0, "PaletteBarClass", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0,
                               frame.right - frame.left, frame.bottom - frame.top, host_, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        g_Windows.paletteBarWindow = bar_;
        g_Windows.planViewWindow = host_;
        g_Windows.frameWindow = host_;
        g_Windows.toolTipWindow = tips_;
        SetCurrentPaletteEntryId(-1);
        dataFolder_ = MakeTempFolder("palette_user");
        CreateDirectoryA((dataFolder_ + "\\Undo").c_str(), nullptr);
        CreateDirectoryA((dataFolder_ + "\\Recovery").c_str(), nullptr);
        g_App.userDataFolder = &dataFolder_[0];
        g_App.undoDisabled = 0;
        g_App.undoLevels = 25;
        doc_.undoOldest = doc_.undoNewest = doc_.undoCurrent = -1;
        ResetUndoRing();
    }
    void TearDown() override {
        SetPopupMenuHook(nullptr);
        SetColourChooserHook(nullptr);
        DestroyWindow(host_);
        g_Windows = savedWindows_;
        FreeAllPalettes();
        for (const char* name : kClasses) {
            UnregisterClassA(name, GetModuleHandleA(nullptr));
        }
        RemoveFolderTree(root_);
        RemoveFolderTree(dataFolder_);
        DesignTest::TearDown();
    }

    void SetSections(uint8_t collapsed) { memset(palette_->sectionCollapsed, collapsed, kPaletteSections); }
    // Rebuilds the bar and scrolls it to its top (the position outlives a bar).
    void RebuildAtTop() {
        RebuildPaletteBar();
        SendMessageA(bar_, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0), 0);
    }

    int TopOf(HWND child) {
        RECT r = {};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, bar_, reinterpret_cast<POINT*>(&r), 2);
        return r.top;
    }
    // The divider of section s (0 to 14), found by its control id.
    HWND Divider(int s) { return GetDlgItem(bar_, 1000 + 4 * (s * 10 + 1)); }
    int ScrollMaximum() {
        int minimum = 0, maximum = 0;
        GetScrollRange(bar_, SB_VERT, &minimum, &maximum);
        return maximum;
    }

    std::string UndoText() {
        char text[128] = "";
        GetUndoMenuItem(text, sizeof text);
        return text;
    }

    ShellWindows savedWindows_ = {};
    std::string root_, dataFolder_;
    Palette* palette_ = nullptr;
    HWND host_ = nullptr, bar_ = nullptr, tips_ = nullptr;
};

TEST_F(PaletteBarTest, TheRangeCoversTheExpandedSectionsAndTheDividers) {
    RebuildPaletteBar();
    EXPECT_EQ(3601, PaletteBarRange());
    EXPECT_EQ(3601, ScrollMaximum());
    // 150 entries and 15 dividers, every one a window of the bar.
    int children = 0;
    for (HWND c = GetWindow(bar_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        children++;
    }
    EXPECT_EQ(165, children);

    SetSections(1);
    RebuildPaletteBar();
    EXPECT_EQ(0, PaletteBarRange());
    for (int s = 0; s < kPaletteSections; s++) {
        EXPECT_EQ(15 * s, TopOf(Divider(s))) << "section " << s;
    }
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(bar_, 1)));
}

TEST_F(PaletteBarTest, ARebuildKeepsItsWindowsGivesThemTheirEntriesAndPutsThemBack) {
    RebuildAtTop();
    HWND first = FindPaletteEntryWindow(1);
    HWND lastDivider = Divider(14);
    ASSERT_NE(nullptr, first);
    SetSections(1);
    RebuildPaletteBar();
    ASSERT_FALSE(IsWindowVisible(first));

    // Expanded again, with entry 1 recoloured: the same windows, shown at their places, with the
    // entry's new colour.
    PaletteEntry colour = {};
    colour.kind = kPaletteEntryColour;
    colour.red = 10;
    colour.green = 20;
    colour.blue = 30;
    SetPaletteEntry(1, &colour);
    SetSections(0);
    RebuildAtTop();
    EXPECT_EQ(first, FindPaletteEntryWindow(1));
    EXPECT_EQ(lastDivider, Divider(14));
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(15, TopOf(first));
    EXPECT_EQ(14 * (15 + 245), TopOf(Divider(14)));
    EXPECT_EQ(30, GetPaletteEntryOfWindow(first)->blue);
    int children = 0;
    for (HWND c = GetWindow(bar_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        children++;
    }
    EXPECT_EQ(165, children);
}

TEST_F(PaletteBarTest, AClickOnASectionsArrowCollapsesItAndTheNextDividerMovesUp) {
    RebuildAtTop();
    EXPECT_EQ(15 + 245 + 15 + 245, TopOf(Divider(2)));
    // Left of the arrow the press opens the section menu; on the arrow it toggles the section.
    SetPopupMenuHook(ScriptedMenu);
    g_menuChoice = 0;
    SendMessageA(Divider(1), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(84, 5));
    EXPECT_EQ((std::vector<int>{10001, 10002, 0, 10003, 10004}), g_menuItems);
    EXPECT_EQ(0, palette_->sectionCollapsed[1]);
    SendMessageA(Divider(1), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(85, 5));
    EXPECT_EQ(1, palette_->sectionCollapsed[1]);
    EXPECT_EQ(275, TopOf(Divider(2)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(bar_, 11)));
    EXPECT_EQ(3601 - 245, PaletteBarRange());

    // "Collapse All" from the menu of any section.
    g_menuChoice = 10004;
    SendMessageA(Divider(3), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    for (int s = 0; s < kPaletteSections; s++) {
        EXPECT_EQ(1, palette_->sectionCollapsed[s]);
    }
}

TEST_F(PaletteBarTest, ShowingAnEntryExpandsItsSectionAndScrollsToIt) {
    SetSections(1);
    for (int s = 0; s < 5; s++) {
        palette_->sectionCollapsed[s] = 0;
    }
    RebuildAtTop();
    ShowPaletteEntryInBar(57);
    EXPECT_EQ(0, palette_->sectionCollapsed[5]);
    EXPECT_EQ(1300, PaletteBarScrollPos());
    EXPECT_EQ(57, CurrentPaletteEntryId());
    // Entry 57 is the fourth row's left swatch of section 5, whose divider is at the top now.
    HWND entry = FindPaletteEntryWindow(57);
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(15 + 3 * 49, TopOf(entry));
    EXPECT_EQ(0, TopOf(Divider(5)));
    // An entry that shows whole already leaves the bar where it is.
    ShowPaletteEntryInBar(58);
    EXPECT_EQ(1300, PaletteBarScrollPos());
    // The scroll bar moves the swatches by whole rows.
    SendMessageA(bar_, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(1349, PaletteBarScrollPos());
    EXPECT_EQ(15 + 2 * 49, TopOf(entry));
}

TEST_F(PaletteBarTest, TheMenuButtonLabelIsShortenedToItsWidthAndTheShadesAreLightened) {
    HDC dc = GetDC(host_);
    HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    HGDIOBJ old = SelectObject(dc, font);
    struct Case {
        const char* name;
        int width;
        bool shortened;
    };
    const Case cases[] = {
        {"Default Palette", 103, false},
        {"Kitchen and bathroom finishes of the second floor", 103, true},
        {"WWWWW", 10, false},   // five characters are never shortened
        {"WWWWWWWWWW", 10, true},
    };
    for (const Case& c : cases) {
        char label[kPaletteNameSize];
        strcpy(label, c.name);
        ShortenPaletteLabel(dc, label, c.width);
        SIZE size = {};
        GetTextExtentPoint32A(dc, label, static_cast<int>(strlen(label)), &size);
        if (!c.shortened) {
            EXPECT_STREQ(c.name, label);
            continue;
        }
        const size_t n = strlen(label);
        ASSERT_GE(n, 4u) << c.name;
        EXPECT_STREQ("...", label + n - 3) << c.name;
        EXPECT_EQ(0, strncmp(label, c.name, n - 3)) << c.name;
        EXPECT_TRUE(size.cx <= c.width || n < 6) << c.name << " -> " << label;
    }
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(host_, dc);

    EXPECT_EQ(RGB(248, 248, 248), LightenPanelColour(RGB(242, 242, 242)));
    EXPECT_EQ(RGB(202, 202, 202), LightenPanelColour(RGB(150, 150, 150)));
}

TEST_F(PaletteBarTest, EntryMenusGoByKindAndRecolourOrClearTheEntry) {
    PaletteEntry colour = {};
    colour.kind = kPaletteEntryColour;
    colour.red = 200, colour.green = 30, colour.blue = 30;
    colour.scaleX = -1, colour.scaleY = 7;   // a paint of a catalog, which a recolour makes plain
    SetPaletteEntry(1, &colour);
    PaletteEntry custom = {};
    custom.kind = kPaletteEntryCustomTexture;
    SetPaletteEntry(2, &custom);
    RebuildPaletteBar();
    SetPopupMenuHook(ScriptedMenu);
    SetColourChooserHook(ChooseScripted);
    MessageBoxScript boxes;

    struct Case {
        int id;
        std::vector<int> items;
    };
    const Case menus[] = {
        {1, {10003, 0, 10002, 0, 10033}},
        {2, {10003, 0, 10033}},   // a custom texture's clear item
        {3, {10003}},
    };
    g_menuChoice = 0;
    for (const Case& c : menus) {
        SendMessageA(FindPaletteEntryWindow(c.id), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        EXPECT_EQ(c.items, g_menuItems) << "entry " << c.id;
        EXPECT_EQ(c.id, CurrentPaletteEntryId());
    }

    // "Change Color..." cancelled stores its step all the same and changes nothing.
    const std::string before = UndoText();
    g_menuChoice = 10003;
    g_chosenColour = CLR_INVALID;
    SendMessageA(FindPaletteEntryWindow(1), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(200, FindPaletteEntry(1)->red);
    EXPECT_NE(before, UndoText());
    EXPECT_NE(std::string::npos, UndoText().find("Palette Color Change"));
    // Confirmed, the entry becomes a plain colour of the choice.
    g_chosenColour = RGB(10, 20, 30);
    SendMessageA(FindPaletteEntryWindow(1), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(10, FindPaletteEntry(1)->red);
    EXPECT_EQ(100, FindPaletteEntry(1)->scaleX);
    EXPECT_EQ(30, GetPaletteEntryOfWindow(FindPaletteEntryWindow(1))->blue);
    // A double-click recolour confirmed stores a step too.
    ResetUndoRing();
    g_chosenColour = RGB(1, 2, 3);
    SendMessageA(FindPaletteEntryWindow(1), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(1, FindPaletteEntry(1)->red);
    EXPECT_NE(std::string::npos, UndoText().find("Palette Color Change"));

    // The custom texture's 10003 clears it after the question.
    g_Windows.view3DWindow = host_;
    boxes.Answer(IDYES);
    g_menuChoice = 10003;
    SendMessageA(FindPaletteEntryWindow(2), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(kPaletteEntryEmpty, FindPaletteEntry(2)->kind);
}

}  // namespace

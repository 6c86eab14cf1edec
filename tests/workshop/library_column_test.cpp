// The library column of the running workshop: the lists of every page through the side-pane
// buttons, the navigation bar's menus, the Paint Chooser and the material information, on a small
// library of the test's own.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/library_navigation.h"
#include "content/paint_chooser.h"
#include "core/app/app_state.h"
#include "core/win32/popup_menus.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/frame/frame_window.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_navigation.h"
#include "workshop/library/library_panel.h"
#include "workshop/library/library_save.h"
#include "workshop/library/object_search.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"
#include "real_mouse.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

// Replaces the whole file if it exists. Binary mode keeps each "\n" a single byte, and the
// temporary stream closes at the end of the statement, so the next line of a test can already read
// the file. The folder must exist, since a stream creates none.
void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A 24-bit picture of one colour, as the library's previews are.
void WritePicture(const std::string& path, int size, unsigned char r, unsigned char g, unsigned char b) {
    std::string rows;
    for (int y = 0; y < size; y++) {
        for (int x = 0; x < size; x++) {
            // The outer four pixels are black, so a 64 pixel picture has a 56 by 56 field of its
            // colour.
            const bool border = x < 4 || y < 4 || x >= size - 4 || y >= size - 4;
            // Bitmap pixels are stored blue first, then green, then red.
            rows += static_cast<char>(border ? 0 : b);
            rows += static_cast<char>(border ? 0 : g);
            rows += static_cast<char>(border ? 0 : r);
        }
        // Bitmap rows start on four-byte boundaries. Testing the length of all rows so far is
        // enough, because the earlier rows are already padded: a 5 pixel row has 15 bytes and gets
        // one more, while 64 pixels make 192 and need none.
        while (rows.size() % 4) {
            rows += '\0';
        }
    }
    WriteBitmapFile(path, size, size, rows);
}

// The menu's item texts in order; "-" for a separator, "*" after a checked item.
std::vector<std::string> MenuTexts(HMENU menu) {
    std::vector<std::string> texts;
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char text[256] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        // A separator has command 0 and no text. Both are tested, so an item with a text keeps it
        // even if its command is 0.
        std::string item = GetMenuItemID(menu, i) == 0 && !text[0] ? "-" : text;
        if (GetMenuState(menu, i, MF_BYPOSITION) & MF_CHECKED) {
            item += "*";
        }
        texts.push_back(item);
    }
    return texts;
}

// Filled anew each time a popup menu opens and kept until the next one, so a test reads it after
// the click has been handled.
std::vector<std::string> g_menuSeen;
int g_menuChoice = 0;   // position of the item to choose, 0-based; -1 none
// Stands for the last item, whatever the menu's length; it is turned into a position only when the
// menu opens.
constexpr int kLastItem = 1000;

// Takes the place of the popup menu: it records the items, then answers at once with the command
// of the chosen position, or 0 for no choice. No menu appears, so a click sent by a test doesn't
// wait for a user.
int ChooseByPosition(HMENU menu, UINT, int, int, HWND) {
    g_menuSeen = MenuTexts(menu);
    const int position = g_menuChoice == kLastItem ? GetMenuItemCount(menu) - 1 : g_menuChoice;
    return position >= 0 ? static_cast<int>(GetMenuItemID(menu, position)) : 0;
}

// Runs the workshop on a small library written to a temporary folder. The library and the folder
// pointers are in place before the base fixture starts the workshop, and are taken away only after
// it has ended.
class LibraryColumnTest : public WorkshopRunTest {
  protected:
    void SetUp() override {
        library_ = MakeTempFolder("library_column");
        const std::string& l = library_;
        // Parents come before their children, since CreateDirectoryA makes only the last folder of
        // a path.
        for (const char* folder : {"\\Objects", "\\Objects\\Chairs", "\\Objects\\Tables", "\\Paint", "\\Paint\\Ext",
                                   "\\Textures", "\\Textures\\CustomTextures", "\\Textures\\CustomTextures\\Mine",
                                   "\\LWE", "\\LWE\\Glow"}) {
            CreateDirectoryA((l + folder).c_str(), nullptr);
        }
        // A category without a folder is left out; the ones after it keep their order.
        Write(l + "\\ObjectCat.ini", "[Object]\n1Object=Seating\n1ObjectDirectory=Chairs\n2Object=Lost\n"
                                     "3Object=Tables and Desks\n3ObjectDirectory=Tables\n");
        // Each chair gets an object file and a preview, but only Armchair and Stool get an
        // information file below. Tests use the Rocker as the object without one, and Desk has the
        // object file alone.
        for (const char* name : {"Armchair", "Stool", "Rocker"}) {
            const std::string base = l + "\\Objects\\Chairs\\" + name;
            Write(base + ".QOB", "object");
            WritePicture(base + ".QPV", 64, 180, 120, 60);
        }
        Write(l + "\\Objects\\Chairs\\Armchair.QOD",
              "[Description]\nObjectName=Armchair\nObjectDescription=Deep seat\n");
        Write(l + "\\Objects\\Chairs\\Stool.QOD", "[Description]\nObjectName=Stool\n");
        Write(l + "\\Objects\\Tables\\Desk.QOB", "object");
        Write(l + "\\PaintCat.ini", "[Paint]\n1Paint=Exterior\n1PaintDirectory=Ext\n");
        // Paints are numbered 1, 2 and 5, so a listing that stops at the first gap would find two
        // instead of three.
        Write(l + "\\Paint\\Ext\\Ext.ini", "[CategoryInfo]\nCatID=7\n[PaintInfo]\nRed-1=200\nGreen-1=10\nBlue-1=10\n"
                                           "Name-1=Barn Red\nRed-2=10\nGreen-2=200\nBlue-2=10\nName-2=Moss\n"
                                           "Red-5=10\nGreen-5=10\nBlue-5=200\n");
        Write(l + "\\CustomMaterialsCat.ini", "[Custom Materials]\n1Custom Materials=My Materials\n"
                                              "1Custom MaterialsDirectory=Mine\n");
        WritePicture(l + "\\Textures\\CustomTextures\\Mine\\Slate.QTX", 32, 90, 90, 110);
        // A width of -1 marks a stretched material: its tip says "Width:Stretch", and ticking
        // Stretch in the dialog writes this value.
        Write(l + "\\Textures\\CustomTextures\\Mine\\Slate.QTI",
              "[Description]\nName=Slate\n[Size]\nWidth=-1\nHeight=24\n[Opacity]\nAlpha=1\n");
        Write(l + "\\LWE\\LWEffectsCat.ini", "[LWE]\n1LWE=Lights\n1LWEDirectory=Glow\n");
        Write(l + "\\LWE\\Glow\\Warm.QTI", "[Description]\nName=Warm glow\nID=12\n");
        Write(l + "\\LWE\\Glow\\Cold.QTI", "[Description]\nName=Cold glow\nID=210\n");
        // The original pointers are kept and not freed, because TearDown puts them back.
        keptShared_ = g_App.sharedDataFolder;
        keptProgram_ = g_App.programFolder;
        // Each folder gets its own heap copy, since TearDown passes both pointers to free.
        g_App.sharedDataFolder = _strdup(l.c_str());
        g_App.programFolder = _strdup(l.c_str());
        // Clears what an earlier test left in the panel before the workshop starts on the new
        // library.
        ResetLibraryPanel();
        WorkshopRunTest::SetUp();
        previousHook_ = SetPopupMenuHook(ChooseByPosition);
        // Menus choose nothing until a test asks for an item, so a choice can't carry over from
        // the test before.
        g_menuChoice = -1;
    }
    void TearDown() override {
        // Undoes SetUp from its end: the hook goes first, then the running workshop, then the
        // panel's state. Only then are the folder strings freed and the files removed, when the
        // workshop no longer runs on them.
        SetPopupMenuHook(previousHook_);
        WorkshopRunTest::TearDown();
        ResetLibraryPanel();
        free(g_App.sharedDataFolder);
        free(g_App.programFolder);
        g_App.sharedDataFolder = keptShared_;
        g_App.programFolder = keptProgram_;
        RemoveFolderTree(library_);
    }

    // A press on the side-pane button of `page`.
    void PressPage(int page) {
        // The button is a child of its page's tab window and has the control id 12000 plus the
        // page, so page 2 is 12002.
        HWND button = GetDlgItem(g_Frame.libraryTabs[page], 12000 + page);
        ASSERT_NE(button, nullptr);
        // Both messages are sent, so their handlers have finished when the calls return; the pump
        // afterwards deals with what they posted.
        SendMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        PumpMessagesUntilIdle(10, 1000);
    }

    // The entries of the library bar by entry id: their records and their places in the bar.
    struct Shown {
        int32_t id;
        // Top edge in the bar's client coordinates. It moves with scrolling: the first entry
        // stands at -1 when the list is at its start and at -94 after one row down.
        int y;
        int height;
        // The pointer EntryItem returned, not a copy of the record.
        const LibraryEntryItem* item;
    };
    // Reads the entries from the bar's child windows and not from the panel's own lists, so the
    // tests see what is really in the column.
    std::vector<Shown> Entries() {
        std::vector<Shown> shown;
        HWND bar = LibraryBarWindow();
        for (HWND child = GetWindow(bar, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r;
            GetWindowRect(child, &r);
            // Turns the screen rectangle into bar coordinates; the rectangle is passed as its two
            // corner points.
            MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
            const LibraryEntryItem* item = EntryItem(child);
            shown.push_back({static_cast<int32_t>(GetDlgCtrlID(child)), static_cast<int>(r.top),
                             static_cast<int>(r.bottom - r.top), item});
        }
        // Child windows come in stacking order, which need not be the list's order. Sorting by id
        // makes index k the entry k + 1.
        std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.id < b.id; });
        return shown;
    }
    // The entry id is the window's control id. The result is null when the bar has no such entry.
    HWND EntryWindow(int32_t id) {
        return GetDlgItem(LibraryBarWindow(), id);
    }

    std::string library_;
    char* keptShared_ = nullptr;
    char* keptProgram_ = nullptr;
    PopupMenuHook previousHook_ = nullptr;
};

} // namespace

TEST_F(LibraryColumnTest, TheObjectPageListsTheFirstCategoryUnderItsNavigationLines) {
    PressPage(2);
    EXPECT_EQ(g_Library.category, kObjectLibrary);
    EXPECT_EQ(g_Library.mode, kObjectMode);
    HWND bar = LibraryBarWindow();
    ASSERT_TRUE(IsWindowVisible(bar));
    const std::vector<Shown> entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    // Counted and not checked by index, because the folder's order decides which entry is the
    // Rocker.
    int withTips = 0;
    for (size_t k = 0; k < entries.size(); k++) {
        EXPECT_EQ(entries[k].id, static_cast<int32_t>(k + 1));
        // Entries are 94 pixels high but 93 apart, so neighbours share one pixel row. The first
        // starts at -1, the next ones at 92 and 185.
        EXPECT_EQ(entries[k].y, -1 + 93 * static_cast<int>(k)) << "entry " << k + 1;
        EXPECT_EQ(entries[k].height, 94);
        ASSERT_NE(entries[k].item, nullptr);
        EXPECT_EQ(entries[k].item->kind, kObjectEntry);
        EXPECT_EQ(entries[k].item->entryId, entries[k].id);
        EXPECT_NE(entries[k].item->previewPath[0], '\0') << "every object has its preview";
        withTips += entries[k].item->infoPath[0] ? 1 : 0;
    }
    EXPECT_EQ(withTips, 2) << "the Rocker has no information file";
    EXPECT_STREQ(g_Library.lines[0], "3D Object Library");
    EXPECT_STREQ(g_Library.lines[1], "Seating") << "the catalog's name, not the folder's";
    EXPECT_STREQ(g_Library.lines[2], "");
    HWND nav = LibraryNavWindow();
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(IsWindowVisible(nav));
    RECT navRect, barRect;
    GetWindowRect(nav, &navRect);
    GetWindowRect(bar, &barRect);
    EXPECT_EQ(navRect.bottom - navRect.top, 34) << "two lines";
    EXPECT_EQ(barRect.top, navRect.bottom) << "the list starts under the navigation bar";
    // The picture of the frame for a look at the column (in the test's working folder).
    RECT whole;
    GetWindowRect(frame_, &whole);
    CaptureScreenRect(whole, "library_column_objects.bmp", 0);

    // Tooltips name the object and its description.
    char tip[512];
    LibraryEntryTip(kObjectEntry, (library_ + "\\Objects\\Chairs\\Armchair.QOD").c_str(), tip, sizeof tip);
    EXPECT_STREQ(tip, "Armchair (Deep seat)");
    LibraryEntryTip(kObjectEntry, (library_ + "\\Objects\\Chairs\\Stool.QOD").c_str(), tip, sizeof tip);
    EXPECT_STREQ(tip, "Stool");
    // The tooltip of an entry reads it when it is about to show.
    for (const Shown& shown : entries) {
        if (std::string(shown.item->filePath).find("Armchair") == std::string::npos) {
            continue;
        }
        char text[512] = "";
        TOOLINFOA tool = {};
        tool.cbSize = sizeof tool;
        tool.hwnd = bar;
        // A tooltip's tool is found by owner window and id together. The owner is the bar, and the
        // id is the entry's window handle.
        tool.uId = reinterpret_cast<UINT_PTR>(EntryWindow(shown.id));
        tool.lpszText = text;
        SendMessageA(g_Frame.tooltips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
        EXPECT_STREQ(text, "Armchair (Deep seat)");
    }
}

TEST_F(LibraryColumnTest, EveryPageListsItsItems) {
    struct Case {
        int page;
        int16_t colourSource, materialSource;
        int16_t mode;
        size_t count;
        int height;
    };
    // Page 3 holds three lists chosen by the colour source and page 4 two chosen by the material
    // source. Tall entries are 94 pixels high and short ones 47.
    const Case cases[] = {
        {4, 2, 1, kMaterialMode, 66, 94},          // the 66 bricks of kind 850
        {3, 0, 1, kCustomColourMode, 12, 47},      // the 12 colours of the winter group
        {3, 1, 1, kColourRampMode, 45, 47},        // 25 tints and 20 shades
        {3, 2, 1, kPaintMode, 3, 47},              // paints 1, 2 and 5
        {4, 2, 0, kCustomMaterialMode, 1, 94},
        {6, 2, 1, kEffectMode, 2, 94},
    };
    for (const Case& c : cases) {
        // Both sources are set before the page is pressed, since the listing made by the press
        // depends on them.
        g_Workshop.materialsSubPage = c.colourSource;
        g_Workshop.texturesSubPage = c.materialSource;
        // Goes to a different page first, so that the press under test always changes the page.
        // Four cases in a row are for page 3 or follow one another on the same pages, and each
        // needs a fresh listing.
        PressPage(c.page == 3 ? 2 : 3);
        PressPage(c.page);
        // Adds the mode to any failure below, which would otherwise not tell the cases apart.
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        EXPECT_EQ(g_Library.mode, c.mode);
        const std::vector<Shown> entries = Entries();
        ASSERT_EQ(entries.size(), c.count);
        // Short entries overlap by one pixel too: they are 47 high and 46 apart.
        const int step = c.height - 1;
        for (size_t k = 0; k < entries.size(); k++) {
            EXPECT_EQ(entries[k].y, -1 + step * static_cast<int>(k));
            EXPECT_EQ(entries[k].height, c.height);
        }
        if (c.mode == kPaintMode) {
            // For a paint this field holds its number in the catalog as text, not a path.
            EXPECT_STREQ(entries[2].item->previewPath, "5") << "the gap after paint 2 is skipped";
            EXPECT_EQ(entries[2].item->itemNumber, 7) << "the catalog's id";
            EXPECT_EQ(entries[0].item->paintRed, 200);
        }
        if (c.mode == kMaterialMode) {
            EXPECT_EQ(entries.front().item->itemNumber, 850);
            EXPECT_EQ(entries.back().item->itemNumber, 915);
        }
        if (c.mode == kEffectMode) {
            // The folder's order decides which effect comes first, so the sum is checked: 12 + 210
            // = 222 in either order.
            EXPECT_EQ(entries[0].item->itemNumber + entries[1].item->itemNumber, 222) << "each effect's ID";
        }
        if (c.mode == kCustomMaterialMode) {
            // The path is relative to the CustomTextures folder, unlike the full paths that
            // objects carry.
            EXPECT_STREQ(entries[0].item->filePath, "Mine\\Slate.QTX");
            char tip[512];
            LibraryEntryTip(kCustomMaterialEntry, entries[0].item->infoPath, tip, sizeof tip);
            // A search backwards from position 0 can match only at the start, so this tests the
            // beginning of the tip. The height's own text is left out of the comparison.
            EXPECT_EQ(std::string(tip).rfind("Slate ------  (Width:Stretch, Height:", 0), 0u) << tip;
            EXPECT_NE(std::string(tip).find(") ----- Transparent Black"), std::string::npos) << tip;
        }
    }
    // The ramp page shows its letter on line 1.
    g_Workshop.materialsSubPage = 1;
    // Ten shift values share a letter: 240 / 10 = 24, and the letter 24 places after A is Y.
    CurrentSettings()->colourRampShift = 240;
    // Leaves for another page, so that page 3 is listed anew with the source and shift just set.
    PressPage(2);
    PressPage(3);
    EXPECT_STREQ(g_Library.lines[0], "Color Ramp - Y");
}

TEST_F(LibraryColumnTest, TheCategoryMenuOfLineTwoChangesTheListedFolder) {
    PressPage(2);
    HWND nav = LibraryNavWindow();
    ASSERT_NE(nav, nullptr);
    g_menuChoice = 1;
    SendMessageA(nav, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 17 + 8));
    PumpMessagesUntilIdle(10, 1000);
    ASSERT_GE(g_menuSeen.size(), 2u);
    // The menu is recorded as it opens, before the choice acts, so the mark is still on the old
    // category.
    EXPECT_EQ(g_menuSeen[0], "Seating*");
    EXPECT_EQ(g_menuSeen[1], "Tables and Desks") << "the category without a folder is left out";
    EXPECT_EQ(g_menuSeen.back(), "Search 3D Objects...");
    // The current folder is kept by its directory name, while the line below shows the catalog's
    // name for it.
    EXPECT_STREQ(Folders(Catalog::Objects).current, "Tables");
    EXPECT_STREQ(g_Library.lines[1], "Tables and Desks");
    const std::vector<Shown> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(std::string(entries[0].item->filePath).find("Desk.QOB"), std::string::npos);
    EXPECT_FALSE(g_Library.pressed[1]) << "the line is raised again";

    // Line 1 offers the library and the organizer; choosing nothing changes nothing.
    g_menuChoice = -1;
    SendMessageA(nav, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 8));
    PumpMessagesUntilIdle(10, 1000);
    // The mark shows the list in view. Choosing nothing must leave the folder picked above as it
    // was.
    EXPECT_EQ(g_menuSeen, (std::vector<std::string>{"3D Object Library*", "-", "3D Sortavo..."}));
    EXPECT_STREQ(Folders(Catalog::Objects).current, "Tables");
}

TEST_F(LibraryColumnTest, TheMaterialAndColourMenusChooseKindAndGroup) {
    g_Workshop.texturesSubPage = 1;
    PressPage(4);
    // The handle is fetched once and serves the colour page below as well: the navigation bar's
    // window outlives a change of page.
    HWND nav = LibraryNavWindow();
    // Line 2 of the material library: the kinds in groups; Siding is the second.
    g_menuChoice = 1;
    SendMessageA(nav, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 17 + 8));
    PumpMessagesUntilIdle(10, 1000);
    ASSERT_GE(g_menuSeen.size(), 6u);
    EXPECT_EQ(g_menuSeen[0], "Brick*");
    EXPECT_EQ(g_menuSeen[5], "-");
    EXPECT_EQ(g_Library.materialCategory, 1300);
    // The listing follows the choice at once, without another press on the page's button.
    EXPECT_EQ(Entries().size(), 48u);
    EXPECT_STREQ(g_Library.lines[1], "Siding");

    // Turns to the colour groups by the source for page 3, which has to be set before the press.
    g_Workshop.materialsSubPage = 0;
    PressPage(3);
    g_menuChoice = 5;   // after the separator: Contemporary
    SendMessageA(nav, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 17 + 8));
    PumpMessagesUntilIdle(10, 1000);
    EXPECT_EQ(g_menuSeen[0], "Winter Colors*");
    // The group is kept as the index of its first colour: Contemporary is 48, and its first entry
    // below has the colour index 48.
    EXPECT_EQ(g_Library.colorGroup, 48);
    const std::vector<Shown> entries = Entries();
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries[0].item->colorIndex, 48);
    EXPECT_STREQ(g_Library.lines[1], "Contemporary");
    // Winter Colors stands for group 0 under command 1.
    g_menuChoice = 0;
    // A menu result of 0 means that nothing was chosen, so group 0 needs a command other than its
    // own number.
    SendMessageA(nav, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 17 + 8));
    PumpMessagesUntilIdle(10, 1000);
    EXPECT_EQ(g_Library.colorGroup, 0);
}

TEST_F(LibraryColumnTest, DoubleClickingAPaintOpensThePaintChooserAndOkSelectsIt) {
    g_Workshop.materialsSubPage = 2;
    PressPage(3);
    ASSERT_EQ(Entries().size(), 3u);
    HWND third = EntryWindow(3);
    ASSERT_NE(third, nullptr);
    // The script has to exist before the double click, because a modal dialog runs its own loop
    // inside the message that opens it.
    DialogScript script;
    script.Fill({}, {}, IDOK);
    // Windows sends a button press before the double click message, so the entry gets the same
    // pair here.
    SendMessageA(third, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageA(third, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 10));
    PumpMessagesUntilIdle(10, 1000);
    ASSERT_EQ(script.Opened().size(), 1u);
    EXPECT_EQ(script.Opened()[0], "Paint Chooser");
    EXPECT_EQ(g_Library.mode, kPaintMode);
    EXPECT_EQ(g_Library.selectedEntryId, 3);
    // The selection is also remembered for its mode, apart from the one now in view.
    EXPECT_EQ(SavedSelection(kPaintMode), 3);
    EXPECT_EQ(g_Workshop.sidePanePage, 3);
}

TEST_F(LibraryColumnTest, EditDetailsOfACustomMaterialWritesOnlyOnOk) {
    g_Workshop.texturesSubPage = 0;
    PressPage(4);
    HWND entry = EntryWindow(1);
    ASSERT_NE(entry, nullptr);
    const std::string info = library_ + "\\Textures\\CustomTextures\\Mine\\Slate.QTI";
    // Rewritten after the page was listed, with a plain width of 30. Both a cancelled edit and the
    // Stretch box then leave a value that can be told from the old one.
    Write(info, "[Description]\nName=Slate\n[Size]\nWidth=30\nHeight=24\n");
    {
        // Cancel after turning Stretch on writes nothing.
        DialogScript script;
        // Control 10 is the name and 52 the Stretch box. The script fills in the text, ticks the
        // box and then leaves by Cancel.
        script.Fill({{10, "Changed"}}, {52}, IDCANCEL);
        // Stays 0 for the blocks below, so each right click there opens the same dialog.
        g_menuChoice = 0;
        SendMessageA(entry, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        PumpMessagesUntilIdle(10, 1000);
        ASSERT_EQ(script.Opened().size(), 1u);
        EXPECT_EQ(script.Opened()[0], "Material Info");
        EXPECT_EQ(g_menuSeen, (std::vector<std::string>{"Edit Details..."}));
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Size", "Width", 0, info.c_str())), 30);
    }
    {
        DialogScript script;
        script.Fill({{10, "Dark slate"}}, {52}, IDOK);
        SendMessageA(entry, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        PumpMessagesUntilIdle(10, 1000);
        ASSERT_EQ(script.Opened().size(), 1u);
        // Stretch replaces the width with -1, while the height next to it keeps its 24.
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Size", "Width", 0, info.c_str())), -1);
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Size", "Height", 0, info.c_str())), 24);
        char name[64] = "";
        GetPrivateProfileStringA("Description", "Name", "", name, sizeof name, info.c_str());
        EXPECT_STREQ(name, "Dark slate");
    }
    {
        // Without an information file the dialog opens on the size the material is drawn with.
        DeleteFileA(info.c_str());
        DialogScript script;
        script.Fill({}, {}, IDOK);
        SendMessageA(entry, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        PumpMessagesUntilIdle(10, 1000);
        ASSERT_EQ(script.Shown().size(), 1u);
        // The default passed here is 0, so 12 can only come from a file that OK wrote anew.
        EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Size", "Width", 0, info.c_str())), 12);
    }
}

TEST_F(LibraryColumnTest, ScrollingMovesByRowsAndPagesWithinTheRange) {
    g_Workshop.texturesSubPage = 1;
    PressPage(4);
    HWND bar = LibraryBarWindow();
    RECT client;
    GetClientRect(bar, &client);
    // The rows need 66 * 93 pixels, of which one client height is already in view. With a client
    // height of 400 the maximum is 6138 - 400 - 1 = 5737.
    const int32_t maximum = 66 * 93 - client.bottom - 1;
    EXPECT_EQ(g_Library.scrollMaximum, maximum);
    SendMessageA(bar, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(g_Library.currentScroll, 93);
    SendMessageA(bar, WM_VSCROLL, SB_PAGEDOWN, 0);
    // A page is the client height less one entry, so a row of the old view stays visible: with a
    // height of 400 it moves by 400 - 94 + 1 = 307.
    EXPECT_EQ(g_Library.currentScroll, 93 + client.bottom - 94 + 1);
    // The position travels in the upper 16 bits of the parameter, which is enough for this list of
    // about 6100 pixels.
    SendMessageA(bar, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, maximum), 0);
    EXPECT_EQ(g_Library.currentScroll, maximum);
    SendMessageA(bar, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(g_Library.currentScroll, maximum) << "never past the end";
    // Another page and back: the materials come back where they were.
    PressPage(2);
    PressPage(4);
    EXPECT_EQ(g_Library.currentScroll, maximum);
    RECT r;
    GetWindowRect(EntryWindow(1), &r);
    MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
    // The position is given back to the windows too, not only to the number: the first entry
    // stands above the bar by the whole scroll.
    EXPECT_EQ(r.top, -1 - maximum);
}

// The bar's pixels as its window shows them, its entries' included, for `client` of the bar.
std::vector<COLORREF> BarPixels(HWND bar) {
    RECT client;
    GetClientRect(bar, &client);
    // The flags leave out DCX_CLIPCHILDREN, so the pixels of the entry windows are copied along
    // with the bar's own.
    HDC dc = GetDCEx(bar, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
    HDC memory = CreateCompatibleDC(dc);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    // A negative height stores the top row first, so pixel k is at x = k % width, y = k / width.
    info.bmiHeader.biHeight = -client.bottom;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    uint32_t* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // GDI may hold drawing calls back in a batch; the bits may be read directly only after the
    // flush.
    GdiFlush();
    std::vector<COLORREF> pixels(bits, bits + client.right * client.bottom);
    // The fourth byte of a 32-bit pixel carries no colour, and the copy may leave anything in it.
    // Without the mask two equal pictures could differ.
    for (COLORREF& p : pixels) {
        p &= 0xFFFFFF;
    }
    // A bitmap can't be deleted properly while it is selected into a device context, so the old
    // one goes back first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(bar, dc);
    return pixels;
}

TEST_F(LibraryColumnTest, AScrolledBarShowsWhatDrawingItWholeShows) {
    // Objects of distinct colours, so that an entry shown at another's place, or a strip left
    // undrawn, changes the picture.
    for (int i = 0; i < 24; i++) {
        const std::string base = library_ + "\\Objects\\Chairs\\Tint" + std::to_string(10 + i);
        Write(base + ".QOB", "object");
        // For i up to 23 red climbs from 20 to 227 and green falls from 230 to 23, so every value
        // fits a byte. Blue alternates, which sets neighbouring numbers further apart.
        WritePicture(base + ".QPV", 64, static_cast<unsigned char>(20 + 9 * i), static_cast<unsigned char>(230 - 9 * i),
                     static_cast<unsigned char>(i % 2 ? 40 : 200));
    }
    PressPage(2);
    HWND bar = LibraryBarWindow();
    // The 24 tints and the three chairs of the fixture.
    ASSERT_EQ(Entries().size(), 27u);
    // The selected entry's frame moves with it.
    g_Library.selectedEntryId = 2;
    // The selection is set directly in the state, without a click, so the entry must be told to
    // draw its frame.
    RedrawWindow(EntryWindow(2), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(bar, &client);
    const int32_t maximum = g_Library.scrollMaximum;
    ASSERT_GT(maximum, client.bottom) << "a page down and more";
    // The steps mix moves that keep part of the old picture in view with jumps that keep none.
    // From 700 to 740 is less than a row, to the maximum is a long jump, and the last step returns
    // to the start.
    const struct {
        int request;
        int32_t thumb;
    } scrolls[] = {{SB_LINEDOWN, 0}, {SB_LINEDOWN, 0},  {SB_PAGEDOWN, 0},         {SB_LINEUP, 0},
                   {SB_THUMBTRACK, 700}, {SB_THUMBTRACK, 740}, {SB_THUMBTRACK, maximum}, {SB_PAGEUP, 0},
                   {SB_LINEUP, 0},       {SB_THUMBTRACK, 0}};
    for (const auto& scroll : scrolls) {
        const int32_t before = g_Library.currentScroll;
        SendMessageA(bar, WM_VSCROLL, MAKEWPARAM(scroll.request, scroll.thumb), 0);
        // Taken straight after the scroll, before the full redraw below would cover up any mistake
        // in it.
        const std::vector<COLORREF> scrolled = BarPixels(bar);
        // Invalidates the bar and all entries, erases and paints at once, which gives the picture
        // that the scrolled one must equal.
        RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::vector<COLORREF> whole = BarPixels(bar);
        ASSERT_EQ(scrolled.size(), whole.size());
        int differing = 0;
        for (size_t k = 0; k < whole.size(); k++) {
            differing += scrolled[k] != whole[k];
        }
        EXPECT_EQ(differing, 0) << "from " << before << " to " << g_Library.currentScroll;
        std::vector<COLORREF> colours = whole;
        std::sort(colours.begin(), colours.end());
        // Guards against two equal but empty pictures. With a client height of 400 at least 400 /
        // 93 = 4 distinct colours are needed. The colours are sorted first because unique drops
        // only neighbouring duplicates.
        EXPECT_GE(std::unique(colours.begin(), colours.end()) - colours.begin(), client.bottom / 93)
            << "the entries in view show their pictures";
    }
}

TEST_F(LibraryColumnTest, TheRealMouseOverAnEntryShowsItsTip) {
    PressPage(2);
    HWND entry = nullptr;
    for (const Shown& shown : Entries()) {
        if (std::string(shown.item->filePath).find("Armchair") != std::string::npos) {
            entry = EntryWindow(shown.id);
        }
    }
    ASSERT_NE(entry, nullptr);
    SetForegroundWindow(frame_);
    PumpMessagesUntilIdle(20, 1000);
    RECT r;
    GetWindowRect(entry, &r);
    const POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // Real mouse input goes to whichever window is on top at that point, so the test stops here if
    // another one covers the entry.
    ASSERT_EQ(WindowFromPoint(middle), entry);
    // Two moves, so that the entry sees the pointer arrive and rest.
    MoveTo({middle.x - 5, middle.y});
    Sleep(300);
    PumpMessagesUntilIdle(20, 500);
    MoveTo(middle);
    // The tooltip appears after a delay of its own, so the test pumps messages until it shows, for
    // five seconds at most.
    const DWORD deadline = GetTickCount() + 5000;
    while (!IsWindowVisible(g_Frame.tooltips) && GetTickCount() < deadline) {
        PumpMessagesUntilIdle(5, 50);
    }
    ASSERT_TRUE(IsWindowVisible(g_Frame.tooltips));
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    // Asks which tool the visible tip belongs to. The text buffer is attached only afterwards, for
    // the second request.
    ASSERT_TRUE(SendMessageA(g_Frame.tooltips, TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.uId, reinterpret_cast<UINT_PTR>(entry));
    char text[512] = "";
    tool.lpszText = text;
    SendMessageA(g_Frame.tooltips, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, "Armchair (Deep seat)");
    // Moving away hides it.
    MoveTo({r.left - 200, r.top});
    const DWORD away = GetTickCount() + 5000;
    while (IsWindowVisible(g_Frame.tooltips) && GetTickCount() < away) {
        // Hiding needs messages as well, so this loop pumps and doesn't merely sleep.
        PumpMessagesUntilIdle(5, 50);
    }
    EXPECT_FALSE(IsWindowVisible(g_Frame.tooltips));
}

TEST_F(LibraryColumnTest, DeleteObjectRemovesTheFilesOfTheSelectedObjectAfterYes) {
    PressPage(2);
    // The Armchair has all three files; folders list in the file system's order.
    HWND first = nullptr;
    for (const Shown& shown : Entries()) {
        if (std::string(shown.item->filePath).find("Armchair") != std::string::npos) {
            first = EntryWindow(shown.id);
        }
    }
    ASSERT_NE(first, nullptr);
    const int32_t id = EntryItem(first)->entryId;
    // The paths are copied into strings, because they are needed after the entry and its record
    // have been deleted.
    const std::string object = EntryItem(first)->filePath;
    const std::string info = EntryItem(first)->infoPath;
    const std::string preview = EntryItem(first)->previewPath;
    g_menuChoice = 2;   // "Delete Object", after the separator
    {
        // The box is modal and opens while the right click is handled, so its answer is prepared
        // beforehand.
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        SendMessageA(first, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        PumpMessagesUntilIdle(10, 1000);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(g_menuSeen, (std::vector<std::string>{"Edit Details...", "-", "Delete Object"}));
    }
    EXPECT_NE(GetFileAttributesA(object.c_str()), INVALID_FILE_ATTRIBUTES) << "No keeps the object";
    EXPECT_EQ(Entries().size(), 3u);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        // The window is looked up again by its id and not taken from the handle found before the
        // first menu.
        SendMessageA(EntryWindow(id), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        PumpMessagesUntilIdle(10, 1000);
        EXPECT_EQ(boxes.Shown().size(), 1u) << "every file was there to delete";
    }
    // The three files go together, so no information or preview file is left without its object.
    for (const std::string& file : {object, info, preview}) {
        EXPECT_EQ(GetFileAttributesA(file.c_str()), INVALID_FILE_ATTRIBUTES) << file;
    }
    EXPECT_EQ(Entries().size(), 2u) << "the list is made again";
}

TEST_F(LibraryColumnTest, ALongFolderKeepsEveryEntryAtItsPlaceAndItsWindowsOnRelisting) {
    // Past about 352 tall entries the places leave the 16-bit window positions.
    const int extra = 397;
    // Numbers from 1000 up give all the names the same length. With the three chairs the folder
    // holds 400 objects.
    for (int i = 0; i < extra; i++) {
        Write(library_ + "\\Objects\\Chairs\\Many" + std::to_string(1000 + i) + ".QOB", "object");
    }
    PressPage(2);
    HWND bar = LibraryBarWindow();
    const int total = extra + 3;
    ASSERT_EQ(Entries().size(), static_cast<size_t>(total));
    RECT client;
    GetClientRect(bar, &client);
    const int32_t maximum = g_Library.scrollMaximum;
    ASSERT_EQ(maximum, LibraryScrollMaximum(total, 94, client.bottom));
    // Makes sure the test reaches the range it is for: 400 * 93 = 37200, less the client height,
    // must lie beyond a signed 16-bit number.
    ASSERT_GT(maximum, 32767);
    auto placeOf = [&](int32_t id) {
        RECT r;
        GetWindowRect(EntryWindow(id), &r);
        MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
        return static_cast<int>(r.top);
    };
    const int32_t requests[][2] = {{SB_THUMBTRACK, maximum}, {SB_LINEUP, 0}, {SB_PAGEUP, 0}, {SB_THUMBTRACK, 20000}};
    for (const auto& request : requests) {
        // Called directly, because a scroll message has only 16 bits for the thumb position and
        // this maximum doesn't fit a signed one.
        ScrollLibraryBar(bar, request[0], request[1]);
        const int32_t position = g_Library.currentScroll;
        // The entries in view, and their neighbours, stand where their numbers put them.
        const int32_t first = position / 93 + 1;
        // Covers the rows in view and one on either side. At 20000 the first row is 20000 / 93 + 1
        // = 216, and its top is -1 + 93 * 215 - 20000 = -6. Entries further away are not checked,
        // as their places may lie outside the window range.
        for (int32_t id = first > 1 ? first - 1 : 1; id <= first + client.bottom / 93 + 1 && id <= total; id++) {
            EXPECT_EQ(placeOf(id), -1 + 93 * (id - 1) - position) << "entry " << id << " at " << position;
        }
    }
    // Listing the folder again takes the same windows; a shorter folder drops the rest.
    std::vector<HWND> before;
    // The handles are noted before the relisting, to show that windows are reused and not made
    // again.
    for (int32_t id = 1; id <= total; id++) {
        before.push_back(EntryWindow(id));
    }
    ListLibraryObjects();
    for (int32_t id = 1; id <= total; id++) {
        EXPECT_EQ(EntryWindow(id), before[id - 1]) << "entry " << id;
    }
    EXPECT_EQ(placeOf(total), -1 + 93 * (total - 1) - g_Library.currentScroll) << "the saved scroll is kept";
    // Sets the folder directly, as a choice in the category menu would, and lists it below.
    snprintf(Folders(Catalog::Objects).current, kFolderSize, "Tables");
    ListLibraryObjects();
    const std::vector<Shown> entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    // One entry fits the bar, so the large scroll of the long list must not shift it out of view.
    EXPECT_EQ(entries[0].y, -1);
    EXPECT_NE(std::string(entries[0].item->filePath).find("Desk.QOB"), std::string::npos);
    // Entry 2 has no place in the shorter list, so its window must be destroyed and not just
    // hidden.
    EXPECT_EQ(IsWindow(before[1]), FALSE);
}

TEST_F(LibraryColumnTest, SearchingObjectsListsTheMatchesAndANamelessWordSaysSo) {
    Write(library_ + "\\Objects\\Tables\\OakTable.QOB", "object");
    Write(library_ + "\\Objects\\Tables\\OakTable.QOD",
          "[Description]\nObjectName=Oak Table\nObjectDescription=Solid oak\nKeyWords=oak, table\n");
    // An object without an information file is never found, whatever its name.
    Write(library_ + "\\Objects\\Chairs\\Oakley.QOB", "object");
    PressPage(2);
    HWND nav = LibraryNavWindow();
    ASSERT_NE(nav, nullptr);
    // Runs one search from the menu to the dialog. The word goes into control 5, and the search
    // has finished when the call returns, so the entries can be read at once.
    auto search = [&](const char* word) {
        DialogScript script;
        script.Fill({{5, word}});
        g_menuChoice = kLastItem;
        SendMessageA(nav, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 17 + 8));
        PumpMessagesUntilIdle(10, 1000);
        EXPECT_EQ(g_menuSeen.back(), "Search 3D Objects...");
        EXPECT_EQ(script.Opened(), (std::vector<std::string>{"Find Objects"}));
    };
    search("Oak");
    std::vector<Shown> entries = Entries();
    ASSERT_EQ(entries.size(), 1u) << "found once, though name, description and keywords all hold it";
    EXPECT_NE(std::string(entries[0].item->filePath).find("OakTable.QOB"), std::string::npos);
    EXPECT_NE(std::string(entries[0].item->infoPath).find("OakTable.QOD"), std::string::npos);
    EXPECT_TRUE(g_Library.showingSearchResults);
    // The word is kept in lower case, so "Oak" finds its matches whatever case the texts use.
    EXPECT_STREQ(g_Library.searchWord, "oak");
    EXPECT_STREQ(g_Library.lines[1], "Search: \"oak\"");

    // A word in every file name: each object with an information file.
    search("qob");
    // Rocker, Desk and Oakley hold the word in their file names too, but have no information file.
    // The search also covers more than the folder last listed.
    EXPECT_EQ(Entries().size(), 3u) << "Armchair, Stool and the Oak Table";

    {
        // Prepared before the search, since the message opens while the search is still running.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        search("walnut");
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "No objects were found containing this name.  Please try your search "
                                         "again using a more general name.");
        EXPECT_EQ(boxes.Shown()[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    }
    EXPECT_STREQ(g_Library.searchWord, "");
    EXPECT_FALSE(g_Library.showingSearchResults);
    // Armchair, Stool, Rocker and Oakley: a search without matches drops the earlier results and
    // returns to the folder.
    EXPECT_EQ(Entries().size(), 4u) << "the current folder's objects again";
}

TEST_F(LibraryColumnTest, EditDetailsOfAnObjectWritesItsThreeTextsOnlyOnOk) {
    PressPage(2);
    HWND armchair = nullptr;
    for (const Shown& shown : Entries()) {
        if (std::string(shown.item->filePath).find("Armchair") != std::string::npos) {
            armchair = EntryWindow(shown.id);
        }
    }
    ASSERT_NE(armchair, nullptr);
    const std::string info = library_ + "\\Objects\\Chairs\\Armchair.QOD";
    // Written without a Keywords key and with a section the dialog doesn't show, so the test can
    // see one being added and the other being left alone.
    Write(info, "[Description]\nObjectName=Armchair\nObjectDescription=Deep seat\n[Custom]\nOption=1\n");
    // The default "(none)" tells a key that isn't there from one with an empty value.
    auto read = [&info](const char* section, const char* key) {
        char value[256] = "";
        GetPrivateProfileStringA(section, key, "(none)", value, sizeof value, info.c_str());
        return std::string(value);
    };
    g_menuChoice = 0;   // "Edit Details..."
    {
        DialogScript script;
        script.Fill({{10, "Big Armchair"}, {12, "seat, soft"}}, {}, IDCANCEL);
        SendMessageA(armchair, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        PumpMessagesUntilIdle(10, 1000);
        ASSERT_EQ(script.Opened(), (std::vector<std::string>{"Object Info"}));
        // Shows what the dialog held before the script typed anything: the missing keywords appear
        // as an empty field.
        EXPECT_EQ(script.Shown()[0], (std::vector<std::pair<int, std::string>>{{10, "Armchair"}, {12, ""}}));
    }
    EXPECT_EQ(read("Description", "ObjectName"), "Armchair") << "Cancel writes nothing";
    EXPECT_EQ(read("Description", "Keywords"), "(none)");
    {
        DialogScript script;
        script.Fill({{10, "Big Armchair"}, {12, "seat, soft"}});
        SendMessageA(EntryWindow(GetDlgCtrlID(armchair)), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
        PumpMessagesUntilIdle(10, 1000);
        ASSERT_EQ(script.Opened().size(), 1u);
    }
    EXPECT_EQ(read("Description", "ObjectName"), "Big Armchair");
    // The script types no description, so OK must write back the text that was read from the file.
    EXPECT_EQ(read("Description", "ObjectDescription"), "Deep seat") << "written back unchanged";
    EXPECT_EQ(read("Description", "Keywords"), "seat, soft");
    EXPECT_EQ(read("Custom", "Option"), "1") << "the file's other keys stay";
}

TEST_F(LibraryColumnTest, SavingToTheLibrariesFilesTheDesignInTheChosenCategory) {
    // Seating now has a category of its own. The subcategories stand in a section named after
    // their parent, and their folder lies inside the parent's.
    Write(library_ + "\\ObjectCat.ini", "[Object]\n1Object=Seating\n1ObjectDirectory=Chairs\n"
                                         "[Seating]\n1Seating=Modern\n1SeatingDirectory=Modern\n");
    CreateDirectoryA((library_ + "\\Objects\\Chairs\\Modern").c_str(), nullptr);
    CreateDirectoryA((library_ + "\\Components").c_str(), nullptr);
    CreateDirectoryA((library_ + "\\Components\\Furnace").c_str(), nullptr);
    CreateDirectoryA((library_ + "\\Components\\Furnace\\Wall").c_str(), nullptr);
    Write(library_ + "\\Components\\FurnaceCat.ini", "[Furnace]\n1Furnace=Wall\n1FurnaceDirectory=Wall\n");
    // Both global states are copied, because this test changes the remembered folder and the rings
    // of recent texts.
    const LibrarySaveState keptSave = g_LibrarySave;
    const WorkshopState keptTexts = g_Workshop;
    PressPage(2);
    {
        // Without a shape nothing is asked.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(IDM_WS_SAVE_TO_LIBRARY);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "No objects exist in this design.");
    }
    // Gives the design a shape, without which the command stops at the message above.
    AddSquare(0, 0, 10, false);
    const std::string vase = library_ + "\\Objects\\Chairs\\Modern\\Vase.QOB";
    struct Case {
        const char* remembered;   // the category the tree preselects
        const char* name;
        const char* message;      // the box shown, if any
    };
    // The four refusals are no category, a category that has subcategories, a character not
    // allowed in a file name, and the name "Done". For the last one only the number of boxes is
    // checked, not the text.
    const Case refused[] = {
        {"", "Vase", "Please select a valid library location."},
        {"Chairs", "Vase", "Please select a valid  library location."},
        {"Chairs\\Modern", "Va/se", "File name is invalid.\n\n A file name cannot contain any of the following "
                                    "characters:    \\ / : * ? \" < > . |"},
        {"Chairs\\Modern", "Done", nullptr},
    };
    for (const Case& c : refused) {
        // The script doesn't touch the tree, so the remembered folder is the way to choose its
        // category.
        snprintf(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, "%s", c.remembered);
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        DialogScript script;
        script.Fill({{201, c.name}});
        Command(IDM_WS_SAVE_TO_LIBRARY);
        // OK was pressed but the dialog didn't close: a refusal must leave the user's entries in
        // place.
        EXPECT_EQ(script.StayedOpen(), 1) << c.name << " in " << c.remembered;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.name;
        if (c.message) {
            EXPECT_EQ(boxes.Shown()[0].text, c.message);
        }
        EXPECT_EQ(GetFileAttributesA(vase.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    // A category without subcategories, which the dialog accepts.
    snprintf(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, "Chairs\\Modern");
    {
        DialogScript script;
        script.Fill({{201, "Vase"}, {202, "A tall vase"}, {203, "pot, vase"}});
        Command(IDM_WS_SAVE_TO_LIBRARY);
        ASSERT_EQ(script.Opened(), (std::vector<std::string>{"Save to Object Library"}));
    }
    EXPECT_NE(GetFileAttributesA(vase.c_str()), INVALID_FILE_ATTRIBUTES);
    ASSERT_NE(CurrentDocument->FilePath, nullptr);
    EXPECT_EQ(std::string(CurrentDocument->FilePath), vase) << "a later Save goes to the library file";
    EXPECT_STREQ(CurrentSettings()->objectDescription, "A tall vase");
    EXPECT_STREQ(Folders(Catalog::Objects).current, "Chairs\\Modern");
    ASSERT_EQ(Entries().size(), 1u) << "the column lists the folder saved to";
    EXPECT_NE(std::string(Entries()[0].item->filePath).find("Vase.QOB"), std::string::npos);
    bool remembered = false;
    // Every slot is searched, since the place where the ring stored the text depends on what it
    // held before.
    for (const auto& slot : g_Workshop.recentTexts[2]) {
        remembered = remembered || strcmp(slot, "pot, vase") == 0;
    }
    EXPECT_TRUE(remembered) << "the keywords went into their ring";
    {
        // Again: the existing object is only replaced after Yes.
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        DialogScript script;
        script.Fill({{201, "Vase"}});
        Command(IDM_WS_SAVE_TO_LIBRARY);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "This object already exist. Replace it?");
        EXPECT_EQ(boxes.Shown()[0].caption, "Overwrite Window?");
        // Answering No returns to the dialog and doesn't close it, so another name can be typed.
        EXPECT_EQ(script.StayedOpen(), 1);
    }
    // The component tree compares each category's own folder with the remembered one.
    snprintf(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, "Wall");
    {
        DialogScript script;
        script.Fill({{201, "Vase"}});
        Command(IDM_WS_SAVE_TO_COMPONENTS);
        ASSERT_EQ(script.Opened(), (std::vector<std::string>{"Save to Component Library"}));
    }
    EXPECT_NE(GetFileAttributesA((library_ + "\\Components\\Furnace\\Wall\\Vase.QOB").c_str()),
              INVALID_FILE_ATTRIBUTES);
    // Only "Wall" was remembered, yet the tree found the category. After saving, the folder is
    // stored with its parent.
    EXPECT_STREQ(g_LibrarySave.lastLibrarySaveFolder, "Furnace\\Wall");
    EXPECT_STREQ(Folders(Catalog::Objects).current, "Chairs\\Modern") << "a component save keeps the folder";
    g_LibrarySave = keptSave;
    // Only the rings are put back from the copy. Restoring all of g_Workshop would also undo state
    // that belongs to the running workshop.
    memcpy(g_Workshop.recentTexts, keptTexts.recentTexts, sizeof g_Workshop.recentTexts);
    memcpy(g_Workshop.recentTextNext, keptTexts.recentTextNext, sizeof g_Workshop.recentTextNext);
}

TEST_F(LibraryColumnTest, TheSortavoCommandOpensTheOrganizerAndTheColumnListsItsFolderAfter) {
    PressPage(2);
    HWND nav = LibraryNavWindow();
    ASSERT_NE(nav, nullptr);
    {
        // The script presses Close once the dialog's loop runs: a command that opened nothing, or
        // a dialog that did not end, fails here rather than waiting.
        DialogScript script;
        script.Fill({});
        g_menuChoice = kLastItem;
        SendMessageA(nav, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 8));
        PumpMessagesUntilIdle(10, 1000);
        EXPECT_EQ(g_menuSeen.back(), "3D Sortavo...");
        ASSERT_EQ(script.Opened(), (std::vector<std::string>{"Object Library Organizer"}));
        EXPECT_EQ(script.StayedOpen(), 0);
    }
    EXPECT_EQ(Entries().size(), 3u) << "the column lists its folder again";
}

// These functions depend only on their arguments, so the test needs neither the library nor a
// running workshop.
TEST(LibraryColumnParts, ScrollRangesAndRampLetters) {
    // Worked through: 930 - 401 = 529. The four entries below need only 372 of 400 pixels, and the
    // negative result becomes 0. Short entries count 46 each: 2070 - 301 = 1769.
    EXPECT_EQ(LibraryScrollMaximum(10, 94, 400), 10 * 93 - 400 - 1);
    EXPECT_EQ(LibraryScrollMaximum(4, 94, 400), 0) << "a list that fits does not scroll";
    EXPECT_EQ(LibraryScrollMaximum(45, 47, 300), 45 * 46 - 301);
    struct Case {
        int32_t value;
        const char* text;
    };
    // Each letter covers ten values, from A for 0 to 9 up to Y for 240 to 249. Outside that range
    // the text stays as it was.
    const Case cases[] = {{0, "Ramp - A"}, {9, "Ramp - A"}, {10, "Ramp - B"}, {240, "Ramp - Y"},
                          {249, "Ramp - Y"}, {250, "Ramp"},   {-1, "Ramp"}};
    for (const Case& c : cases) {
        // Started afresh for each case, because the function appends to the text it is given.
        char text[32] = "Ramp";
        AppendColorRampLetterOf(c.value, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.value;
    }
    // The chooser's swatches shrink as the catalog grows.
    EXPECT_EQ(PaintCellSize(418), 16);
    EXPECT_EQ(PaintCellSize(419), 15);
    // The counts are pairs on either side of a limit: 120 paints still get 30 pixels and 121 get
    // 24, just as 418 is the last count with 16.
    EXPECT_EQ(PaintCellSize(120), 30);
    EXPECT_EQ(PaintCellSize(121), 24);
}

} // namespace workshop_test

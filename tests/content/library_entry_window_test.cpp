// The library entry window in a real bar: colour swatches painted with their slot numbers, a press
// that moves the selection, the colour chooser of a double-click, and the delete of the right-click
// menu (its question, the files it removes, its refusal of files outside the library).
#include <gtest/gtest.h>

#include <windows.h>
#include <commdlg.h>

#include <string>

#include "content/library_entries.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "core/win32/common_choosers.h"
#include "core/win32/popup_menus.h"
#include "support/message_box_script.h"
#include "library_bar_fixture.h"

namespace {

// Drives library entry windows by sending them mouse messages and then looks at the pixels, the
// bar's state, the design's colours and the files on disk. The messages are sent, not posted, so
// an entry has handled one before the next check runs. Dialogs that would wait for a user are
// answered by hooks for the colour chooser and the popup menu and by a scripted message box. The
// hooks are plain functions without captures, so they pass what they saw to the tests through the
// globals declared beside them. A test must therefore install its hook and set its answer before
// it sends the click.
bool FileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class EntryWindowTest : public LibraryBarTest {
  protected:
    // The base class goes first because host_, which becomes the frame window here, comes from it.
    void SetUp() override {
        LibraryBarTest::SetUp();
        g_Windows.frameWindow = host_;
        // A press on a colour starts a drag toward the 3D view, which a design shows (hidden
        // here, so no drop lands on it).
        view3D_ = CreateWindowExA(0, "STATIC", "3D", WS_POPUP, 0, 0, 40, 40, nullptr, nullptr, nullptr, nullptr);
        g_Windows.view3DWindow = view3D_;
    }
    // The hooks are global, so they are cleared here; otherwise a later test would get this test's
    // answers.
    void TearDown() override {
        DestroyWindow(view3D_);
        SetColourChooserHook(nullptr);
        SetPopupMenuHook(nullptr);
        LibraryBarTest::TearDown();
    }

    // The last colour group (slots 60 to 71) as the bar lists it.
    void ListLastColourGroup() {
        // The group's first slot must be set before PopulateIdRangeEntries lists the entries.
        // Their control IDs count from 1, so slot 60 has ID 1 and slot 71 has ID 12.
        SetLibraryBarMode(kBarModeColours);
        g_App.libraryBar.colourGroupFirst = 60;
        PopulateIdRangeEntries();
        PumpMessagesUntilIdle();
    }
    COLORREF Pixel(HWND window, int x, int y) {
        HDC dc = GetDC(window);
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(window, dc);
        return colour;
    }
    // The entry of an item file by its name.
    HWND EntryOf(const std::string& name) {
        // Walks the direct children of the bar. A child without entry data or without an item path
        // counts as an empty name and is passed over.
        for (HWND child = GetWindow(bar_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            const LibraryEntry* entry = GetLibraryEntry(child);
            const std::string item = entry && entry->itemPath ? entry->itemPath : "";
            // Compares the end of the full path with the name. The length test has to come first:
            // the sizes are unsigned, and the subtraction would wrap for a path shorter than the
            // name.
            if (item.size() >= name.size() && item.compare(item.size() - name.size(), name.size(), name) == 0) {
                return child;
            }
        }
        return nullptr;
    }
    HWND view3D_ = nullptr;

    // The release follows at the same point as the press, so a drag begun by the press ends
    // without having moved.
    void Press(HWND entry) {
        SendMessageA(entry, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(entry, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    }
};

TEST_F(EntryWindowTest, AColourSlotPaintsItsColourOverTheGreyStripWithItsNumber) {
    // The colour is set before the group is listed, so the entry has it from its first painting.
    doc_.settings->CustomColors[60] = RGB(20, 90, 200);
    ListLastColourGroup();
    // The group's first entry, slot 60, shows "061".
    HWND first = GetDlgItem(bar_, 1);
    ASSERT_NE(nullptr, first);
    ASSERT_EQ(60, GetLibraryEntry(first)->swatch);
    // RDW_UPDATENOW makes the window paint before the call returns; without it the pixels read
    // below could be older than the colour.
    RedrawWindow(first, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT client;
    GetClientRect(first, &client);
    EXPECT_EQ(RGB(20, 90, 200), Pixel(first, 4, 4));
    EXPECT_EQ(RGB(220, 220, 220), Pixel(first, 4, client.bottom - 2));
    // The number in black at the lower right.
    int black = 0;
    // Counts pure black pixels in the 22 by 20 corner where the number stands. A low threshold is
    // used instead of an exact count, because the number of black pixels depends on the font and
    // its smoothing.
    for (int x = client.right - 22; x < client.right; x++) {
        for (int y = client.bottom - 20; y < client.bottom; y++) {
            black += Pixel(first, x, y) == RGB(0, 0, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(black, 8);
}

TEST_F(EntryWindowTest, APressMovesTheSelectionAndTheModeRemembersIt) {
    ListLastColourGroup();
    // Starts with nothing selected, so the 3 below can only come from the press. The values are
    // entry numbers within the bar, not colour slots: entry 3 shows slot 62.
    g_App.libraryBar.selectedEntry = -1;
    Press(GetDlgItem(bar_, 3));
    EXPECT_EQ(3, g_App.libraryBar.selectedEntry);
    Press(GetDlgItem(bar_, 5));
    EXPECT_EQ(5, g_App.libraryBar.selectedEntry);
    EXPECT_EQ(5, g_App.libraryBar.rememberedEntry[kBarModeColours]);
}

CHOOSECOLORA g_request;
int g_choosers = 0;

TEST_F(EntryWindowTest, ADoubleClickOnTheLastSlotEditsItsColourBesideTheEntry) {
    doc_.settings->CustomColors[71] = RGB(20, 90, 200);
    ListLastColourGroup();
    HWND last = GetDlgItem(bar_, 12);
    g_choosers = 0;
    SetColourChooserHook([](CHOOSECOLORA* request) -> BOOL {
        // The request is copied before rgbResult is overwritten, so the test can still see the
        // colour the chooser was opened with.
        g_request = *request;
        g_choosers++;
        request->rgbResult = RGB(250, 10, 10);
        return TRUE;
    });
    SendMessageA(last, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    ASSERT_EQ(1, g_choosers);
    EXPECT_EQ(RGB(20, 90, 200), g_request.rgbResult) << "it opens on the slot's colour";
    EXPECT_EQ(static_cast<DWORD>(CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK), g_request.Flags);
    EXPECT_EQ(static_cast<LPCCHOOKPROC>(PlaceColorDialogHook), g_request.lpfnHook);
    RECT place;
    // The anchor is compared in screen coordinates, which is what GetWindowRect returns for the
    // entry.
    GetWindowRect(last, &place);
    EXPECT_EQ(place.left, g_App.colourDialogAnchor.x);
    EXPECT_EQ(place.top, g_App.colourDialogAnchor.y);
    EXPECT_EQ(RGB(250, 10, 10), doc_.settings->CustomColors[71]);

    // A cancelled chooser changes nothing.
    SetColourChooserHook([](CHOOSECOLORA*) -> BOOL { return FALSE; });
    // The slot still holds the colour chosen above, not the one it started with, so a cancel that
    // restored an older colour would fail here too.
    SendMessageA(last, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(RGB(250, 10, 10), doc_.settings->CustomColors[71]);
}

int g_menuAnswer = 0;
std::string g_menuItems;

// Takes the place of the popup menu: it notes the text of each item, closed by a bar sign, and
// returns g_menuAnswer as the chosen command. The list is cleared first, so it describes the
// latest menu only.
int AnswerMenu(HMENU menu, UINT, int, int, HWND) {
    g_menuItems.clear();
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char text[64] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        g_menuItems += std::string(text) + "|";
    }
    return g_menuAnswer;
}

TEST_F(EntryWindowTest, DeletingAnObjectAsksThenRemovesItsThreeFilesAndRelistsTheBar) {
    // Four files give two entries, because the .QOD and .QPV files beside Rocker.QOB are not
    // listed on their own. Stool.QOB shows that the delete keeps to one base name.
    for (const char* name : {"Rocker.QOB", "Rocker.QOD", "Rocker.QPV", "Stool.QOB"}) {
        Put(std::string("Objects\\Chairs\\") + name);
    }
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Chairs");
    PopulateObjectEntries();
    ASSERT_EQ(2u, Entries().size());
    SetPopupMenuHook(AnswerMenu);
    g_menuAnswer = 10001;
    const std::string folder = root_ + "\\Objects\\Chairs\\";

    {
        // Each answer has a script in its own block, so the No is gone before the Yes is set up
        // and the count of boxes starts from zero.
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        SendMessageA(EntryOf("Rocker.QOB"), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
        ASSERT_EQ(1u, boxes.Shown().size());
        EXPECT_NE(std::string::npos, boxes.Shown()[0].text.find("Deleting a 3D Object cannot be undone."));
        EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL), boxes.Shown()[0].type);
    }
    EXPECT_EQ("Delete Object|", g_menuItems);
    EXPECT_TRUE(FileExists(folder + "Rocker.QOB")) << "No deletes nothing";
    EXPECT_EQ(2u, Entries().size());

    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        // The entry is looked up again instead of being kept from the first press, so the test
        // does not depend on a window handle surviving in between.
        SendMessageA(EntryOf("Rocker.QOB"), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    }
    for (const char* name : {"Rocker.QOB", "Rocker.QOD", "Rocker.QPV"}) {
        EXPECT_FALSE(FileExists(folder + name)) << name;
    }
    EXPECT_TRUE(FileExists(folder + "Stool.QOB"));
    // The count is asserted before the first element is read, since a bar left empty would have no
    // element 0.
    ASSERT_EQ(1u, Entries().size());
    EXPECT_EQ("Stool.QOB", Entries()[0].item);
}

TEST_F(EntryWindowTest, ADeleteNamingAFileOutsideTheLibraryDeletesNothing) {
    Put("Objects\\Chairs\\Rocker.QOB");
    const std::string outside = MakeTempFolder("outside");
    ASSERT_TRUE(WriteFileBytes(outside + "\\Rocker.QOD", "x"));
    SetLibraryBarMode(kBarModeObjects);
    const std::string item = root_ + "\\Objects\\Chairs\\Rocker.QOB";
    const std::string info = outside + "\\Rocker.QOD";
    // The entry is created directly, so that an item inside the library can be paired with an
    // information file outside it.
    HWND entry = CreateLibraryEntry(bar_, nullptr, item.c_str(), info.c_str(), 0, 1, kEntryFileItem);
    ASSERT_NE(nullptr, entry);
    SetPopupMenuHook(AnswerMenu);
    g_menuAnswer = 10001;
    {
        MessageBoxScript boxes;
        // The script would answer Yes, so files that survive cannot be put down to a No. Even the
        // item inside the library must stay: one file outside is enough to stop the whole delete.
        boxes.Answer(IDYES);
        SendMessageA(entry, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
    }
    EXPECT_TRUE(FileExists(item));
    EXPECT_TRUE(FileExists(info));
    // This second folder was made by the test itself, so the test removes it.
    RemoveFolderTree(outside);
}

} // namespace

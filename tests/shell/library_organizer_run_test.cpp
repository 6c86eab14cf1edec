// The library organizer in the running program, opened from the objects library's navigation
// menu over a small objects library: items move to the category chosen from the right list's
// menu with all their files, are described in the item information dialog and deleted, a
// category is added, and the
// library that was current is current again afterwards.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "content/library_catalogs.h"
#include "content/library_categories.h"
#include "content/library_navigation.h"
#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/win32/popup_menus.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "tool_test_support.h"

namespace {

// A preview picture: a 24-bit bitmap of a blue square on grey.
std::string Preview() {
    // A row takes 120 bytes, already a multiple of four, so the padding that bitmap rows otherwise
    // need doesn't arise. With the 54 bytes of headers the file comes to 54 + 40 * 120 = 4854
    // bytes.
    const int side = 40, row = side * 3;
    // Filled with zeros, so header fields not written below stay 0, among them the compression
    // field, where 0 means plain pixels.
    std::string bytes(54 + row * side, '\0');
    // Copies through memcpy because offsets such as 2 and 10 aren't aligned for a 32-bit write.
    auto put32 = [&](int at, uint32_t v) { memcpy(&bytes[at], &v, 4); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, (uint32_t)bytes.size());
    put32(10, 54);
    // This 40 is the size of the info header, and equals the side of the picture by chance;
    // changing side must not change it.
    put32(14, 40);
    put32(18, side);
    put32(22, side);
    // Planes and bits per pixel are 16-bit fields; writing the low byte is enough, as the high
    // byte is already 0.
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            const bool inside = x > 8 && x < 32 && y > 8 && y < 32;
            char* p = &bytes[54 + y * row + x * 3];
            // Bitmap pixels are stored blue, green, red, so 200, 90, 40 is a blue.
            p[0] = inside ? (char)200 : (char)180;
            p[1] = inside ? (char)90 : (char)180;
            p[2] = inside ? (char)40 : (char)180;
        }
    }
    return bytes;
}

// True for folders as well as files; the test uses it for the new Benches folder too.
bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Text(HWND dialog, int id) {
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The folder browser picks the objects library's folder itself.
std::string g_objectsFolder;
// Answers as if the user had confirmed a folder. Both buffers must hold MAX_PATH characters, and
// g_objectsFolder must be set before the dialog asks.
bool PickLibraryFolder(HWND, const char*, const char*, char* path, char* displayName) {
    snprintf(path, MAX_PATH, "%s", g_objectsFolder.c_str());
    snprintf(displayName, MAX_PATH, "%s", "Objects");
    return true;
}

// The navigation menu answers "Library Organizer..." and a catalog menu its second folder.
int ChooseOrganizerThenSecondFolder(HMENU menu, UINT, int, int, HWND) {
    // GetMenuState returns -1 for an id the menu doesn't have, so the presence of 552 tells the
    // navigation menu from a catalog menu. The latter gets the answer 2, which selects Tables
    // here.
    return GetMenuState(menu, 552, MF_BYCOMMAND) != (UINT)-1 ? 552 : 2;
}

// Builds a throwaway shared data folder with two object categories and points the program at it,
// so that moving and deleting touch temporary files instead of the installed library.
class LibraryOrganizerRunTest : public DesignRunTest {
  protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        savedShared_ = g_App.sharedDataFolder;
        library_ = MakeTempFolder("organized");
        // The program gets a pointer into library_'s own buffer, so the string mustn't be changed
        // or destroyed until TearDown has put the saved pointer back.
        g_App.sharedDataFolder = &library_[0];
        const std::string objects = library_ + "\\Objects";
        // The empty name comes first and creates Objects itself; CreateDirectoryA makes one level
        // at a time, so the subfolders would fail without it.
        for (const char* folder : {"", "\\Chairs", "\\Tables", "\\RecycleBin"}) {
            CreateDirectoryA((objects + folder).c_str(), nullptr);
        }
        // Two categories, with "Done" under the third number. The test later expects the added
        // category to take that place, so 3Object changes from Done to Benches.
        WriteFileBytes(library_ + "\\ObjectCat.ini", "[Object]\r\n1Object=Seating\r\n1ObjectDirectory=Chairs\r\n"
                                                      "2Object=Dining Tables\r\n2ObjectDirectory=Tables\r\n3Object=Done\r\n");
        for (const char* item : {"Armchair", "Stool"}) {
            const std::string stem = objects + "\\Chairs\\" + item;
            WriteFileBytes(stem + ".QOB", "object");
            WriteFileBytes(stem + ".QOD", std::string("[Description]\r\nObjectName=") + item + "\r\n");
            WriteFileBytes(stem + ".QPV", Preview());
        }
        // Follows the change of folder and the writing of the files, so that the catalogs are set
        // up from the temporary library.
        InitializeLibraryCatalogs();
        g_App.libraryCategory = IDM_LIBRARY_OBJECTS;
        previousHook_ = SetPopupMenuHook(ChooseOrganizerThenSecondFolder);
    }
    void TearDown() override {
        SetPopupMenuHook(previousHook_);
        // The pointer goes back before the catalogs are set up again and the folder is removed; in
        // another order they would be built from the temporary library once more.
        g_App.sharedDataFolder = savedShared_;
        InitializeLibraryCatalogs();
        RemoveFolderTree(library_);
        DesignRunTest::TearDown();
    }
    std::string Chairs(const char* file) const { return library_ + "\\Objects\\Chairs\\" + file; }
    std::string Tables(const char* file) const { return library_ + "\\Objects\\Tables\\" + file; }

    char* savedShared_ = nullptr;
    std::string library_;
    PopupMenuHook previousHook_ = nullptr;
};

TEST_F(LibraryOrganizerRunTest, TheObjectsMenuOpensTheOrganizerThatMovesDescribesAndDeletesItems) {
    std::string chosen, group;
    std::vector<std::string> firstList;
    // The dialog handlers run inside the ShowLibraryNavMenu call further down and record what they
    // see in these locals; the checks follow once the dialogs have closed.
    bool movedWhole = false, infoGreyedForTwo = false, templatesInside = false, bothFirstAfterNew = false;
    std::string nameShown;
    g_objectsFolder = library_ + "\\Objects";
    SetCategoryFolderBrowser(PickLibraryFolder);
    DialogDriver dialogs;
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    dialogs.Expect("Library Organizer", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        chosen = Text(dialog, 100);
        group = Text(dialog, 10001);
        // Control 50 is the left list, showing Chairs at first, and 51 the right one.
        const int count = (int)SendDlgItemMessageA(dialog, 50, LB_GETCOUNT, 0, 0);
        for (int i = 0; i < count; i++) {
            char text[64] = "";
            SendDlgItemMessageA(dialog, 50, LB_GETTEXT, i, (LPARAM)text);
            firstList.push_back(text);
        }
        // Two selected: the picture of several items, and no information.
        SendDlgItemMessageA(dialog, 50, LB_SETSEL, TRUE, -1);
        // LB_SETSEL doesn't notify the dialog, so the selection change is announced by hand;
        // otherwise the information button would keep its earlier state.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(50, LBN_SELCHANGE), 0);
        UpdateWindow(dialog);
        infoGreyedForTwo = !IsWindowEnabled(GetDlgItem(dialog, 101));
        // Index -1 addresses all the items: the selection is cleared first, so that the move below
        // takes Armchair alone.
        SendDlgItemMessageA(dialog, 50, LB_SETSEL, FALSE, -1);
        SendDlgItemMessageA(dialog, 50, LB_SETSEL, TRUE, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(50, LBN_SELCHANGE), 0);
        // The right list shows the second folder, then item 1 moves there.
        SendMessageA(dialog, WM_COMMAND, 41, 0);
        SendMessageA(dialog, WM_COMMAND, 5, 0);
        movedWhole = Exists(Tables("Armchair.QOB")) && Exists(Tables("Armchair.QOD")) && Exists(Tables("Armchair.QPV"));
        // Information of the moved item, from the right list.
        SendDlgItemMessageA(dialog, 50, LB_SETSEL, FALSE, -1);
        // Tables started empty, so index 0 of the right list is the Armchair just moved.
        SendDlgItemMessageA(dialog, 51, LB_SETSEL, TRUE, 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(51, LBN_SELCHANGE), 0);
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenshot(dialog, "library_organizer");
        // Opens Object Info, whose handler below fills in the name and description.
        SendMessageA(dialog, WM_COMMAND, 101, 0);
        // The item left in the first folder is deleted.
        SendDlgItemMessageA(dialog, 51, LB_SETSEL, FALSE, -1);
        // With Armchair gone, index 0 of the left list is now Stool.
        SendDlgItemMessageA(dialog, 50, LB_SETSEL, TRUE, 0);
        SendMessageA(dialog, WM_COMMAND, 105, 0);
        // A new first-level category; both lists show the first category afterwards.
        SendMessageA(dialog, WM_COMMAND, 102, 0);
        bothFirstAfterNew = Text(dialog, 30) == "Chairs" && Text(dialog, 31) == "Chairs";
        // Another library chosen inside: the caller's is current again after Close.
        HWND chooser = GetDlgItem(dialog, 100);
        // Like LB_SETSEL, this selects without a notification, so CBN_SELCHANGE is sent separately
        // on the next line.
        SendMessageA(chooser, CB_SELECTSTRING, -1, (LPARAM)"Templates");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(100, CBN_SELCHANGE), (LPARAM)chooser);
        templatesInside = g_App.libraryCategory == IDM_LIBRARY_TEMPLATES;
        // Posted and not sent, so this handler finishes before the dialog starts to close.
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    dialogs.Expect("Object Info", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        SetDlgItemTextA(dialog, 10, "Club Chair");
        SetDlgItemTextA(dialog, 11, "Deep leather seat");
        SaveScreenshot(dialog, "object_info");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    dialogs.Expect("Category Name", [&](HWND shown) { ActWhenShown(shown, [&](HWND dialog) {
        // The proposed name is read before it is overwritten, since the test also checks that it
        // is "New".
        nameShown = Text(dialog, 10);
        SetDlgItemTextA(dialog, 10, "Benches");
        SaveScreenshot(dialog, "category_name");
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    }); });
    g_App.libraryCategory = IDM_LIBRARY_OBJECTS;
    // Any rectangle serves, because the hook answers the menu without looking at its position.
    RECT row = {0, 0, 100, 16};
    ShowLibraryNavMenu(&row, g_Windows.libraryNavWindow ? g_Windows.libraryNavWindow : frame_, 1);

    // Removed ahead of the assertions: a failing ASSERT leaves the test at once, and the browser
    // replacement would stay in force for later tests.
    SetCategoryFolderBrowser(nullptr);
    ASSERT_EQ(3u, dialogs.Seen().size());
    EXPECT_EQ("New", nameShown);
    EXPECT_TRUE(Exists(library_ + "\\Objects\\Benches"));
    char third[64] = "";
    GetPrivateProfileStringA("Object", "3Object", "", third, sizeof third, (library_ + "\\ObjectCat.ini").c_str());
    EXPECT_STREQ("Benches", third);
    EXPECT_TRUE(bothFirstAfterNew);
    EXPECT_EQ("Objects", chosen);
    EXPECT_EQ("Object", group);
    EXPECT_EQ((std::vector<std::string>{"Armchair", "Stool"}), firstList);
    EXPECT_TRUE(infoGreyedForTwo);
    EXPECT_TRUE(movedWhole);
    EXPECT_FALSE(Exists(Chairs("Armchair.QOB")));
    char value[64] = "";
    GetPrivateProfileStringA("Description", "ObjectName", "", value, sizeof value, Tables("Armchair.QOD").c_str());
    EXPECT_STREQ("Club Chair", value);
    GetPrivateProfileStringA("Description", "ObjectDescription", "", value, sizeof value,
                             Tables("Armchair.QOD").c_str());
    EXPECT_STREQ("Deep leather seat", value);
    // One box for the whole run, so neither moving the item nor adding the category may bring up
    // another.
    ASSERT_EQ(1u, boxes.Shown().size());
    for (const char* file : {"Stool.QOB", "Stool.QOD", "Stool.QPV"}) {
        EXPECT_FALSE(Exists(Chairs(file))) << file;
    }
    EXPECT_TRUE(templatesInside);
    // The handler left Templates chosen inside the organizer, so this value shows that closing it
    // brought the caller's library back.
    EXPECT_EQ(IDM_LIBRARY_OBJECTS, g_App.libraryCategory);
}

} // namespace

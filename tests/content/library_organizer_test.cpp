// The library organizer, the item information dialog and the category operations over a library
// made per test, whose catalog names differ from its folders; and the library location tree.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/library_categories.h"
#include "content/library_item_info.h"
#include "content/library_location_tree.h"
#include "content/library_organizer.h"
#include "core/ids/command_ids.h"
#include "core/win32/dialog_fields.h"
#include "library_bar_fixture.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"

namespace {

std::string Ini(const std::string& path, const char* section, const char* key) {
    char value[256] = "";
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, path.c_str());
    return value;
}

std::string Text(HWND dialog, int id) {
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The rows come back in the order the list box holds them, so a test that does not care about
// order must sort them itself. For a control that does not exist LB_GETCOUNT gives a negative
// number, the loop does not run and the result is empty.
std::vector<std::string> ListItems(HWND dialog, int list) {
    std::vector<std::string> items;
    const int count = (int)SendDlgItemMessageA(dialog, list, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < count; i++) {
        char text[256] = "";
        SendDlgItemMessageA(dialog, list, LB_GETTEXT, i, (LPARAM)text);
        items.push_back(text);
    }
    return items;
}

// True for a folder as well as for a file, since both have attributes. The category tests rely on
// this to look for folders.
bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Base fixture for the organizer, the information dialog, the category operations and the location
// tree. The library category lives in the global g_App and outlasts a test, so it is saved in
// SetUp and put back in TearDown before the base fixture's own teardown runs.
class OrganizerTest : public LibraryBarTest {
  protected:
    void SetUp() override {
        LibraryBarTest::SetUp();
        g_App.resourceModule = GetModuleHandleA(nullptr);
        savedCategory_ = g_App.libraryCategory;
    }
    void TearDown() override {
        // Takes out the folder browser that CategoryTest installs. Doing it here means a derived
        // fixture needs no TearDown of its own for it, and the scripted answers cannot reach a
        // later test.
        SetCategoryFolderBrowser(nullptr);
        g_App.libraryCategory = savedCategory_;
        LibraryBarTest::TearDown();
    }
    std::string Path(const std::string& relative) const { return root_ + "\\" + relative; }

    // Objects in two categories whose catalog names are not their folders.
    void PutObjects() {
        // The closing entry "Done" has no directory key and ends the numbered list. Together with
        // the files below, Lounge holds six files but three items: Chair and Table through their
        // QOB files, and Lamp through its VXQ file. The QOD and QPV files belong to the item whose
        // name they share and get no row.
        Put("ObjectCat.ini", "[Object]\n1Object=Living Room\n1ObjectDirectory=Lounge\n2Object=Bed Room\n"
                             "2ObjectDirectory=Sleep\n3Object=Done\n");
        for (const char* file : {"Chair.QOB", "Chair.QPV", "Table.QOB", "Table.QOD", "Lamp.VXQ"}) {
            Put(std::string("Objects\\Lounge\\") + file);
        }
        Put("Objects\\Lounge\\Chair.QOD", "[Description]\nObjectName=Oak Chair\nObjectDescription=Done\n");
        Put("Objects\\Sleep\\Bed.QOB");
        g_App.libraryCategory = IDM_LIBRARY_PAINTS;     // not organized: the objects are shown
        snprintf(CurrentCatalogFolder(IDM_LIBRARY_OBJECTS), kCatalogFolderSize, "%s", "Lounge");
    }
    // Creates the dialog modeless, so that a test can send it commands and read its controls
    // between them. The category is mapped to an organized library first, while g_App still holds
    // what the test chose. The caller destroys the window.
    HWND OpenOrganizer() {
        g_App.libraryCategory = OrganizedLibrary(g_App.libraryCategory);
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LIBRARY_ORGANIZER", host_,
                                         LibraryOrganizerDlgProc, 0);
        EXPECT_NE(nullptr, dialog);
        return dialog;
    }
    // Adds the item to the selection and leaves rows selected earlier as they are, so two calls
    // select two items. LB_SETSEL sends the parent no notification, so LBN_SELCHANGE is sent by
    // hand; without it the dialog would not react to the new selection. A failed ASSERT leaves
    // this helper but not the calling test.
    void Select(HWND dialog, int list, const char* item) {
        const LRESULT index = SendDlgItemMessageA(dialog, list, LB_FINDSTRINGEXACT, -1, (LPARAM)item);
        ASSERT_NE(LB_ERR, index) << item;
        SendDlgItemMessageA(dialog, list, LB_SETSEL, TRUE, index);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), (LPARAM)GetDlgItem(dialog, list));
    }
    // Sets the shared state and the visible list together, so that the folder the organizer has
    // noted for the right side is the one list 51 shows. Base and category are joined without a
    // separator, so base has to end in a backslash.
    void ShowRight(HWND dialog, const char* category) {
        snprintf(OrganizerFolderState().right, sizeof OrganizerFolders::right, "%s", category);
        FillOrganizerList(dialog, 51, (std::string(OrganizerFolderState().base) + category).c_str());
    }

    int16_t savedCategory_ = 0;
};

TEST_F(OrganizerTest, ItListsTheFirstFolderAndMovesItemsWholeWithTheirSideFiles) {
    PutObjects();
    Put("Objects\\Sleep\\Table.QOD");      // the table's description is taken in the target
    HWND dialog = OpenOrganizer();
    EXPECT_EQ("Objects", Text(dialog, 100));
    EXPECT_EQ("Object", Text(dialog, 10001));
    EXPECT_EQ("Lounge", Text(dialog, 30));
    std::vector<std::string> items = ListItems(dialog, 50);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("Lamp", items.back()) << "the workshop's objects come after the object files";

    // Selecting one item fills the name and description fields from Chair.QOD and makes the
    // folder-qualified name "Lounge\Chair" the current library item.
    Select(dialog, 50, "Chair");
    EXPECT_EQ("Oak Chair", Text(dialog, 10));
    EXPECT_EQ("", Text(dialog, 11)) << "Done stands for no description";
    EXPECT_STREQ("Lounge\\Chair", CurrentLibraryItemName());

    ShowRight(dialog, "Sleep");
    // Chair is still selected from above, so this selects it again without harm, and Table joins
    // it. Command 5 then moves the selected items from the left folder to the right one: Chair
    // goes with its three files, while Table stays because Table.QOD exists in Sleep already.
    Select(dialog, 50, "Chair");
    Select(dialog, 50, "Table");
    SendMessageA(dialog, WM_COMMAND, 5, 0);
    for (const char* file : {"Chair.QOB", "Chair.QOD", "Chair.QPV"}) {
        EXPECT_TRUE(Exists(Path(std::string("Objects\\Sleep\\") + file))) << file;
        EXPECT_FALSE(Exists(Path(std::string("Objects\\Lounge\\") + file))) << file;
    }
    EXPECT_TRUE(Exists(Path("Objects\\Lounge\\Table.QOB"))) << "an item is never split over two categories";
    EXPECT_TRUE(Exists(Path("Objects\\Lounge\\Table.QOD")));
    // The right list is sorted here so the check does not depend on its order. Table is not
    // expected in it although Sleep holds a Table.QOD: a description file alone does not make an
    // item.
    EXPECT_EQ((std::vector<std::string>{"Bed", "Chair"}), [&] {
        std::vector<std::string> right = ListItems(dialog, 51);
        std::sort(right.begin(), right.end());
        return right;
    }());
    // Two rows were selected and one item was moved, so one selected row is left.
    EXPECT_EQ(1, (int)SendDlgItemMessageA(dialog, 50, LB_GETSELCOUNT, 0, 0));

    // Back again from the recycle bin.
    CreateDirectoryA(Path("Objects\\RecycleBin").c_str(), nullptr);
    SendMessageA(dialog, WM_COMMAND, 61, 0);
    EXPECT_EQ("RecycleBin", Text(dialog, 31));
    // Index -1 addresses all rows at once and clears the selection. Otherwise the row left
    // selected by the refused move would go to the recycle bin along with Lamp.
    SendDlgItemMessageA(dialog, 50, LB_SETSEL, FALSE, -1);
    Select(dialog, 50, "Lamp");
    SendMessageA(dialog, WM_COMMAND, 5, 0);
    EXPECT_TRUE(Exists(Path("Objects\\RecycleBin\\Lamp.VXQ")));
    DestroyWindow(dialog);
}

// The answers are used in order: the first delete command gets No and must leave the files, the
// second gets Yes. Two boxes shown in total means one question per command, not one per file,
// although Chair consists of three files.
TEST_F(OrganizerTest, DeleteAsksAndRemovesEveryFileOfTheItemOnlyOnYes) {
    PutObjects();
    HWND dialog = OpenOrganizer();
    MessageBoxScript boxes;
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    Select(dialog, 50, "Chair");
    SendMessageA(dialog, WM_COMMAND, 105, 0);
    EXPECT_TRUE(Exists(Path("Objects\\Lounge\\Chair.QOB")));
    Select(dialog, 50, "Chair");
    SendMessageA(dialog, WM_COMMAND, 105, 0);
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL), boxes.Shown()[1].type);
    for (const char* file : {"Chair.QOB", "Chair.QOD", "Chair.QPV"}) {
        EXPECT_FALSE(Exists(Path(std::string("Objects\\Lounge\\") + file))) << file;
    }
    EXPECT_TRUE(Exists(Path("Objects\\Lounge\\Table.QOB")));
    // Three items were listed at first, so two rows show that the list was refilled or updated
    // after the deletion.
    EXPECT_EQ(2u, ListItems(dialog, 50).size());
    DestroyWindow(dialog);
}

// Of the three QTX files in the folder, Red is the one listed: it has a QTI file beside it. Bare
// has none, and RedAV, which has none either, gets no row of its own.
TEST_F(OrganizerTest, TheChooserSwitchesLibrariesAndPlantsNeedTheirInformationFile) {
    Put("PlantCat.ini", "[Plant]\n1Plant=Roses\n1PlantDirectory=Rose\n2Plant=Done\n");
    Put("Textures\\CustomPlants\\Rose\\Red.QTX");
    Put("Textures\\CustomPlants\\Rose\\Red.QTI");
    Put("Textures\\CustomPlants\\Rose\\RedAV.QTX");
    Put("Textures\\CustomPlants\\Rose\\Bare.QTX");
    snprintf(CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_PLANTS), kCatalogFolderSize, "%s", "Rose");
    g_App.libraryCategory = IDM_LIBRARY_OBJECTS;
    HWND dialog = OpenOrganizer();
    HWND chooser = GetDlgItem(dialog, 100);
    // CB_SELECTSTRING changes the selection without notifying the parent, so CBN_SELCHANGE follows
    // by hand. That notification is what makes the dialog switch the library, its label and its
    // list.
    SendMessageA(chooser, CB_SELECTSTRING, -1, (LPARAM)"Plants");
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(100, CBN_SELCHANGE), (LPARAM)chooser);
    EXPECT_EQ(IDM_LIBRARY_CUSTOM_PLANTS, g_App.libraryCategory);
    EXPECT_EQ("Plant", Text(dialog, 10001));
    EXPECT_EQ(std::vector<std::string>{"Red"}, ListItems(dialog, 50));
    DestroyWindow(dialog);
    // A text that names no library falls back to 5248, the category whose information dialog is
    // captioned "Object Info" in the cases below, so callers get a usable category and need no
    // error path.
    EXPECT_EQ(5248, OrganizerLibraryOfText("no such library"));
    EXPECT_EQ(5411, OrganizerLibraryOfText("2d symbols"));
}

// Paints are not an organized library, so opening the organizer means working with another
// category for a while. When no dialog comes up, the result is 0 and the category in g_App must be
// the one from before.
TEST_F(OrganizerTest, OpeningWithoutADialogKeepsTheCurrentCategory) {
    g_App.libraryCategory = IDM_LIBRARY_PAINTS;
    EXPECT_EQ(0, OpenLibraryOrganizer(nullptr));
    EXPECT_EQ(IDM_LIBRARY_PAINTS, g_App.libraryCategory);
}

// The information dialog opened over one file of a kind: what it shows, then OK with edits.
struct InfoCase {
    int16_t category;
    const char* file;
    const char* caption;
    const char* nameLabel;
    // What fields 10 and 11 show on opening. This can differ from the file: a stored description
    // of "Done" is shown as empty.
    const char* shownName;
    const char* shownDescription;
    // The keys in the [Description] section that OK must write. They depend on the category:
    // windows use the AttachmentName pair, while edging shares the ObjectName pair with objects.
    const char* nameKey;
    const char* descriptionKey;
};

// Runs one round per kind: write the file, open the dialog, compare the fields, type new values,
// press OK and read the file back. The edging case starts from an empty file, so OK has to create
// the section and both keys there.
TEST_F(OrganizerTest, ItemInformationShowsAndWritesTheKeysOfEachKind) {
    const InfoCase cases[] = {
        {5248, "[Description]\nObjectName=Chair\nObjectDescription=Done\n", "Object Info", "Object Name", "Chair", "",
         "ObjectName", "ObjectDescription"},
        {5415, "[Description]\nTrimName=Crown\nTrimDescription=Tall\n", "Trim Info", "Trim Name", "Crown", "Tall",
         "TrimName", "TrimDescription"},
        {5414, "[Description]\nAttachmentName=Bay\n", "Window Info", "Window Name", "Bay", "", "AttachmentName",
         "AttachmentDescription"},
        {5543, "", "Edging Info", "Edging Name", "", "", "ObjectName", "ObjectDescription"},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.caption);
        const std::string info = Path("item.ini");
        Put("item.ini", c.file);
        // The dialog takes its file from this shared path buffer and not from a parameter, so the
        // path has to be set before the dialog is created. The category, which decides labels and
        // keys, has to be set as well.
        snprintf(LibraryItemInfoPath(), kItemInfoPathSize, "%s", info.c_str());
        g_App.libraryCategory = c.category;
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LIBRARY_ITEM_INFO", host_, LibraryItemInfoDlgProc, 0);
        ASSERT_NE(nullptr, dialog);
        char caption[64] = "";
        GetWindowTextA(dialog, caption, sizeof caption);
        EXPECT_STREQ(c.caption, caption);
        EXPECT_EQ(c.nameLabel, Text(dialog, 101));
        EXPECT_EQ(c.shownName, Text(dialog, 10));
        EXPECT_EQ(c.shownDescription, Text(dialog, 11));
        // These kinds have no size. The width field is disabled, and further down OK must not have
        // added a [Size] section to the file.
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 20)));
        SetDlgItemTextA(dialog, 10, "New Name");
        SetDlgItemTextA(dialog, 11, "New Text");
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        DestroyWindow(dialog);
        EXPECT_EQ("New Name", Ini(info, "Description", c.nameKey));
        EXPECT_EQ("New Text", Ini(info, "Description", c.descriptionKey));
        EXPECT_EQ("<none>", Ini(info, "Size", "Width"));
        EXPECT_TRUE(TextureInfoChanged());
    }
}

// A stored width of -1 means stretched: box 52 is checked and the width field is greyed with 72 in
// it. The stored -1 itself is not shown. Box 50 mirrors the Alpha key of the [Opacity] section.
TEST_F(OrganizerTest, AMaterialsSizeStretchesAndKeepsItsDescription) {
    const std::string info = Path("wood.QTI");
    Put("wood.QTI", "[Description]\nName=Oak\nDescription=Keep me\n[Size]\nWidth=-1\nHeight=48\n[Opacity]\nAlpha=1\n");
    snprintf(LibraryItemInfoPath(), kItemInfoPathSize, "%s", info.c_str());
    g_App.libraryCategory = IDM_LIBRARY_CUSTOM_MATERIALS;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LIBRARY_ITEM_INFO", host_, LibraryItemInfoDlgProc, 0);
    ASSERT_NE(nullptr, dialog);
    // Opening the dialog alone must not count as a change; the flag is expected to be set after
    // OK.
    EXPECT_FALSE(TextureInfoChanged());
    EXPECT_EQ("Oak", Text(dialog, 10));
    EXPECT_EQ("", Text(dialog, 11));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 11)));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 52));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, 20))) << "a stretched width shows 72 greyed";
    EXPECT_EQ(72, ParseWholeInchesFromDialogItem(dialog, 20));
    EXPECT_EQ(48, ParseWholeInchesFromDialogItem(dialog, 21));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, 50));

    // BM_CLICK toggles the box and notifies the dialog like a real click, so no WM_COMMAND is sent
    // by hand. After the steps below OK stores three new values: the width goes from -1 to 72, the
    // height from 48 through the typed 0 to 1, and Alpha from 1 to 0.
    SendDlgItemMessageA(dialog, 52, BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, 20)));
    SetDlgItemTextA(dialog, 21, "0");
    SendDlgItemMessageA(dialog, 50, BM_CLICK, 0, 0);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    DestroyWindow(dialog);
    EXPECT_EQ("72", Ini(info, "Size", "Width")) << "OK without editing the unstretched width stores 72";
    EXPECT_EQ("1", Ini(info, "Size", "Height")) << "below 1 stores 1";
    EXPECT_EQ("0", Ini(info, "Opacity", "Alpha"));
    EXPECT_EQ("Keep me", Ini(info, "Description", "Description")) << "the dialog does not show it";
    EXPECT_TRUE(TextureInfoChanged());
}

TEST_F(OrganizerTest, APlantsInformationIsNotTouchedButCountsAsChanged) {
    const std::string info = Path("rose.QTI");
    Put("rose.QTI", "[Description]\nCommonName=Rose\n");
    snprintf(LibraryItemInfoPath(), kItemInfoPathSize, "%s", info.c_str());
    // Cleared by hand, so that the true expected at the end can come only from this dialog's OK
    // and not from an earlier test.
    TextureInfoChanged() = false;
    g_App.libraryCategory = IDM_LIBRARY_CUSTOM_PLANTS;
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), "LIBRARY_ITEM_INFO", host_, LibraryItemInfoDlgProc, 0);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("", Text(dialog, 10));
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    DestroyWindow(dialog);
    // Compares the whole file byte for byte, so an added empty key or a rewritten section would
    // show up too.
    EXPECT_EQ("[Description]\nCommonName=Rose\n", ReadFileBytes(info));
    EXPECT_TRUE(TextureInfoChanged());
}

// The folder browser answers with the next path queued here.
std::vector<std::string> g_picks;
// Stands in for the folder browser. An empty queue answers false, like a user who cancels. The
// display name is the part after the last backslash, so a pick ending in "\Objects\Yard" gives
// "Yard"; for a path without a backslash, npos + 1 wraps to 0 and the whole text is used.
bool ScriptedBrowser(HWND, const char*, const char*, char* path, char* displayName) {
    if (g_picks.empty()) {
        return false;
    }
    snprintf(path, MAX_PATH, "%s", g_picks.front().c_str());
    const size_t slash = g_picks.front().find_last_of('\\');
    snprintf(displayName, MAX_PATH, "%s", g_picks.front().substr(slash + 1).c_str());
    // The pick is removed only after the path and the display name have been copied from it,
    // because both read the front of the queue.
    g_picks.erase(g_picks.begin());
    return true;
}

// Calls the category operations directly, with no organizer dialog open. SetUp therefore fills in
// by hand the folder state the operations read and update: base with its closing backslash, and
// Lounge on both sides.
class CategoryTest : public OrganizerTest {
  protected:
    void SetUp() override {
        OrganizerTest::SetUp();
        SetCategoryFolderBrowser(ScriptedBrowser);
        g_picks.clear();
        // Four first-level categories; the second has sub-categories, listed under its name.
        Put("ObjectCat.ini", "[Object]\n1Object=Living Room\n1ObjectDirectory=Lounge\n2Object=Bed Room\n"
                             "2ObjectDirectory=Sleep\n3Object=Out Doors\n3ObjectDirectory=Yard\n4Object=Cars\n"
                             "4ObjectDirectory=Garage\n5Object=Done\n"
                             "[Bed Room]\n1Bed Room=Kids\n1Bed RoomDirectory=Small\n2Bed Room=Done\n"
                             "[Living Room]\n1Living Room=Done\n");
        // CreateDirectoryA makes one level at a time, so parents come before children: the empty
        // name creates Objects itself, and Sleep precedes Sleep\Small.
        for (const char* folder : {"", "Lounge", "Sleep", "Sleep\\Small", "Yard", "Garage"}) {
            CreateDirectoryA(Path(std::string("Objects\\") + folder).c_str(), nullptr);
        }
        Put("Objects\\Sleep\\Small\\Crib.QOB");
        Put("Objects\\Lounge\\Sofa.QOB");
        Put("Objects\\Lounge\\Sofa.QOD");
        g_App.libraryCategory = IDM_LIBRARY_OBJECTS;
        OrganizerFolders& folders = OrganizerFolderState();
        snprintf(folders.base, sizeof folders.base, "%s\\Objects\\", root_.c_str());
        snprintf(folders.left, sizeof folders.left, "%s", "Lounge");
        snprintf(folders.right, sizeof folders.right, "%s", "Lounge");
    }
    std::string Catalog() const { return Path("ObjectCat.ini"); }
    std::string Objects(const char* folder) const { return Path(std::string("Objects\\") + folder); }
};

TEST_F(CategoryTest, NewMakesAFirstLevelCategoryOrAFirstSubCategoryThatTakesTheItems) {
    DialogScript dialogs;
    dialogs.Fill({{10, "Sofas"}});
    g_picks = {Objects("")};
    g_picks[0].pop_back();                         // the library folder itself
    EXPECT_TRUE(CreateLibraryCategory(host_));
    EXPECT_TRUE(Exists(Objects("Sofas")));
    // The catalog had four categories and "Done" as entry 5. The new category takes over number 5,
    // with the typed name as both its catalog name and its folder.
    EXPECT_EQ("Sofas", Ini(Catalog(), "Object", "5Object"));
    EXPECT_EQ("Sofas", Ini(Catalog(), "Object", "5ObjectDirectory"));
    ASSERT_EQ(1u, dialogs.Shown().size());
    EXPECT_EQ("New", dialogs.Shown()[0][0].second);

    // The first sub-category of Living Room (folder Lounge): the section is the category's name.
    dialogs.Fill({{10, "Modern"}});
    g_picks = {Objects("Lounge")};
    EXPECT_TRUE(CreateLibraryCategory(host_));
    // Keys are built from the entry number and the section name, so the first entry of [Living
    // Room] is "1Living Room" and its folder key is that text plus "Directory". The "Done" that
    // stood in this place is replaced.
    EXPECT_EQ("Modern", Ini(Catalog(), "Living Room", "1Living Room"));
    EXPECT_EQ("Modern", Ini(Catalog(), "Living Room", "1Living RoomDirectory"));
    EXPECT_TRUE(Exists(Objects("Lounge\\Modern\\Sofa.QOB")));
    EXPECT_TRUE(Exists(Objects("Lounge\\Modern\\Sofa.QOD")));
    EXPECT_FALSE(Exists(Objects("Lounge\\Sofa.QOB")));
    // Lounge was shown on the left, but its items now lie one level deeper, so the left side
    // follows them to the new sub-category.
    EXPECT_STREQ("Lounge\\Modern", OrganizerFolderState().left);
}

TEST_F(CategoryTest, NewRefusesDeepFoldersReservedNamesAndLibraryWords) {
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // Two picks for two calls. Sleep\Small is already on the second level, and the catalog has no
    // third, so the first call shows a message. Both calls return true although neither creates
    // anything.
    g_picks = {Objects("Sleep\\Small"), Objects("RecycleBin")};
    EXPECT_TRUE(CreateLibraryCategory(host_));
    EXPECT_TRUE(CreateLibraryCategory(host_));
    ASSERT_EQ(1u, boxes.Shown().size()) << "the recycle bin ends the operation silently";
    EXPECT_EQ("Invalid Location", boxes.Shown()[0].caption);

    // A library word is refused at the top level (the dialog stays open) but not below it.
    DialogScript dialogs;
    dialogs.Fill({{10, "TUB"}});
    dialogs.Fill({{10, "Tub"}});
    std::string library = Objects("");
    library.pop_back();
    g_picks = {library, Objects("Yard")};
    EXPECT_TRUE(CreateLibraryCategory(host_));
    EXPECT_EQ(1, dialogs.StayedOpen());
    EXPECT_FALSE(Exists(Objects("TUB")));
    EXPECT_TRUE(CreateLibraryCategory(host_));
    EXPECT_TRUE(Exists(Objects("Yard\\Tub")));

    // The dot is refused too, although Windows allows it in folder names; the other three
    // characters are not valid in a Windows file name.
    for (const char* name : {"a.b", "a/b", "a|b", "x?"}) {
        EXPECT_FALSE(IsCategoryNameAllowed(name, false)) << name;
    }
    EXPECT_TRUE(IsCategoryNameAllowed("", true));

    // Materials: nothing may be added below the accessories.
    g_App.libraryCategory = IDM_LIBRARY_CUSTOM_MATERIALS;
    // This refusal returns false, unlike the refused locations above, which return true.
    g_picks = {Path("Textures\\CustomTextures\\Accessories\\Shutters")};
    EXPECT_FALSE(CreateLibraryCategory(host_));
    EXPECT_EQ("You cannot add to this category. Please Choose another location.", boxes.Shown().back().text);
}

TEST_F(CategoryTest, DeleteCompactsTheCatalogKeepingEachEntrysFolder) {
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    g_picks = {Objects("Sleep")};
    EXPECT_TRUE(DeleteLibraryCategory(host_));
    EXPECT_FALSE(Exists(Objects("Sleep")));
    // Deleting entry 2 moves the later ones up by one: Out Doors goes from 3 to 2, Cars from 4 to
    // 3 and the closing Done from 5 to 4. Name and folder have to move together, and entry 4 must
    // lose the folder key that belonged to Cars.
    const char* expected[][2] = {{"Living Room", "Lounge"}, {"Out Doors", "Yard"}, {"Cars", "Garage"}, {"Done", "<none>"}};
    for (int n = 1; n <= 4; n++) {
        const std::string key = std::to_string(n) + "Object";
        EXPECT_EQ(expected[n - 1][0], Ini(Catalog(), "Object", key.c_str()));
        EXPECT_EQ(expected[n - 1][1], Ini(Catalog(), "Object", (key + "Directory").c_str()));
    }
    EXPECT_EQ("<none>", Ini(Catalog(), "Bed Room", "1Bed Room")) << "the sub-categories' section goes too";
    EXPECT_STREQ("Lounge", OrganizerFolderState().left);
    EXPECT_STREQ("Lounge", OrganizerFolderState().right);

    // The library folder cannot be deleted; No deletes nothing.
    boxes.Answer(IDOK);
    boxes.Answer(IDNO);
    std::string library = Objects("");
    library.pop_back();
    g_picks = {library, Objects("Yard")};
    EXPECT_TRUE(DeleteLibraryCategory(host_));
    EXPECT_TRUE(DeleteLibraryCategory(host_));
    EXPECT_TRUE(Exists(Objects("Yard")));
    EXPECT_EQ("Out Doors", Ini(Catalog(), "Object", "2Object"));
}

TEST_F(CategoryTest, AFolderThatStaysKeepsItsCatalogEntry) {
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    // Three levels down: a folder the delete does not empty, so the folder and its entry stay.
    Put("Objects\\Yard\\Deep\\Deeper\\x.QOB");
    g_picks = {Objects("Yard")};
    EXPECT_TRUE(DeleteLibraryCategory(host_));
    EXPECT_TRUE(Exists(Objects("Yard\\Deep\\Deeper\\x.QOB")));
    // Still number 3: as the folder stays, the catalog must not be compacted either, or the folder
    // would be on disk without an entry.
    EXPECT_EQ("Out Doors", Ini(Catalog(), "Object", "3Object"));
    // A pick deeper than the catalog's two levels is no category.
    g_picks = {Objects("Yard\\Deep\\Deeper")};
    EXPECT_TRUE(DeleteLibraryCategory(host_));
    EXPECT_TRUE(Exists(Objects("Yard\\Deep\\Deeper")));
}

TEST_F(CategoryTest, RenameMovesTheFolderAndTheSubCategorySectionByFolder) {
    DialogScript dialogs;
    dialogs.Fill({{10, "Nursery"}});
    g_picks = {Objects("Sleep")};
    // Puts the left side on the folder about to be renamed, so the test can see the state follow
    // it to the new name.
    snprintf(OrganizerFolderState().left, sizeof OrganizerFolders::left, "%s", "Sleep");
    EXPECT_TRUE(RenameLibraryCategory(host_));
    ASSERT_EQ(1u, dialogs.Shown().size());
    // The dialog offers the folder's name, Sleep, and not the catalog's name for it, Bed Room.
    // After the rename the two are the same.
    EXPECT_EQ("Sleep", dialogs.Shown()[0][0].second);
    EXPECT_TRUE(Exists(Objects("Nursery\\Small\\Crib.QOB")));
    EXPECT_EQ("Nursery", Ini(Catalog(), "Object", "2Object"));
    EXPECT_EQ("Nursery", Ini(Catalog(), "Object", "2ObjectDirectory"));
    // Sub-categories are found through a section named after their category, so [Bed Room] has to
    // become [Nursery] and its keys change from "1Bed Room" to "1Nursery". Without that, Kids
    // would no longer be found under the renamed category.
    EXPECT_EQ("Kids", Ini(Catalog(), "Nursery", "1Nursery"));
    EXPECT_EQ("Small", Ini(Catalog(), "Nursery", "1NurseryDirectory")) << "the entry keeps its own folder";
    EXPECT_EQ("<none>", Ini(Catalog(), "Bed Room", "1Bed Room"));
    EXPECT_STREQ("Nursery", OrganizerFolderState().left);

    // A sub-category: only its entry in its category's section changes.
    dialogs.Fill({{10, "Toddlers"}});
    g_picks = {Objects("Nursery\\Small")};
    EXPECT_TRUE(RenameLibraryCategory(host_));
    EXPECT_TRUE(Exists(Objects("Nursery\\Toddlers\\Crib.QOB")));
    EXPECT_EQ("Toddlers", Ini(Catalog(), "Nursery", "1Nursery"));
    // The right side is set to the renamed sub-category, although SetUp had put it on Lounge.
    EXPECT_STREQ("Nursery\\Toddlers", OrganizerFolderState().right);

    // A name already taken fails with a message and leaves the catalog alone.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // Lounge exists as a folder from SetUp, so Yard cannot take that name. The entry must still
    // read Out Doors, which shows that the catalog is not changed when the folder could not be
    // renamed.
    dialogs.Fill({{10, "Lounge"}});
    g_picks = {Objects("Yard")};
    EXPECT_TRUE(RenameLibraryCategory(host_));
    ASSERT_EQ(1u, boxes.Shown().size());
    EXPECT_EQ("Out Doors", Ini(Catalog(), "Object", "3Object"));
}

class LocationTreeTest : public OrganizerTest {
  protected:
    void SetUp() override {
        OrganizerTest::SetUp();
        // Registers the tree view window class; without it CreateWindowExA could not create the
        // control.
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_TREEVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        tree_ = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE, 0, 0, 150, 200, host_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        // The current location is a shared buffer that outlasts a test. It is emptied so that a
        // value left from before cannot preselect an item.
        CurrentLibraryLocation()[0] = '\0';
        // The third entry has no folder: the list ends there, though a fourth follows. Done is an
        // ordinary name when it has a folder.
        Put("ObjectCat.ini", "[Object]\n1Object=Furniture\n1ObjectDirectory=Furn\n2Object=Done\n"
                             "2ObjectDirectory=Finished\n3Object=Lost\n4Object=Cars\n4ObjectDirectory=Garage\n"
                             "[Furniture]\n1Furniture=Living\n1FurnitureDirectory=Lounge\n2Furniture=Odd\n"
                             "3Furniture=Beds\n3FurnitureDirectory=Beds\n"
                             "[Done]\n1Done=Only a name\n");
    }
    void TearDown() override {
        // The tree is cleared while its window still exists, because the items can only be reached
        // through it.
        ClearTreeView(tree_);
        DestroyWindow(tree_);
        OrganizerTest::TearDown();
    }
    // Describes one level of the tree, the top level for a null parent, as "text=folder/image".
    // The item data is read as a pointer to the folder path, so Living in folder Furn\Lounge with
    // image 1 gives "Living=Furn\Lounge/1".
    std::vector<std::string> Level(HTREEITEM parent) {
        std::vector<std::string> texts;
        HTREEITEM item = parent ? TreeView_GetChild(tree_, parent) : TreeView_GetRoot(tree_);
        for (; item; item = TreeView_GetNextSibling(tree_, item)) {
            char text[128] = "";
            TVITEMA data = {};
            data.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE;
            data.hItem = item;
            data.pszText = text;
            data.cchTextMax = sizeof text;
            TreeView_GetItem(tree_, &data);
            texts.push_back(std::string(text) + "=" + reinterpret_cast<const char*>(data.lParam) + "/" +
                            std::to_string(data.iImage));
        }
        return texts;
    }
    HWND tree_ = nullptr;
};

TEST_F(LocationTreeTest, TheTreeStopsAtTheFirstEntryWithoutAFolderAndPreselectsWithLetterCase) {
    snprintf(CurrentLibraryLocation(), kLibraryLocationSize, "%s", "Furn\\Lounge");
    FillLibraryLocationTree(tree_, IDM_LIBRARY_OBJECTS);
    // Lost has no folder and ends the top level before Cars; in the same way Odd ends the
    // Furniture level before Beds. Image 0 marks an entry with sub-folders and image 1 one
    // without.
    EXPECT_EQ((std::vector<std::string>{"Furniture=Furn/0", "Done=Finished/0"}), Level(nullptr))
        << "a first sub-entry without a folder still marks the entry as one with sub-folders";
    HTREEITEM furniture = TreeView_GetRoot(tree_);
    EXPECT_EQ((std::vector<std::string>{"Living=Furn\\Lounge/1"}), Level(furniture));
    HTREEITEM selected = TreeView_GetSelection(tree_);
    ASSERT_NE(nullptr, selected);
    EXPECT_STREQ("Furn\\Lounge", ChosenLibraryLocation(tree_));
    TreeView_SelectItem(tree_, furniture);
    EXPECT_EQ(nullptr, ChosenLibraryLocation(tree_)) << "a folder with sub-folders cannot be chosen";

    // The tree is emptied before it is filled again, so the selection checked next can come only
    // from the second fill.
    ClearTreeView(tree_);
    EXPECT_EQ(0u, TreeView_GetCount(tree_));
    snprintf(CurrentLibraryLocation(), kLibraryLocationSize, "%s", "furn\\lounge");
    FillLibraryLocationTree(tree_, IDM_LIBRARY_OBJECTS);
    EXPECT_EQ(nullptr, TreeView_GetSelection(tree_)) << "other letter case selects nothing";
    ClearTreeView(tree_);

    // A category for which the tree gets no items. Clearing the tree that is already empty must
    // work as well.
    FillLibraryLocationTree(tree_, 5249);
    EXPECT_EQ(0u, TreeView_GetCount(tree_));
    ClearTreeView(tree_);
    EXPECT_EQ(0u, TreeView_GetCount(tree_));
}

} // namespace

// The object library organizer and its category commands over a small library of the test's own:
// object file sets that move, recycle and delete whole, the recycle bin's free names, and the
// catalog, the lists, the column and the last save folder kept in step with the folders.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/library_categories.h"
#include "core/app/app_state.h"
#include "core/win32/dialog_controls.h"
#include "core/win32/popup_menus.h"
#include "support/dialog_script.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "workshop/library/category_management.h"
#include "workshop/library/library_panel.h"
#include "workshop/library/library_save.h"
#include "workshop/library/object_organizer.h"

using namespace workshop;

namespace workshop_test {

namespace {

// A folder counts as well as a file, because any attributes at all mean the path is there. The
// tests use it for both.
bool Exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Ini(const std::string& path, const char* section, const char* key) {
    char value[256] = "";
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value, path.c_str());
    return value;
}

// An empty control and a control that does not exist both give "", so a check against "" does not
// prove that the control is there.
std::string Text(HWND dialog, int id) {
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Items come in the order the list shows them and repeats are kept, so a comparison with a Names
// value checks sorting and duplicates too. A count of zero or an error value gives an empty
// vector.
std::vector<std::string> ListItems(HWND dialog, int list) {
    std::vector<std::string> items;
    const int count = static_cast<int>(SendDlgItemMessageA(dialog, list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++) {
        items.push_back(ListItemText(dialog, list, i));
    }
    return items;
}

using Names = std::vector<std::string>;

// The folder browser answers with the queued full paths; none left is a cancel.
std::vector<std::string> g_picks;

// Stands in for the folder browser through SetCategoryFolderBrowser. It writes up to MAX_PATH
// characters into both buffers, so the caller must provide that much room in each. The display
// name is the last part of the path: a pick ending in "\Chairs\Modern" shows "Modern".
bool ScriptedBrowser(HWND, const char*, const char*, char* path, char* displayName) {
    if (g_picks.empty()) {
        return false;
    }
    snprintf(path, MAX_PATH, "%s", g_picks.front().c_str());
    snprintf(displayName, MAX_PATH, "%s", g_picks.front().substr(g_picks.front().find_last_of('\\') + 1).c_str());
    // The pick is removed only after both buffers are filled from it. Each call uses up one pick,
    // so a test queues as many as the commands it runs will ask for.
    g_picks.erase(g_picks.begin());
    return true;
}

// The popup menu chooses the item whose text is g_menuWanted, on its first level.
std::string g_menuWanted;

// Takes the place of the popup menu through SetPopupMenuHook, so no menu waits for a user. The
// text must match the whole item exactly. When no item matches, the result is 0, the value a
// dismissed menu gives.
int ChooseByText(HMENU menu, UINT, int, int, HWND) {
    for (int i = 0; i < GetMenuItemCount(menu); i++) {
        char text[256] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        if (g_menuWanted == text) {
            return static_cast<int>(GetMenuItemID(menu, i));
        }
    }
    return 0;
}

// Each test gets a temporary library of its own, with the program's globals pointed at it from
// SetUp to TearDown. Dialog tests call Open and then drive the lists through Show, Select and
// Press; category tests call the commands directly with host_ as owner and queue their answers
// beforehand.
class OrganizerTest : public testing::Test {
  protected:
    void SetUp() override {
        library_ = MakeTempFolder("organizer");
        // CreateDirectoryA makes one level at a time, so parents come first: "" makes the Objects
        // folder itself, and Outdoor precedes Outdoor\Benches.
        for (const char* folder : {"", "Chairs", "Tables", "Outdoor", "Outdoor\\Benches"}) {
            CreateDirectoryA(Objects(folder).c_str(), nullptr);
        }
        // The leading ".." steps out of Objects, so the file lands where CatalogPath looks for it.
        // Two categories have a name that differs from their folder, Seating in Chairs and Garden
        // in Outdoor, which shows up code that mixes the two. Garden's subcategory sits in a
        // section named after the category, under numbered keys that repeat that name.
        Put("..\\ObjectCat.ini", "[Object]\n1Object=Seating\n1ObjectDirectory=Chairs\n2Object=Tables\n"
                                 "2ObjectDirectory=Tables\n3Object=Garden\n3ObjectDirectory=Outdoor\n"
                                 "[Garden]\n1Garden=Benches\n1GardenDirectory=Benches\n");
        // Armchair and Stool become sets of three files once their .QOD is added below, while
        // Rocker and Desk have an object file only. The tests need both forms.
        for (const char* name : {"Armchair", "Stool"}) {
            for (const char* extension : {".QOB", ".QPV"}) {
                Put(std::string("Chairs\\") + name + extension);
            }
        }
        Put("Chairs\\Armchair.QOD", "[Description]\nObjectName=Armchair\nObjectDescription=Deep seat\n");
        // The description "Done" is there on purpose: the first test expects the organizer to show
        // it as empty.
        Put("Chairs\\Stool.QOD", "[Description]\nObjectName=Stool\nObjectDescription=Done\n");
        Put("Chairs\\Rocker.QOB");
        Put("Tables\\Desk.QOB");
        // What the tests replace is kept here and put back in TearDown, so that tests run later in
        // the same process find the globals as they were.
        keptShared_ = g_App.sharedDataFolder;
        keptResources_ = g_App.resourceModule;
        keptSave_ = g_LibrarySave;
        // The copy must come from the malloc family, because TearDown releases whatever pointer
        // the global holds with free.
        g_App.sharedDataFolder = _strdup(library_.c_str());
        g_App.resourceModule = GetModuleHandleA(nullptr);
        ResetLibraryPanel();
        // Set after ResetLibraryPanel, so that the reset cannot undo it. The organizer opens on
        // this folder in both lists.
        snprintf(Folders(Catalog::Objects).current, kFolderSize, "%s", "Chairs");
        SetCategoryFolderBrowser(ScriptedBrowser);
        keptMenuHook_ = SetPopupMenuHook(ChooseByText);
        g_picks.clear();
        // Created without WS_VISIBLE, so it never appears. It only gives the category commands an
        // owner window, and a null owner makes CreateObjectCategory return false.
        host_ = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    }
    // The windows go first, while the globals they may read still point at the test's library. The
    // folder tree is removed last, when nothing in the fixture uses it any more.
    void TearDown() override {
        if (dialog_) {
            DestroyWindow(dialog_);
        }
        DestroyWindow(host_);
        SetPopupMenuHook(keptMenuHook_);
        SetCategoryFolderBrowser(nullptr);
        ResetLibraryPanel();
        // Frees the copy made in SetUp before the kept pointer returns; in the other order the
        // copy would leak and the program's own string would be freed.
        free(g_App.sharedDataFolder);
        g_App.sharedDataFolder = keptShared_;
        g_App.resourceModule = keptResources_;
        g_LibrarySave = keptSave_;
        RemoveFolderTree(library_);
    }

    // An empty `relative` gives the Objects folder without a trailing backslash, the form in which
    // the tests also pick it in the browser.
    std::string Objects(const std::string& relative) const {
        return library_ + "\\Objects" + (relative.empty() ? "" : "\\" + relative);
    }
    std::string CatalogPath() const { return library_ + "\\ObjectCat.ini"; }
    // The default content "object" lets a test tell which of two files of one name it reads later,
    // as with "second" and "older desk" in the recycle bin tests.
    void Put(const std::string& relative, const std::string& text = "object") {
        WriteFileBytes(Objects(relative), text);
    }

    // The dialog is modeless, so the test keeps control and sends messages itself. The handle is
    // kept in dialog_ for the helpers below and for TearDown.
    HWND Open() {
        dialog_ = CreateDialogParamA(GetModuleHandleA(nullptr), "LIBRARY_ORG", nullptr, SortavoDlgProc, 0);
        EXPECT_NE(dialog_, nullptr);
        return dialog_;
    }
    // Changes a list's category without the menu. The folder in g_Sortavo and the list's items
    // must change together, or the buttons would work on another folder than the one on view. It
    // also refreshes a list after a test has put files into its folder.
    void Show(int list, const char* category) {
        snprintf(list == kSortavoLeftList ? g_Sortavo.left : g_Sortavo.right, kFolderSize, "%s", category);
        ListCategoryObjects(dialog_, list, Objects(category).c_str());
    }
    // A click into `list` (the other list loses its selection), then the items picked.
    void Select(int list, std::initializer_list<const char*> items) {
        // The notification is sent by hand, since the list does not really get the focus here.
        SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(list, LBN_SETFOCUS), 0);
        // Index -1 addresses every item, so this clears the whole selection before the wanted
        // items are added.
        SendDlgItemMessageA(dialog_, list, LB_SETSEL, FALSE, -1);
        for (const char* item : items) {
            // The search starts at the top and returns the first match, so of two items with the
            // same text only the upper one can be picked.
            const LRESULT index = SendDlgItemMessageA(dialog_, list, LB_FINDSTRINGEXACT, -1,
                                                      reinterpret_cast<LPARAM>(item));
            // A failed assertion leaves only this method, not the test that called it; the test
            // runs on with the selection made so far.
            ASSERT_NE(index, LB_ERR) << item;
            SendDlgItemMessageA(dialog_, list, LB_SETSEL, TRUE, index);
        }
        // Windows sends no LBN_SELCHANGE for a selection made with LB_SETSEL. Without this message
        // the dialog would not learn of the new selection.
        SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(list, LBN_SELCHANGE), 0);
    }
    // SendMessageA returns only when the command is finished, so results can be checked on the
    // next line. Any message box the command will show needs its answer queued before the call.
    void Press(int button) { SendMessageA(dialog_, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

    std::string library_;
    HWND host_ = nullptr;
    // Null until Open is called, which is how TearDown knows whether there is a dialog to destroy.
    HWND dialog_ = nullptr;
    char* keptShared_ = nullptr;
    HMODULE keptResources_ = nullptr;
    LibrarySaveState keptSave_ = {};
    PopupMenuHook keptMenuHook_ = nullptr;
};

} // namespace

TEST_F(OrganizerTest, ItStartsAtTheColumnsFolderAndDescribesTheOneSelectedObject) {
    Put("Chairs\\Rocker.VXQ");   // a custom object beside an object file of the same name
    Open();
    // Rocker appears twice because the .VXQ and the .QOB are two objects. Files with the .QOD and
    // .QPV extensions add no items.
    EXPECT_EQ(ListItems(dialog_, kSortavoLeftList), (Names{"Armchair", "Rocker", "Rocker", "Stool"}));
    EXPECT_EQ(ListItems(dialog_, kSortavoRightList), ListItems(dialog_, kSortavoLeftList));
    EXPECT_EQ(Text(dialog_, 30), "Chairs");
    EXPECT_EQ(Text(dialog_, 31), "Chairs");
    EXPECT_EQ(Text(dialog_, 10), "Armchair") << "the first object of the left list is selected";
    EXPECT_EQ(Text(dialog_, 11), "Deep seat");

    Select(kSortavoRightList, {"Stool"});
    EXPECT_EQ(SendDlgItemMessageA(dialog_, kSortavoLeftList, LB_GETSELCOUNT, 0, 0), 0);
    EXPECT_EQ(Text(dialog_, 10), "Stool");
    EXPECT_EQ(Text(dialog_, 11), "") << "Done stands for no description";
    Select(kSortavoRightList, {"Stool", "Armchair"});
    EXPECT_EQ(Text(dialog_, 10), "") << "two objects are not described";

    // The category menu of the right list: the category chosen becomes the column's too.
    g_menuWanted = "Tables";
    Press(kSortavoRightMenu);
    EXPECT_EQ(Text(dialog_, 31), "Tables");
    EXPECT_EQ(ListItems(dialog_, kSortavoRightList), (Names{"Desk"}));
    // The column follows a choice made in the right list, while the left list keeps its own
    // folder.
    EXPECT_STREQ(Folders(Catalog::Objects).current, "Tables");
    EXPECT_STREQ(g_Sortavo.left, "Chairs");
}

TEST_F(OrganizerTest, MovingTwoObjectsRightMovesTheirThreeFilesEach) {
    Open();
    Show(kSortavoRightList, "Tables");
    Select(kSortavoLeftList, {"Armchair", "Stool"});
    Press(kSortavoMoveRight);
    for (const char* name : {"Armchair", "Stool"}) {
        for (const char* extension : {".QOB", ".QOD", ".QPV"}) {
            const std::string file = std::string(name) + extension;
            EXPECT_TRUE(Exists(Objects("Tables\\" + file))) << file;
            EXPECT_FALSE(Exists(Objects("Chairs\\" + file))) << file;
        }
    }
    EXPECT_EQ(ListItems(dialog_, kSortavoRightList), (Names{"Armchair", "Desk", "Stool"}));
    EXPECT_EQ(ListItems(dialog_, kSortavoLeftList), (Names{"Rocker"}));
    // Armchair and Stool are gone, so index 0 is now Rocker.
    EXPECT_EQ(SendDlgItemMessageA(dialog_, kSortavoLeftList, LB_GETSEL, 0, 0), 1) << "the next object is selected";

    // A set with any file taken in the target stays whole, and the user hears why.
    Put("Tables\\Rocker.QPV");
    // Only Rocker.QPV exists in Tables, while the object in Chairs has just a .QOB. No file would
    // be overwritten, yet the name counts as taken.
    Select(kSortavoLeftList, {"Rocker"});
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Press(kSortavoMoveRight);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_NE(boxes.Shown()[0].text.find("not moved"), std::string::npos);
    }
    EXPECT_TRUE(Exists(Objects("Chairs\\Rocker.QOB")));
    EXPECT_FALSE(Exists(Objects("Tables\\Rocker.QOB")));

    // Back to the left, and nothing at all within one category.
    Select(kSortavoRightList, {"Armchair"});
    Press(kSortavoMoveLeft);
    EXPECT_TRUE(Exists(Objects("Chairs\\Armchair.QPV")));
    Show(kSortavoRightList, "Chairs");
    Select(kSortavoLeftList, {"Armchair"});
    Press(kSortavoMoveRight);
    EXPECT_TRUE(Exists(Objects("Chairs\\Armchair.QOB")));
    // Stool is missing because it was moved to Tables above and only Armchair was brought back.
    EXPECT_EQ(ListItems(dialog_, kSortavoLeftList), (Names{"Armchair", "Rocker"}));
}

TEST_F(OrganizerTest, DeletingALibraryObjectMovesItsFilesToTheRecycleBin) {
    Open();
    Select(kSortavoLeftList, {"Armchair"});
    Press(kSortavoDeleteObjects);   // no question: the recycle bin gives it back
    for (const char* extension : {".QOB", ".QOD", ".QPV"}) {
        EXPECT_TRUE(Exists(Objects(std::string("RecycleBin\\Armchair") + extension))) << extension;
        EXPECT_FALSE(Exists(Objects(std::string("Chairs\\Armchair") + extension))) << extension;
    }
    // A second object of a name the bin holds goes there under a free name.
    Put("Chairs\\Armchair.QOB", "second");
    Show(kSortavoLeftList, "Chairs");
    Select(kSortavoLeftList, {"Armchair"});
    Press(kSortavoDeleteObjects);
    // The number goes before the extension. The older object keeps the plain name, as the next
    // check shows by its content.
    EXPECT_EQ(ReadFileBytes(Objects("RecycleBin\\Armchair (2).QOB")), "second");
    EXPECT_EQ(ReadFileBytes(Objects("RecycleBin\\Armchair.QOB")), "object");

    // An object saved from the workshop is deleted for good, after Yes.
    Put("Chairs\\Stool.QOD", "[Description]\nObjectName=Stool\n[Custom]\nOption=1\n");
    // No comes first because it must leave the object in place for the second pass. Each pass has
    // its own script, so the count of boxes starts again from zero.
    for (int answer : {IDNO, IDYES}) {
        MessageBoxScript boxes;
        boxes.Answer(answer);
        Select(kSortavoLeftList, {"Stool"});
        Press(kSortavoDeleteObjects);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(Exists(Objects("Chairs\\Stool.QOB")), answer == IDNO);
    }
    EXPECT_FALSE(Exists(Objects("Chairs\\Stool.QPV")));
    EXPECT_FALSE(Exists(Objects("RecycleBin\\Stool.QOB")));

    // From the bin the move buttons bring an object back.
    Show(kSortavoRightList, "RecycleBin");
    EXPECT_EQ(ListItems(dialog_, kSortavoRightList), (Names{"Armchair", "Armchair (2)"}));
    Select(kSortavoRightList, {"Armchair"});
    Press(kSortavoMoveLeft);
    // The .QPV came from the first deletion, so the set returns whole, and "Armchair (2)" is not
    // part of it.
    EXPECT_TRUE(Exists(Objects("Chairs\\Armchair.QPV")));
}

TEST_F(OrganizerTest, NewMakesACategoryOrAFirstSubcategoryThatTakesTheObjects) {
    DialogScript names;
    names.Fill({{10, "Lamps"}});
    g_picks = {Objects("")};
    EXPECT_TRUE(CreateObjectCategory(host_));
    ASSERT_EQ(names.Shown().size(), 1u);
    EXPECT_EQ(names.Shown()[0][0].second, "New");
    EXPECT_TRUE(Exists(Objects("Lamps")));
    // The catalog holds entries 1 to 3, so the new one takes number 4, in both the name key and
    // the folder key.
    EXPECT_EQ(Ini(CatalogPath(), "Object", "4Object"), "Lamps");
    EXPECT_EQ(Ini(CatalogPath(), "Object", "4ObjectDirectory"), "Lamps");
    EXPECT_STREQ(g_Sortavo.right, "Lamps");

    // The first subcategory of Seating (folder Chairs) is listed under the category's name and
    // takes its objects; the lists, the column and the last save folder follow.
    snprintf(g_Sortavo.left, kFolderSize, "Chairs");
    snprintf(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, "Chairs");
    names.Fill({{10, "Modern"}});
    g_picks = {Objects("Chairs")};
    EXPECT_TRUE(CreateObjectCategory(host_));
    // The section carries the category's name, Seating, and not its folder, Chairs.
    EXPECT_EQ(Ini(CatalogPath(), "Seating", "1Seating"), "Modern");
    EXPECT_EQ(Ini(CatalogPath(), "Seating", "1SeatingDirectory"), "Modern");
    for (const char* file : {"Armchair.QOB", "Armchair.QOD", "Armchair.QPV", "Rocker.QOB"}) {
        EXPECT_TRUE(Exists(Objects(std::string("Chairs\\Modern\\") + file))) << file;
        EXPECT_FALSE(Exists(Objects(std::string("Chairs\\") + file))) << file;
    }
    // The left list stood at Chairs and follows its objects down. The right list was at Lamps and
    // moves because it shows the category just made.
    EXPECT_STREQ(g_Sortavo.left, "Chairs\\Modern");
    EXPECT_STREQ(g_Sortavo.right, "Chairs\\Modern");
    EXPECT_STREQ(Folders(Catalog::Objects).current, "Chairs\\Modern");
    EXPECT_STREQ(g_LibrarySave.lastLibrarySaveFolder, "Chairs\\Modern");

    // Three levels are refused, and so is anything in a reserved folder, by its full path.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // Neither RecycleBin nor Symbol3D\Doors exists on disk in this test, so the refusal must come
    // from the path alone.
    g_picks = {Objects("Chairs\\Modern"), Objects("RecycleBin"), Objects("Symbol3D\\Doors")};
    for (int k = 0; k < 3; k++) {
        // A refusal still returns true; in this test only the call without an owner returns false.
        EXPECT_TRUE(CreateObjectCategory(host_));
    }
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "You cannot create a new category this deep. Please Choose another location.");
    for (const ShownMessageBox& box : boxes.Shown()) {
        EXPECT_EQ(box.caption, "Invalid Location");
    }
    EXPECT_NE(boxes.Shown()[2].text.find("'RecycleBin' categories"), std::string::npos);

    // A refused name keeps the dialog open; a taken one fails to make its folder.
    names.Fill({{10, "Done"}});
    names.Fill({{10, "Lamps"}});
    g_picks = {Objects(""), Objects("")};
    EXPECT_TRUE(CreateObjectCategory(host_));
    EXPECT_EQ(names.StayedOpen(), 1);
    // Lamps has number 4, so a category made by mistake would appear as number 5.
    EXPECT_EQ(Ini(CatalogPath(), "Object", "5Object"), "<none>");
    EXPECT_TRUE(CreateObjectCategory(host_));
    EXPECT_NE(boxes.Shown().back().text.find("already exists"), std::string::npos);
    EXPECT_EQ(Ini(CatalogPath(), "Object", "5Object"), "<none>");
    EXPECT_FALSE(CreateObjectCategory(nullptr)) << "no owner";
}

TEST(ObjectCategoryNames, TheNamesThatWouldBreakTheFolderOrTheCatalogAreRefused) {
    struct Case {
        const char* name;
        bool allowed;
    };
    // COM10 is allowed because only COM1 to COM9 are device names in Windows. Outer spaces are
    // refused, while spaces inside a name, as in "Big Chairs", are fine.
    const Case cases[] = {
        {"Modern", true},      {"Big Chairs", true},  {"Sofas & Beds", true}, {"", false},
        {"a.b", false},        {"a/b", false},        {"x?", false},          {"Say \"hi\"", false},
        {"a=b", false},        {"[Object]", false},   {"a;b", false},         {"Done", false},
        {"OBJECTS", false},    {"recyclebin", false}, {"con", false},         {"LPT1", false},
        {"COM9", false},       {"COM10", true},       {"Chairs ", false},     {" Chairs", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsObjectCategoryNameAllowed(c.name), c.allowed) << "'" << c.name << "'";
    }
    // MAX_PATH is 260. A parent of 200 characters, a backslash and a name of 30 make 231, which
    // leaves room for file names. With a name of 60 the folder alone reaches 261.
    const std::string parent(200, 'p');
    EXPECT_TRUE(IsObjectCategoryNameAllowed(std::string(30, 'n').c_str(), parent.c_str()));
    EXPECT_FALSE(IsObjectCategoryNameAllowed(std::string(60, 'n').c_str(), parent.c_str()))
        << "the folder's files would pass MAX_PATH";
}

TEST_F(OrganizerTest, DeleteRecyclesTheLibrarysObjectsAndCompactsTheCatalog) {
    Put("..\\ObjectCat.ini", "[Object]\n1Object=Seating\n1ObjectDirectory=Chairs\n2Object=Tables\n"
                             "2ObjectDirectory=Tables\n3Object=Garden\n3ObjectDirectory=Outdoor\n"
                             "[Tables]\n1Tables=Old\n1TablesDirectory=Old\n"
                             "[Garden]\n1Garden=Benches\n1GardenDirectory=Benches\n");
    CreateDirectoryA(Objects("Tables\\Old").c_str(), nullptr);
    CreateDirectoryA(Objects("RecycleBin").c_str(), nullptr);
    Put("Tables\\Old\\Trestle.QOB");
    Put("Tables\\Lamp.QOB");
    Put("Tables\\Lamp.QOD", "[Custom]\nOption=1\n");
    // A desk already in the bin forces the one from Tables to take a free name, and its different
    // content shows that it was not overwritten.
    Put("RecycleBin\\Desk.QOB", "older desk");
    // The left list and the last save folder both point into the category about to go, one at its
    // top and one in its subcategory, to check that neither is left at a deleted folder.
    snprintf(g_Sortavo.left, kFolderSize, "Tables");
    snprintf(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, "Tables\\Old");
    MessageBoxScript boxes;
    boxes.Answer(IDNO);
    g_picks = {Objects("Tables")};
    EXPECT_TRUE(DeleteObjectCategory(host_));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find("cannot be undone"), std::string::npos);
    EXPECT_TRUE(Exists(Objects("Tables\\Desk.QOB"))) << "No keeps everything";

    boxes.Answer(IDYES);
    g_picks = {Objects("Tables")};
    EXPECT_TRUE(DeleteObjectCategory(host_));
    EXPECT_FALSE(Exists(Objects("Tables")));
    EXPECT_EQ(ReadFileBytes(Objects("RecycleBin\\Desk (2).QOB")), "object");
    EXPECT_TRUE(Exists(Objects("RecycleBin\\Trestle.QOB"))) << "a subcategory's objects are recycled too";
    EXPECT_FALSE(Exists(Objects("RecycleBin\\Lamp.QOB"))) << "the workshop's own go with the folder";
    // Garden moves from number 3 to number 2, since the numbers must run without a gap. Its folder
    // key has to move with it.
    EXPECT_EQ(Ini(CatalogPath(), "Object", "2Object"), "Garden");
    EXPECT_EQ(Ini(CatalogPath(), "Object", "2ObjectDirectory"), "Outdoor") << "each entry keeps its own folder";
    EXPECT_EQ(Ini(CatalogPath(), "Object", "3Object"), "<none>");
    EXPECT_EQ(Ini(CatalogPath(), "Tables", "1Tables"), "<none>");
    EXPECT_STREQ(g_Sortavo.left, "Chairs") << "the first category";
    EXPECT_STREQ(g_Sortavo.right, "RecycleBin");
    EXPECT_STREQ(g_LibrarySave.lastLibrarySaveFolder, "");

    // A subcategory leaves its category's list; Objects and the reserved folders stay.
    boxes.AnswerAllWith(IDYES);
    // The picks are used up in this order: one deletion that asks its question, then three
    // refusals. Each of the four calls returns true.
    g_picks = {Objects("Outdoor\\Benches"), Objects(""), Objects("RecycleBin"), Objects("Symbol2D\\X\\Y")};
    for (int k = 0; k < 4; k++) {
        EXPECT_TRUE(DeleteObjectCategory(host_));
    }
    EXPECT_EQ(Ini(CatalogPath(), "Garden", "1Garden"), "<none>");
    EXPECT_FALSE(Exists(Objects("Outdoor\\Benches")));
    EXPECT_TRUE(Exists(Objects("RecycleBin\\Desk.QOB")));
    ASSERT_EQ(boxes.Shown().size(), 6u) << "two questions, then one more and three refusals";
    EXPECT_EQ(boxes.Shown()[3].text, "You cannot delete the 'Objects' category.");
    EXPECT_EQ(boxes.Shown()[4].text, "You cannot delete the 'Symbol2D', 'Symbol3D', or 'RecycleBin' categories.");
    EXPECT_EQ(boxes.Shown()[5].text, boxes.Shown()[4].text);
}

TEST_F(OrganizerTest, RenameMovesTheFolderAndItsSubcategoriesAndTheColumnFollows) {
    // All three start in the subcategory, so renaming the parent has to change the front of each
    // path and keep "\Benches".
    for (char* folder : {g_Sortavo.left, Folders(Catalog::Objects).current, g_LibrarySave.lastLibrarySaveFolder}) {
        snprintf(folder, kFolderSize, "Outdoor\\Benches");
    }
    DialogScript names;
    names.Fill({{10, "Yard"}});
    g_picks = {Objects("Outdoor")};
    EXPECT_TRUE(RenameObjectCategory(host_));
    // The dialog offers the folder's name, Outdoor, and not the catalog name, Garden.
    EXPECT_EQ(names.Shown()[0][0].second, "Outdoor");
    EXPECT_TRUE(Exists(Objects("Yard\\Benches")));
    EXPECT_EQ(Ini(CatalogPath(), "Object", "3Object"), "Yard");
    EXPECT_EQ(Ini(CatalogPath(), "Object", "3ObjectDirectory"), "Yard");
    // The keys contain the category's name, so the rename needs a new section with new keys:
    // 1Garden becomes 1Yard. The subcategory's own name and folder stay as they were.
    EXPECT_EQ(Ini(CatalogPath(), "Yard", "1Yard"), "Benches");
    EXPECT_EQ(Ini(CatalogPath(), "Yard", "1YardDirectory"), "Benches");
    EXPECT_EQ(Ini(CatalogPath(), "Garden", "1Garden"), "<none>");
    EXPECT_STREQ(g_Sortavo.left, "Yard\\Benches");
    EXPECT_STREQ(g_Sortavo.right, "Yard");
    EXPECT_STREQ(Folders(Catalog::Objects).current, "Yard\\Benches");
    EXPECT_STREQ(g_LibrarySave.lastLibrarySaveFolder, "Yard\\Benches");

    names.Fill({{10, "Seats"}});
    g_picks = {Objects("Yard\\Benches")};
    EXPECT_TRUE(RenameObjectCategory(host_));
    // Renaming a subcategory changes the values in its parent's section; the section and key names
    // stay.
    EXPECT_EQ(Ini(CatalogPath(), "Yard", "1Yard"), "Seats");
    EXPECT_STREQ(g_Sortavo.right, "Yard\\Seats");
    EXPECT_STREQ(g_LibrarySave.lastLibrarySaveFolder, "Yard\\Seats");

    // A name taken by a folder, Objects and a reserved folder change nothing.
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDOK);
    // One name is enough for three picks, because the last two are refused for their location.
    names.Fill({{10, "Tables"}});
    g_picks = {Objects("Chairs"), Objects(""), Objects("Symbol3D")};
    for (int k = 0; k < 3; k++) {
        EXPECT_TRUE(RenameObjectCategory(host_));
    }
    EXPECT_TRUE(Exists(Objects("Chairs\\Armchair.QOB")));
    // The failed rename must leave the catalog alone too, or Seating would point to a folder that
    // was never renamed.
    EXPECT_EQ(Ini(CatalogPath(), "Object", "1Object"), "Seating");
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_NE(boxes.Shown()[0].text.find("already exists"), std::string::npos);
    EXPECT_EQ(boxes.Shown()[1].text, "You cannot rename the 'Objects' category. Please Choose another location.");
    EXPECT_EQ(boxes.Shown()[2].caption, "Invalid Location");
}

} // namespace workshop_test

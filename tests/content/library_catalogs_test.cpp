// Library catalogs read from catalog files written here: where a list ends, the two levels, the
// entries left out, the 500 folders a table holds, the check marks, and the first folders that
// start-up and a category change give each library.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "content/library_catalogs.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"
#include "support/test_files.h"

namespace {

// The menu as text: "1:Name" for an item (its command and title, "*" after a checked one),
// "[Title* 1:A 2:B]" for a popup; items apart by spaces.
std::string Describe(HMENU menu) {
    std::string text;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        char title[256] = "";
        GetMenuStringA(menu, (UINT)i, title, sizeof title, MF_BYPOSITION);
        // For a popup GetMenuState also packs the number of items into the high byte, so the
        // result is masked instead of compared.
        const bool checked = (GetMenuState(menu, (UINT)i, MF_BYPOSITION) & MF_CHECKED) != 0;
        if (!text.empty()) {
            text += " ";
        }
        // Popups are told apart by their submenu, since GetMenuItemID returns -1 for them, and
        // their items are described by the same function. A checked group reads [Furniture* 1:Beds
        // 2:Sofas*].
        if (HMENU sub = GetSubMenu(menu, i)) {
            text += "[" + std::string(title) + (checked ? "*" : "") + " " + Describe(sub) + "]";
        } else {
            text += std::to_string(GetMenuItemID(menu, i)) + ":" + title + (checked ? "*" : "");
        }
    }
    return text;
}

// Reads up to the first null slot, or to the end of a full table, which has no null after it. The
// names are copied, so the result stays valid when the next catalog refills the table.
std::vector<std::string> Slots(char** table) {
    std::vector<std::string> slots;
    for (int s = 0; s < kCatalogSlots && table[s]; s++) {
        slots.push_back(table[s]);
    }
    return slots;
}

// Each catalog is written into a folder of its own standing for the library root (and for the
// installation folder), so the system's cache of profile files never serves an older catalog.
class CatalogTest : public testing::Test {
  protected:
    void SetUp() override {
        // The whole application state is kept by value, so a test may change modes, categories and
        // folder pointers freely.
        saved_ = g_App;
        root_ = MakeTempFolder("catalogs");
    }
    void TearDown() override {
        for (int i = 0; i < CatalogCategoryCount(); i++) {
            // The current folders are emptied separately, so that one test's choice does not reach
            // the next.
            CurrentCatalogFolder(CatalogCategories()[i])[0] = '\0';
        }
        g_App = saved_;
        RemoveFolderTree(root_);
    }

    // A new library root holding the given catalog files.
    void NewRoot(const std::vector<std::pair<std::string, std::string>>& files) {
        // The counter gives folders 1, 2, 3 and so on below root_, so no two catalogs of a test
        // share a path.
        folder_ = root_ + "\\" + std::to_string(++roots_);
        CreateDirectoryA(folder_.c_str(), nullptr);
        for (const auto& file : files) {
            // The file names are passed with a leading backslash, as in \ObjectCat.ini, because
            // they are appended directly.
            ASSERT_TRUE(WriteFileBytes(folder_ + file.first, file.second));
        }
        // Both pointers lead into folder_'s buffer and have to be set again whenever folder_
        // changes. A test that needs two different roots keeps its own copy of the first path.
        g_App.sharedDataFolder = &folder_[0];
        g_App.programFolder = &folder_[0];
    }

    // Reads the category's catalog as its menu shows it.
    std::string Read(int16_t category) {
        // BuildCatalogMenu receives a folder and a table but no category, so the category has to
        // be set in the state first.
        g_App.libraryCategory = category;
        HMENU menu = BuildCatalogMenu(CurrentCatalogFolder(category), CatalogFolderTable(category));
        // No menu at all reads as (none), which keeps it apart from a menu without items, which
        // reads as an empty text.
        if (!menu) {
            return "(none)";
        }
        const std::string text = Describe(menu);
        DestroyMenu(menu);
        return text;
    }

    AppState saved_ = {};
    std::string root_, folder_;
    int roots_ = 0;
};

TEST_F(CatalogTest, ListsEndAtDoneOrAGapAndKeepTwoLevelsInMenuOrder) {
    struct Case {
        const char* what;
        const char* catalog;
        const char* menu;
        std::vector<std::string> slots;
    };
    // A command number is the slot index plus one. In the Furniture case the three sub-folders
    // take slots 0 to 2 and Cars slot 3, hence 4:Cars, while the group only lends its folder as a
    // prefix. A skipped entry neither ends the list nor uses a number, so Kept is 1 although it is
    // the second entry. A\..\..\B is refused because it climbs above the library on the way, and a
    // key with an empty value still counts, unlike a missing key.
    const Case cases[] = {
        {"Done first", "[Object]\n1Object=Done\n1ObjectDirectory=Chairs\n", "", {}},
        {"a gap ends the list", "[Object]\n1Object=A\n1ObjectDirectory=a\n2Object=B\n2ObjectDirectory=b\n"
                                "4Object=D\n4ObjectDirectory=d\n",
         "1:A 2:B", {"a", "b"}},
        {"a group of three sub-folders takes no slot of its own",
         "[Object]\n1Object=Furniture\n1ObjectDirectory=Furn\n2Object=Cars\n2ObjectDirectory=Cars\n3Object=Done\n"
         "[Furniture]\n1Furniture=Beds\n1FurnitureDirectory=Beds\n2Furniture=Desks\n2FurnitureDirectory=Desks\n"
         "3Furniture=Sofas\n3FurnitureDirectory=Sofas\n4Furniture=Done\n",
         "[Furniture 1:Beds 2:Desks 3:Sofas] 4:Cars", {"Furn\\Beds", "Furn\\Desks", "Furn\\Sofas", "Cars"}},
        {"entries without a folder are skipped",
         "[Object]\n1Object=NoFolder\n2Object=Kept\n2ObjectDirectory=Kept\n3Object=Group\n3ObjectDirectory=G\n"
         "[Group]\n1Group=Lost\n2Group=Found\n2GroupDirectory=Found\n",
         "1:Kept [Group 2:Found]", {"Kept", "G\\Found"}},
        {"folders that leave the library are skipped",
         "[Object]\n1Object=Up\n1ObjectDirectory=..\\Outside\n2Object=Drive\n2ObjectDirectory=C:\\Abs\n"
         "3Object=Rooted\n3ObjectDirectory=\\Root\n4Object=Share\n4ObjectDirectory=\\\\server\\x\n"
         "5Object=Deep\n5ObjectDirectory=A\\..\\..\\B\n6Object=Good\n6ObjectDirectory=Good\n",
         "1:Good", {"Good"}},
        {"an empty name is still a name", "[Object]\n1Object=\n1ObjectDirectory=Untitled\n", "1:", {"Untitled"}},
    };
    for (const Case& c : cases) {
        // Each case gets a new root, so a shorter catalog has to clear the slots that the one
        // before it filled.
        NewRoot({{"\\ObjectCat.ini", c.catalog}});
        EXPECT_EQ(c.menu, Read(IDM_LIBRARY_OBJECTS)) << c.what;
        EXPECT_EQ(c.slots, Slots(CatalogFolderTable(IDM_LIBRARY_OBJECTS))) << c.what;
    }
}

TEST_F(CatalogTest, AMissingCatalogEmptiesTheTableButKeepsTheCurrentFolder) {
    NewRoot({{"\\ObjectCat.ini", "[Object]\n1Object=A\n1ObjectDirectory=a\n"}});
    Read(IDM_LIBRARY_OBJECTS);
    // The folder is written directly into the library's own buffer, so the next read would show if
    // it were overwritten.
    strcpy(CurrentCatalogFolder(IDM_LIBRARY_OBJECTS), "Kept");
    NewRoot({});
    EXPECT_EQ("", Read(IDM_LIBRARY_OBJECTS));
    EXPECT_TRUE(Slots(CatalogFolderTable(IDM_LIBRARY_OBJECTS)).empty());
    EXPECT_STREQ("Kept", CurrentCatalogFolder(IDM_LIBRARY_OBJECTS));

    // Without a library root or an installation folder nothing is read and the table stays.
    NewRoot({{"\\ObjectCat.ini", "[Object]\n1Object=A\n1ObjectDirectory=a\n"}});
    // Fills the table first; the slot must still hold "a" after the read that cannot find an
    // installation folder.
    Read(IDM_LIBRARY_OBJECTS);
    g_App.programFolder = nullptr;
    EXPECT_EQ("(none)", Read(IDM_LIBRARY_OBJECTS));
    EXPECT_EQ(std::vector<std::string>{"a"}, Slots(CatalogFolderTable(IDM_LIBRARY_OBJECTS)));
    EXPECT_EQ(nullptr, BuildCatalogMenu(nullptr, CatalogFolderTable(IDM_LIBRARY_OBJECTS)));
    EXPECT_EQ(nullptr, BuildCatalogMenu(CurrentCatalogFolder(IDM_LIBRARY_OBJECTS), nullptr));
}

TEST_F(CatalogTest, ACatalogOfMoreThanFiveHundredFoldersFillsFiveHundredSlotsAndStops) {
    std::string catalog = "[Object]\n";
    // Entries 1 to 498 fill slots 0 to 497 and leave exactly two free.
    for (int n = 1; n <= 498; n++) {
        catalog += std::to_string(n) + "Object=F" + std::to_string(n) + "\n" + std::to_string(n) +
                   "ObjectDirectory=f" + std::to_string(n) + "\n";
    }
    // A group of three sub-folders from slot 498: only two of them fit, and nothing after it.
    catalog += "499Object=Group\n499ObjectDirectory=g\n500Object=After\n500ObjectDirectory=after\n";
    catalog += "[Group]\n1Group=S1\n1GroupDirectory=s1\n2Group=S2\n2GroupDirectory=s2\n3Group=S3\n3GroupDirectory=s3\n";
    NewRoot({{"\\ObjectCat.ini", catalog}});
    const std::string menu = Read(IDM_LIBRARY_OBJECTS);
    const std::vector<std::string> slots = Slots(CatalogFolderTable(IDM_LIBRARY_OBJECTS));
    // S1 and S2 take slots 498 and 499 as commands 499 and 500. S3 and the entry After find the
    // table full.
    ASSERT_EQ(500u, slots.size());
    EXPECT_EQ("f498", slots[497]);
    EXPECT_EQ("g\\s1", slots[498]);
    EXPECT_EQ("g\\s2", slots[499]);
    // The group's popup is still added with the two sub-folders that fitted.
    EXPECT_NE(std::string::npos, menu.find("[Group 499:S1 500:S2]"));
    EXPECT_EQ(std::string::npos, menu.find("After"));
}

TEST_F(CatalogTest, CheckMarksFollowTheCurrentFolderOnlyWhileTheBarListsAFolderLibrary) {
    const char* catalog = "[Object]\n1Object=Furniture\n1ObjectDirectory=Furn\n2Object=Cars\n2ObjectDirectory=Cars\n"
                          "[Furniture]\n1Furniture=Beds\n1FurnitureDirectory=Beds\n2Furniture=Sofas\n"
                          "2FurnitureDirectory=Sofas\n";
    struct Case {
        int16_t mode;
        bool objectSearch;
        const char* current;
        const char* menu;
    };
    // The current folder is compared without regard to case, and a checked sub-folder also checks
    // its group. The same folder gets no mark while an object search is active or while the bar
    // shows colours, because the bar is then not listing that folder.
    const Case cases[] = {
        {kBarModeObjects, false, "furn\\SOFAS", "[Furniture* 1:Beds 2:Sofas*] 3:Cars"},
        {kBarModeObjects, false, "CARS", "[Furniture 1:Beds 2:Sofas] 3:Cars*"},
        {kBarModeObjects, true, "Cars", "[Furniture 1:Beds 2:Sofas] 3:Cars"},
        {kBarModeColours, false, "Cars", "[Furniture 1:Beds 2:Sofas] 3:Cars"},
        {kBarModeTemplates, false, "Cars", "[Furniture 1:Beds 2:Sofas] 3:Cars*"},
        {kBarModeLightingEffects, false, "Cars", "[Furniture 1:Beds 2:Sofas] 3:Cars*"},
    };
    for (const Case& c : cases) {
        NewRoot({{"\\ObjectCat.ini", catalog}});
        g_App.libraryBar.mode = c.mode;
        g_App.libraryBar.objectSearchActive = c.objectSearch;
        // The current folder has to be in place before the read, since the marks are set while the
        // menu is built.
        strcpy(CurrentCatalogFolder(IDM_LIBRARY_OBJECTS), c.current);
        EXPECT_EQ(c.menu, Read(IDM_LIBRARY_OBJECTS)) << "mode " << c.mode << ", current " << c.current;
    }
    // The custom plants' search results hide the check of their folder too.
    NewRoot({{"\\PlantCat.ini", "[Plant]\n1Plant=Roses\n1PlantDirectory=Roses\n"}});
    g_App.libraryBar.mode = kBarModeCustomPlants;
    // The flag is switched with the folder left unchanged, so the mark that appears in the second
    // read depends on the search alone.
    g_App.libraryBar.customPlantSearchActive = 1;
    strcpy(CurrentCatalogFolder(IDM_LIBRARY_CUSTOM_PLANTS), "Roses");
    EXPECT_EQ("1:Roses", Read(IDM_LIBRARY_CUSTOM_PLANTS));
    g_App.libraryBar.customPlantSearchActive = 0;
    EXPECT_EQ("1:Roses*", Read(IDM_LIBRARY_CUSTOM_PLANTS));
}

TEST_F(CatalogTest, StartUpGivesEveryCatalogItsFirstFolderAndKeepsTheCurrentCategory) {
    // The four catalogs cover a folder inside a group, two plain folders and a list that ends at
    // once.
    NewRoot({{"\\ObjectCat.ini", "[Object]\n1Object=Furniture\n1ObjectDirectory=Furn\n"
                                 "[Furniture]\n1Furniture=Beds\n1FurnitureDirectory=Beds\n"},
             {"\\AccessoriesCat.ini", "[Accessories]\n1Accessories=Shutters\n1AccessoriesDirectory=Shutters\n"},
             {"\\PaintCat.ini", "[Paint]\n1Paint=Exterior\n1PaintDirectory=Exterior\n"},
             {"\\TemplateCat.ini", "[Template]\n1Template=Done\n"}});
    LibraryBarState& bar = g_App.libraryBar;
    // Old positions are planted for two libraries: those of the objects must be reset, and those
    // of the templates must survive because their catalog lists nothing.
    bar.savedScroll[kBarModeObjects] = 930;
    bar.rememberedEntry[kBarModeObjects] = 4;
    bar.savedScroll[kBarModeTemplates] = 186;
    bar.rememberedEntry[kBarModeTemplates] = 2;
    strcpy(CurrentCatalogFolder(IDM_LIBRARY_TEMPLATES), "Old");
    // Start-up goes through the catalogs of other categories, so this value shows whether the
    // current one is put back afterwards.
    g_App.libraryCategory = IDM_LIBRARY_SYMBOLS;

    InitializeLibraryCatalogs();

    EXPECT_EQ(IDM_LIBRARY_SYMBOLS, g_App.libraryCategory);
    // The first folder is the first slot of the table, so a leading group gives its first
    // sub-folder with the group's folder in front.
    EXPECT_STREQ("Furn\\Beds", CurrentCatalogFolder(IDM_LIBRARY_OBJECTS));
    EXPECT_EQ(0, bar.savedScroll[kBarModeObjects]);
    EXPECT_EQ(-1, bar.rememberedEntry[kBarModeObjects]);
    EXPECT_STREQ("Shutters", CurrentCatalogFolder(IDM_LIBRARY_ACCESSORIES));
    // Accessories start with entry 1 remembered, whereas objects and paints start at -1.
    EXPECT_EQ(1, bar.rememberedEntry[kBarModeAccessories]);
    EXPECT_STREQ("Exterior", CurrentCatalogFolder(IDM_LIBRARY_PAINTS));
    EXPECT_EQ(-1, bar.rememberedEntry[kBarModePaints]);
    // A catalog that lists nothing leaves its library as it was.
    EXPECT_STREQ("Old", CurrentCatalogFolder(IDM_LIBRARY_TEMPLATES));
    EXPECT_EQ(186, bar.savedScroll[kBarModeTemplates]);
    EXPECT_EQ(2, bar.rememberedEntry[kBarModeTemplates]);
}

TEST_F(CatalogTest, SelectingACategoryGivesItsFirstFolderOrItsLibraryName) {
    NewRoot({{"\\PaintCat.ini", "[Paint]\n1Paint=Interior\n1PaintDirectory=Interior\n2Paint=Exterior\n"
                                "2PaintDirectory=Exterior\n"},
             {"\\TemplateCat.ini", "[Template]\n1Template=Done\n"}});
    // The starting text makes it visible when a call leaves the result alone.
    char result[kCatalogFolderSize] = "unchanged";
    SelectLibraryCategory(IDM_LIBRARY_PAINTS, result);
    EXPECT_STREQ("Interior", result);
    EXPECT_EQ(IDM_LIBRARY_PAINTS, g_App.libraryCategory);
    // Choosing the category remembers entry 1 for paints, while start-up gives the same library
    // -1.
    EXPECT_EQ(1, g_App.libraryBar.rememberedEntry[kBarModePaints]);

    SelectLibraryCategory(IDM_LIBRARY_TEMPLATES, result);
    // Without a folder to offer, the result is the library's own name, and the category still
    // changes.
    EXPECT_STREQ("Templates", result);

    // A library without a catalog changes nothing.
    strcpy(result, "unchanged");
    SelectLibraryCategory(IDM_LIBRARY_CUSTOM_COLOURS, result);
    EXPECT_STREQ("unchanged", result);
    // The refused category was not taken over, so the one from the call before stays current.
    EXPECT_EQ(IDM_LIBRARY_TEMPLATES, g_App.libraryCategory);

    // The category's own current folder may take the result.
    strcpy(CurrentCatalogFolder(IDM_LIBRARY_PAINTS), "Exterior");
    // Input and output are the same buffer here: the first folder must replace Exterior in place.
    SelectLibraryCategory(IDM_LIBRARY_PAINTS, CurrentCatalogFolder(IDM_LIBRARY_PAINTS));
    EXPECT_STREQ("Interior", CurrentCatalogFolder(IDM_LIBRARY_PAINTS));
}

TEST_F(CatalogTest, TheLightingEffectsCatalogLiesInTheInstallationFolder) {
    NewRoot({});
    // Copies the first, empty root, because the next NewRoot changes folder_.
    std::string shared = folder_;
    NewRoot({});
    CreateDirectoryA((folder_ + "\\LWE").c_str(), nullptr);
    ASSERT_TRUE(WriteFileBytes(folder_ + "\\LWE\\LWEffectsCat.ini", "[LWE]\n1LWE=Glass\n1LWEDirectory=Glass\n"));
    // Only the shared folder goes back to the empty root; the installation folder keeps pointing
    // at the second one, so the catalog can be found through it alone.
    g_App.sharedDataFolder = &shared[0];
    EXPECT_EQ("1:Glass", Read(IDM_LIBRARY_LIGHTING_EFFECTS));
    char path[MAX_PATH];
    ASSERT_TRUE(GetCatalogFilePath(IDM_LIBRARY_LIGHTING_EFFECTS, path, sizeof path));
    EXPECT_EQ(folder_ + "\\LWE\\LWEffectsCat.ini", path);
    // A category without a catalog file fails, and the path left by the call before is emptied.
    EXPECT_FALSE(GetCatalogFilePath(IDM_LIBRARY_COLOUR_RAMP, path, sizeof path));
    EXPECT_STREQ("", path);
}

} // namespace

// The navigation pane's menus as the popup seam sees them (ids, checks, greyed items, the
// category arrow) for each library and row, the catalog menus of categories and sub-categories,
// and what each chosen id changes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "content/library_navigation.h"
#include "content/library_search.h"
#include "content/navigation_menus.h"
#include "core/ids/command_ids.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "library_bar_fixture.h"

namespace {

// What the last menu held, one word per item: its id, then '*' checked, '~' greyed, '>' with the
// category arrow; '-' a separator. The hook chooses g_choice (a position when g_byPosition).
std::string g_shown;
std::string g_texts;
int g_choice = 0;
bool g_byPosition = false;

int RecordMenu(HMENU menu, UINT, int, int, HWND) {
    g_shown.clear();
    g_texts.clear();
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; i++) {
        MENUITEMINFOA info = {};
        char text[300] = "";
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING | MIIM_CHECKMARKS;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, (UINT)i, TRUE, &info);
        std::string word;
        if (info.fType & MFT_SEPARATOR) {
            word = "-";
        } else {
            word = std::to_string(info.wID);
            word += (info.fState & MFS_CHECKED) ? "*" : "";
            word += (info.fState & MFS_GRAYED) ? "~" : "";
            word += info.hbmpUnchecked ? ">" : "";
            g_texts += std::string(g_texts.empty() ? "" : "|") + text;
        }
        g_shown += (g_shown.empty() ? "" : " ") + word;
    }
    if (g_byPosition) {
        return g_choice < count ? (int)GetMenuItemID(menu, g_choice) : 0;
    }
    return g_choice;
}

class NavigationMenusTest : public LibraryBarTest {
  protected:
    void SetUp() override {
        LibraryBarTest::SetUp();
        previousHook_ = SetPopupMenuHook(RecordMenu);
        g_choice = 0;
        g_byPosition = false;
        g_App.toolCategory = 2;
        doc_.settings->FloriskActive = 0;
        g_App.librarySearchTexts[kPlantNameSearch][0] = '\0';
        g_App.librarySearchTexts[kObjectSearch][0] = '\0';
        pane_ = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 114, 62, host_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        g_Windows.libraryNavWindow = pane_;
    }
    void TearDown() override {
        SetPopupMenuHook(previousHook_);
        LibraryBarTest::TearDown();
    }

    // The menu of a row (level 1 to 3) for the category, choosing `choice`.
    std::string MenuOf(int16_t category, int16_t level, int choice = 0) {
        g_App.libraryCategory = category;
        g_choice = choice;
        g_shown = "(none)";
        const RECT row = {0, 15 * (level - 1), 113, 15 * (level - 1) + 14};
        ShowLibraryNavMenu(&row, pane_, level);
        return g_shown;
    }

    // An object catalog: Kitchen with three sub-categories, one without a folder; Lamps without
    // any; an entry without a folder; Garden whose only sub-category has no folder; one that
    // would leave the library.
    void PutObjectCatalog() {
        Put("ObjectCat.ini",
            "[Object]\r\n1Object=Kitchen\r\n1ObjectDirectory=Kitchen\r\n2Object=Lamps\r\n2ObjectDirectory=Lamps\r\n"
            "3Object=Loose\r\n4Object=Garden\r\n4ObjectDirectory=Garden\r\n5Object=Outside\r\n"
            "5ObjectDirectory=..\\Outside\r\n6Object=Done\r\n"
            "[Kitchen]\r\n1Kitchen=Chairs\r\n1KitchenDirectory=Chairs\r\n2Kitchen=Stools\r\n3Kitchen=Tables\r\n"
            "3KitchenDirectory=Tables\r\n"
            "[Garden]\r\n1Garden=Pots\r\n");
        Put("Objects\\Kitchen\\Chairs\\a.VXQ");
        Put("Objects\\Kitchen\\Tables\\b.VXQ");
        Put("Objects\\Lamps\\c.QOB");
    }

    PopupMenuHook previousHook_ = nullptr;
    HWND pane_ = nullptr;
};

TEST_F(NavigationMenusTest, EachLibraryOffersItsChoicesInRowZero) {
    struct Case {
        int16_t category;
        int16_t barMode;
        int32_t trimKind;
        int16_t colourChoice;
        uint8_t florisk;
        const char* menu;
    };
    const char* zones = "5356 5357 5359 5358 5360";
    const Case cases[] = {
        {IDM_LIBRARY_OBJECTS, kBarModeObjects, 100, 2, 0, "550* 553 555 - 552"},
        {IDM_LIBRARY_SYMBOLS, kBarModeSymbols, 100, 2, 0, "550 553* 555 - 554"},
        {IDM_LIBRARY_ACCESSORIES, kBarModeAccessories, 100, 2, 0, "550 553 555* - 556"},
        {IDM_LIBRARY_TEMPLATES, kBarModeTemplates, 100, 2, 0, "560 561"},
        {IDM_LIBRARY_PLANTS, kBarModePlants, 100, 2, 0, "570* 571 - 1 7 8* - ZONES"},
        {IDM_LIBRARY_CUSTOM_PLANTS, kBarModeCustomPlants, 100, 2, 1, "570 571* - 700 702* 703 - ZONES - 572"},
        {IDM_LIBRARY_TRIMS, kBarModeTrims, 400, 2, 0, "583 584* 585 586 - 582"},
        {IDM_LIBRARY_TRIM_TEXTURES, kBarModeTrimTextures, 300, 2, 0, "583 584 585 586*"},
        {IDM_LIBRARY_CUSTOM_COLOURS, kBarModeColours, 100, 0, 0, "590* 591 592"},
        {IDM_LIBRARY_COLOUR_RAMP, kBarModeColourRamp, 100, 1, 0, "590 591* 592"},
        {IDM_LIBRARY_PAINTS, kBarModePaints, 100, 2, 0, "590 591 592* - 593"},
        {IDM_LIBRARY_PAINTS, kBarModePaints, 100, 0, 0, "590* 591 592"},
        {IDM_LIBRARY_MATERIALS, kBarModeLibraryMaterials, 100, 2, 0, "600* 601"},
        {IDM_LIBRARY_CUSTOM_MATERIALS, kBarModeCustomMaterials, 100, 2, 0, "600 601* - 602"},
        {IDM_LIBRARY_DOOR_TEMPLATES, kBarModeDoors, 100, 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        SetLibraryBarMode(c.barMode);
        g_App.libraryBar.trimKindFirst = c.trimKind;
        g_App.colorRampMode = c.colourChoice;
        doc_.settings->FloriskActive = c.florisk;
        std::string expected = c.menu;
        const size_t at = expected.find("ZONES");
        if (at != std::string::npos) {
            expected.replace(at, 5, zones);
        }
        EXPECT_EQ(expected, MenuOf(c.category, 1));
        EXPECT_FALSE(LibraryNavMenuOpen()) << "cleared once the menu is tracked";
    }
    // The texts are the items' names.
    SetLibraryBarMode(kBarModeObjects);
    MenuOf(IDM_LIBRARY_OBJECTS, 1);
    EXPECT_EQ("3D Object Library|2D Symbol Library|Accessories Library|Library Organizer...", g_texts);
    // Without a design no menu opens.
    g_App.currentDocument = nullptr;
    EXPECT_EQ("(none)", MenuOf(IDM_LIBRARY_OBJECTS, 1));
}

TEST_F(NavigationMenusTest, GroupsListTheirMembersWithTheCurrentOneChecked) {
    LibraryBarState& bar = g_App.libraryBar;
    bar.colourGroupFirst = 0;
    EXPECT_EQ("1* 12 24 36 - 48 60", MenuOf(IDM_LIBRARY_CUSTOM_COLOURS, 2));
    bar.textureGroupFirst = 1300;
    EXPECT_EQ("850 1300* 1350 1400 800 - 1900 2050 1700 - 1600 - 2200 2300 - 1100 2000 - 1200 950 - 1250 - 1150 1550",
              MenuOf(IDM_LIBRARY_MATERIALS, 2));
    const std::string plants = "7000 7231 5000 5342 10000 9000 8000 6000 12000 12255 4050 3700 11000 4000 13000";
    bar.plantGroupFirst = 7231;
    EXPECT_EQ("7000 7231* 5000 5342 10000 9000 8000 6000 12000 12255 4050 3700 11000 4000 13000 - 9",
              MenuOf(IDM_LIBRARY_PLANTS, 2));
    // After a plant search its item ends the list, checked while its hits are listed.
    snprintf(g_App.librarySearchTexts[kPlantNameSearch], kLibrarySearchTextSize, "oak");
    bar.plantGroupFirst = kPlantSearchGroup;
    EXPECT_EQ(plants + " - 14050* - 9", MenuOf(IDM_LIBRARY_PLANTS, 2));
    EXPECT_NE(std::string::npos, g_texts.find("Plant Name: \"oak\""));
    // Rows without a menu open an empty one.
    EXPECT_EQ("", MenuOf(IDM_LIBRARY_PLANTS, 3));
    EXPECT_EQ("", MenuOf(IDM_LIBRARY_COLOUR_RAMP, 2));
}

TEST_F(NavigationMenusTest, CatalogCategoriesOpenTheirFirstSubCategory) {
    PutObjectCatalog();
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Kitchen\\Tables");
    // Kitchen holds the current folder: checked and greyed, with the arrow; Garden has no usable
    // sub-category and the entries without a folder or outside the library are left out.
    EXPECT_EQ("1*~ 2 - 551", MenuOf(IDM_LIBRARY_OBJECTS, 2));
    EXPECT_EQ("Kitchen|Lamps|Search 3D Objects...", g_texts);
    EXPECT_STREQ("Kitchen\\Chairs", CatalogFolderTable(IDM_LIBRARY_OBJECTS)[0]);
    EXPECT_STREQ("Lamps", CatalogFolderTable(IDM_LIBRARY_OBJECTS)[1]);
    EXPECT_EQ(nullptr, CatalogFolderTable(IDM_LIBRARY_OBJECTS)[2]);

    // A category without sub-categories that holds the folder is only checked.
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Lamps");
    EXPECT_EQ("1 2* - 551", MenuOf(IDM_LIBRARY_OBJECTS, 2));
    // The category with sub-categories carries the arrow the menu is given (the program's
    // resources have it; this test program has none).
    HBITMAP arrow = CreateBitmap(13, 13, 1, 1, nullptr);
    HMENU menu = BuildLibraryNavMenu(2, arrow);
    RecordMenu(menu, 0, 0, 0, nullptr);
    EXPECT_EQ("1> 2* - 551", g_shown);
    DestroyMenu(menu);
    DeleteObject(arrow);

    // Choosing Kitchen opens its first sub-category and lists it.
    MenuOf(IDM_LIBRARY_OBJECTS, 2, 1);
    EXPECT_STREQ("Kitchen\\Chairs", CurrentCatalogFolder(IDM_LIBRARY_OBJECTS));
    EXPECT_EQ(1u, Entries().size());
    EXPECT_EQ("a.VXQ", Entries()[0].item);

    // Row 2 lists Kitchen's sub-categories (named by row 1); the one without a folder is greyed
    // and has no id, so the next one keeps id 2.
    ShowLibraryBrowser();
    ASSERT_STREQ("Kitchen", NavigationRows()[1].full);
    EXPECT_EQ("1* 0~ 2", MenuOf(IDM_LIBRARY_OBJECTS, 3));
    EXPECT_EQ("Chairs|Stools|Tables", g_texts);
    MenuOf(IDM_LIBRARY_OBJECTS, 3, 2);
    EXPECT_STREQ("Kitchen\\Tables", CurrentCatalogFolder(IDM_LIBRARY_OBJECTS));
    EXPECT_EQ("b.VXQ", Entries()[0].item);

    // While the bar lists search hits nothing is checked; the search item is.
    snprintf(g_App.librarySearchTexts[kObjectSearch], kLibrarySearchTextSize, "chair");
    g_App.libraryBar.objectSearchActive = 1;
    EXPECT_EQ("1 2 - 14050* - 551", MenuOf(IDM_LIBRARY_OBJECTS, 2));
    EXPECT_EQ("Kitchen|Lamps|Search Word: \"chair\"|Search 3D Objects...", g_texts);
    // A folder chosen ends the search.
    MenuOf(IDM_LIBRARY_OBJECTS, 2, 2);
    EXPECT_EQ(0, g_App.libraryBar.objectSearchActive);
    EXPECT_STREQ("Lamps", CurrentCatalogFolder(IDM_LIBRARY_OBJECTS));
}

TEST_F(NavigationMenusTest, ACatalogMenuStopsAt499Folders) {
    std::string catalog = "[Object]\r\n";
    for (int n = 1; n <= 600; n++) {
        catalog += std::to_string(n) + "Object=F" + std::to_string(n) + "\r\n" + std::to_string(n) +
                   "ObjectDirectory=F" + std::to_string(n) + "\r\n";
    }
    Put("ObjectCat.ini", catalog);
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "F1");
    g_App.libraryCategory = IDM_LIBRARY_OBJECTS;
    HMENU menu = BuildLibraryNavMenu(2, nullptr);
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(499 + 2, GetMenuItemCount(menu));
    EXPECT_EQ(499u, GetMenuItemID(menu, 498));
    DestroyMenu(menu);
    char** table = CatalogFolderTable(IDM_LIBRARY_OBJECTS);
    EXPECT_STREQ("F499", table[498]);
    EXPECT_EQ(nullptr, table[499]);
}

TEST_F(NavigationMenusTest, EachIdChangesWhatItNames) {
    LibraryBarState& bar = g_App.libraryBar;
    struct Case {
        int16_t category;
        int id;
        int16_t barModeAfter;   // 0: not checked
        int toolCategoryAfter;  // -1: not checked
        bool (*holds)();
        const char* what;
    };
    const Case cases[] = {
        {IDM_LIBRARY_OBJECTS, 553, 0, 2, [] { return g_App.objectRowChoice == 0; }, "2D symbols chosen"},
        {IDM_LIBRARY_SYMBOLS, 555, 0, 2, [] { return g_App.objectRowChoice == 2; }, "accessories chosen"},
        {IDM_LIBRARY_PLANTS, 571, 0, 4, [] { return g_App.plantRowChoice == 0; }, "custom plants chosen"},
        {IDM_LIBRARY_CUSTOM_COLOURS, 591, 0, 6, [] { return g_App.colorRampMode == 1; }, "colour ramp chosen"},
        {IDM_LIBRARY_MATERIALS, 601, 0, 7, [] { return g_App.textureRowChoice == 0; }, "custom materials chosen"},
        {IDM_LIBRARY_TRIMS, 585, kBarModeTrimTextures, 5,
         [] {
             return g_App.libraryCategory == IDM_LIBRARY_TRIM_TEXTURES && g_App.libraryBar.trimKindFirst == 200 &&
                    g_App.panelingRowChoice == 1;
         },
         "library paneling"},
        {IDM_LIBRARY_TRIMS, 580, kBarModeTrimTextures, -1,
         [] { return g_App.libraryBar.trimKindFirst == 400 && g_App.standardTrimFlag == 1; }, "standard crown trims"},
        {IDM_LIBRARY_TRIM_TEXTURES, 584, kBarModeTrims, 5,
         [] {
             return g_App.crownTrimsChosen == 1 && g_App.libraryCategory == IDM_LIBRARY_TRIMS &&
                    g_App.libraryBar.trimKindFirst == 400 && g_App.panelingRowChoice == 0;
         },
         "crown trim library"},
        {IDM_LIBRARY_MATERIALS, 1300, kBarModeLibraryMaterials, 7,
         [] { return g_App.libraryBar.textureGroupFirst == 1300 && g_App.libraryBar.textureGroupCount == 48; },
         "Siding"},
        {IDM_LIBRARY_USER_MATERIALS, 2050, kBarModeLibraryMaterials, 7,
         [] { return g_App.libraryCategory == IDM_LIBRARY_MATERIALS && g_App.libraryBar.textureGroupCount == 104; },
         "Tile from the user's materials"},
        {IDM_LIBRARY_PLANTS, 7231, kBarModePlants, 4,
         [] { return g_App.libraryBar.plantGroupFirst == 7231 && g_App.libraryBar.plantGroupCount == 230; },
         "Trees B"},
        {IDM_LIBRARY_PLANTS, 7, kBarModePlants, 4, [] { return g_App.currentDocument->settings->FloriskActive == 1; },
         "Florisk selection viewed"},
        {IDM_LIBRARY_PLANTS, 1, kBarModePlants, 4, [] { return g_App.currentDocument->settings->FloriskActive == 0; },
         "Florisk dialog cancelled: nothing applied"},
        {IDM_LIBRARY_CUSTOM_COLOURS, 1, kBarModeColours, 6, [] { return g_App.libraryBar.colourGroupFirst == 0; },
         "Winter colours (id 1 for group 0)"},
        {IDM_LIBRARY_OBJECTS, 14050, kBarModeObjects, 2, [] { return g_App.libraryBar.objectSearchActive == 1; },
         "object search hits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bar = StartLibraryBarState();
        bar.colourGroupFirst = 24;
        doc_.settings->FloriskActive = 0;
        g_App.toolCategory = 0;
        g_App.libraryCategory = c.category;
        CarryOutLibraryNavChoice(c.id);
        EXPECT_TRUE(c.holds());
        if (c.barModeAfter) {
            EXPECT_EQ(c.barModeAfter, bar.mode);
        }
        if (c.toolCategoryAfter >= 0) {
            EXPECT_EQ(c.toolCategoryAfter, g_App.toolCategory);
        }
    }

    // A group choice starts the bar at its top with nothing selected; the accessories' folders
    // start at their first entry.
    PutObjectCatalog();
    bar.savedScroll[kBarModePlants] = 930;
    bar.rememberedEntry[kBarModePlants] = 11;
    g_App.libraryCategory = IDM_LIBRARY_PLANTS;
    CarryOutLibraryNavChoice(5000);
    EXPECT_EQ(0, bar.savedScroll[kBarModePlants]);
    EXPECT_EQ(-1, bar.rememberedEntry[kBarModePlants]);
    Put("AccessoriesCat.ini", "[Accessories]\r\n1Accessories=Rugs\r\n1AccessoriesDirectory=Rugs\r\n");
    Show(kBarModeAccessories, IDM_LIBRARY_ACCESSORIES, "Rugs");
    MenuOf(IDM_LIBRARY_ACCESSORIES, 2, 1);
    EXPECT_EQ(1, bar.rememberedEntry[kBarModeAccessories]);
    EXPECT_EQ(0, bar.savedScroll[kBarModeAccessories]);
}

} // namespace

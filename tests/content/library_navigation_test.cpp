// The library navigation pane: its rows for each library category (groups, folders named by their
// catalog, the colour-ramp letter, the trims and the effects), the shortening of long rows, and
// clicks on the rows and the Tappel icon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/library_navigation.h"
#include "content/library_search.h"
#include "core/ids/command_ids.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "library_bar_fixture.h"

namespace {

void RegisterNavigationClass() {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA info;
    if (!GetClassInfoA(instance, "libraryNavClass", &info)) {
        WNDCLASSA pane = {};
        pane.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
        pane.lpfnWndProc = LibraryNavWindowProc;
        pane.hInstance = instance;
        pane.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        pane.lpszClassName = "libraryNavClass";
        RegisterClassA(&pane);
    }
}

class LibraryNavigationTest : public LibraryBarTest {
  protected:
    void SetUp() override {
        LibraryBarTest::SetUp();
        RegisterNavigationClass();
        pane_ = CreateWindowExA(WS_EX_TOOLWINDOW, "libraryNavClass", "library navigation", WS_CHILD | WS_VISIBLE, 0,
                                0, 114, 62, host_, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, pane_);
        g_Windows.libraryNavWindow = pane_;
        g_App.toolCategory = 2;
        g_App.paneBackgroundColour = RGB(245, 245, 245);
    }

    // The rows' whole texts after ShowLibraryBrowser for the category, with a '>' before a link.
    std::vector<std::string> RowsOf(int16_t category) {
        g_App.libraryCategory = category;
        ShowLibraryBrowser();
        std::vector<std::string> rows;
        for (int r = 0; r < kNavigationRowCount; r++) {
            const NavigationRow& row = NavigationRows()[r];
            rows.push_back(std::string(row.link ? ">" : "") + row.full);
        }
        return rows;
    }

    HWND pane_ = nullptr;
};

using Rows = std::vector<std::string>;

TEST_F(LibraryNavigationTest, NumberedLibrariesNameTheirGroup) {
    g_App.libraryBar.colourGroupFirst = 12;
    EXPECT_EQ((Rows{">Custom Colors", ">Spring Colors", ""}), RowsOf(IDM_LIBRARY_CUSTOM_COLOURS));
    g_App.libraryBar.colourGroupFirst = 7;  // no group of its own: no second row
    EXPECT_EQ((Rows{">Custom Colors", "", ""}), RowsOf(IDM_LIBRARY_CUSTOM_COLOURS));
    g_App.libraryBar.textureGroupFirst = 850;
    EXPECT_EQ((Rows{">Quarn Library", ">Brick", ""}), RowsOf(IDM_LIBRARY_MATERIALS));
    g_App.libraryBar.plantGroupFirst = 7231;
    EXPECT_EQ((Rows{">Quarn Library", ">Trees B", ""}), RowsOf(IDM_LIBRARY_PLANTS));

    // The colour ramp's letter follows the ramp position; without a design there is none.
    for (const auto& c : {std::make_pair(0, ">Color Ramp - A"), std::make_pair(240, ">Color Ramp - Y"),
                          std::make_pair(250, ">Color Ramp")}) {
        doc_.settings->EyeDropperState = c.first;
        EXPECT_EQ(c.second, RowsOf(IDM_LIBRARY_COLOUR_RAMP)[0]) << c.first;
    }
    g_App.currentDocument = nullptr;
    EXPECT_EQ(">Color Ramp", RowsOf(IDM_LIBRARY_COLOUR_RAMP)[0]);
}

TEST_F(LibraryNavigationTest, TrimsNameTheirKindAndTheStandardTrimsOrTheFolder) {
    Show(kBarModeTrimTextures, 0, "");
    g_App.libraryBar.trimKindFirst = 400;
    EXPECT_EQ((Rows{">Crown Trim Library", ">Standard Crown Trim", ""}), RowsOf(IDM_LIBRARY_TRIMS));
    g_App.libraryBar.trimKindFirst = 100;
    Show(kBarModeTrims, IDM_LIBRARY_TRIMS, "Colonial\\Oak");
    EXPECT_EQ((Rows{">Base Trim Library", ">Colonial", ">Oak"}), RowsOf(IDM_LIBRARY_TRIMS));
    g_App.libraryBar.trimKindFirst = 200;
    EXPECT_EQ((Rows{"", "", ""}), RowsOf(IDM_LIBRARY_TRIMS));
    EXPECT_EQ((Rows{">Library Paneling", "", ""}), RowsOf(IDM_LIBRARY_TRIM_TEXTURES));
    g_App.libraryBar.trimKindFirst = 300;
    EXPECT_EQ((Rows{">Wainscot", "", ""}), RowsOf(IDM_LIBRARY_TRIM_TEXTURES));
}

TEST_F(LibraryNavigationTest, AnActiveSearchNamesItsTextInRowOne) {
    auto& texts = g_App.librarySearchTexts;
    snprintf(texts[kPlantNameSearch], kLibrarySearchTextSize, "oak");
    snprintf(texts[kObjectSearch], kLibrarySearchTextSize, "chair");
    snprintf(texts[kCustomPlantSearch], kLibrarySearchTextSize, "fern");
    g_App.libraryBar.plantGroupFirst = kPlantSearchGroup;
    EXPECT_EQ((Rows{">Quarn Library", ">Search: \"oak\"", ""}), RowsOf(IDM_LIBRARY_PLANTS));
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Kitchen\\Chairs");
    g_App.libraryBar.objectSearchActive = 1;
    EXPECT_EQ((Rows{">3D Object Library", ">Search: \"chair\"", ""}), RowsOf(IDM_LIBRARY_OBJECTS));
    g_App.libraryBar.objectSearchActive = 0;
    EXPECT_EQ((Rows{">3D Object Library", ">Kitchen", ">Chairs"}), RowsOf(IDM_LIBRARY_OBJECTS));
    Show(kBarModeCustomPlants, IDM_LIBRARY_CUSTOM_PLANTS, "Ferns");
    g_App.libraryBar.customPlantSearchActive = 1;
    EXPECT_EQ((Rows{">Custom Library", ">Search: \"fern\"", ""}), RowsOf(IDM_LIBRARY_CUSTOM_PLANTS));
    // An active search whose text was cleared shows the folder.
    texts[kCustomPlantSearch][0] = '\0';
    EXPECT_EQ((Rows{">Custom Library", ">Ferns", ""}), RowsOf(IDM_LIBRARY_CUSTOM_PLANTS));
}

TEST_F(LibraryNavigationTest, FoldersAreNamedAsTheirCatalogNamesThem) {
    Put("ObjectCat.ini", "[Object]\n1Object=Kitchen Things\n1ObjectDirectory=Kitchen\n"
                         "2Object=Outdoors\n2ObjectDirectory=Yard\n"
                         "[Kitchen Things]\n1Kitchen Things=Chairs and Stools\n1Kitchen ThingsDirectory=Chairs\n");
    struct Case {
        const char* folder;
        Rows rows;
    };
    const Case cases[] = {
        {"Kitchen\\Chairs", {">3D Object Library", ">Kitchen Things", ">Chairs and Stools"}},
        {"kitchen\\CHAIRS", {">3D Object Library", ">Kitchen Things", ">Chairs and Stools"}},
        {"Yard", {">3D Object Library", ">Outdoors", ""}},
        {"Kitchen\\Tables", {">3D Object Library", ">Kitchen", ">Tables"}},  // not in the catalog
        {"Garage", {">3D Object Library", ">Garage", ""}},
    };
    for (const Case& c : cases) {
        Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, c.folder);
        EXPECT_EQ(c.rows, RowsOf(IDM_LIBRARY_OBJECTS)) << c.folder;
    }
    // Search hits are no folder: the folder's own names stay.
    g_App.libraryBar.objectSearchActive = 1;
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Yard");
    EXPECT_EQ((Rows{">3D Object Library", ">Yard", ""}), RowsOf(IDM_LIBRARY_OBJECTS));
    g_App.libraryBar.objectSearchActive = 0;

    // The effects have no library row: their category and sub-category move up.
    Put("LWE\\LWEffectsCat.ini", "[LWE]\n1LWE=Lamps\n1LWEDirectory=Lamps\n[Lamps]\n1Lamps=Wall Lamps\n"
                                 "1LampsDirectory=Wall\n");
    Show(kBarModeLightingEffects, IDM_LIBRARY_LIGHTING_EFFECTS, "Lamps\\Wall");
    EXPECT_EQ((Rows{">Lamps", ">Wall Lamps", ""}), RowsOf(IDM_LIBRARY_LIGHTING_EFFECTS));
    Show(kBarModeLightingEffects, IDM_LIBRARY_LIGHTING_EFFECTS, "Lamps");
    EXPECT_EQ((Rows{">Lamps", "", ""}), RowsOf(IDM_LIBRARY_LIGHTING_EFFECTS));

    // Which rows have a text is what the content list sizes the pane by.
    bool shown[3];
    Show(kBarModeObjects, IDM_LIBRARY_OBJECTS, "Kitchen\\Chairs");
    RowsOf(IDM_LIBRARY_OBJECTS);
    LibraryNavigationTextRows(shown);
    EXPECT_TRUE(shown[0] && shown[1] && shown[2]);
    g_App.toolCategory = 1;
    RowsOf(-1);
    LibraryNavigationTextRows(shown);
    EXPECT_FALSE(shown[0] || shown[1] || shown[2]) << "no add-on category";
}

TEST_F(LibraryNavigationTest, LongRowsAreShortenedWithThreeDotsAndShortOnesNever) {
    // Every character 10 pixels wide. After the first measure the dots' last two do not count.
    const auto width = [](const char*, int length) { return 10 * length; };
    struct Case {
        std::string text;
        int available;
        std::string shown;
    };
    const Case cases[] = {
        {"ABCD", 60, "ABCD"},             // 42 pixels fit
        {"ABCDE", 60, "ABCDE"},           // 52 pixels fit
        {"ABCDEF", 60, "ABCD..."},        // 62 do not: "ABCDE..." measures 62 as well, "ABCD..." 52
        {"ABCDEFGHIJKL", 60, "ABCD..."},
        {"ABCDE", 5, "ABCDE"},            // five characters are never shortened
        {"ABCDEFGHIJ", 5, "AB..."},       // nor is a text once it is down to five
        {std::string(500, 'W'), 60, std::string(500, 'W')},
    };
    for (const Case& c : cases) {
        char text[kNavigationTextSize];
        snprintf(text, sizeof text, "%s", c.text.c_str());
        ShortenNavigationText(text, c.available, width);
        EXPECT_EQ(c.shown, text) << c.text << " in " << c.available;
    }
}

TEST_F(LibraryNavigationTest, TheTappelIconTogglesUnderTheRowsAndClicksNeedADesign) {
    g_App.libraryBar.plantGroupFirst = 7000;
    RowsOf(IDM_LIBRARY_PLANTS);  // two rows: the icon's rectangle starts at 33
    g_App.repeatPlacement = 0;
    SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 40));
    EXPECT_EQ(1, g_App.repeatPlacement);
    SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 52));  // below the icon
    EXPECT_EQ(1, g_App.repeatPlacement);
    SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 34));
    EXPECT_EQ(0, g_App.repeatPlacement);
    // A click on a row opens its menu, drawn pressed meanwhile, and leaves the row raised again.
    static int menus = 0;
    static bool pressed = false;
    menus = 0;
    const PopupMenuHook previous = SetPopupMenuHook([](HMENU, UINT, int, int, HWND) {
        menus++;
        pressed = NavigationRows()[1].pressed;
        return 0;
    });
    SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    SetPopupMenuHook(previous);
    EXPECT_EQ(1, menus);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(NavigationRows()[1].pressed);
    EXPECT_EQ(0, g_App.repeatPlacement);
    // On the add-on page, and without a design, the icon does nothing.
    g_App.toolCategory = 1;
    SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 40));
    EXPECT_EQ(0, g_App.repeatPlacement);
    g_App.toolCategory = 2;
    g_App.currentDocument = nullptr;
    SendMessageA(pane_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 40));
    EXPECT_EQ(0, g_App.repeatPlacement);
}

TEST_F(LibraryNavigationTest, ThePaneShowsItsRowsRightAlignedOverThePaneColour) {
    g_App.libraryBar.plantGroupFirst = 7000;
    RowsOf(IDM_LIBRARY_PLANTS);
    RedrawWindow(pane_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    HDC dc = GetDC(pane_);
    auto inkIn = [dc](int left, int right, int top, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; y++) {
            for (int x = left; x < right; x++) {
                const COLORREF c = GetPixel(dc, x, y);
                ink += GetRValue(c) + GetGValue(c) + GetBValue(c) < 200 ? 1 : 0;
            }
        }
        return ink;
    };
    EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 0, 20)) << "the black left edge";
    EXPECT_GT(inkIn(50, 100, 2, 13), 10) << "row 0's text at the right";
    EXPECT_GT(inkIn(60, 100, 17, 28), 10) << "row 1's text at the right";
    EXPECT_EQ(0, inkIn(2, 20, 2, 13)) << "nothing at the left of a right-aligned row";
    ReleaseDC(pane_, dc);
}

} // namespace

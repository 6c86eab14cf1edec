// The menus of the navigation pane's rows: which library, category or group to list. Each menu is
// built for the current library category, tracked through the program's popup seam, and its
// choice carried out: a library choice switches the content list's row, a folder or group choice
// relists the bar with it.
#include "content/navigation_menus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/content_list.h"
#include "content/library_catalogs.h"
#include "content/library_navigation.h"
#include "content/library_organizer.h"
#include "content/library_panes.h"
#include "content/library_placement.h"
#include "content/library_search.h"
#include "content/palette_bar.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_library_shell.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"

namespace {

constexpr int kCategoryArrowBitmap = 1000;

// The id comes back from the tracked menu as the user's choice. CarryOutLibraryNavChoice drops ids
// of 0 and below, so a selectable item needs an id above 0; separators can carry 0.
struct MenuItem {
    const char* text;  // null: a separator
    int id;
};

// A run of consecutive library ids: `first` doubles as the menu item's id and `count` is the
// length of the run. Trees A starts at 7000 with 231 entries, so it ends at 7230 and Trees B
// starts at 7231.
struct NumberedGroup {
    const char* text;  // null: a separator
    int32_t first;
    int32_t count;
};

// When a long group is split in two, the second part's first id must equal the first part's first
// id plus its count, as in 5000 + 342 = 5342 for the shrubs. Changing one count means changing the
// next start as well.
const NumberedGroup kPlantGroups[] = {
    {"Trees A", 7000, 231},      {"Trees B", 7231, 230},      {"Shrubs A", 5000, 342},
    {"Shrubs B", 5342, 340},     {"Hedges", 10000, 56},       {"Cacti", 9000, 86},
    {"Bulbs", 8000, 83},         {"Annuals", 6000, 214},      {"Perennials A", 12000, 255},
    {"Perennials B", 12255, 250}, {"Wild Flowers", 4050, 17}, {"Ground Cover", 3700, 34},
    {"Ornamental Grass", 11000, 99}, {"Tropicals", 4000, 35}, {"Edibles", 13000, 23}};

// The null rows only draw separators. FindGroup skips them, so their first id of 0 can't be picked
// as a group.
const NumberedGroup kTextureGroups[] = {
    {"Brick", 850, 66},   {"Siding", 1300, 48}, {"Stone", 1350, 42},     {"Stucco", 1400, 12},
    {"Block", 800, 23},   {nullptr, 0, 0},      {"Carpet", 1900, 56},    {"Tile", 2050, 104},
    {"Fabric", 1700, 135}, {nullptr, 0, 0},     {"Wall Covering", 1600, 32}, {nullptr, 0, 0},
    {"Wood", 2200, 48},   {"Wood Deck", 2300, 45}, {nullptr, 0, 0},      {"Mulch", 1100, 30},
    {"Gravel", 2000, 15}, {nullptr, 0, 0},      {"Paver Brick", 1200, 16}, {"Concrete", 950, 6},
    {nullptr, 0, 0},      {"Roofing", 1250, 37}, {nullptr, 0, 0},        {"Grass", 1150, 21},
    {"Sky", 1550, 2}};

// The colour groups' items: id 1 stands for the first group, whose first colour is 0.
const MenuItem kColourGroups[] = {{"Winter Colors", 1}, {"Spring Colors", 12}, {"Summer Colors", 24},
                                  {"Fall Colors", 36},  {nullptr, 0},          {"Contemporary", 48},
                                  {"Gray Tones", 60}};

// The closing null entry draws the separator between the three libraries and the "Library
// Organizer..." item that BuildLibraryMenu adds after them.
const MenuItem kObjectLibraries[] = {
    {"3D Object Library", 550}, {"2D Symbol Library", 553}, {"Accessories Library", 555}, {nullptr, 0}};
// These item ids are the frame window's own command ids. CarryOutCategoryChoice sends them on
// unchanged as WM_COMMAND.
const MenuItem kZoneMaps[] = {{"U.S. (Cont.) Hardiness Zones...", IDM_ZONE_MAP_USA},
                              {"Alaska/Hawaii Hardiness Zones...", IDM_ZONE_MAP_ALASKA_HAWAII},
                              {"Canadian Hardiness Zones...", IDM_ZONE_MAP_CANADA},
                              {"European Hardiness Zones...", IDM_ZONE_MAP_EUROPE},
                              {"Australian Hardiness Zones...", IDM_ZONE_MAP_AUSTRALIA}};
const MenuItem kTrimLibraries[] = {
    {"Base Trim Library", 583}, {"Crown Trim Library", 584}, {"Library Paneling", 585}, {"Wainscot", 586}};
const MenuItem kColourLibraries[] = {{"Custom Colors", 590}, {"Color Ramp", 591}, {"Paint Library", 592}};
const MenuItem kTextureLibraries[] = {{"Quarn Material Library", 600}, {"Custom Material Library", 601}};

// The ids each library's row 0 menu uses for the Florisk items, the search dialog and the organizer.
struct PlantLibraryIds {
    int florisk, view, viewAll;
};
// The built-in plant library can use small ids because its category menu holds group ids from 3700
// up and no catalog folders.
constexpr PlantLibraryIds kLibraryPlantIds = {1, 7, 8};
// The custom library is a catalog category, where ids from 1 up to kLastNavCatalogId index the
// folder table. Its Florisk items therefore have ids of their own in the 700s.
constexpr PlantLibraryIds kCustomPlantIds = {700, 702, 703};

// A null text gives a separator, and the id and check mark are then ignored. Other texts are
// looked up in the current language first, so the tables hold the English keys.
void Append(HMENU menu, const char* text, int id, bool checked = false) {
    if (!text) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        return;
    }
    AppendMenuA(menu, MF_STRING | (checked ? MF_CHECKED : 0), (UINT_PTR)id, GetLocalizedString(text));
}

template <size_t N>
void AppendItems(HMENU menu, const MenuItem (&items)[N], int checkedId) {
    // A checkedId of 0 checks nothing, which the zone maps use. The test for a text keeps
    // separators, whose id is also 0, from counting as the checked item.
    for (const MenuItem& item : items) {
        Append(menu, item.text, item.id, item.text && item.id == checkedId);
    }
}

// A separator unless the menu is still empty.
void Separate(HMENU menu) {
    // Catalog menus may come back without entries, so the count is tested to avoid a menu that
    // opens with a separator line.
    if (GetMenuItemCount(menu) > 0) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    }
}

// "<label>" followed by the text in double quotes: the search items.
void AppendSearchItem(HMENU menu, const char* label, const char* text, bool checked) {
    // The label already ends in the opening quote and the format adds only the closing one. The 64
    // extra bytes are for the translated label and the quote; snprintf cuts a longer text instead
    // of overrunning the buffer.
    char item[kLibrarySearchTextSize + 64];
    snprintf(item, sizeof item, "%s%s\"", GetLocalizedString(label), text);
    AppendMenuA(menu, MF_STRING | (checked ? MF_CHECKED : 0), kPlantSearchGroup, item);
}

DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

// The bar mode that lists a category, by the table of the libraries; 0 for a category the
// navigation menus do not show again (the colour ramp, an unknown id).
int16_t BarModeOfCategory(int16_t category) {
    // The colour ramp is turned away before the table lookup, so ShowLibraryAgain leaves the bar
    // alone for it. PanelModeOfCategory still gives it page 6, so the content list does switch.
    if (category == IDM_LIBRARY_COLOUR_RAMP) {
        return 0;
    }
    const LibraryCategoryInfo* info = FindLibraryCategory(category);
    return info ? info->barMode : 0;
}

// The content list's page of a category once the menu has shown it again; -1: no switch.
int PanelModeOfCategory(int16_t category) {
    switch (category) {
    case IDM_LIBRARY_CUSTOM_COLOURS:
    case IDM_LIBRARY_COLOUR_RAMP:
    case IDM_LIBRARY_PAINTS: return 6;
    case IDM_LIBRARY_MATERIALS:
    case IDM_LIBRARY_USER_MATERIALS:
    case IDM_LIBRARY_CUSTOM_MATERIALS: return 7;
    case IDM_LIBRARY_OBJECTS:
    case IDM_LIBRARY_SYMBOLS:
    case IDM_LIBRARY_ACCESSORIES: return 2;
    case IDM_LIBRARY_TEMPLATES: return 3;
    case IDM_LIBRARY_PLANTS:
    case IDM_LIBRARY_CUSTOM_PLANTS: return 4;
    case IDM_LIBRARY_TRIM_TEXTURES:
    case IDM_LIBRARY_TRIMS: return 5;
    case IDM_LIBRARY_LIGHTING_EFFECTS: return 8;
    // A category that has a bar mode but no page of its own falls back to page 0; one without a
    // bar mode gives -1 and leaves the page as it is.
    default: return BarModeOfCategory(category) ? 0 : -1;
    }
}

// The bar comes back to the top of a library, with no entry (or, for the accessories and the
// paints, the first) selected.
void ResetPosition(int16_t category) {
    const int16_t mode = BarModeOfCategory(category);
    // The mode indexes the two per-mode arrays below, so categories without a bar mode must leave
    // here.
    if (mode <= 0) {
        return;
    }
    g_App.libraryBar.savedScroll[mode] = 0;
    // rememberedEntry uses -1 for no selection. ShowLibraryAgain later copies the value into
    // selectedEntry, so the reset takes effect when the library is listed again.
    const bool firstSelected = category == IDM_LIBRARY_ACCESSORIES || category == IDM_LIBRARY_PAINTS;
    g_App.libraryBar.rememberedEntry[mode] = firstSelected ? 1 : -1;
}

// Works on a bar mode directly, for the trim choices. Unlike ResetPosition it needs no category
// and always clears the selection.
void ResetMode(int16_t mode) {
    g_App.libraryBar.savedScroll[mode] = 0;
    g_App.libraryBar.rememberedEntry[mode] = -1;
}

// The kinds are told apart by their first id: 100 base trim, 200 library paneling, 300 wainscot,
// 400 crown trim. Each gets the same count of 5, so first and count must be set together here.
void SetTrimKind(int32_t first) {
    g_App.libraryBar.trimKindFirst = first;
    g_App.libraryBar.trimKindCount = 5;
}

// Categories whose groups are folders from a catalog table instead of fixed id runs.
// BuildCategoryMenu, BuildSubCategoryMenu and CarryOutCategoryChoice all branch on this answer, so
// menus and their handling stay in step.
bool IsCatalogMenuCategory(int16_t category) {
    switch (category) {
    case IDM_LIBRARY_OBJECTS:
    case IDM_LIBRARY_TEMPLATES:
    case IDM_LIBRARY_CUSTOM_PLANTS:
    case IDM_LIBRARY_CUSTOM_MATERIALS:
    case IDM_LIBRARY_SYMBOLS:
    case IDM_LIBRARY_TRIMS:
    case IDM_LIBRARY_ACCESSORIES:
    case IDM_LIBRARY_PAINTS:
    case IDM_LIBRARY_LIGHTING_EFFECTS: return true;
    default: return false;
    }
}

// A menu being built: the catalog table its catalog items fill and the arrow of the categories
// with sub-categories.
struct NavMenu {
    HMENU menu = nullptr;
    int16_t category = 0;
    HBITMAP arrow = nullptr;
};

// Replaces the menu under construction instead of adding to it: the old handle is destroyed and
// nav.menu takes the new one. Call it before appending other items, which would be lost, and read
// nav.menu again afterwards. When no catalog menu is made, the old menu stays in use.
void AppendCatalog(NavMenu& nav, int16_t level, const char* categoryName) {
    char** table = CatalogFolderTable(nav.category);
    HMENU catalog = BuildNavCatalogMenu(CurrentCatalogFolder(nav.category), table, level, categoryName, nav.arrow);
    if (catalog) {
        DestroyMenu(nav.menu);
        nav.menu = catalog;
    }
}

void AppendPlantLibraryMenu(NavMenu& nav, const PlantLibraryIds& ids, int checkedLibrary) {
    HMENU menu = nav.menu;
    Append(menu, "Quarn Library", 570, checkedLibrary == 570);
    Append(menu, "Custom Library", 571, checkedLibrary == 571);
    Separate(menu);
    const DesignSettings* settings = Settings();
    // Without a document or its settings the menu shows "View All Plants" as checked.
    const bool applied = settings && settings->FloriskActive;
    Append(menu, "Florisk...", ids.florisk);
    Append(menu, "View Florisk Selection", ids.view, applied);
    Append(menu, "View All Plants", ids.viewAll, !applied);
    Separate(menu);
    AppendItems(menu, kZoneMaps, 0);
}

void BuildLibraryMenu(NavMenu& nav) {
    HMENU menu = nav.menu;
    const LibraryBarState& bar = g_App.libraryBar;
    const int32_t trimKind = bar.trimKindFirst;
    // Maps the current kind to its menu item: 100 to 583, 400 to 584, 200 to 585 and 300 to 586.
    // Any other value checks nothing. CarryOutFixedChoice holds the reverse mapping, so the two
    // must change together.
    const int trimChecked = trimKind == 100 ? 583 : trimKind == 400 ? 584 : trimKind == 200 ? 585
                                                                     : trimKind == 300 ? 586 : 0;
    // The items follow colorRampMode: 0 gives 590, 1 gives 591 and anything else 592.
    // CarryOutFixedChoice undoes this with id - 590.
    const int colourChecked = g_App.colorRampMode == 0 ? 590 : g_App.colorRampMode == 1 ? 591 : 592;
    const int textureChecked = bar.mode == kBarModeCustomMaterials ? 601 : 600;
    switch (nav.category) {
    case IDM_LIBRARY_OBJECTS:
    case IDM_LIBRARY_SYMBOLS:
    case IDM_LIBRARY_ACCESSORIES: {
        // Each library's item and its organizer's id.
        const int current = nav.category == IDM_LIBRARY_OBJECTS ? 550 : nav.category == IDM_LIBRARY_SYMBOLS ? 553 : 555;
        // Pairs each library with its organizer id: 550 with 552, 553 with 554 and 555 with 556.
        // Separate ids let CarryOutFixedChoice refresh the right list once the organizer closes.
        const int organizer = current == 550 ? 552 : current == 553 ? 554 : 556;
        AppendItems(menu, kObjectLibraries, current);
        Append(menu, "Library Organizer...", organizer);
        break;
    }
    case IDM_LIBRARY_TEMPLATES:
        Append(menu, "Library Organizer...", 560);
        Append(menu, "Create Template...", 561);
        break;
    case IDM_LIBRARY_PLANTS:
        AppendPlantLibraryMenu(nav, kLibraryPlantIds, 570);
        break;
    case IDM_LIBRARY_CUSTOM_PLANTS:
        AppendPlantLibraryMenu(nav, kCustomPlantIds, 571);
        Separate(menu);
        Append(menu, "Library Organizer...", 572);
        break;
    case IDM_LIBRARY_TRIMS:
        AppendItems(menu, kTrimLibraries, trimChecked);
        Separate(menu);
        Append(menu, "Library Organizer...", 582);
        break;
    case IDM_LIBRARY_TRIM_TEXTURES:
        AppendItems(menu, kTrimLibraries, trimChecked);
        break;
    case IDM_LIBRARY_CUSTOM_COLOURS:
    case IDM_LIBRARY_COLOUR_RAMP:
    case IDM_LIBRARY_PAINTS:
        AppendItems(menu, kColourLibraries, colourChecked);
        // The chooser needs both conditions: the paints as the current category and the paint
        // library as the chosen colour row.
        if (nav.category == IDM_LIBRARY_PAINTS && g_App.colorRampMode == 2) {
            Separate(menu);
            Append(menu, "Paint Chooser...", 593);
        }
        break;
    case IDM_LIBRARY_MATERIALS:
    case IDM_LIBRARY_USER_MATERIALS:
        AppendItems(menu, kTextureLibraries, textureChecked);
        break;
    case IDM_LIBRARY_CUSTOM_MATERIALS:
        AppendItems(menu, kTextureLibraries, textureChecked);
        Separate(menu);
        Append(menu, "Library Organizer...", 602);
        break;
    case IDM_LIBRARY_LIGHTING_EFFECTS:
        AppendCatalog(nav, 1, nullptr);
        break;
    default: break;
    }
}

template <size_t N>
void AppendGroups(HMENU menu, const NumberedGroup (&groups)[N], int32_t current) {
    for (const NumberedGroup& group : groups) {
        Append(menu, group.text, group.first, group.text && group.first == current);
    }
}

// Builds the second row's menu. Categories with fixed groups return early with their own tables;
// the catalog categories go on to the folder menu, followed by the search or standard trim items
// that belong to them.
void BuildCategoryMenu(NavMenu& nav) {
    const LibraryBarState& bar = g_App.libraryBar;
    const auto& texts = g_App.librarySearchTexts;
    HMENU menu = nav.menu;
    switch (nav.category) {
    case IDM_LIBRARY_LIGHTING_EFFECTS:
        // The effects' rows stand one up: row 0 names the category whose sub-categories row 1 lists.
        AppendCatalog(nav, 2, NavigationRows()[0].full);
        return;
    case IDM_LIBRARY_PLANTS:
        // plantGroupFirst holds either a group's first id or kPlantSearchGroup while the search
        // results are listed, so a group and the search item are not checked together.
        AppendGroups(menu, kPlantGroups, bar.plantGroupFirst);
        if (texts[kPlantNameSearch][0]) {
            Separate(menu);
            AppendSearchItem(menu, "Plant Name: \"", texts[kPlantNameSearch], bar.plantGroupFirst == kPlantSearchGroup);
        }
        Separate(menu);
        Append(menu, "Find Plant by Name...", 9);
        return;
    case IDM_LIBRARY_CUSTOM_COLOURS:
        // The first colour group starts at 0, which as a menu id would read as cancelled. It is
        // shown as id 1 here and turned back into 0 in CarryOutCategoryChoice.
        AppendItems(menu, kColourGroups, bar.colourGroupFirst == 0 ? 1 : bar.colourGroupFirst);
        return;
    case IDM_LIBRARY_MATERIALS:
    case IDM_LIBRARY_USER_MATERIALS:
        AppendGroups(menu, kTextureGroups, bar.textureGroupFirst);
        return;
    default: break;
    }
    if (!IsCatalogMenuCategory(nav.category)) {
        return;
    }
    AppendCatalog(nav, 1, nullptr);
    // AppendCatalog may have destroyed the menu this variable pointed to, so the handle is fetched
    // again before more items are added.
    menu = nav.menu;
    if (nav.category == IDM_LIBRARY_OBJECTS) {
        if (texts[kObjectSearch][0]) {
            Separate(menu);
            AppendSearchItem(menu, "Search Word: \"", texts[kObjectSearch], bar.objectSearchActive != 0);
        }
        Separate(menu);
        Append(menu, "Search 3D Objects...", 551);
    } else if (nav.category == IDM_LIBRARY_CUSTOM_PLANTS) {
        if (texts[kCustomPlantSearch][0]) {
            Separate(menu);
            AppendSearchItem(menu, "Plant Name: \"", texts[kCustomPlantSearch], bar.customPlantSearchActive != 0);
        }
        Separate(menu);
        Append(menu, "Find Plant by Name...", 701);
    } else if (nav.category == IDM_LIBRARY_TRIMS && (bar.trimKindFirst == 100 || bar.trimKindFirst == 400)) {
        Separate(menu);
        const bool base = bar.trimKindFirst == 100;
        Append(menu, base ? "Standard Base Trim" : "Standard Crown Trim", base ? 581 : 580,
               bar.mode == kBarModeTrimTextures);
    }
}

void BuildSubCategoryMenu(NavMenu& nav) {
    // The lighting effects already list their sub-categories from the second row, so they get
    // nothing here. For them and for categories without folders the menu stays empty.
    if (IsCatalogMenuCategory(nav.category) && nav.category != IDM_LIBRARY_LIGHTING_EFFECTS) {
        AppendCatalog(nav, 2, NavigationRows()[1].full);
    }
}

// The ids every library's menus share; true when the id was one of them.
bool CarryOutFixedChoice(int id) {
    LibraryBarState& bar = g_App.libraryBar;
    auto& texts = g_App.librarySearchTexts;
    // A true result ends the whole choice: CarryOutLibraryNavChoice then skips ShowLibraryAgain.
    // Each case must therefore switch the page or refill the entries itself where its choice calls
    // for it.
    switch (id) {
    case 550:
    case 553:
    case 555:
        // The row choice is stored before the page switch, so code run by the switch already sees
        // the new library: 550 stores 1, 553 stores 0 and 555 stores 2.
        g_App.objectRowChoice = id == 550 ? 1 : id == 553 ? 0 : 2;
        SwitchLibraryPanelMode(2);
        return true;
    case 551: ShowFindObjectsDialog(); return true;
    case 552:
        // The search is cleared before the organizer opens, so the refill afterwards runs with the
        // object search off and its text empty. Case 572 does the same for the custom plants.
        texts[kObjectSearch][0] = '\0';
        bar.objectSearchActive = 0;
        OpenLibraryOrganizer(Settings());
        PopulateObjectEntries();
        return true;
    case 554:
        OpenLibraryOrganizer(Settings());
        PopulateSymbolEntries();
        return true;
    case 556:
    case 602:
        OpenLibraryOrganizer(Settings());
        if (id == 556) {
            PopulateAccessoryEntries();
        } else {
            PopulateCustomMaterialEntries();
        }
        // The accessory and custom material organizers also mark the 3D frame stale before asking
        // for a repaint; the other organizer cases only refill their lists.
        g_App.view3DFrameStale = 1;
        Invalidate3DView();
        return true;
    case 560:
        OpenLibraryOrganizer(Settings());
        PopulateTemplateEntries();
        return true;
    case 561:
        if (HWND frame = FrameWindow()) {
            SendMessageA(frame, WM_COMMAND, IDM_SAVE_TEMPLATE_TO_LIBRARY, 0);
        }
        return true;
    case 570:
    case 571:
        g_App.plantRowChoice = id == 570 ? 1 : 0;
        SwitchLibraryPanelMode(4);
        return true;
    case 572:
        texts[kCustomPlantSearch][0] = '\0';
        bar.customPlantSearchActive = 0;
        OpenLibraryOrganizer(Settings());
        PopulatePlantTextureEntries();
        return true;
    case 580:
    case 581:
        // Lists the standard crown (580) or base (581) trims as an id range. The bar mode set here
        // is what makes BuildCategoryMenu check the standard item the next time.
        SetLibraryBarMode(kBarModeTrimTextures);
        SetTrimKind(id == 580 ? 400 : 100);
        ResetMode(kBarModeTrimTextures);
        g_App.standardTrimFlag = 1;
        PopulateIdRangeEntries();
        return true;
    case 582:
        // The organizer can be opened while the bar shows the standard trims or the paneling. The
        // bar is then first brought to the trim catalog, starting at the base kind 100; if it is
        // already there, the current kind is kept.
        if (bar.mode != kBarModeTrims) {
            g_App.standardTrimFlag = 0;
            g_App.libraryCategory = IDM_LIBRARY_TRIMS;
            SetLibraryBarMode(kBarModeTrims);
            SetTrimKind(100);
            ResetMode(kBarModeTrims);
            g_App.panelingRowChoice = 0;
            SwitchLibraryPanelMode(5);
            PopulateTrimEntries();
        }
        OpenLibraryOrganizer(Settings());
        PopulateTrimEntries();
        return true;
    case 583:
    case 584: {
        const int32_t kind = id == 583 ? 100 : 400;
        g_App.crownTrimsChosen = id == 584;
        // With the standard trims of the same kind already listed, the choice only refills them.
        // For example, 583 with the bar on the trim textures at 100 stays there, while 584 in that
        // state moves to the trim catalog at 400.
        const bool standard = bar.mode == kBarModeTrimTextures && bar.trimKindFirst == kind;
        if (!standard) {
            g_App.libraryCategory = IDM_LIBRARY_TRIMS;
            SetLibraryBarMode(kBarModeTrims);
            SetTrimKind(kind);
            ResetMode(kBarModeTrims);
            g_App.panelingRowChoice = 0;
            SwitchLibraryPanelMode(5);
        }
        // The mode is read again rather than reusing `standard`, because the page switch above
        // runs other code that can set the bar. The entries are filled to match the mode now in
        // force.
        if (bar.mode == kBarModeTrimTextures && bar.trimKindFirst == kind) {
            PopulateIdRangeEntries();
        } else {
            PopulateTrimEntries();
        }
        return true;
    }
    case 585:
    case 586:
        g_App.libraryCategory = IDM_LIBRARY_TRIM_TEXTURES;
        SetLibraryBarMode(kBarModeTrimTextures);
        SetTrimKind(id == 585 ? 200 : 300);
        ResetMode(kBarModeTrimTextures);
        g_App.panelingRowChoice = 1;
        SwitchLibraryPanelMode(5);
        PopulateIdRangeEntries();
        return true;
    case 590:
    case 591:
    case 592:
        g_App.colorRampMode = static_cast<int16_t>(id - 590);
        SwitchLibraryPanelMode(6);
        WriteColorRampSetting();
        return true;
    case 593: ShowPaintChooser(Settings()); return true;
    case 600:
    case 601:
        g_App.textureRowChoice = id == 600 ? 1 : 0;
        SwitchLibraryPanelMode(7);
        return true;
    default: return false;
    }
}

template <size_t N>
const NumberedGroup* FindGroup(const NumberedGroup (&groups)[N], int32_t first) {
    // Returns the table's own row, which lives as long as the program, or null when the id is not
    // the start of a group. Ids inside a run do not match: 7000 finds Trees A, 7001 finds nothing.
    for (const NumberedGroup& group : groups) {
        if (group.text && group.first == first) {
            return &group;
        }
    }
    return nullptr;
}

bool IsZoneMap(int id) {
    // Relies on the command ids of all five maps lying between the USA and Australia ones. A new
    // map needs an id inside that range.
    return id >= IDM_ZONE_MAP_USA && id <= IDM_ZONE_MAP_AUSTRALIA;
}

// The Florisk items of a plant library: the dialog, the selection or all plants. True when the id
// was one of them.
bool CarryOutFloriskChoice(int id, const PlantLibraryIds& ids) {
    DesignSettings* settings = Settings();
    if (!settings || (id != ids.florisk && id != ids.view && id != ids.viewAll)) {
        return false;
    }
    // A dialog that returns false changes nothing, yet the result is true because the id has been
    // dealt with.
    if (id == ids.florisk && !ShowFloriskDialog(settings)) {
        return true;
    }
    // Both accepting the dialog and "View Florisk Selection" turn the filter on; only "View All
    // Plants" turns it off. The caller's ShowLibraryAgain then lists the plants under the new
    // setting.
    settings->FloriskActive = id != ids.viewAll;
    if (id != ids.viewAll && g_App.libraryCategory == IDM_LIBRARY_CUSTOM_PLANTS) {
        g_App.libraryBar.customPlantSearchActive = 0;
    }
    ResetPosition(g_App.libraryCategory);
    return true;
}

// The ids of the current library's own menus; false when the choice ends here, without showing
// the library again.
bool CarryOutCategoryChoice(int id, char** table) {
    LibraryBarState& bar = g_App.libraryBar;
    const int16_t category = g_App.libraryCategory;
    // Tested ahead of the catalog branch because the custom plants are a catalog category too. A
    // map leaves the listed library unchanged, hence the false result.
    if (IsZoneMap(id) && (category == IDM_LIBRARY_PLANTS || category == IDM_LIBRARY_CUSTOM_PLANTS)) {
        if (HWND frame = FrameWindow()) {
            SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(id), 0);
        }
        return false;
    }
    if (IsCatalogMenuCategory(category)) {
        // Menu ids count from 1 and table slots from 0, so id 3 picks table[2]. The table belongs
        // to the current category, so libraryCategory must not change between building the menu
        // and carrying out its choice. The name is copied into the category's current folder and
        // cut if it is too long.
        if (id >= 1 && id <= kLastNavCatalogId && table && table[id - 1]) {
            snprintf(CurrentCatalogFolder(category), kCatalogFolderSize, "%s", table[id - 1]);
            ResetPosition(category);
            if (category == IDM_LIBRARY_OBJECTS) {
                // Picking a folder ends an active search, since otherwise the list would still be
                // marked as showing search results. The search text is kept, so its menu item
                // remains available.
                bar.objectSearchActive = 0;
            } else if (category == IDM_LIBRARY_CUSTOM_PLANTS) {
                bar.customPlantSearchActive = 0;
            } else if (category == IDM_LIBRARY_TRIMS) {
                g_App.standardTrimFlag = 0;
            }
        } else if (category == IDM_LIBRARY_OBJECTS && id == kPlantSearchGroup) {
            bar.objectSearchActive = 1;
            ResetPosition(category);
            PopulateObjectEntries();
        } else if (category == IDM_LIBRARY_CUSTOM_PLANTS) {
            if (id == 701) {
                ShowFindCustomPlantDialog();
            } else if (id == kPlantSearchGroup) {
                bar.customPlantSearchActive = 1;
                ResetPosition(category);
            } else {
                CarryOutFloriskChoice(id, kCustomPlantIds);
            }
        }
        return true;
    }
    switch (category) {
    case IDM_LIBRARY_CUSTOM_COLOURS: {
        const int32_t group = id == 1 ? 0 : id;
        const bool known = id == 1 || id == 12 || id == 24 || id == 36 || id == 48 || id == 60;
        if (known && group != bar.colourGroupFirst) {
            bar.colourGroupFirst = group;
            ResetPosition(category);
        }
        return true;
    }
    case IDM_LIBRARY_MATERIALS:
    case IDM_LIBRARY_USER_MATERIALS:
        if (const NumberedGroup* group = FindGroup(kTextureGroups, id)) {
            if (group->first != bar.textureGroupFirst) {
                bar.textureGroupFirst = group->first;
                bar.textureGroupCount = group->count;
                // Picking another group from the user materials moves to the built-in material
                // library, so the position is reset for that category and ShowLibraryAgain lists
                // it.
                g_App.libraryCategory = IDM_LIBRARY_MATERIALS;
                ResetPosition(IDM_LIBRARY_MATERIALS);
            }
        }
        return true;
    case IDM_LIBRARY_PLANTS:
        if (id == 9) {
            ShowFindPlantDialog();
        } else if (!CarryOutFloriskChoice(id, kLibraryPlantIds) && id != bar.plantGroupFirst &&
                   (id == kPlantSearchGroup || FindGroup(kPlantGroups, id))) {
            bar.plantGroupFirst = id;
            // The search id is not in the group table, so looking up its count would give null.
            // The previous count stays in place while the search is listed.
            if (id != kPlantSearchGroup) {
                bar.plantGroupCount = FindGroup(kPlantGroups, id)->count;
            }
            ResetPosition(category);
        }
        return true;
    default: return true;
    }
}

// Lists the current category in the bar and switches the content list to its page.
void ShowLibraryAgain() {
    LibraryBarState& bar = g_App.libraryBar;
    const int16_t category = g_App.libraryCategory;
    const int16_t mode = BarModeOfCategory(category);
    if (mode > 0) {
        SetLibraryBarMode(mode);
        // The selection is restored after the mode is set and before the entries are filled. After
        // a ResetPosition this is the cleared or first entry; otherwise it is the one remembered
        // for that mode.
        bar.selectedEntry = bar.rememberedEntry[mode];
        switch (mode) {
        case kBarModeObjects: PopulateObjectEntries(); break;
        case kBarModeTemplates: PopulateTemplateEntries(); break;
        case kBarModeUserMaterials: PopulateMaterialEntries(); break;
        case kBarModeCustomPlants: PopulatePlantTextureEntries(); break;
        case kBarModeCustomMaterials: PopulateCustomMaterialEntries(); break;
        case kBarModeSymbols: PopulateSymbolEntries(); break;
        case kBarModeTrims: PopulateTrimEntries(); break;
        case kBarModeAccessories: PopulateAccessoryEntries(); break;
        case kBarModePaints: ListPaintCategory(); break;
        case kBarModeLightingEffects: FillMaterialLibraryPane(); break;
        // Modes without a filler of their own list a run of ids, such as the plant, colour and
        // texture groups.
        default: PopulateIdRangeEntries(); break;
        }
    }
    const int panel = PanelModeOfCategory(category);
    if (panel >= 0) {
        SwitchLibraryPanelMode(panel);
    }
}

bool g_menuOpen = false;

// Sets the open flag for as long as a menu is built and tracked.
struct PopupMenuOpenScope {
    // Tying the flag to the scope clears it on each way out of the block, including when no menu
    // could be built.
    PopupMenuOpenScope() { g_menuOpen = true; }
    ~PopupMenuOpenScope() { g_menuOpen = false; }
};

} // namespace

void SwitchLibraryPanelMode(int mode) {
    const uint16_t previous = g_App.toolCategory;
    // The new category is stored before the switch runs, so the old one has to be saved first and
    // handed over as an argument.
    g_App.toolCategory = static_cast<uint16_t>(mode);
    SwitchToolCategory(previous, static_cast<uint16_t>(mode));
}

bool LibraryNavMenuOpen() {
    return g_menuOpen;
}

// The caller owns the returned menu and must destroy it. It need not be the one created here, as
// AppendCatalog can swap it. Null means that creation failed; an empty menu is possible for a
// level with nothing to offer.
HMENU BuildLibraryNavMenu(int16_t level, HBITMAP arrow) {
    NavMenu nav;
    nav.menu = CreatePopupMenu();
    nav.category = g_App.libraryCategory;
    nav.arrow = arrow;
    if (!nav.menu) {
        return nullptr;
    }
    if (level == 1) {
        BuildLibraryMenu(nav);
    } else if (level == 2) {
        BuildCategoryMenu(nav);
    } else {
        BuildSubCategoryMenu(nav);
    }
    return nav.menu;
}

void CarryOutLibraryNavChoice(int id) {
    // The shared ids are tried first and end here. The rest are read by the current category,
    // since the same small number means different things: 1 is a folder, the first colour group or
    // the Florisk dialog.
    if (id <= 0 || CarryOutFixedChoice(id)) {
        return;
    }
    if (CarryOutCategoryChoice(id, CatalogFolderTable(g_App.libraryCategory))) {
        ShowLibraryAgain();
    }
}

void ShowLibraryNavMenu(const RECT* row, HWND pane, int16_t level) {
    if (!g_App.currentDocument || !row) {
        return;
    }
    int id = 0;
    {
        // The block closes before the choice is carried out, so LibraryNavMenuOpen is already
        // false while dialogs opened by the choice are running.
        PopupMenuOpenScope open;
        HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
        HBITMAP arrow = LoadBitmapA(resources, MAKEINTRESOURCEA(kCategoryArrowBitmap));
        if (HMENU menu = BuildLibraryNavMenu(level, arrow)) {
            // The row is in the pane's client coordinates, but menus are placed in screen
            // coordinates. With right alignment the menu's right edge sits at the row's left side,
            // so it opens to the left of the row.
            POINT at = {row->left, row->top};
            ClientToScreen(pane, &at);
            id = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_LEFTBUTTON, at.x,
                                      at.y, pane, nullptr);
            // Destroying a menu does not free bitmaps attached to its items, so the arrow is
            // deleted separately, and only after the menu that may use it is gone.
            DestroyMenu(menu);
        }
        if (arrow) {
            DeleteObject(arrow);
        }
    }
    // A menu closed without a choice, or one that could not be built, leaves the id at 0, which is
    // ignored there.
    CarryOutLibraryNavChoice(id);
}

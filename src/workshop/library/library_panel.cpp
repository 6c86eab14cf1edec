// The library column's state, its catalogs and the fixed material kinds and colour groups.
#include "workshop/library/library_panel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "content/library_bar.h"
#include "content/library_catalogs.h"
#include "content/library_navigation.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "workshop/frame/frame_window.h"
#include "workshop/library/object_search.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

// Holds the state of the library column and the tables that describe its libraries, and answers
// lookups from them. A category leads to a catalog row, which gives the catalog file, its section
// and the folder of its items. From there the menu builders fill the catalog's folder table, and
// SelectLibraryCategory takes the first entry as the current folder. Scroll and selection are kept
// per mode, so each library returns to where it was left. The menu builders read
// g_Library.category, so it must be set before they are called.
LibraryPanelState g_Library = {};

namespace {

struct CatalogRow {
    int16_t category;
    const char* file;          // under the shared data folder, or the program folder for effects
    const char* section;
    const char* itemRoot;      // the folder the catalog's folders lie in
    const char* folderWord;    // SelectLibraryCategory's result for an empty catalog
    bool underProgram;
};

// RowOf indexes this table with the Catalog value, and CatalogOfCategory turns a row number back
// into one, so the rows must stand in the order of that enumeration.
const CatalogRow kCatalogs[] = {
    {kObjectLibrary, "\\ObjectCat.ini", "Object", "\\Objects", "Objects", false},
    {kCustomMaterialLibrary, "\\CustomMaterialsCat.ini", "Custom Materials", "\\Textures\\CustomTextures",
     "CustomTextures", false},
    {kPaintLibrary, "\\PaintCat.ini", "Paint", "\\Paint", "Paint", false},
    {kEffectLibrary, "\\LWE\\LWEffectsCat.ini", "LWE", "\\LWE", "LWE", true},
};

// The first number identifies a kind and is also its menu command, so it must be unique and stay
// clear of the library commands 550 to 601. The last number is the menu group.
const MaterialKind kKinds[] = {
    {850, 66, "Brick", 1},      {1300, 48, "Siding", 1},       {1350, 42, "Stone", 1},
    {1400, 9, "Stucco", 1},     {800, 23, "Block", 1},         {1900, 56, "Carpet", 2},
    {2050, 102, "Tile", 2},     {1700, 135, "Fabric", 2},      {1600, 31, "Wall Covering", 3},
    {2200, 48, "Wood", 4},      {2300, 45, "Wood Deck", 4},    {1100, 30, "Mulch", 5},
    {2000, 15, "Gravel", 5},    {1200, 16, "Paver Brick", 6},  {950, 6, "Concrete", 6},
    {1250, 36, "Roofing", 7},   {1150, 21, "Grass", 8},        {1550, 2, "Sky", 8},
};

struct ColourGroup {
    int32_t first;
    const char* name;
};
// BuildLibraryMenu lists these first numbers itself and uses the names without a null test, so a
// number removed here must go there too.
const ColourGroup kGroups[] = {{0, "Winter Colors"},  {12, "Spring Colors"}, {24, "Summer Colors"},
                               {36, "Fall Colors"},   {48, "Contemporary"},  {60, "Gray Tones"}};

const CatalogRow& RowOf(Catalog catalog) {
    return kCatalogs[static_cast<int>(catalog)];
}

// Frees the texts and not the table itself. The slots are set to null so that a second call is
// harmless, and a filled slot must hold memory from malloc.
void FreeTable(char** table) {
    for (int i = 0; i < kFolderTableSlots; i++) {
        free(table[i]);
        table[i] = nullptr;
    }
}

bool FolderMode(int16_t mode) {
    return mode == kObjectMode || mode == kCustomMaterialMode || mode == kPaintMode || mode == kEffectMode;
}

// The line menus and the names check the current folder only while a folder is listed.
bool LevelChecks() {
    return FolderMode(g_Library.mode) && !(g_Library.mode == kObjectMode && g_Library.showingSearchResults);
}

// Puts the defaults in place during static initialisation. g_Library is defined earlier in this
// file and is ready by then, but whatever ResetLibraryPanel calls must not rely on another file's
// dynamic initialisers having run.
struct StartValues {
    StartValues() { ResetLibraryPanel(); }
} g_StartValues;

} // namespace

void ResetLibraryPanel() {
    for (CatalogFolders& folders : g_Library.catalogs) {
        // The tables must be freed before the state is overwritten below, or the pointers to their
        // texts would be lost.
        FreeTable(folders.table);
    }
    g_Library = LibraryPanelState{};
    FreeSearchResults();
    ForgetLibraryObjectCount();
    g_Library.category = kMaterialLibrary;
    g_Library.mode = kMaterialMode;
    g_Library.selectedEntryId = -1;
    for (int i = 0; i < kModeSlots; i++) {
        g_Library.savedSelection[i] = -1;
    }
    g_Library.savedSelection[kCustomMaterialMode] = 1;
    // These two numbers are the Brick row of kKinds and have to change together with it.
    g_Library.materialCategory = 850;
    g_Library.materialTextureCount = 66;
}

HWND LibraryBarWindow() {
    return g_Frame.children[kLibraryEntriesId];
}

HWND& LibraryNavWindow() {
    static HWND window = nullptr;
    return window;
}

HWND& ColourRampWindow() {
    static HWND window = nullptr;
    return window;
}

// Returns a reference so that callers can assign through it. A mode outside 1 to kModeSlots - 1,
// such as the 0 from ModeOfCategory, gets a spare that is set to -1 on each call, so a value
// written to it is not kept. SavedScroll does the same with 0.
int32_t& SavedSelection(int16_t mode) {
    static int32_t spare;
    return mode > 0 && mode < kModeSlots ? g_Library.savedSelection[mode] : (spare = -1);
}

int32_t& SavedScroll(int16_t mode) {
    static int32_t spare;
    return mode > 0 && mode < kModeSlots ? g_Library.savedScroll[mode] : (spare = 0);
}

int16_t ModeOfCategory(int16_t category) {
    switch (category) {
    case kCustomMaterialLibrary:
        return kCustomMaterialMode;
    case kMaterialLibrary:
        return kMaterialMode;
    case kCustomColourLibrary:
        return kCustomColourMode;
    case kObjectLibrary:
        return kObjectMode;
    case kPaintLibrary:
        return kPaintMode;
    case kColourRampLibrary:
        return kColourRampMode;
    case kEffectLibrary:
        return kEffectMode;
    default:
        return 0;
    }
}

// On false the catalog argument is left unset, so callers must test the result before using it.
bool CatalogOfCategory(int16_t category, Catalog* catalog) {
    for (int i = 0; i < static_cast<int>(Catalog::Count); i++) {
        if (kCatalogs[i].category == category) {
            *catalog = static_cast<Catalog>(i);
            return true;
        }
    }
    return false;
}

CatalogFolders& Folders(Catalog catalog) {
    return g_Library.catalogs[static_cast<int>(catalog)];
}

bool CatalogFile(Catalog catalog, char* path, size_t size, const char** section) {
    const CatalogRow& row = RowOf(catalog);
    const char* folder = row.underProgram ? g_App.programFolder : g_App.sharedDataFolder;
    if (!folder || !folder[0] || !path) {
        return false;
    }
    const int n = snprintf(path, size, "%s%s", folder, row.file);
    if (section) {
        *section = row.section;
    }
    // snprintf returns the length that the whole path needs, so a result equal to or above size
    // means it was cut. With a 260-byte buffer, 259 characters still fit and 260 fail.
    return n > 0 && static_cast<size_t>(n) < size;
}

bool CatalogItemRoot(Catalog catalog, char* path, size_t size) {
    const CatalogRow& row = RowOf(catalog);
    const char* folder = row.underProgram ? g_App.programFolder : g_App.sharedDataFolder;
    if (!folder || !folder[0] || !path) {
        return false;
    }
    const int n = snprintf(path, size, "%s%s", folder, row.itemRoot);
    return n > 0 && static_cast<size_t>(n) < size;
}

// A null table gives null. If the category has no catalog or the path cannot be formed, the old
// folders are freed and an empty menu is returned, so no command can pick a stale folder. The
// caller destroys the menu.
HMENU BuildCatalogMenu(char* currentFolder, char** folderTable) {
    Catalog catalog;
    char file[MAX_PATH];
    const char* section = nullptr;
    if (!folderTable) {
        return nullptr;
    }
    if (!CatalogOfCategory(g_Library.category, &catalog) || !CatalogFile(catalog, file, sizeof file, &section)) {
        FreeTable(folderTable);
        return CreatePopupMenu();
    }
    const int16_t mode = g_Library.mode;
    const bool checks = FolderMode(mode) || mode == 6;
    return ReadCatalogMenu(file, section, currentFolder, folderTable, checks, true);
}

HMENU BuildLibraryLevelMenu(char* currentFolder, char** folderTable, int level, HBITMAP arrow) {
    Catalog catalog;
    char file[MAX_PATH];
    const char* section = nullptr;
    if (!folderTable) {
        return nullptr;
    }
    if (!CatalogOfCategory(g_Library.category, &catalog) || !CatalogFile(catalog, file, sizeof file, &section)) {
        FreeTable(folderTable);
        return CreatePopupMenu();
    }
    return ReadCatalogLevelMenu(file, section, currentFolder, folderTable, static_cast<int16_t>(level),
                                g_Library.lines[1], arrow, LevelChecks());
}

void ResolveLibraryLevelNames(const char* currentFolder) {
    Catalog catalog;
    char file[MAX_PATH];
    const char* section = nullptr;
    if (!currentFolder || !LevelChecks() || !CatalogOfCategory(g_Library.category, &catalog) ||
        !CatalogFile(catalog, file, sizeof file, &section)) {
        return;
    }
    char group[kCatalogValueSize] = "", sub[kCatalogValueSize] = "";
    if (!FindCatalogNamesInFile(file, section, currentFolder, group, sub)) {
        return;
    }
    snprintf(g_Library.lines[1], kLineTextSize, "%s", group);
    if (sub[0]) {
        snprintf(g_Library.lines[2], kLineTextSize, "%s", sub);
    }
}

void SplitLibraryFolder(const char* currentFolder) {
    const char* folder = currentFolder ? currentFolder : "";
    const char* slash = strchr(folder, '\\');
    const size_t head = slash ? static_cast<size_t>(slash - folder) : strlen(folder);
    snprintf(g_Library.lines[1], kLineTextSize, "%.*s", static_cast<int>(head), folder);
    snprintf(g_Library.lines[2], kLineTextSize, "%s", slash ? slash + 1 : "");
    g_Library.dropArrow[1] = g_Library.lines[1][0] != '\0';
    g_Library.dropArrow[2] = g_Library.lines[2][0] != '\0';
    ResolveLibraryLevelNames(folder);
}

void SelectLibraryCategory(int16_t category, char* result) {
    Catalog catalog;
    if (!result || !CatalogOfCategory(category, &catalog)) {
        return;
    }
    const CatalogRow& row = RowOf(catalog);
    snprintf(result, kFolderSize, "%s", row.folderWord);
    // Set before the menu is built, because BuildCatalogMenu finds the catalog through it. It
    // stays set even when the catalog turns out to be empty.
    g_Library.category = category;
    CatalogFolders& folders = Folders(catalog);
    // The menu is built for its side effect of filling the folder table and is destroyed at once.
    if (HMENU menu = BuildCatalogMenu(folders.current, folders.table)) {
        DestroyMenu(menu);
    }
    // With no first folder the current folder, scroll and selection stay as they were, and result
    // keeps the catalog's folder word. The result buffer must hold kFolderSize bytes.
    if (!folders.table[0]) {
        return;
    }
    snprintf(folders.current, sizeof folders.current, "%s", folders.table[0]);
    const int16_t mode = ModeOfCategory(category);
    SavedScroll(mode) = 0;
    SavedSelection(mode) = category == kPaintLibrary ? 1 : -1;
    snprintf(result, kFolderSize, "%s", folders.current);
}

const MaterialKind* MaterialKinds(int* count) {
    if (count) {
        *count = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
    }
    return kKinds;
}

// Needs the exact first number: 850 finds Brick, 851 finds nothing. CarryOutLibraryMenuCommand
// depends on the null to ignore commands that are not kinds.
const MaterialKind* FindMaterialKind(int32_t first) {
    for (const MaterialKind& kind : kKinds) {
        if (kind.first == first) {
            return &kind;
        }
    }
    return nullptr;
}

const char* ColourGroupName(int32_t first) {
    for (const ColourGroup& group : kGroups) {
        if (group.first == first) {
            return group.name;
        }
    }
    return nullptr;
}

int32_t ColourRampValue() {
    const DesignSettings* settings = CurrentSettings();
    return settings ? settings->colourRampShift : 0;
}

// Without settings the colour is black, although ColourRampValue alone would give 0, a valid ramp
// value.
COLORREF GetColorRampColor(int32_t n) {
    if (!CurrentSettings()) {
        return RGB(0, 0, 0);
    }
    return ColorRampColorAt(ColourRampValue(), n);
}

// Without settings the text is left as it is, so the line then reads just as the caller wrote it.
void AppendColorRampLetter(char* text, size_t size) {
    if (CurrentSettings()) {
        AppendColorRampLetterOf(ColourRampValue(), text, size);
    }
}

} // namespace workshop

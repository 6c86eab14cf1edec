// The library column at the right edge of the workshop's frame: which library it shows (its
// category) and how its entries look (its mode), what is selected and scrolled in every mode, and
// the catalogs that divide the object, custom-material, paint and effect libraries into folders.
// One instance for the process, on the user-interface thread.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace workshop {

// Libraries (categories).
constexpr int16_t kCustomMaterialLibrary = 3000;
constexpr int16_t kMaterialLibrary = 3001;
constexpr int16_t kCustomColourLibrary = 3002;
constexpr int16_t kObjectLibrary = 3003;
constexpr int16_t kNoLibrary = 3004;
constexpr int16_t kPaintLibrary = 3005;
constexpr int16_t kColourRampLibrary = 3006;
constexpr int16_t kEffectLibrary = 3007;

// Modes: what the entries are.
constexpr int16_t kCustomColourMode = 1;
constexpr int16_t kMaterialMode = 2;
constexpr int16_t kObjectMode = 3;
constexpr int16_t kColourRampMode = 8;
constexpr int16_t kCustomMaterialMode = 9;
constexpr int16_t kLayersPaneMode = 10;
constexpr int16_t kPropertiesPaneMode = 11;
constexpr int16_t kBackdropPaneMode = 13;
constexpr int16_t kPaintMode = 14;
constexpr int16_t kEffectMode = 15;
constexpr int kModeSlots = 16;

constexpr int kLineTextSize = 512;
constexpr int kSearchWordSize = 250;
constexpr int kFolderTableSlots = 500;
constexpr int kFolderSize = 512;

// The four catalog libraries.
enum class Catalog { Objects, CustomMaterials, Paints, Effects, Count };

struct CatalogFolders {
    char current[kFolderSize];          // relative to the catalog's item folder
    char* table[kFolderTableSlots];     // heap texts: menu command n is slot n - 1
};

struct LibraryPanelState {
    int16_t category;
    int16_t mode;
    int32_t selectedEntryId;            // -1 none
    int32_t savedSelection[kModeSlots];
    int32_t savedScroll[kModeSlots];
    int32_t currentScroll;
    int32_t scrollMaximum;
    int32_t entryCount;
    int32_t materialCategory;           // first texture number of the material kind
    int32_t materialTextureCount;
    int32_t colorGroup;                 // first of the 12 colour slots shown
    char searchWord[kSearchWordSize];
    bool showingSearchResults;
    CatalogFolders catalogs[static_cast<int>(Catalog::Count)];
    char lines[3][kLineTextSize];       // the navigation bar's lines
    char shownLines[3][kLineTextSize];  // the same shortened to fit
    bool dropArrow[3];
    bool pressed[3];
    bool tappelPlacement;
    bool menuTracking;
};
extern LibraryPanelState g_Library;

// Puts the state to its start values (frees the folder tables).
void ResetLibraryPanel();

// The windows of the column: the library bar (SymbarClass), the navigation bar and the colour
// ramp window.
HWND LibraryBarWindow();
HWND& LibraryNavWindow();
HWND& ColourRampWindow();

// The saved selection and scroll of a mode (a dummy slot for modes without one).
int32_t& SavedSelection(int16_t mode);
int32_t& SavedScroll(int16_t mode);

// The mode that lists a category's entries (0 for 3004 and unknown categories).
int16_t ModeOfCategory(int16_t category);

// The catalog of a category (custom materials, objects, paints, effects); false for the others.
bool CatalogOfCategory(int16_t category, Catalog* catalog);
CatalogFolders& Folders(Catalog catalog);
// The catalog file's path and section; false while its folder is unknown.
bool CatalogFile(Catalog catalog, char* path, size_t size, const char** section);
// The folder the catalog's folders lie in: "<shared>\Objects", "<shared>\Textures\CustomTextures",
// "<shared>\Paint" or "<program>\LWE"; false while unknown.
bool CatalogItemRoot(Catalog catalog, char* path, size_t size);

// The whole catalog of the current category as a popup menu (categories as items, or submenus of
// their subcategories); refills the table. The current folder's item is checked (exact comparison)
// in the folder modes. Empty for a category without a catalog.
HMENU BuildCatalogMenu(char* currentFolder, char** folderTable);
// The menu of navigation line 2 (level 1: the categories) or line 3 (level 2: the subcategories
// of the category named on line 2); checks compare without regard to case.
HMENU BuildLibraryLevelMenu(char* currentFolder, char** folderTable, int level, HBITMAP arrow);
// Puts the catalog's display names for the current folder on lines 2 and 3.
void ResolveLibraryLevelNames(const char* currentFolder);
// Line 2 = the folder up to its first backslash, line 3 the rest, each with a drop arrow when not
// empty; then the catalog's names.
void SplitLibraryFolder(const char* currentFolder);

// Makes a catalog category current with the first folder of its catalog (saved scroll 0, saved
// selection -1, paints 1); `result` (kFolderSize) receives the folder, or the library's folder
// word when the catalog lists none.
void SelectLibraryCategory(int16_t category, char* result);

// Material kinds of the material library and colour groups of the custom colours.
struct MaterialKind {
    int32_t first;
    int32_t count;
    const char* name;
    int group;
};
const MaterialKind* MaterialKinds(int* count);
const MaterialKind* FindMaterialKind(int32_t first);
const char* ColourGroupName(int32_t first);

// The colour ramp value of the open design (0 to 240), and the colour of ramp entry n; black
// without a design.
int32_t ColourRampValue();
COLORREF GetColorRampColor(int32_t n);
// Appends " - A" to " - Y" for the design's ramp value; nothing without a design.
void AppendColorRampLetter(char* text, size_t size);

} // namespace workshop

// The libraries by category id, their catalog files and the folder tables read from them.
#include "content/library_catalogs.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/ids/command_ids.h"
#include "io/content_paths.h"

namespace {

// Maps each library category to its catalog INI file and folders, and turns the numbered entries
// of that file into popup menus with a parallel table of folder texts. The menu readers follow one
// rule: command id n stands for table slot n - 1, so a menu and the table filled with it belong
// together. The start-up and selection code builds such a menu only to fill the table, then takes
// slot 0 as the category's current folder. BuildCatalogMenu and BuildNavCatalogMenu take their
// category from g_App.libraryCategory, which has to be set before they are called; ReadCatalogMenu
// and ReadCatalogLevelMenu take file and section as arguments instead. A reverse lookup leads from
// a folder back to its catalog names.
const char kDone[] = "Done";

// Every library the bar can show. The order of the catalog libraries below is the order start-up
// reads their catalogs in.
const LibraryCategoryInfo kCategories[] = {
    {IDM_LIBRARY_CUSTOM_COLOURS, nullptr, nullptr, nullptr, nullptr, kBarModeColours, false},
    {IDM_LIBRARY_MATERIALS, nullptr, nullptr, nullptr, nullptr, kBarModeLibraryMaterials, false},
    {IDM_LIBRARY_OBJECTS, "\\ObjectCat.ini", "Object", "Objects", "\\Objects", kBarModeObjects, false},
    {IDM_LIBRARY_TEMPLATES, "\\TemplateCat.ini", "Template", "Templates", "\\Templates", kBarModeTemplates, false},
    {IDM_LIBRARY_PLANTS, nullptr, nullptr, nullptr, nullptr, kBarModePlants, false},
    {IDM_LIBRARY_TRIM_TEXTURES, nullptr, nullptr, nullptr, nullptr, kBarModeTrimTextures, false},
    {IDM_LIBRARY_COLOUR_RAMP, nullptr, nullptr, nullptr, nullptr, kBarModeColourRamp, false},
    {IDM_LIBRARY_USER_MATERIALS, nullptr, nullptr, nullptr, "\\Textures\\Custom", kBarModeUserMaterials, false},
    {IDM_LIBRARY_CUSTOM_PLANTS, "\\PlantCat.ini", "Plant", "CustomPlants", "\\Textures\\CustomPlants",
     kBarModeCustomPlants, false},
    {IDM_LIBRARY_CUSTOM_MATERIALS, "\\CustomMaterialsCat.ini", "Custom Materials", "CustomTextures",
     "\\Textures\\CustomTextures", kBarModeCustomMaterials, false},
    {IDM_LIBRARY_SYMBOLS, "\\SymbolCat.ini", "Symbol", "2DSymbols", "\\2DSymbols", kBarModeSymbols, false},
    {IDM_LIBRARY_DOOR_TEMPLATES, "\\DoorCat.ini", "Door", "Doors", "\\Components\\Doors", kBarModeDoors, false},
    {IDM_LIBRARY_WINDOW_TEMPLATES, "\\WindowCat.ini", "Window", "Windows", "\\Components\\Windows", kBarModeWindows,
     false},
    {IDM_LIBRARY_TRIMS, "\\TrimCat.ini", "Trim", "Trim", "\\Components\\Trim", kBarModeTrims, false},
    {IDM_LIBRARY_ACCESSORIES, "\\AccessoriesCat.ini", "Accessories", "Accessories",
     "\\Textures\\CustomTextures\\Accessories", kBarModeAccessories, false},
    {IDM_LIBRARY_PAINTS, "\\PaintCat.ini", "Paint", "Paint", "\\Paint", kBarModePaints, false},
    {5457, "\\Components\\CeilingFanCat.ini", "CeilingFan", "CeilingFan", "\\Components\\CeilingFan", 18, false},
    {5462, "\\Components\\SinkCat.ini", "Sink", "Sink", "\\Components\\Sink", 19, false},
    {5463, "\\Components\\TubCat.ini", "Tub", "Tub", "\\Components\\Tub", 20, false},
    {5464, "\\Components\\ShowerCat.ini", "Shower", "Shower", "\\Components\\Shower", 21, false},
    {5458, "\\Components\\WaterHeaterCat.ini", "WaterHeater", "WaterHeater", "\\Components\\WaterHeater", 22, false},
    {5459, "\\Components\\FurnaceCat.ini", "Furnace", "Furnace", "\\Components\\Furnace", 23, false},
    {5460, "\\Components\\AirConditionerCat.ini", "AirCond", "AirConditioner", "\\Components\\AirConditioner", 24,
     false},
    {5461, "\\Components\\HeatPumpCat.ini", "HeatPump", "HeatPump", "\\Components\\HeatPump", 25, false},
    {5465, "\\Components\\ToiletCat.ini", "Toilet", "Toilet", "\\Components\\Toilet", 26, false},
    {5543, "\\Components\\EdgingCat.ini", "Edging", "Edging", "\\Components\\Edging", 27, false},
    {IDM_LIBRARY_LIGHTING_EFFECTS, "\\LWE\\LWEffectsCat.ini", "LWE", "LWE", "\\LWE", kBarModeLightingEffects, true},
};

// The position of an id here is also its index in g_Catalogs, whose size follows from this list.
// Every id needs a row in kCategories with a section and a catalog file, because TakeFirstFolder
// and SelectLibraryCategory use the row they look up without a null test.
const int16_t kCatalogOrder[] = {IDM_LIBRARY_OBJECTS,
                                 IDM_LIBRARY_SYMBOLS,
                                 IDM_LIBRARY_TEMPLATES,
                                 IDM_LIBRARY_ACCESSORIES,
                                 IDM_LIBRARY_CUSTOM_PLANTS,
                                 IDM_LIBRARY_CUSTOM_MATERIALS,
                                 IDM_LIBRARY_TRIMS,
                                 IDM_LIBRARY_WINDOW_TEMPLATES,
                                 IDM_LIBRARY_DOOR_TEMPLATES,
                                 IDM_LIBRARY_PAINTS,
                                 5457, 5458, 5459, 5460, 5461, 5462, 5463, 5464, 5465, 5543,
                                 IDM_LIBRARY_LIGHTING_EFFECTS};
constexpr int kCatalogCount = sizeof kCatalogOrder / sizeof kCatalogOrder[0];

// The folder state of each catalog library, in the order of kCatalogOrder. It lasts the whole run,
// so its texts are the program's own and not design records.
struct CatalogState {
    // Each slot owns a _strdup copy or is null. Slot s holds the folder that command id s + 1
    // opens, written as "category folder joined with sub-category folder" or as the category
    // folder alone.
    char* slots[kCatalogSlots];
    // The folder chosen last, in the same form as the slots, so the two can be compared as text to
    // place the check mark.
    char current[kCatalogFolderSize];
};
// Static storage starts zeroed, so the slots are null before the first ClearTable frees anything.
CatalogState g_Catalogs[kCatalogCount];

// Gives the index into g_Catalogs, or -1 for a category without a catalog, such as the colour
// ramp. Callers have to test for -1 before indexing.
int CatalogIndex(int16_t category) {
    for (int i = 0; i < kCatalogCount; i++) {
        if (kCatalogOrder[i] == category) {
            return i;
        }
    }
    return -1;
}

// Works on exactly kCatalogSlots pointers, so any table passed to the menu builders must be that
// long and hold only nulls or malloc'd texts; an uninitialised table would have stray pointers
// freed. Setting each slot to null lets the table be cleared again and marks it as unused.
void ClearTable(char** table) {
    for (int s = 0; s < kCatalogSlots; s++) {
        if (table[s]) {
            free(table[s]);
            table[s] = nullptr;
        }
    }
}

// A value of the catalog, "Done" when the key is missing.
void ReadValue(const char* section, const char* key, const char* file, char* value) {
    // The buffer must hold kCatalogValueSize characters; a longer value is cut to fit and still
    // terminated. Only a missing key gives the default, while a key with nothing after the equals
    // sign gives an empty text.
    GetPrivateProfileStringA(section, key, kDone, value, kCatalogValueSize, file);
}

// The comparison is exact: "done" in lower case counts as an ordinary value.
bool IsDone(const char* value) {
    return strcmp(value, kDone) == 0;
}

// The n-th entry of a catalog section: its name and its Directory value ("Done" when missing).
// False after the last entry (a missing name or the name "Done").
bool ReadCatalogEntry(const char* section, int n, const char* file, char* name, char* folder) {
    // The 32 extra characters leave room for the number, the suffix "Directory" and the terminator
    // around the longest section name. For n = 2 and section "Object" the keys are "2Object" and
    // "2ObjectDirectory". An entry's name is in turn the section of its sub-categories: an entry
    // named "Chairs" has its own under [Chairs] as "1Chairs", "2Chairs" and so on.
    char key[kCatalogValueSize + 32];
    snprintf(key, sizeof key, "%d%s", n, section);
    ReadValue(section, key, file, name);
    // A gap in the numbering ends the list: with entries 1, 2 and 4, entry 4 is not reached. The
    // folder buffer is left unwritten in this case.
    if (IsDone(name)) {
        return false;
    }
    snprintf(key, sizeof key, "%d%sDirectory", n, section);
    ReadValue(section, key, file, folder);
    return true;
}

// A Directory value names a folder only when it stays inside the library.
bool IsUsableFolder(const char* value) {
    return !IsDone(value) && IsNameInsideFolder(value);
}

// The bar lists a folder library, not search results: only then does a menu check its folder.
bool BarListsCurrentFolder() {
    const LibraryBarState& bar = g_App.libraryBar;
    const int16_t mode = bar.mode;
    const bool folderMode = mode == kBarModeObjects || mode == kBarModeTemplates ||
                            (mode >= kBarModeCustomPlants && mode <= kBarModeCount);
    if (!folderMode) {
        return false;
    }
    // Search results come from no single folder, so a check mark in the menu would be misleading.
    // Each search flag counts only in its own mode.
    if (mode == kBarModeCustomPlants && bar.customPlantSearchActive) {
        return false;
    }
    return !(mode == kBarModeObjects && bar.objectSearchActive);
}

// Reads the catalog into the menu and the table. A slot is counted also when its text cannot be
// kept, so the commands after it keep their numbers.
void ReadCatalog(const char* section, const char* file, HMENU menu, const char* currentFolder, char** table,
                 bool checks, bool exactChecks) {
    // Exact checks compare case-sensitively; otherwise two spellings of a folder that differ only
    // in case match, as they do in Windows file names.
    const auto same = [exactChecks](const char* a, const char* b) {
        return (exactChecks ? strcmp(a, b) : _stricmp(a, b)) == 0;
    };
    // Counts the slots used, across all submenus, and so gives the next command id, s + 1. It
    // grows only for items that open a folder, while n counts catalog entries: if entry 2 of three
    // plain entries has no usable folder, entries 1 and 3 get ids 1 and 2.
    int s = 0;
    char name[kCatalogValueSize], folder[kCatalogValueSize];
    for (int n = 1; s < kCatalogSlots; n++) {
        if (!ReadCatalogEntry(section, n, file, name, folder)) {
            break;
        }
        if (!IsUsableFolder(folder)) {
            // Skipping the category here also drops its sub-categories, since their folders are
            // joined onto this one.
            continue;
        }
        HMENU submenu = nullptr;
        bool groupChecked = false;
        char subName[kCatalogValueSize], subFolder[kCatalogValueSize];
        for (int k = 1; s < kCatalogSlots; k++) {
            if (!ReadCatalogEntry(name, k, file, subName, subFolder)) {
                break;
            }
            // The submenu is made as soon as a first sub-category exists, before its folder is
            // checked. A category whose sub-categories are all unusable therefore appears as an
            // empty submenu and takes no slot. If the submenu cannot be created, the category is
            // listed below as a plain item.
            if (k == 1) {
                submenu = CreatePopupMenu();
                if (!submenu) {
                    break;
                }
            }
            if (!IsUsableFolder(subFolder)) {
                continue;
            }
            char joined[kCatalogFolderSize];
            if (!JoinLibraryPath(folder, subFolder, joined, sizeof joined)) {
                continue;
            }
            AppendMenuA(submenu, MF_STRING, (UINT_PTR)(s + 1), subName);
            table[s] = _strdup(joined);
            if (checks && same(joined, currentFolder)) {
                // The item just appended is the last one, so its position is the count less one.
                CheckMenuItem(submenu, (UINT)(GetMenuItemCount(submenu) - 1), MF_BYPOSITION | MF_CHECKED);
                groupChecked = true;
            }
            s++;
        }
        if (submenu) {
            // Attaching the submenu hands it to the parent menu: destroying the parent destroys it
            // too, so it must not be destroyed separately.
            AppendMenuA(menu, MF_POPUP | MF_STRING, (UINT_PTR)submenu, name);
            if (groupChecked) {
                // A popup item has no command id of its own, so it can be checked only by
                // position.
                CheckMenuItem(menu, (UINT)(GetMenuItemCount(menu) - 1), MF_BYPOSITION | MF_CHECKED);
            }
            continue;
        }
        // Reached only when no submenu was made, which means s has not moved since the outer loop
        // tested it and is still inside the table.
        AppendMenuA(menu, MF_STRING, (UINT_PTR)(s + 1), name);
        table[s] = _strdup(folder);
        if (checks && same(folder, currentFolder)) {
            CheckMenuItem(menu, (UINT)(s + 1), MF_BYCOMMAND | MF_CHECKED);
        }
        s++;
    }
}

// Reads the category's catalog into its table and gives it its first folder; the remembered
// entry of its bar mode becomes `remembered`. False when the catalog lists no folder.
bool TakeFirstFolder(int16_t category, int32_t remembered) {
    // The caller must have set g_App.libraryCategory to this same category. BuildCatalogMenu reads
    // the global, so with another value the table of this category would be filled from a
    // different catalog.
    const int index = CatalogIndex(category);
    if (index < 0) {
        return false;
    }
    CatalogState& state = g_Catalogs[index];
    // Only the filled table is wanted here; the menu, with its submenus, is destroyed at once. The
    // texts in the table are separate copies and outlast it.
    if (HMENU menu = BuildCatalogMenu(state.current, state.slots)) {
        DestroyMenu(menu);
    }
    // Returning here leaves the current folder, the scroll position and the remembered entry as
    // they were.
    if (!state.slots[0]) {
        return false;
    }
    snprintf(state.current, sizeof state.current, "%s", state.slots[0]);
    const int16_t mode = FindLibraryCategory(category)->barMode;
    // The saved position belonged to the folder shown before, so the new folder starts at the top.
    g_App.libraryBar.savedScroll[mode] = 0;
    g_App.libraryBar.rememberedEntry[mode] = remembered;
    return true;
}

} // namespace

// The row returned is part of a constant table and stays valid for the whole run. Its file,
// section and folder texts may be null, as they are for the custom colours, so callers test the
// ones they need.
const LibraryCategoryInfo* FindLibraryCategory(int16_t category) {
    for (const LibraryCategoryInfo& info : kCategories) {
        if (info.id == category) {
            return &info;
        }
    }
    return nullptr;
}

// The list has no end marker; CatalogCategoryCount gives its length.
const int16_t* CatalogCategories() {
    return kCatalogOrder;
}

int CatalogCategoryCount() {
    return kCatalogCount;
}

// Joins the root folder and the catalog file, and leaves `out` empty on every failure that has a
// buffer to write to. Lighting effects are looked up under the program folder, the other catalogs
// under the library root.
bool GetCatalogFilePath(int16_t category, char* out, size_t size) {
    if (!out || size == 0) {
        return false;
    }
    out[0] = '\0';
    const LibraryCategoryInfo* info = FindLibraryCategory(category);
    if (!info || !info->catalogFile) {
        return false;
    }
    const char* folder = info->underInstallation ? g_App.programFolder : LibraryRootFolder();
    if (!folder || !folder[0]) {
        return false;
    }
    // The result of snprintf is the length the whole path needs, without its terminator. "D:\Lib"
    // with "\ObjectCat.ini" makes 20 characters, so a size of 20 fails and 21 is enough. A cut
    // path is emptied so that it cannot be mistaken for another file.
    const int n = snprintf(out, size, "%s%s", folder, info->catalogFile);
    if (n < 0 || (size_t)n >= size) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// Builds root, items folder and the catalog's own folder in two steps. It needs an items folder
// but no catalog file, so it also serves the user materials, for which GetCatalogFilePath gives
// false.
bool CatalogFolderPath(int16_t category, const char* folder, char* out, size_t size) {
    if (!out || size == 0) {
        return false;
    }
    out[0] = '\0';
    const LibraryCategoryInfo* info = FindLibraryCategory(category);
    if (!info || !info->itemsFolder || !folder) {
        return false;
    }
    const char* root = info->underInstallation ? g_App.programFolder : LibraryRootFolder();
    if (!root || !root[0]) {
        return false;
    }
    char items[MAX_PATH];
    const int n = snprintf(items, sizeof items, "%s%s", root, info->itemsFolder);
    if (n < 0 || (size_t)n >= sizeof items) {
        return false;
    }
    return JoinLibraryPath(items, folder, out, size);
}

// Hands out the live table, not a copy. The next menu built into it frees the texts, so a caller
// must copy a folder text it wants to keep longer.
char** CatalogFolderTable(int16_t category) {
    const int index = CatalogIndex(category);
    return index < 0 ? nullptr : g_Catalogs[index].slots;
}

// This is the stored text itself, of kCatalogFolderSize characters; writing to it changes the
// category's current folder.
char* CurrentCatalogFolder(int16_t category) {
    const int index = CatalogIndex(category);
    return index < 0 ? nullptr : g_Catalogs[index].current;
}

// The table passed should be the one of g_App.libraryCategory, since that category's catalog is
// read. The menu returned belongs to the caller, who destroys it. A category without a catalog
// gives an empty menu and a cleared table, not null.
HMENU BuildCatalogMenu(char* currentFolder, char** folderTable) {
    // These tests come before ClearTable, so a null result from here leaves the table's earlier
    // contents in place.
    if (!currentFolder || !folderTable || !LibraryRootFolder() || !g_App.programFolder || !g_App.programFolder[0]) {
        return nullptr;
    }
    ClearTable(folderTable);
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return nullptr;
    }
    char file[MAX_PATH];
    const LibraryCategoryInfo* info = FindLibraryCategory(g_App.libraryCategory);
    if (info && GetCatalogFilePath(info->id, file, sizeof file)) {
        ReadCatalog(info->section, file, menu, currentFolder, folderTable, BarListsCurrentFolder(), false);
    }
    return menu;
}

// Does the work of BuildCatalogMenu for a catalog given by path, without reading the program's
// state; the caller decides about the check marks and how strictly they compare. The table is
// cleared even when file or section is null, and the menu is then empty.
HMENU ReadCatalogMenu(const char* file, const char* section, const char* currentFolder, char** folderTable,
                      bool checks, bool exactChecks) {
    if (!folderTable) {
        return nullptr;
    }
    ClearTable(folderTable);
    HMENU menu = CreatePopupMenu();
    if (menu && file && section) {
        ReadCatalog(section, file, menu, currentFolder ? currentFolder : "", folderTable, checks, exactChecks);
    }
    return menu;
}

namespace {

// The catalog's categories for the navigation menu (level 1).
void ReadNavCategories(const char* section, const char* file, HMENU menu, const char* currentFolder, char** table,
                       HBITMAP arrow, bool checks) {
    int s = 0;
    char name[kCatalogValueSize], folder[kCatalogValueSize];
    // Each category takes at most one slot here, so testing the limit once per category is enough,
    // and the inner loop needs no test of its own.
    for (int n = 1; s < kLastNavCatalogId; n++) {
        if (!ReadCatalogEntry(section, n, file, name, folder)) {
            break;
        }
        if (!IsUsableFolder(folder)) {
            continue;
        }
        bool hasSubs = false, added = false, matched = false;
        // Fixed before the slot is taken: s moves on inside the loop below, while the check and
        // the greying still have to reach this category's item.
        const UINT id = (UINT)(s + 1);
        char subName[kCatalogValueSize], subFolder[kCatalogValueSize];
        for (int k = 1;; k++) {
            if (!ReadCatalogEntry(name, k, file, subName, subFolder)) {
                break;
            }
            // Set before the folder is tested. A category that has sub-categories but none with a
            // usable folder is thus left out, instead of being listed as a plain one.
            hasSubs = true;
            char joined[kCatalogFolderSize];
            if (!IsUsableFolder(subFolder) || !JoinLibraryPath(folder, subFolder, joined, sizeof joined)) {
                continue;
            }
            // The item opens the first usable sub-category: for folder "Chairs" with "Modern" and
            // "Classic", its slot holds the joined folder of "Modern". The loop still goes on
            // afterwards, because the current folder may be a later sub-category.
            if (!added) {
                AppendMenuA(menu, MF_STRING, id, name);
                // The menu does not take over the bitmap. The caller keeps it alive as long as the
                // menu is in use and deletes it afterwards.
                SetMenuItemBitmaps(menu, id, MF_BYCOMMAND, arrow, nullptr);
                table[s++] = _strdup(joined);
                added = true;
            }
            // Runs after the item has been appended, since checking by id needs an existing item.
            // The category holding the current folder is also greyed and so cannot be chosen,
            // while a plain category is only checked.
            if (!matched && checks && _stricmp(joined, currentFolder) == 0) {
                CheckMenuItem(menu, id, MF_BYCOMMAND | MF_CHECKED);
                EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
                matched = true;
            }
        }
        if (hasSubs) {
            continue;
        }
        AppendMenuA(menu, MF_STRING, id, name);
        table[s++] = _strdup(folder);
        if (checks && _stricmp(folder, currentFolder) == 0) {
            CheckMenuItem(menu, id, MF_BYCOMMAND | MF_CHECKED);
        }
    }
}

// The sub-categories of the catalog category named `category` (level 2).
void ReadNavSubCategories(const char* section, const char* file, HMENU menu, const char* currentFolder, char** table,
                          const char* category, bool checks) {
    char name[kCatalogValueSize], folder[kCatalogValueSize];
    for (int n = 1;; n++) {
        if (!ReadCatalogEntry(section, n, file, name, folder)) {
            return;
        }
        // Names are compared exactly, including case. If a name occurs twice, the first entry with
        // a usable folder is taken and the search ends with it.
        if (strcmp(name, category) != 0) {
            continue;
        }
        if (!IsUsableFolder(folder)) {
            continue;
        }
        // Numbering starts again at 1 for this level, so an id from the category menu means
        // nothing in this table.
        int s = 0;
        char subName[kCatalogValueSize], subFolder[kCatalogValueSize];
        for (int k = 1; s < kLastNavCatalogId; k++) {
            if (!ReadCatalogEntry(name, k, file, subName, subFolder)) {
                break;
            }
            char joined[kCatalogFolderSize];
            if (!IsUsableFolder(subFolder) || !JoinLibraryPath(folder, subFolder, joined, sizeof joined)) {
                // Without a folder of its own the item opens nothing: greyed, with no id.
                AppendMenuA(menu, MF_STRING | MF_GRAYED, 0, subName);
                continue;
            }
            AppendMenuA(menu, MF_STRING, (UINT)(s + 1), subName);
            table[s++] = _strdup(joined);
            if (checks && _stricmp(joined, currentFolder) == 0) {
                // Position and id can differ because of the greyed items: in that example the
                // third item has position 2 and id 2, not id 3. The last position is the item just
                // added.
                CheckMenuItem(menu, (UINT)(GetMenuItemCount(menu) - 1), MF_BYPOSITION | MF_CHECKED);
            }
        }
        return;
    }
}

} // namespace

// Level 1 lists the categories; any other level lists the sub-categories of `category`, and a null
// category then gives an empty menu. Both levels clear the table first, so a caller that uses one
// table for both loses the folders of the level built before.
HMENU BuildNavCatalogMenu(const char* currentFolder, char** folderTable, int16_t level, const char* category,
                          HBITMAP arrow) {
    if (!folderTable || !LibraryRootFolder() || !g_App.programFolder || !g_App.programFolder[0]) {
        return nullptr;
    }
    ClearTable(folderTable);
    HMENU menu = CreatePopupMenu();
    char file[MAX_PATH];
    const LibraryCategoryInfo* info = FindLibraryCategory(g_App.libraryCategory);
    if (!menu || !info || !GetCatalogFilePath(info->id, file, sizeof file)) {
        return menu;
    }
    const char* current = currentFolder ? currentFolder : "";
    if (level == 1) {
        ReadNavCategories(info->section, file, menu, current, folderTable, arrow, BarListsCurrentFolder());
    } else if (category) {
        ReadNavSubCategories(info->section, file, menu, current, folderTable, category, BarListsCurrentFolder());
    }
    return menu;
}

// The counterpart of BuildNavCatalogMenu for a given file and section, with the check marks
// decided by the caller and not by the state of the bar.
HMENU ReadCatalogLevelMenu(const char* file, const char* section, const char* currentFolder, char** folderTable,
                           int16_t level, const char* category, HBITMAP arrow, bool checks) {
    if (!folderTable) {
        return nullptr;
    }
    ClearTable(folderTable);
    HMENU menu = CreatePopupMenu();
    if (!menu || !file || !section) {
        return menu;
    }
    const char* current = currentFolder ? currentFolder : "";
    if (level == 1) {
        ReadNavCategories(section, file, menu, current, folderTable, arrow, checks);
    } else if (category) {
        ReadNavSubCategories(section, file, menu, current, folderTable, category, checks);
    }
    return menu;
}

// Finds the catalog by the category passed, not by g_App.libraryCategory, so it can be asked about
// a library that is not selected.
bool FindCatalogNames(int16_t category, const char* folder, char* groupName, char* subName) {
    const LibraryCategoryInfo* info = FindLibraryCategory(category);
    char file[MAX_PATH];
    if (!info || !GetCatalogFilePath(category, file, sizeof file)) {
        return false;
    }
    return FindCatalogNamesInFile(file, info->section, folder, groupName, subName);
}

// Both name buffers must hold kCatalogValueSize characters. When the folder is that of a category
// itself, only `groupName` is written; `subName` keeps what it held, so the caller should empty it
// beforehand to tell the two cases apart.
bool FindCatalogNamesInFile(const char* file, const char* section, const char* folder, char* groupName,
                            char* subName) {
    if (!file || !section || !folder || !groupName || !subName) {
        return false;
    }
    bool found = false;
    char name[kCatalogValueSize], entryFolder[kCatalogValueSize];
    for (int n = 1;; n++) {
        if (!ReadCatalogEntry(section, n, file, name, entryFolder)) {
            break;
        }
        if (!IsUsableFolder(entryFolder)) {
            continue;
        }
        bool subMatched = false;
        char sub[kCatalogValueSize], subFolder[kCatalogValueSize];
        for (int k = 1;; k++) {
            if (!ReadCatalogEntry(name, k, file, sub, subFolder)) {
                break;
            }
            char joined[kCatalogFolderSize];
            // Within a category the first matching sub-category counts; the rest of the section is
            // read but ignored.
            if (subMatched || !IsUsableFolder(subFolder) ||
                !JoinLibraryPath(entryFolder, subFolder, joined, sizeof joined)) {
                continue;
            }
            if (_stricmp(joined, folder) == 0) {
                snprintf(groupName, kCatalogValueSize, "%s", name);
                snprintf(subName, kCatalogValueSize, "%s", sub);
                subMatched = found = true;
            }
        }
        // The search does not stop at a match, so if several categories lead to the same folder,
        // the last one gives the group name.
        if (_stricmp(entryFolder, folder) == 0) {
            snprintf(groupName, kCatalogValueSize, "%s", name);
            found = true;
        }
    }
    return found;
}

// Needs the program folder and the library root to be known already, because BuildCatalogMenu
// refuses without them and no folder would be taken. The global category is changed for each
// round, as TakeFirstFolder requires, and put back at the end.
void InitializeLibraryCatalogs() {
    const int16_t saved = g_App.libraryCategory;
    for (int16_t category : kCatalogOrder) {
        g_App.libraryCategory = category;
        TakeFirstFolder(category, category == IDM_LIBRARY_ACCESSORIES ? 1 : -1);
    }
    g_App.libraryCategory = saved;
}

// `result` must hold kCatalogFolderSize characters. A category without a catalog changes nothing;
// otherwise the category stays selected even if its catalog lists no folder.
void SelectLibraryCategory(int16_t category, char* result) {
    const int index = CatalogIndex(category);
    if (index < 0 || !result) {
        return;
    }
    const LibraryCategoryInfo* info = FindLibraryCategory(category);
    // The library's folder name is the fallback, for instance "Objects", and remains in `result`
    // when no first folder can be taken.
    snprintf(result, kCatalogFolderSize, "%s", info->folderName);
    // Has to come before TakeFirstFolder, which reads the catalog of the global category.
    g_App.libraryCategory = category;
    const bool remembersFirst = category == IDM_LIBRARY_ACCESSORIES || category == IDM_LIBRARY_PAINTS;
    if (TakeFirstFolder(category, remembersFirst ? 1 : -1)) {
        // The result may be the category's own current folder.
        if (result != g_Catalogs[index].current) {
            snprintf(result, kCatalogFolderSize, "%s", g_Catalogs[index].current);
        }
    }
}

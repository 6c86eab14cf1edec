// The libraries by category id, and their catalogs: the INI files that name the folders of a
// library and group them in one or two levels. Each catalog library keeps a table of its folders
// (as its catalog menu numbers them) and the folder whose items the library bar lists.
//
// A catalog file holds one section named for its library. Key "<n><section>" (n = 1, 2, ...) names
// a folder group and "<n><section>Directory" gives its folder, relative to the library's folder;
// the list ends at the first missing name or the name "Done". A section named like a group lists
// the group's sub-folders the same way ("<k><group>", "<k><group>Directory"); a sub-folder's
// folder is the group's folder, a backslash and its own. An entry without a folder, or with one
// that would leave the library (absolute, a drive, a ".." part), is skipped.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

constexpr int kCatalogSlots = 500;          // folders a catalog can list
constexpr int kCatalogFolderSize = 512;     // a current folder, and SelectLibraryCategory's result
constexpr int kCatalogValueSize = 250;      // a name or folder read from a catalog

// One library: its category id, its catalog (null for the numbered libraries), the text its
// folder goes by, where its items lie under the library root (null where another part of the
// program names them), and the bar mode that lists it.
struct LibraryCategoryInfo {
    int16_t id;
    const char* catalogFile;     // "\ObjectCat.ini": under the library root, or the installation
                                 // folder for the lighting effects
    const char* section;
    const char* folderName;      // "Objects": what SelectLibraryCategory gives for an empty catalog
    const char* itemsFolder;     // "\Objects": the folders of the catalog lie in it
    int16_t barMode;
    bool underInstallation;
};

// The row of a category id; null for an id that is no library.
const LibraryCategoryInfo* FindLibraryCategory(int16_t category);
// The 21 catalog libraries in the order start-up reads their catalogs, and their count.
const int16_t* CatalogCategories();
int CatalogCategoryCount();

// The full path of a category's catalog file; false, with `out` empty, for a library without a
// catalog or while the library root (or, for the effects, the installation folder) is unknown.
bool GetCatalogFilePath(int16_t category, char* out, size_t size);

// The full path of a folder a category's catalog names (relative to the library's items folder,
// as the folder table and the current folder hold it); false, with `out` empty, for an id that is
// no library, while its root is unknown, or for a folder that leaves the library.
bool CatalogFolderPath(int16_t category, const char* folder, char* out, size_t size);

// The folders of a catalog library as its catalog was last read, and its current folder
// (relative to the library's folder; empty until a catalog gives it one). Null for other ids.
char** CatalogFolderTable(int16_t category);
char* CurrentCatalogFolder(int16_t category);

// Reads the catalog of the current library category (g_App.libraryCategory) into a new popup
// menu and the table: every slot is emptied first, then slot s holds the folder of command s + 1
// (commands 1 to 500, groups in order and their sub-folders after them; a group with sub-folders
// is a popup item of its own and takes no slot). At most 500 folders are read: the rest of a
// longer catalog is left out. The item of the current folder is checked (and the popup that holds
// it) while the bar lists a folder library and no search results. The caller shows and destroys
// the menu; it may add items after the folders. Null, changing nothing, for a null argument or
// while the library root or the installation folder is unknown; null also when no menu can be
// made (the table is emptied all the same). A category without a catalog gives an empty menu.
HMENU BuildCatalogMenu(char* currentFolder, char** folderTable);

// The ids of the navigation menus' catalog items: 1 to 499, slot id - 1 of the table.
constexpr int kLastNavCatalogId = 499;

// The navigation pane's catalog menu of the current library category. Level 1: one item per
// catalog category that has a folder; a category with sub-categories carries `arrow` as its
// unchecked image and stands for its first sub-category (its slot holds that sub-folder), so that
// choosing it opens that one; it is checked and disabled when one of its sub-folders is the
// current folder, a category without sub-categories only checked when its folder is. Any other
// level: the sub-categories of the category named `category`, each with the next id; one without
// a folder is shown greyed, with no id. Checks only while the bar lists a folder (no search
// results). Every slot of the table is emptied first; at most 499 folders are listed. Null,
// changing nothing, for a null table or while the library root or installation folder is unknown.
HMENU BuildNavCatalogMenu(const char* currentFolder, char** folderTable, int16_t level, const char* category,
                          HBITMAP arrow);

// Walks the category's catalog for `folder` (compared without regard to case): a group's
// sub-folder (the group's folder, a backslash and its own) gives the group's name in `groupName`
// and the sub-folder's in `subName`; a group's own folder gives its name in `groupName` and leaves
// `subName` as it was. A later match replaces an earlier one. Both buffers hold 250 bytes. False,
// with nothing written, when nothing matches or the category has no catalog file.
bool FindCatalogNames(int16_t category, const char* folder, char* groupName, char* subName);

// The same readers over any catalog file, for a program that keeps its libraries' state itself:
// `checks` says whether the current folder's item is checked at all, and `exactChecks` whether the
// catalog menu compares folders exactly (the navigation menus and the name lookup never do).
HMENU ReadCatalogMenu(const char* file, const char* section, const char* currentFolder, char** folderTable,
                      bool checks, bool exactChecks);
HMENU ReadCatalogLevelMenu(const char* file, const char* section, const char* currentFolder, char** folderTable,
                           int16_t level, const char* category, HBITMAP arrow, bool checks);
bool FindCatalogNamesInFile(const char* file, const char* section, const char* folder, char* groupName,
                            char* subName);

// At the creation of the tool-bar window: every catalog library takes the first folder of its
// catalog as its current folder, with its bar mode's saved position 0 and its remembered entry -1
// (1 for the accessories). A library whose catalog lists no folder keeps what it had. The current
// library category is the same afterwards.
void InitializeLibraryCatalogs();

// Makes a catalog library the current category and its first folder its current folder (saved
// position 0, remembered entry -1; 1 for the accessories and the paints). `result` (512 bytes)
// receives that folder, or the library's folder name when the catalog lists none. Any other id
// changes nothing, `result` included. The caller relists the bar when it needs to.
void SelectLibraryCategory(int16_t category, char* result);

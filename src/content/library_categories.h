// The categories of a catalog library, as the library organizer creates, deletes and renames
// them: a folder under the library's folder (or under one of its first-level folders) together
// with its entry in the library's catalog (content/library_catalogs.h).
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>

constexpr int kCategoryNameSize = 251;     // 250 characters and the terminator

// The organizer's folders: the library's folder (with a trailing backslash) and the categories
// of its left and right lists, relative to it.
struct OrganizerFolders {
    char base[MAX_PATH];
    char left[512];
    char right[512];
};
OrganizerFolders& OrganizerFolderState();

// The library whose categories the organizer handles for a category id: the objects' for an id
// it does not organize.
int16_t OrganizedLibrary(int16_t category);

// Picks a folder below `root` with the title `title`; true with its full path and its display
// name (its last part), false when the user cancels.
using CategoryFolderBrowser = bool (*)(HWND owner, const char* root, const char* title, char* path,
                                       char* displayName);
// Tests answer the folder browser; null restores the system's.
void SetCategoryFolderBrowser(CategoryFolderBrowser browser);
// Runs the installed folder browser (path and display name take MAX_PATH characters).
bool BrowseCategoryFolder(HWND owner, const char* root, const char* title, char* path, char* displayName);

// The name the Category Name dialog shows at first and gives back, and whether it names a
// first-level category (which may not bear a library folder's name).
char* CategoryName();
bool& CategoryNameTopLevel();
// True when the dialog takes `name`: no \ / : * ? " . < > |, and at the top level no library
// folder's name in any case. An empty name is taken.
bool IsCategoryNameAllowed(const char* name, bool topLevel);
int ShowCategoryNameDialog();
INT_PTR CALLBACK CategoryNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The Category Name dialog (2005) owned by `owner` on the text `name` (`size` bytes: what it
// shows first and, after OK, what was typed, cut to size - 1 characters). OK ends it only when
// `accept` takes the text; 1 after OK, 0 after Cancel. Both programs run it.
using CategoryNameRule = bool (*)(const char* name);
int RunCategoryNameDialog(HWND owner, char* name, size_t size, CategoryNameRule accept);

// Moves every plain file of `source` (names longer than four characters) into `target`.
void MoveCategoryFiles(const char* source, const char* target);

// Each asks for a folder of the current library and works on it; false when the owner or the
// library root is missing, true otherwise (also after a cancel or a refusal).
bool CreateLibraryCategory(HWND owner);
bool DeleteLibraryCategory(HWND owner);
bool RenameLibraryCategory(HWND owner);

// Filing the open design into the object library (5450) or the component library (5478): the save
// dialog names and describes the object and picks its category folder, then the object file and
// its side files are written there and the design takes that file as its own.
#pragma once
#include <windows.h>

#include <cstddef>

namespace workshop {

struct DesignSettings;

constexpr size_t kLibraryFolderSize = 512;

// The library save's options and the folders of the last confirmed dialog, for the process; the
// preview shot's options are the outputs' own (g_PreviewShot).
struct LibrarySaveState {
    char lastLibrarySaveFolder[kLibraryFolderSize];  // category folder (component: kind\category)
    char libraryTargetFolder[MAX_PATH];              // the full folder the last dialog chose
    bool autoGenerateProfile = true;
};
extern LibrarySaveState g_LibrarySave;

// The whole command; false when the dialog was cancelled (or nothing could be saved).
bool SaveDesignToLibrary(bool component);

// The dialogs: 1 after Save, 0 after Cancel or without settings.
int ShowSaveObjectDialog(DesignSettings* settings);
int ShowSaveComponentDialog(DesignSettings* settings);
INT_PTR CALLBACK SaveObjectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SaveComponentDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The category trees: the object catalog's categories with their subcategories, or the ten
// component kinds with theirs. Each item holds a heap copy of its folder (freed by ClearTreeView).
void FillObjectCategoryTree(HWND tree);
void FillComponentCategoryTree(HWND tree);
void AddComponentCatalog(HWND tree, const char* catalogPath, const char* section, const char* text,
                         const char* kindFolder);

// The history popup of field 201, 202 or 203 (button 501, 502 or 503).
void ShowSaveTextHistory(HWND dialog, int button);

} // namespace workshop

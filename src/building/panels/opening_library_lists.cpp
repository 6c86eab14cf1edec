// The library bar's custom openings and their catalog folders, for the opening panels.
#include "building/panels/opening_library_lists.h"

#include "building/panels/panel_fields.h"
#include "content/content_list.h"
#include "content/library_catalogs.h"
#include "content/library_organizer.h"
#include "content/library_panes.h"
#include "core/app/app_state.h"
#include "core/app/library_bar_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/popup_menus.h"

namespace {

// Shows, hides and refills the library bar for a panel, and lets the user change the catalog
// folder it lists from. The caller's lister takes no arguments, so the category goes into
// g_App.libraryCategory before each call. Selection and scroll are remembered per bar mode, which
// makes `barMode` an array index that must be in range. The opening functions are the general ones
// with the window and door lister filled in.
constexpr int16_t kBarListsNothing = 2;
constexpr int kLibraryOrganizerCommand = 610;

} // namespace

void ShowLibraryList(int16_t barMode, int16_t category, void (*list)()) {
    LibraryBarState& bar = g_App.libraryBar;
    SetLibraryBarMode(barMode);
    // Restored before the lister runs, so the list is built with this mode's entry already
    // selected.
    bar.selectedEntry = bar.rememberedEntry[barMode];
    g_App.libraryCategory = category;
    list();
    if (HWND window = LibraryBarWindow()) {
        ShowWindow(window, SW_SHOWNOACTIVATE);
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void ShowOpeningLibraryList(int16_t barMode, int16_t category) {
    ShowLibraryList(barMode, category, PopulateWindowDoorEntries);
}

void HideOpeningLibraryList() {
    // The remembered entries are left alone, so the next showing finds its selection again.
    SetLibraryBarMode(kBarListsNothing);
    if (HWND window = LibraryBarWindow()) {
        ShowWindow(window, SW_HIDE);
    }
}

void ChooseOpeningCatalogFolder(HWND panel, int16_t buttonId, int16_t category, int16_t barMode) {
    ChooseCatalogFolder(panel, buttonId, category, barMode, PopulateWindowDoorEntries);
}

namespace {

// The table holds folders as the catalog names them, under the library's items folder: whether one
// is there is asked of its full path, not of the program's working folder.
bool CatalogFolderExists(int16_t category, const char* folder) {
    char path[MAX_PATH];
    return CatalogFolderPath(category, folder, path, sizeof path) &&
           GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

void ChooseCatalogFolder(HWND panel, int16_t buttonId, int16_t category, int16_t barMode, void (*list)()) {
    g_App.libraryCategory = category;
    char** table = CatalogFolderTable(category);
    char* current = CurrentCatalogFolder(category);
    HMENU menu = BuildCatalogMenu(current, table);
    if (!menu) {
        // Without a catalog menu an empty one takes its place, so the organizer can still be
        // reached.
        menu = CreatePopupMenu();
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, kLibraryOrganizerCommand, GetLocalizedString("Library Organizer..."));
    RECT button = {};
    GetWindowRect(GetDlgItem(panel, buttonId), &button);
    const int choice = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                            button.right, button.bottom, FrameWindow(), nullptr);
    DestroyMenu(menu);
    // Tested before the folder range, so this id can never be taken for a folder.
    if (choice == kLibraryOrganizerCommand) {
        OpenLibraryOrganizer(g_App.currentDocument ? g_App.currentDocument->settings : nullptr);
    } else if (choice >= 1 && choice <= kLastNavCatalogId && table && current && table[choice - 1] &&
               table[choice - 1][0] && CatalogFolderExists(category, table[choice - 1])) {
        // Writes straight into the category's current folder, whose buffer must hold MAX_PATH
        // characters.
        lstrcpynA(current, table[choice - 1], MAX_PATH);
        g_App.libraryBar.savedScroll[barMode] = 0;
        g_App.libraryBar.rememberedEntry[barMode] = -1;
    }
    list();
    FocusPlanView();
}

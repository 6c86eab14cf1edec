// The object search over the folders of the object catalog.
#include "workshop/library/object_search.h"

#include <windows.h>

#include <cctype>
#include <cstring>

#include "content/library_search.h"
#include "content/search_progress.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "core/win32/wait_cursor.h"
#include "io/content_paths.h"
#include "workshop/app/workshop_state.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Walks the catalog's object folders on disk, either to count the object files or to match each
// one against a word, and passes the matches to the library bar as a listing. Both uses share one
// walker, whose callback decides after each file whether to go on. The results and the object
// count outlast a call: a search replaces the results, while the count stays until it is
// forgotten. A search drops the old results, takes the count as the progress total, walks the
// folders and then relists the bar if there is something to show.
const char kNothingFound[] =
    "No objects were found containing this name.  Please try your search again using a more general name.";

constexpr DWORD kReportInterval = 30;   // milliseconds

std::vector<SearchResult> g_results;
int g_objectCount = -1;   // -1 until counted

// Swaps the last three characters for `extension`, so CHAIR.QOB with "QOD" gives CHAIR.QOD; the
// result is empty when that file does not exist. The path needs at least three characters, or the
// position wraps round and replace throws; the walker hands out paths longer than four.
std::string SideFileOf(const char* path, const char* extension) {
    std::string side(path);
    side.replace(side.size() - 3, 3, extension);
    return GetFileAttributesA(side.c_str()) == INVALID_FILE_ATTRIBUTES ? std::string() : side;
}

// Calls `visit` (full path, file name) for every object file of the catalog's folders, in the
// catalog's order and each folder's file-system order, until it returns false. The folder table
// is read again from the catalog first.
template <typename Visit>
void ForEachCatalogObject(Visit visit) {
    char root[MAX_PATH];
    if (!CatalogItemRoot(Catalog::Objects, root, sizeof root)) {
        return;
    }
    CatalogFolders& folders = Folders(Catalog::Objects);
    // BuildCatalogMenu is run for the folder table it fills, with the category switched to objects
    // during the call and then put back, so the panel's own category survives a search or count.
    const int16_t category = g_Library.category;
    g_Library.category = kObjectLibrary;
    if (HMENU menu = BuildCatalogMenu(folders.current, folders.table)) {
        DestroyMenu(menu);
    }
    g_Library.category = category;
    for (int slot = 0; slot < kFolderTableSlots && folders.table[slot]; slot++) {
        char folder[MAX_PATH], pattern[MAX_PATH];
        if (!JoinLibraryPath(root, folders.table[slot], folder, sizeof folder) ||
            !JoinLibraryPath(folder, "*.QOB", pattern, sizeof pattern)) {
            continue;
        }
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA(pattern, &found);
        if (find == INVALID_HANDLE_VALUE) {
            continue;
        }
        bool going = true;
        do {
            char path[MAX_PATH];
            if (found.cFileName[0] && JoinLibraryPath(folder, found.cFileName, path, sizeof path) && strlen(path) > 4) {
                going = visit(path, found.cFileName);
            }
        } while (going && FindNextFileA(find, &found));
        // Closed before the early return below, so a visitor that stops the walk does not leave a
        // find handle open.
        FindClose(find);
        if (!going) {
            return;
        }
    }
}

void LowerCase(char* text) {
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // cast through unsigned char.
    for (; *text; text++) {
        *text = static_cast<char>(tolower(static_cast<unsigned char>(*text)));
    }
}

// Back to the current folder's objects from a results listing (or a fresh results listing).
void ListFromTheTop(bool showResults) {
    g_Library.showingSearchResults = showResults;
    SavedSelection(kObjectMode) = -1;
    SavedScroll(kObjectMode) = 0;
    ListLibraryObjects();
}

} // namespace

const std::vector<SearchResult>& SearchResults() {
    return g_results;
}

void AppendSearchResult(const char* previewPath, const char* objectPath, const char* infoPath) {
    if (!CurrentDocument || !CurrentSettings()) {
        return;
    }
    g_results.push_back({previewPath ? previewPath : "", objectPath ? objectPath : "", infoPath ? infoPath : ""});
}

void FreeSearchResults() {
    g_results.clear();
    g_results.shrink_to_fit();
}

int CountLibraryObjects() {
    // A kept count of 0 is valid too; just the negative mark leads to a new walk.
    if (g_objectCount >= 0) {
        return g_objectCount;
    }
    // This 0 is not kept, so the count is still taken once the shared data folder is known.
    if (!g_App.sharedDataFolder) {
        return 0;
    }
    WaitCursor wait;
    int count = 0;
    ForEachCatalogObject([&count](const char*, const char*) {
        count++;
        return true;
    });
    g_objectCount = count;
    return count;
}

void ForgetLibraryObjectCount() {
    g_objectCount = -1;
}

void SearchLibraryObjects(char* word) {
    if (!g_App.sharedDataFolder || !LibraryBarWindow() || !word || !word[0]) {
        return;
    }
    WaitCursor wait;
    FreeSearchResults();
    const int total = CountLibraryObjects();
    SetSearchProgressText(word, false);
    StepSearchProgress(false, total);
    ShowSearchProgress(true);
    // Lowered after the progress text was set, so that call gets the word as typed and the
    // matching gets it in lower case.
    LowerCase(word);
    // The bar and ESC are looked at every few files: each look costs more than reading a file.
    int unreported = 0;
    DWORD lastReport = GetTickCount();
    ForEachCatalogObject([&](const char* path, const char* fileName) {
        // An object without an information file is passed over here, before its file name is
        // compared.
        const std::string info = SideFileOf(path, "QOD");
        if (!info.empty() && ObjectFileMatches(info.c_str(), fileName, word)) {
            AppendSearchResult(SideFileOf(path, "QPV").c_str(), path, info.c_str());
            if (static_cast<int>(g_results.size()) >= kMostSearchResults) {
                return false;
            }
        }
        unreported++;
        // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to
        // 0x0000000E is 30, so a report is due.
        if (GetTickCount() - lastReport < kReportInterval) {
            return true;
        }
        lastReport = GetTickCount();
        const int steps = unreported;
        unreported = 0;
        // A true result from the progress step ends the walk; matches found up to then are still
        // listed.
        return !StepSearchProgressBy(steps);
    });
    ShowSearchProgress(false);
    if (!g_results.empty()) {
        ListFromTheTop(true);
        HWND bar = LibraryBarWindow();
        if (bar && !IsWindowVisible(bar)) {
            ShowWindow(bar, SW_SHOWNA);
        }
        return;
    }
    ShowMessageBox(nullptr, GetLocalizedString(kNothingFound), g_Workshop.AppCaption,
                   MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
    word[0] = '\0';
    // The old listing's results were dropped at the start of this search, so the bar must return
    // to the folder's objects.
    if (g_Library.showingSearchResults) {
        ListFromTheTop(false);
    }
}

void OpenObjectSearch() {
    if (!AskObjectSearchWord(g_Library.searchWord, kSearchWordSize)) {
        return;
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_APPSTARTING));
    SearchLibraryObjects(g_Library.searchWord);
    SetCursor(previous);
}

} // namespace workshop

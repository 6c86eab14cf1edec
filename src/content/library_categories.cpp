// New, deleted and renamed categories of a catalog library, on disk and in its catalog.
#include "content/library_categories.h"

#include <shlobj.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/library_catalogs.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"

namespace {

constexpr int kCategoryNameTemplate = 2005;
constexpr int kNameField = 10;
constexpr const char* kInvalidLocation = "Invalid Location";

OrganizerFolders g_folders = {};
char g_categoryName[kCategoryNameSize] = "";
bool g_topLevel = false;

const int16_t kOrganizedLibraries[] = {5248, 5250, 5408, 5410, 5411, 5413, 5414, 5415, 5417, 5457,
                                       5458, 5459, 5460, 5461, 5462, 5463, 5464, 5465, 5543};

const char* const kLibraryWords[] = {"Accessories", "Templates", "CustomTextures", "Trim", "CustomPlants", "Objects",
                                     "Windows", "Doors", "2DSymbols", "CeilingFan", "WaterHeater", "Furnace",
                                     "AirConditioner", "HeatPump", "Sink", "Tub", "Shower", "Toilet"};

bool SystemFolderBrowser(HWND owner, const char* root, const char* title, char* path, char* displayName) {
    PIDLIST_ABSOLUTE rootList = ILCreateFromPathA(root);
    BROWSEINFOA info = {};
    info.hwndOwner = owner;
    info.pidlRoot = rootList;
    info.pszDisplayName = displayName;
    info.lpszTitle = title;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderA(&info);
    bool picked = false;
    if (chosen) {
        picked = SHGetPathFromIDListA(chosen, path) != FALSE;
        ILFree(chosen);
    }
    if (rootList) {
        ILFree(rootList);
    }
    return picked;
}

CategoryFolderBrowser g_browser = SystemFolderBrowser;

// One catalog file: reads pass the system's cache first, so that what was just written is read.
struct CatalogFile {
    std::string path;

    std::string Read(const std::string& section, const std::string& key, const char* fallback) const {
        char value[kCategoryNameSize] = "";
        GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback, value, sizeof value, path.c_str());
        return value;
    }
    void Write(const std::string& section, const std::string& key, const char* value) const {
        WritePrivateProfileStringA(section.c_str(), key.c_str(), value, path.c_str());
    }
    void RemoveSection(const std::string& section) const {
        WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, path.c_str());
    }
    void Flush() const { WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str()); }
};

std::string NameKey(int n, const std::string& section) {
    return std::to_string(n) + section;
}

bool IsDone(const std::string& value) {
    return _stricmp(value.c_str(), "Done") == 0;
}

// The entry of `section` whose folder is `folder` (letter case aside): its index, 0 for none.
int FindEntryByFolder(const CatalogFile& catalog, const std::string& section, const std::string& folder) {
    for (int n = 1;; n++) {
        const std::string name = catalog.Read(section, NameKey(n, section), "Done");
        if (IsDone(name)) {
            return 0;
        }
        if (_stricmp(catalog.Read(section, NameKey(n, section) + "Directory", "").c_str(), folder.c_str()) == 0) {
            return n;
        }
    }
}

// The name a first-level folder goes by in the catalog, which also names its sub-categories'
// section; the folder's own name when the catalog does not list it.
std::string GroupName(const CatalogFile& catalog, const std::string& topSection, const std::string& folder) {
    const int n = FindEntryByFolder(catalog, topSection, folder);
    return n ? catalog.Read(topSection, NameKey(n, topSection), "") : folder;
}

void AppendEntry(const CatalogFile& catalog, const std::string& section, const char* name) {
    int n = 1;
    while (!IsDone(catalog.Read(section, NameKey(n, section), "Done"))) {
        n++;
    }
    catalog.Write(section, NameKey(n, section), name);
    catalog.Write(section, NameKey(n, section) + "Directory", name);
}

// Removes entry `index` of `section`; the entries after it move down one place with their own
// folders, the closing "Done" with them.
void CompactEntries(const CatalogFile& catalog, const std::string& section, int index) {
    catalog.Write(section, NameKey(index, section), nullptr);
    catalog.Write(section, NameKey(index, section) + "Directory", nullptr);
    for (int i = index + 1;; i++) {
        const std::string name = catalog.Read(section, NameKey(i, section), "");
        if (name.empty()) {
            break;
        }
        const std::string folder = catalog.Read(section, NameKey(i, section) + "Directory", "");
        catalog.Write(section, NameKey(i, section), nullptr);
        catalog.Write(section, NameKey(i, section) + "Directory", nullptr);
        catalog.Write(section, NameKey(i - 1, section), name.c_str());
        if (!folder.empty()) {
            catalog.Write(section, NameKey(i - 1, section) + "Directory", folder.c_str());
        }
        if (IsDone(name)) {
            break;
        }
    }
}

// The sub-categories listed under `from` are listed under `to`, each keeping its folder.
void MoveSubSection(const CatalogFile& catalog, const std::string& from, const std::string& to) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (int m = 1;; m++) {
        const std::string name = catalog.Read(from, NameKey(m, from), "Done");
        if (IsDone(name)) {
            break;
        }
        entries.emplace_back(name, catalog.Read(from, NameKey(m, from) + "Directory", ""));
    }
    catalog.RemoveSection(from);
    int m = 1;
    for (const auto& entry : entries) {
        catalog.Write(to, NameKey(m, to), entry.first.c_str());
        if (!entry.second.empty()) {
            catalog.Write(to, NameKey(m, to) + "Directory", entry.second.c_str());
        }
        m++;
    }
}

// The folder the user picked, placed in its library.
struct Pick {
    const LibraryCategoryInfo* library = nullptr;
    int16_t category = 0;
    std::string root;            // the library's folder
    CatalogFile catalog;
    std::string path;            // as picked
    std::string name;            // its display name
    std::string parent;          // the first-level folder of a sub-category; empty for first-level ones
    std::string parentPath;      // the folder that holds it
    int depth = 0;               // 0 the library folder, 1 first level, 2 a sub-category; -1 elsewhere
};

bool IsReserved(const std::string& name) {
    for (const char* reserved : {"Symbol2D", "Symbol3D", "RecycleBin"}) {
        if (_stricmp(name.c_str(), reserved) == 0) {
            return true;
        }
    }
    return false;
}

// Where the pick lies in the library: its depth below the library folder (deeper or outside
// counts as -1) and its parent.
void Place(Pick& pick) {
    std::string path = pick.path;
    while (!path.empty() && path.back() == '\\') {
        path.pop_back();
    }
    const size_t last = path.find_last_of('\\');
    pick.parentPath = last == std::string::npos ? std::string() : path.substr(0, last);
    const std::string& root = pick.root;
    if (_stricmp(path.c_str(), root.c_str()) == 0) {
        pick.depth = 0;
        return;
    }
    if (path.size() <= root.size() + 1 || _strnicmp(path.c_str(), root.c_str(), root.size()) != 0 ||
        path[root.size()] != '\\') {
        pick.depth = -1;
        return;
    }
    const std::string relative = path.substr(root.size() + 1);
    const size_t slash = relative.find('\\');
    if (slash == std::string::npos) {
        pick.depth = 1;
    } else if (relative.find('\\', slash + 1) == std::string::npos) {
        pick.depth = 2;
        pick.parent = relative.substr(0, slash);
    } else {
        pick.depth = -1;
    }
}

// The library, the browser and the reserved names; false when the operation ends here.
bool StartPick(HWND owner, const char* title, Pick& pick, bool* failed) {
    *failed = false;
    const char* libraryRoot = LibraryRootFolder();
    if (!owner || !libraryRoot || !libraryRoot[0]) {
        *failed = true;
        return false;
    }
    pick.category = OrganizedLibrary(g_App.libraryCategory);
    pick.library = FindLibraryCategory(pick.category);
    pick.root = std::string(libraryRoot) + pick.library->itemsFolder;
    char catalogPath[MAX_PATH] = "";
    GetCatalogFilePath(pick.category, catalogPath, sizeof catalogPath);
    pick.catalog.path = catalogPath;
    char path[MAX_PATH] = "", display[MAX_PATH] = "";
    if (!BrowseCategoryFolder(owner, pick.root.c_str(), GetLocalizedString(title), path, display)) {
        return false;
    }
    pick.path = path;
    pick.name = display;
    if (pick.category == 5410 && pick.path.find("\\Accessories") != std::string::npos) {
        ShowMessageBox(owner, "You cannot add to this category. Please Choose another location.", kInvalidLocation,
                       MB_OK);
        *failed = true;
        return false;
    }
    if (IsReserved(pick.name)) {
        return false;
    }
    Place(pick);
    pick.catalog.Flush();
    return true;
}

bool IsFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Everything in `folder` and one level below it, then the folder itself.
void RemoveFolder(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*.*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!strcmp(found.cFileName, ".") || !strcmp(found.cFileName, "..")) {
                continue;
            }
            const std::string entry = folder + "\\" + found.cFileName;
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                DeleteFileA(entry.c_str());
                continue;
            }
            WIN32_FIND_DATAA inner;
            HANDLE files = FindFirstFileA((entry + "\\*.*").c_str(), &inner);
            if (files != INVALID_HANDLE_VALUE) {
                do {
                    if (!(inner.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
                        DeleteFileA((entry + "\\" + inner.cFileName).c_str());
                    }
                } while (FindNextFileA(files, &inner));
                FindClose(files);
            }
            RemoveDirectoryA(entry.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

void ResetOrganizerCategories() {
    SelectLibraryCategory(OrganizedLibrary(g_App.libraryCategory), g_folders.left);
    snprintf(g_folders.right, sizeof g_folders.right, "%s", g_folders.left);
}

void SetFolder(char* field, size_t size, const std::string& value) {
    snprintf(field, size, "%s", value.c_str());
}

} // namespace

OrganizerFolders& OrganizerFolderState() {
    return g_folders;
}

int16_t OrganizedLibrary(int16_t category) {
    for (int16_t id : kOrganizedLibraries) {
        if (id == category) {
            return id;
        }
    }
    return 5248;
}

void SetCategoryFolderBrowser(CategoryFolderBrowser browser) {
    g_browser = browser ? browser : SystemFolderBrowser;
}

bool BrowseCategoryFolder(HWND owner, const char* root, const char* title, char* path, char* displayName) {
    return g_browser(owner, root, title, path, displayName);
}

char* CategoryName() {
    return g_categoryName;
}

bool& CategoryNameTopLevel() {
    return g_topLevel;
}

bool IsCategoryNameAllowed(const char* name, bool topLevel) {
    if (strpbrk(name, "\\/:*?\".<>|")) {
        return false;
    }
    if (topLevel) {
        for (const char* word : kLibraryWords) {
            if (_stricmp(name, word) == 0) {
                return false;
            }
        }
    }
    return true;
}

namespace {

// The text a running Category Name dialog edits and the rule it keeps.
struct CategoryNameRun {
    char* name;
    size_t size;
    CategoryNameRule accept;
};

bool OrganizerNameRule(const char* name) {
    return IsCategoryNameAllowed(name, g_topLevel);
}

} // namespace

INT_PTR CALLBACK CategoryNameDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    const CategoryNameRun* run = reinterpret_cast<const CategoryNameRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        run = reinterpret_cast<const CategoryNameRun*>(lParam);
        LocaliseDialog(dialog);
        CentreOnScreen(dialog);
        SetDlgItemTextA(dialog, kNameField, run ? run->name : "");
        SetFocus(GetDlgItem(dialog, kNameField));
        SendDlgItemMessageA(dialog, kNameField, EM_SETSEL, 0, -1);
        return FALSE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK && run) {
            char name[kCategoryNameSize] = "";
            const int size = static_cast<int>(run->size < sizeof name ? run->size : sizeof name);
            GetDlgItemTextA(dialog, kNameField, name, size);
            if (!run->accept || run->accept(name)) {
                snprintf(run->name, run->size, "%s", name);
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    default: break;
    }
    return FALSE;
}

int RunCategoryNameDialog(HWND owner, char* name, size_t size, CategoryNameRule accept) {
    if (!name || !size) {
        return 0;
    }
    CategoryNameRun run = {name, size, accept};
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(kCategoryNameTemplate), owner, CategoryNameDlgProc,
                           reinterpret_cast<LPARAM>(&run)) == 1
               ? 1
               : 0;
}

int ShowCategoryNameDialog() {
    return RunCategoryNameDialog(FrameWindow(), g_categoryName, sizeof g_categoryName, OrganizerNameRule);
}

void MoveCategoryFiles(const char* source, const char* target) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((std::string(source) + "\\*.*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && strlen(found.cFileName) > 4) {
            MoveFileA((std::string(source) + "\\" + found.cFileName).c_str(),
                      (std::string(target) + "\\" + found.cFileName).c_str());
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
}

bool CreateLibraryCategory(HWND owner) {
    Pick pick;
    bool failed = false;
    if (!StartPick(owner, "Choose a location from below for the new category", pick, &failed)) {
        return !failed;
    }
    if (pick.depth != 0 && pick.depth != 1) {
        ShowMessageBox(owner, "You cannot create a new category this deep. Please Choose another location.",
                       kInvalidLocation, MB_OK);
        return true;
    }
    snprintf(g_categoryName, sizeof g_categoryName, "%s", GetLocalizedString("New"));
    g_topLevel = pick.depth == 0;
    if (ShowCategoryNameDialog() != 1) {
        return true;
    }
    const std::string name = g_categoryName;
    const std::string group = pick.depth == 1 ? pick.name : std::string();
    const std::string folder = pick.root + "\\" + (group.empty() ? name : group + "\\" + name);
    if (!CreateDirectoryA(folder.c_str(), nullptr)) {
        ShowMessageBox(owner,
                       "An error was encountered while attempting to create a the new category.  This could be "
                       "caused by unavailable hard disk space or the category already exists.",
                       g_App.messageCaption, MB_TASKMODAL | MB_ICONWARNING);
        return true;
    }
    const std::string section = pick.library->section;
    if (group.empty()) {
        AppendEntry(pick.catalog, section, name.c_str());
        SetFolder(g_folders.right, sizeof g_folders.right, name);
        return true;
    }
    AppendEntry(pick.catalog, GroupName(pick.catalog, section, group), name.c_str());
    const std::string sub = group + "\\" + name;
    SetFolder(g_folders.right, sizeof g_folders.right, sub);
    if (_stricmp(g_folders.left, group.c_str()) == 0) {
        SetFolder(g_folders.left, sizeof g_folders.left, sub);
    }
    // A first-level category with sub-categories lists no items of its own: its items go into
    // the new one.
    MoveCategoryFiles((pick.root + "\\" + group).c_str(), folder.c_str());
    return true;
}

bool DeleteLibraryCategory(HWND owner) {
    Pick pick;
    bool failed = false;
    if (!StartPick(owner, "Choose a category from below to delete.", pick, &failed)) {
        return !failed;
    }
    if (pick.depth == 0) {
        ShowMessageBox(owner, "You cannot delete the this category.", g_App.messageCaption,
                       MB_TASKMODAL | MB_ICONINFORMATION);
        return true;
    }
    if (pick.depth < 0) {
        return true;     // only the catalog's two levels are categories
    }
    if (ShowMessageBox(owner,
                       "Deleting a category and its contents cannot be undone. Are you sure you want to delete "
                       "this category and all of the content that exist in it?",
                       g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return true;
    }
    const std::string folder = pick.root + "\\" + (pick.parent.empty() ? pick.name : pick.parent + "\\" + pick.name);
    RemoveFolder(folder);
    if (!IsFolder(folder)) {
        const std::string top = pick.library->section;
        const std::string section = pick.parent.empty() ? top : GroupName(pick.catalog, top, pick.parent);
        if (const int index = FindEntryByFolder(pick.catalog, section, pick.name)) {
            const std::string name = pick.catalog.Read(section, NameKey(index, section), "");
            CompactEntries(pick.catalog, section, index);
            if (pick.parent.empty()) {
                pick.catalog.RemoveSection(name);
            }
        }
        pick.catalog.Flush();
    }
    ResetOrganizerCategories();
    return true;
}

bool RenameLibraryCategory(HWND owner) {
    Pick pick;
    bool failed = false;
    if (!StartPick(owner, "Choose a category from below to rename", pick, &failed)) {
        return !failed;
    }
    if (pick.depth == 0) {
        ShowMessageBox(owner, "You cannot rename the this category. Please Choose another location.",
                       kInvalidLocation, MB_OK);
        return true;
    }
    if (pick.depth < 0) {
        return true;
    }
    snprintf(g_categoryName, sizeof g_categoryName, "%s", pick.name.c_str());
    g_topLevel = pick.depth == 1;
    if (ShowCategoryNameDialog() != 1) {
        return true;
    }
    const std::string name = g_categoryName;
    if (!MoveFileA((pick.parentPath + "\\" + pick.name).c_str(), (pick.parentPath + "\\" + name).c_str())) {
        ShowMessageBox(owner,
                       "An error was encountered while attempting to rename a the category.  This could be caused "
                       "because the category already exists.",
                       g_App.messageCaption, MB_TASKMODAL | MB_ICONWARNING);
        return true;
    }
    const std::string top = pick.library->section;
    if (pick.depth == 2) {
        const std::string oldFolder = pick.parent + "\\" + pick.name, newFolder = pick.parent + "\\" + name;
        SetFolder(g_folders.right, sizeof g_folders.right, newFolder);
        if (_stricmp(g_folders.left, oldFolder.c_str()) == 0) {
            SetFolder(g_folders.left, sizeof g_folders.left, newFolder);
        }
        const std::string section = GroupName(pick.catalog, top, pick.parent);
        if (const int index = FindEntryByFolder(pick.catalog, section, pick.name)) {
            pick.catalog.Write(section, NameKey(index, section), name.c_str());
            pick.catalog.Write(section, NameKey(index, section) + "Directory", name.c_str());
        }
    } else {
        SetFolder(g_folders.right, sizeof g_folders.right, name);
        if (_stricmp(g_folders.left, pick.name.c_str()) == 0) {
            SetFolder(g_folders.left, sizeof g_folders.left, name);
        }
        if (const int index = FindEntryByFolder(pick.catalog, top, pick.name)) {
            const std::string oldName = pick.catalog.Read(top, NameKey(index, top), "");
            pick.catalog.Write(top, NameKey(index, top), name.c_str());
            pick.catalog.Write(top, NameKey(index, top) + "Directory", name.c_str());
            MoveSubSection(pick.catalog, oldName, name);
        }
    }
    pick.catalog.Flush();
    return true;
}

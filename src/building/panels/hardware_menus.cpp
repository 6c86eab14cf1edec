// Reading the hardware catalog into menus, and the menus of hardware objects.
#include "building/panels/hardware_menus.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "building/panels/cabinet_window.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"

namespace {

// Turns the hardware catalog, an INI file, into a popup menu of folders, and one folder's object
// files into a menu of pictures. Catalog lists are read by counting keys up from 1 until one is
// missing, first for the categories of a section, then in a section named after each category for
// its sub-categories. The folder menu owns the folder strings in its item data, so a chosen folder
// has to be copied out before the menu is freed. The picture menu keeps nothing of its own: its
// commands index the caller's list of paths.
constexpr int16_t kDoorContext = 16;
constexpr int kCatalogValue = 251;
constexpr int kSubMenuStride = 256;
constexpr int kPreviewSide = 40;
constexpr int16_t kObjectLibraryCategory = 5248;
const char kDone[] = "Done";

// Callers check first that the library root is neither null nor empty, since a std::string cannot
// be built from a null pointer.
std::string CatalogPath() {
    return std::string(LibraryRootFolder()) + "\\HardwareCat.ini";
}

// One catalog value; "Done" when the key is missing.
std::string Read(const std::string& section, const std::string& key) {
    // Holds 250 characters and the terminator; a longer catalog value is cut there.
    char value[kCatalogValue] = "";
    GetPrivateProfileStringA(section.c_str(), key.c_str(), kDone, value, sizeof value, CatalogPath().c_str());
    return value;
}

// The comparison is exact, so a key that is present but empty does not end a list, while a value
// spelled "Done" does.
bool IsDone(const std::string& value) {
    return value == kDone;
}

// The localized word is both the section's name and the tail of its keys, so with "Cabinet" the
// first category is read from "1Cabinet" and its folder from "1CabinetDirectory".
std::string SectionOf(int16_t contextKind) {
    return GetLocalizedString(contextKind == kDoorContext ? "Door" : "Cabinet");
}

char* HeapCopy(const std::string& text) {
    return CopyText(text.c_str(), "hardware folder");
}

// A null `folder` makes an item without data, which is never checked and for which
// HardwareMenuFolder returns null.
void AppendFolderItem(HMENU menu, int command, const std::string& text, const std::string* folder,
                      const char* currentFolder) {
    const bool checked = folder && _stricmp(folder->c_str(), currentFolder) == 0;
    AppendMenuA(menu, MF_STRING | (checked ? MF_CHECKED : 0), (UINT_PTR)command, text.c_str());
    if (folder) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA;
        info.dwItemData = (ULONG_PTR)HeapCopy(*folder);
        // The item is found again by its command, not its position, so the command must not
        // already be in this menu.
        SetMenuItemInfoA(menu, (UINT)command, FALSE, &info);
    }
}

// The sub-categories of category `name` (folder `folder`), numbered after the parent's position.
void AppendSubCategories(HMENU menu, const std::string& name, const std::string& folder, int parentIndex,
                         const char* currentFolder) {
    for (int k = 1;; k++) {
        const std::string key = std::to_string(k) + name;
        const std::string text = Read(name, key);
        if (IsDone(text)) {
            return;
        }
        const std::string sub = Read(name, key + "Directory");
        // Sub-menu commands start above the top level's: the third entry under the second listed
        // category (parentIndex 1) gets 2 * 256 + 3 = 515. Ids stay distinct while no level has
        // more than 256 entries.
        const int command = (parentIndex + 1) * kSubMenuStride + k;
        if (IsDone(sub)) {
            AppendFolderItem(menu, command, text, nullptr, currentFolder);
        } else {
            const std::string path = folder + "\\" + sub;
            AppendFolderItem(menu, command, text, &path, currentFolder);
        }
    }
}

// With a parentIndex of 0 or more it fills one category's sub-menu and stops; with -1 it lists the
// categories and calls itself once for each that has sub-categories.
HMENU BuildLevel(int16_t parentIndex, int16_t contextKind, const std::string& categoryName,
                 const std::string& categoryFolder, const char* currentFolder) {
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return nullptr;
    }
    if (parentIndex >= 0) {
        AppendSubCategories(menu, categoryName, categoryFolder, parentIndex, currentFolder);
        return menu;
    }
    const std::string section = SectionOf(contextKind);
    int c = 0;
    for (int n = 1;; n++) {
        const std::string key = std::to_string(n) + section;
        const std::string name = Read(section, key);
        if (IsDone(name)) {
            break;
        }
        const std::string folder = Read(section, key + "Directory");
        // A category without a folder is skipped without advancing `c`, so commands follow the
        // listed categories: if the second has no folder, the third gets command 2.
        if (IsDone(folder)) {
            continue;
        }
        const std::string first = std::to_string(1) + name;
        // The first sub-category decides: it needs both a text and a folder for the category to
        // open a sub-menu, otherwise the category is itself the choice.
        if (!IsDone(Read(name, first)) && !IsDone(Read(name, first + "Directory"))) {
            HMENU sub = BuildLevel((int16_t)c, contextKind, name, folder, currentFolder);
            AppendMenuA(menu, MF_POPUP | MF_STRING, (UINT_PTR)sub, name.c_str());
        } else {
            AppendFolderItem(menu, c + 1, name, &folder, currentFolder);
        }
        c++;
    }
    return menu;
}

} // namespace

HMENU BuildHardwareMenu(const char* currentFolder, int16_t parentIndex, int16_t contextKind) {
    const char* root = LibraryRootFolder();
    if (!currentFolder || !root || !root[0]) {
        return nullptr;
    }
    return BuildLevel(parentIndex, contextKind, "", "", currentFolder);
}

void FreeHardwareMenu(HMENU menu) {
    if (!menu) {
        return;
    }
    // Walks by position, because sub-menu items have no command of their own, and ends when the
    // position passes the last item.
    for (int i = 0;; i++) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_DATA | MIIM_SUBMENU;
        if (!GetMenuItemInfoA(menu, (UINT)i, TRUE, &info)) {
            break;
        }
        // DestroyMenu does not release item data, so the folder copies go first, those of
        // sub-menus through the recursion.
        if (info.dwItemData) {
            FreeRecord((void*)info.dwItemData);
        }
        if (info.hSubMenu) {
            FreeHardwareMenu(info.hSubMenu);
        }
    }
    DestroyMenu(menu);
}

// The pointer belongs to the menu and dies with FreeHardwareMenu. Looking up by command also finds
// items inside sub-menus, and 0 is never an item because numbering starts at 1.
const char* HardwareMenuFolder(HMENU menu, int command) {
    if (!menu || command == 0) {
        return nullptr;
    }
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_DATA;
    if (!GetMenuItemInfoA(menu, (UINT)command, FALSE, &info)) {
        return nullptr;
    }
    return (const char*)info.dwItemData;
}

void ReadHardwareCatalogEntry() {
    const char* root = LibraryRootFolder();
    if (!root || !root[0]) {
        return;
    }
    const std::string section = GetLocalizedString("Cabinet");
    const std::string key = "1" + section;
    const std::string name = Read(section, key);
    if (IsDone(name)) {
        return;
    }
    const std::string folder = Read(section, key + "Directory");
    CabinetWindowState& window = CabinetWindow();
    std::string chosen;
    if (!IsDone(Read(name, "1" + name))) {
        const std::string sub = Read(name, "1" + name + "Directory");
        if (IsDone(sub)) {
            return;
        }
        chosen = sub;
    } else {
        chosen = folder;
    }
    snprintf(window.hardwareFolder, sizeof window.hardwareFolder, "%s", chosen.c_str());
}

// `folder` is both input, marking the checked item, and output; it is left as it was when nothing
// is chosen, and a longer path is cut to `size`.
bool ChooseHardwareFolder(HWND dialog, int16_t id, int16_t contextKind, char* folder, size_t size) {
    const int16_t category = g_App.libraryCategory;
    g_App.libraryCategory = kObjectLibraryCategory;
    HMENU menu = BuildHardwareMenu(folder, -1, contextKind);
    bool chosen = false;
    if (menu) {
        const int command = TrackCabinetMenu(menu, dialog, id);
        if (const char* path = HardwareMenuFolder(menu, command)) {
            snprintf(folder, size, "%s", path);
            chosen = true;
        }
        FreeHardwareMenu(menu);
    }
    // Reached whether or not a menu was built, so the caller's category always comes back.
    g_App.libraryCategory = category;
    return chosen;
}

// `folder` must end with a backslash, as file names are appended directly. `paths` should come in
// empty, since its size numbers the commands.
HMENU BuildHardwareObjectMenu(const std::string& folder, std::vector<std::string>* paths,
                              std::vector<HBITMAP>* pictures) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*.QOB").c_str(), &found);
    // A folder without object files gives no menu at all, whereas one whose files all lack
    // previews still offers "No Hardware".
    if (search == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    do {
        names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // The file system's order differs between systems; the menu lists by name.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return _stricmp(a.c_str(), b.c_str()) < 0;
    });
    HMENU menu = CreatePopupMenu();
    if (!menu) {
        return nullptr;
    }
    for (const std::string& name : names) {
        std::string path = folder + name;
        // Swaps the three-letter extension, so "knob.QOB" looks for "knob.QPV".
        std::string preview = path.substr(0, path.size() - 3) + "QPV";
        if (GetFileAttributesA(preview.c_str()) == INVALID_FILE_ATTRIBUTES) {
            continue;
        }
        HBITMAP picture = (HBITMAP)LoadImageA(nullptr, preview.c_str(), IMAGE_BITMAP, kPreviewSide, kPreviewSide,
                                              LR_LOADFROMFILE);
        if (!picture) {
            continue;
        }
        AppendMenuA(menu, MF_BITMAP, (UINT_PTR)(kFirstHardwareObjectCommand + paths->size()),
                    (const char*)picture);
        // Both lists grow only for items really added, so command - 4051 is the index into either;
        // with three pictures, "No Hardware" is 4054.
        paths->push_back(path);
        pictures->push_back(picture);
    }
    AppendMenuA(menu, MF_STRING, (UINT_PTR)(kFirstHardwareObjectCommand + paths->size()),
                GetLocalizedString("No Hardware"));
    return menu;
}

// A menu does not own its bitmaps, so they are deleted here, once the menu no longer shows them;
// clearing the list keeps a second call from deleting them again.
void DeleteHardwarePictures(std::vector<HBITMAP>* pictures) {
    for (HBITMAP picture : *pictures) {
        DeleteObject(picture);
    }
    pictures->clear();
}

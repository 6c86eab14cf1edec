// The library location tree.
#include "content/library_location_tree.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "content/library_catalogs.h"
#include "core/app/app_state.h"

namespace {

constexpr int kValueSize = 512;
constexpr int kFolderWithSubs = 0, kFolder = 1, kFolderOpen = 2;

char g_location[kLibraryLocationSize] = "";

struct TreeCatalog {
    int16_t category;
    const char* file;
    const char* section;
};

const TreeCatalog kTreeCatalogs[] = {
    {5248, "ObjectCat.ini", "Object"},
    {5250, "TemplateCat.ini", "Template"},
    {5408, "PlantCat.ini", "Plant"},
    {5410, "CustomMaterialsCat.ini", "Custom Materials"},
    {5411, "SymbolCat.ini", "Symbol"},
    {5413, "DoorCat.ini", "Door"},
    {5414, "WindowCat.ini", "Window"},
    {5415, "TrimCat.ini", "Trim"},
    {5417, "AccessoriesCat.ini", "Accessories"},
    {5433, "PaintCat.ini", "Paint"},
    {5457, "Components\\CeilingFanCat.ini", "CeilingFan"},
    {5458, "Components\\WaterHeaterCat.ini", "WaterHeater"},
    {5459, "Components\\FurnaceCat.ini", "Furnace"},
    {5460, "Components\\AirConditionerCat.ini", "AirCond"},
    {5461, "Components\\HeatPumpCat.ini", "HeatPump"},
    {5462, "Components\\SinkCat.ini", "Sink"},
    {5463, "Components\\TubCat.ini", "Tub"},
    {5464, "Components\\ShowerCat.ini", "Shower"},
    {5465, "Components\\ToiletCat.ini", "Toilet"},
    {5543, "Components\\EdgingCat.ini", "Edging"},
};

// Entry n of `section`: its name and folder; false at the end of the list (a missing or empty
// name or folder).
bool ReadEntry(const std::string& file, const char* section, int n, char* name, char* folder) {
    char key[kValueSize + 16];
    snprintf(key, sizeof key, "%d%s", n, section);
    GetPrivateProfileStringA(section, key, "", name, kValueSize, file.c_str());
    if (!name[0]) {
        return false;
    }
    strncat(key, "Directory", sizeof key - strlen(key) - 1);
    GetPrivateProfileStringA(section, key, "", folder, kValueSize, file.c_str());
    return folder[0] != '\0';
}

HTREEITEM Insert(HWND tree, HTREEITEM parent, const char* text, char* path, int image, int selectedImage) {
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<char*>(text);
    insert.item.lParam = reinterpret_cast<LPARAM>(path);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    HTREEITEM item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (item && strcmp(path, g_location) == 0) {
        SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    }
    return item;
}

char* PathOf(HWND tree, HTREEITEM item) {
    TVITEMA data = {};
    data.mask = TVIF_PARAM;
    data.hItem = item;
    SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data));
    return reinterpret_cast<char*>(data.lParam);
}

void FillCatalogTree(HWND tree, const char* parentName, const char* parentPath, HTREEITEM parent,
                     const std::string& file) {
    char name[kValueSize], folder[kValueSize];
    for (int m = 1; ReadEntry(file, parentName, m, name, folder); m++) {
        const size_t size = strlen(parentPath) + 1 + strlen(folder) + 1;
        char* path = static_cast<char*>(malloc(size));
        if (!path) {
            return;
        }
        snprintf(path, size, "%s\\%s", parentPath, folder);
        if (!Insert(tree, parent, name, path, kFolder, kFolderOpen)) {
            free(path);
        }
    }
}

HIMAGELIST FolderImages() {
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLORDDB, 3, 0);
    if (!images) {
        return nullptr;
    }
    for (const char* name : {"TREE_FOLDER_SUB", "TREE_FOLDER", "TREE_FOLDER_CUR"}) {
        HBITMAP picture = static_cast<HBITMAP>(
            LoadImageA(g_App.resourceModule, name, IMAGE_BITMAP, 16, 16, LR_LOADTRANSPARENT));
        if (picture) {
            ImageList_Add(images, picture, nullptr);
            DeleteObject(picture);
        }
    }
    return images;
}

} // namespace

char* CurrentLibraryLocation() {
    return g_location;
}

void FillLibraryLocationTree(HWND tree, int16_t category) {
    const char* shared = g_App.sharedDataFolder;
    if (!tree || !shared || !shared[0] || !g_App.resourceModule) {
        return;
    }
    HIMAGELIST images = FolderImages();
    if (!images) {
        return;
    }
    if (HIMAGELIST previous = reinterpret_cast<HIMAGELIST>(
            SendMessageA(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(images)))) {
        ImageList_Destroy(previous);
    }
    const TreeCatalog* catalog = nullptr;
    for (const TreeCatalog& row : kTreeCatalogs) {
        catalog = row.category == category ? &row : catalog;
    }
    if (!catalog) {
        return;
    }
    const std::string file = std::string(shared) + "\\" + catalog->file;
    char name[kValueSize], folder[kValueSize], first[kValueSize];
    for (int n = 1; ReadEntry(file, catalog->section, n, name, folder); n++) {
        char* path = _strdup(folder);
        if (!path) {
            return;
        }
        // The entry's own section, keyed by its name, lists its sub-folders.
        char key[kValueSize + 16];
        snprintf(key, sizeof key, "1%s", name);
        GetPrivateProfileStringA(name, key, "", first, sizeof first, file.c_str());
        const bool subs = first[0] != '\0';
        HTREEITEM item = Insert(tree, TVI_ROOT, name, path, subs ? kFolderWithSubs : kFolder,
                                subs ? kFolderWithSubs : kFolderOpen);
        if (!item) {
            free(path);
            return;
        }
        FillCatalogTree(tree, name, path, item, file);
    }
}

void ClearTreeView(HWND tree) {
    if (!tree) {
        return;
    }
    for (HTREEITEM root = TreeView_GetRoot(tree); root; root = TreeView_GetRoot(tree)) {
        for (HTREEITEM child = TreeView_GetChild(tree, root); child; child = TreeView_GetChild(tree, root)) {
            free(PathOf(tree, child));
            TreeView_DeleteItem(tree, child);
        }
        free(PathOf(tree, root));
        TreeView_DeleteItem(tree, root);
    }
}

const char* ChosenLibraryLocation(HWND tree) {
    HTREEITEM selected = tree ? TreeView_GetSelection(tree) : nullptr;
    if (!selected || TreeView_GetChild(tree, selected)) {
        return nullptr;
    }
    return PathOf(tree, selected);
}

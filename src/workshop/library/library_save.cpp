// The object and component library saves.
#include "workshop/library/library_save.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/base/memory.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/document/document_window.h"
#include "workshop/edit/list_operations.h"
#include "workshop/files/object_files.h"
#include "workshop/files/undo_ring.h"
#include "workshop/frame/side_tabs.h"
#include "workshop/library/batch_conversion.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/library/library_save_texts.h"
#include "workshop/output/object_previews.h"
#include "workshop/output/profile_mode.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/records.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

LibrarySaveState g_LibrarySave;

namespace {

constexpr int kNameField = 201;
constexpr int kDescriptionField = 202;
constexpr int kKeywordsField = 203;
constexpr int kNameHistory = 501;
constexpr int kKeywordsHistory = 503;
constexpr int kCategoryTree = 600;
constexpr int kPreviewShot = 300;
constexpr int kGenerateProfile = 302;
constexpr int kTopLeft = 310;
constexpr int kBottomLeft = 311;
constexpr int kTopRight = 312;
constexpr int kBottomRight = 313;
constexpr int kTextSize = 256;
constexpr int kSubcategoryImage = 0;
constexpr int kFolderImage = 1;
constexpr int kOpenFolderImage = 2;

struct ComponentKind {
    const char* catalog;
    const char* section;
    const char* text;
    const char* folder;
};
constexpr ComponentKind kComponentKinds[] = {
    {"AirConditionerCat.ini", "AirCond", "Air Conditioners", "AirConditioner"},
    {"CeilingFanCat.ini", "CeilingFan", "Ceiling Fans", "CeilingFan"},
    {"EdgingCat.ini", "Edging", "Edging", "Edging"},
    {"FurnaceCat.ini", "Furnace", "Furnaces", "Furnace"},
    {"HeatPumpCat.ini", "HeatPump", "Heat Pumps", "HeatPump"},
    {"ShowerCat.ini", "Shower", "Showers", "Shower"},
    {"SinkCat.ini", "Sink", "Sinks", "Sink"},
    {"ToiletCat.ini", "Toilet", "Toilets", "Toilet"},
    {"TubCat.ini", "Tub", "Tubs", "Tub"},
    {"WaterHeaterCat.ini", "WaterHeater", "Water Heaters", "WaterHeater"},
};

// The dialog's texts as they were at its start, for a rejected name.
struct DialogStart {
    char name[kTextSize];
    char description[kTextSize];
    char keywords[kTextSize];
    bool component;
    HIMAGELIST images;
};
DialogStart g_start;

std::string ReadKey(const char* file, const char* section, const std::string& key) {
    char value[kTextSize] = "";
    GetPrivateProfileStringA(section, key.c_str(), "Done", value, sizeof value, file);
    return value;
}

HTREEITEM AddItem(HWND tree, HTREEITEM parent, const std::string& text, const std::string& folder, int image,
                  int selectedImage) {
    char* data = static_cast<char*>(calloc(folder.size() + 10, 1));
    if (data) {
        memcpy(data, folder.c_str(), folder.size());
    }
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.lParam = reinterpret_cast<LPARAM>(data);
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    HTREEITEM item = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!item) {
        free(data);
    }
    return item;
}

const char* ItemFolder(HWND tree, HTREEITEM item) {
    TVITEMA read = {};
    read.mask = TVIF_PARAM;
    read.hItem = item;
    return item && SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&read))
               ? reinterpret_cast<const char*>(read.lParam)
               : nullptr;
}

void FreeTreeItems(HWND tree, HTREEITEM item) {
    while (item) {
        FreeTreeItems(tree, TreeView_GetChild(tree, item));
        free(const_cast<char*>(ItemFolder(tree, item)));
        item = TreeView_GetNextSibling(tree, item);
    }
}

void SelectWhenRemembered(HWND tree, HTREEITEM item, const std::string& folder) {
    if (item && folder == g_LibrarySave.lastLibrarySaveFolder) {
        TreeView_SelectItem(tree, item);
    }
}

// The categories of a catalog's top section under `parent`, each with its subcategories: a name
// and a folder key per entry, the list ending at a missing name or folder.
void AddCatalogCategories(HWND tree, HTREEITEM parent, const char* file, const char* section) {
    for (int n = 1; n <= kFolderTableSlots; n++) {
        const std::string key = std::to_string(n) + section;
        const std::string name = ReadKey(file, section, key);
        const std::string folder = ReadKey(file, section, key + "Directory");
        if (name == "Done" || folder == "Done" || folder.empty()) {
            break;
        }
        const bool hasSubcategories = ReadKey(file, name.c_str(), "1" + name) != "Done";
        const int image = hasSubcategories ? kSubcategoryImage : kFolderImage;
        HTREEITEM item = AddItem(tree, parent, name, folder, image,
                                 hasSubcategories ? kSubcategoryImage : kOpenFolderImage);
        SelectWhenRemembered(tree, item, folder);
        for (int k = 1; item && k <= kFolderTableSlots; k++) {
            const std::string subKey = std::to_string(k) + name;
            const std::string subName = ReadKey(file, name.c_str(), subKey);
            const std::string subFolder = ReadKey(file, name.c_str(), subKey + "Directory");
            if (subName == "Done" || subFolder == "Done" || subFolder.empty()) {
                break;
            }
            const std::string path = folder + "\\" + subFolder;
            SelectWhenRemembered(tree, AddItem(tree, item, subName, path, kFolderImage, kOpenFolderImage), path);
        }
    }
}

HIMAGELIST FolderImages() {
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLORDDB, 3, 1);
    HINSTANCE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    for (const char* name : {"TREE_FOLDER_SUB", "TREE_FOLDER", "TREE_FOLDER_CUR"}) {
        HBITMAP picture = static_cast<HBITMAP>(LoadImageA(resources, name, IMAGE_BITMAP, 0, 0, 0));
        if (images && picture) {
            ImageList_Add(images, picture, nullptr);
        }
        if (picture) {
            DeleteObject(picture);
        }
    }
    return images;
}

void InitSaveDialog(HWND dialog, bool component) {
    DesignSettings* settings = CurrentSettings();
    CentreOnScreen(dialog);
    g_start = {};
    g_start.component = component;
    snprintf(g_start.name, sizeof g_start.name, "%s", settings->objectName);
    snprintf(g_start.description, sizeof g_start.description, "%s", settings->objectDescription);
    snprintf(g_start.keywords, sizeof g_start.keywords, "%s", LibraryKeywordText());
    for (int field : {kNameField, kDescriptionField, kKeywordsField}) {
        SendDlgItemMessageA(dialog, field, EM_LIMITTEXT, kTextSize - 1, 0);
    }
    SetDlgItemTextA(dialog, kNameField, settings->objectName);
    SetDlgItemTextA(dialog, kDescriptionField, settings->objectDescription);
    SetDlgItemTextA(dialog, kKeywordsField, LibraryKeywordText());
    CheckDlgButton(dialog, kPreviewShot, g_PreviewShot.autoPreviewShot ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, kGenerateProfile, g_LibrarySave.autoGenerateProfile ? BST_CHECKED : BST_UNCHECKED);
    if (!HasProfileShapes()) {
        // Without a profile one is always generated.
        CheckDlgButton(dialog, kGenerateProfile, BST_CHECKED);
        EnableWindow(GetDlgItem(dialog, kGenerateProfile), FALSE);
    }
    const bool down = g_PreviewShot.lookingDown, right = g_PreviewShot.lookingRight;
    CheckDialogRadio(dialog, down && right ? kTopLeft : right ? kBottomLeft : down ? kTopRight : kBottomRight, kTopLeft,
                     kBottomRight);
    HWND tree = GetDlgItem(dialog, kCategoryTree);
    g_start.images = FolderImages();
    if (tree && g_start.images) {
        TreeView_SetImageList(tree, g_start.images, TVSIL_NORMAL);
    }
    if (component) {
        FillComponentCategoryTree(tree);
    } else {
        FillObjectCategoryTree(tree);
    }
}

void Warn(const char* text, const char* caption, UINT type) {
    ShowMessageBox(g_Workshop.frameWindow, GetLocalizedString(text), GetLocalizedString(caption), type);
}

// The Save button: true when the dialog may close.
bool ConfirmSave(HWND dialog) {
    DesignSettings* settings = CurrentSettings();
    HWND tree = GetDlgItem(dialog, kCategoryTree);
    HTREEITEM selected = tree ? TreeView_GetSelection(tree) : nullptr;
    const char* folder = ItemFolder(tree, selected);
    if (!folder) {
        Warn("Please select a valid library location.", "Import To Library", MB_OK | MB_TASKMODAL | MB_ICONWARNING);
        return false;
    }
    if (TreeView_GetChild(tree, selected)) {
        Warn("Please select a valid  library location.", "Import To Library", MB_OK | MB_TASKMODAL | MB_ICONWARNING);
        return false;
    }
    std::string category = folder;
    if (g_start.component) {
        HTREEITEM top = selected;
        while (HTREEITEM up = TreeView_GetParent(tree, top)) {
            top = up;
        }
        if (top != selected) {
            category = std::string(ItemFolder(tree, top)) + "\\" + folder;
        }
    }
    const std::string library =
        std::string(g_App.sharedDataFolder) + (g_start.component ? "\\Components\\" : "\\Objects\\") + category;
    char name[kTextSize] = "";
    GetDlgItemTextA(dialog, kNameField, name, sizeof name);
    if (!IsLibraryNameAllowed(name, library.c_str())) {
        std::string text = GetLocalizedString("File name is invalid.");
        text += "\n\n";
        text += GetLocalizedString(" A file name cannot contain any of the following characters:");
        text += "    \\ / : * ? \" < > . |";
        ShowMessageBox(g_Workshop.frameWindow, text.c_str(), GetLocalizedString("Save To Library"), MB_OK);
        SetDlgItemTextA(dialog, kNameField, g_start.name);
        return false;
    }
    if (!g_start.component) {
        snprintf(Folders(Catalog::Objects).current, kFolderSize, "%s", category.c_str());
    }
    snprintf(g_LibrarySave.lastLibrarySaveFolder, kLibraryFolderSize, "%s", category.c_str());
    const std::string file = library + "\\" + name + ".QOB";
    if (GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES &&
        ShowMessageBox(g_Workshop.frameWindow, GetLocalizedString("This object already exist. Replace it?"),
                       GetLocalizedString("Overwrite Window?"), MB_YESNO) != IDYES) {
        return false;
    }
    snprintf(settings->objectName, sizeof settings->objectName, "%s", name);
    GetDlgItemTextA(dialog, kDescriptionField, settings->objectDescription, sizeof settings->objectDescription);
    if (GetDlgItem(dialog, kKeywordsField)) {
        GetDlgItemTextA(dialog, kKeywordsField, LibraryKeywordText(), kTextSize);
    }
    snprintf(g_LibrarySave.libraryTargetFolder, sizeof g_LibrarySave.libraryTargetFolder, "%s", library.c_str());
    g_PreviewShot.autoPreviewShot = IsDlgButtonChecked(dialog, kPreviewShot) == BST_CHECKED;
    g_LibrarySave.autoGenerateProfile = IsDlgButtonChecked(dialog, kGenerateProfile) == BST_CHECKED;
    g_PreviewShot.lookingDown = IsDlgButtonChecked(dialog, kTopLeft) || IsDlgButtonChecked(dialog, kTopRight);
    g_PreviewShot.lookingRight = IsDlgButtonChecked(dialog, kTopLeft) || IsDlgButtonChecked(dialog, kBottomLeft);
    return true;
}

INT_PTR SaveDialog(HWND dialog, UINT message, WPARAM wParam, bool component) {
    switch (message) {
    case WM_INITDIALOG:
        if (!CurrentSettings() || !g_App.sharedDataFolder) {
            return FALSE;
        }
        InitSaveDialog(dialog, component);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK) {
            if (CurrentSettings() && g_App.sharedDataFolder && ConfirmSave(dialog)) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        }
        if (id == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        if (id >= kNameHistory && id <= kKeywordsHistory) {
            ShowSaveTextHistory(dialog, id);
            return TRUE;
        }
        return FALSE;
    }
    case WM_DESTROY:
        if (HWND tree = GetDlgItem(dialog, kCategoryTree)) {
            FreeTreeItems(tree, TreeView_GetRoot(tree));
            TreeView_DeleteAllItems(tree);
        }
        if (g_start.images) {
            ImageList_Destroy(g_start.images);
            g_start.images = nullptr;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int RunSaveDialog(DesignSettings* settings, const char* name, DLGPROC procedure) {
    if (!settings) {
        return 0;
    }
    HINSTANCE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    return DialogBoxParamA(resources, name, g_Workshop.frameWindow, procedure, 0) == 1 ? 1 : 0;
}

} // namespace

INT_PTR CALLBACK SaveObjectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return SaveDialog(dialog, message, wParam, false);
}

INT_PTR CALLBACK SaveComponentDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    return SaveDialog(dialog, message, wParam, true);
}

int ShowSaveObjectDialog(DesignSettings* settings) {
    return RunSaveDialog(settings, "SAVEOBJECT", SaveObjectDlgProc);
}

int ShowSaveComponentDialog(DesignSettings* settings) {
    return RunSaveDialog(settings, "SAVECOMPONENT", SaveComponentDlgProc);
}

void FillObjectCategoryTree(HWND tree) {
    char file[MAX_PATH];
    const char* section = nullptr;
    if (tree && CatalogFile(Catalog::Objects, file, sizeof file, &section)) {
        AddCatalogCategories(tree, TVI_ROOT, file, section);
    }
}

void AddComponentCatalog(HWND tree, const char* catalogPath, const char* section, const char* text,
                         const char* kindFolder) {
    HTREEITEM kind = AddItem(tree, TVI_ROOT, GetLocalizedString(text), kindFolder, kSubcategoryImage,
                             kSubcategoryImage);
    if (kind) {
        AddCatalogCategories(tree, kind, catalogPath, section);
    }
}

void FillComponentCategoryTree(HWND tree) {
    if (!tree || !g_App.sharedDataFolder) {
        return;
    }
    for (const ComponentKind& kind : kComponentKinds) {
        const std::string catalog = std::string(g_App.sharedDataFolder) + "\\Components\\" + kind.catalog;
        AddComponentCatalog(tree, catalog.c_str(), kind.section, kind.text, kind.folder);
    }
}

void ShowSaveTextHistory(HWND dialog, int button) {
    const int ring = button - kNameHistory;
    HWND control = GetDlgItem(dialog, button);
    HMENU menu = CreatePopupMenu();
    if (!control || !menu || ring < 0 || ring >= kRecentTextLists) {
        if (menu) {
            DestroyMenu(menu);
        }
        return;
    }
    for (int slot = 0; slot < kRecentTexts; slot++) {
        if (g_Workshop.recentTexts[ring][slot][0]) {
            AppendMenuA(menu, MF_STRING, slot + 1, g_Workshop.recentTexts[ring][slot]);
        }
    }
    RECT r;
    GetWindowRect(control, &r);
    const int chosen = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD,
                                            (r.left + r.right) / 2, r.bottom, dialog, nullptr);
    DestroyMenu(menu);
    if (chosen >= 1 && chosen <= kRecentTexts) {
        SetDlgItemTextA(dialog, kNameField + ring, g_Workshop.recentTexts[ring][chosen - 1]);
    }
}

bool SaveDesignToLibrary(bool component) {
    ExitProfileMode(true);
    if (!component && (GetKeyState(VK_SHIFT) & 0x8000)) {
        // Shift: the batch conversion of object files, which needs the design closed first. Each
        // object replaces the last, so no undo state is worth keeping meanwhile.
        if (ActiveDesignWindow()) {
            SendMessageA(g_Workshop.frameWindow, WM_COMMAND, IDM_WS_CLOSE, 0);
        }
        if (!ActiveDesignWindow()) {
            const uint8_t undoKept = g_App.undoDisabled;
            g_App.undoDisabled = 1;
            BatchConvertObjects();
            g_App.undoDisabled = undoKept;
            // The ring still holds the closed design's states: the new empty design starts it anew.
            ResetUndoRing();
        }
        return true;
    }
    DesignSettings* settings = CurrentSettings();
    if (component && (!CurrentDocument || !settings || !CurrentSurface)) {
        return true;
    }
    if (!CurrentDocument || !settings || !DesignHasShapes()) {
        ShowMessageBox(nullptr, GetLocalizedString("No objects exist in this design."), g_Workshop.AppCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        return true;
    }
    if (!CurrentSurface) {
        return true;
    }
    if ((component ? ShowSaveComponentDialog(settings) : ShowSaveObjectDialog(settings)) != 1) {
        return false;
    }
    RememberSaveTexts(settings);
    const std::string path =
        std::string(g_LibrarySave.libraryTargetFolder) + "\\" + settings->objectName + ".QOB";
    if (!CurrentDocument->FilePath) {
        AdvanceUntitledCounter();
    }
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    g_PreviewShot.componentSave = component;
    ExportObjectPreview(path.c_str());
    g_PreviewShot.componentSave = false;
    if (g_LibrarySave.autoGenerateProfile) {
        GenerateProfile();
    }
    FitLayerToReferenceLayer(true);
    if (!SaveObjectFile(path.c_str(), false)) {
        MessageBeep(0);
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
        return true;
    }
    // Only a written file becomes the design's: a later Save goes there.
    if (HWND window = ActiveDesignWindow()) {
        SetWindowTextA(window, (std::string(settings->objectName) + ".QOB").c_str());
    }
    if (char* copy = CopyText(path.c_str(), "workshop document path")) {
        FreeRecord(CurrentDocument->FilePath);
        CurrentDocument->FilePath = copy;
    } else {
        MessageBeep(0);
    }
    SetCursor(previous);
    if (!component) {
        // The object library's page, listing the folder saved to.
        LayoutSidePanes(2);
        if (g_Library.mode == kObjectMode) {
            ListLibraryObjects();
        }
    }
    return true;
}

} // namespace workshop

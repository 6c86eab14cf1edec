// The library organizer dialog.
#include "content/library_organizer.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/library_catalogs.h"
#include "content/library_categories.h"
#include "content/library_item_info.h"
#include "content/library_placement.h"
#include "content/plant_details.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/ids/command_ids.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_scene.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/win32/dialog_controls.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"

namespace {

// The resource name of the dialog that OpenLibraryOrganizer runs modally with
// LibraryOrganizerDlgProc; the constants after it are control ids, strings and colours used with
// it.
constexpr char kOrganizerTemplate[] = "LIBRARY_ORGANIZER";
constexpr int kChooser = 100;
constexpr int kLeftName = 30, kRightName = 31;
constexpr int kLeftMenu = 40, kRightMenu = 41;
// The two list ids also stand for the two sides: CategoryOf, FolderOf, FillOrganizerList and
// MoveOrganizerItems take them as arguments. CategoryOf treats any value other than kLeftList as
// the right side.
constexpr int kLeftList = 50, kRightList = 51;
constexpr int kMoveRight = 5, kMoveLeft = 6;
constexpr int kPreview = 500;
constexpr int kItemGroup = 10001;
constexpr int kInfoButton = 101, kDeleteItems = 105;
constexpr int kNewCategory = 102, kDeleteCategory = 103, kRenameCategory = 104;
constexpr int kNameField = 10, kDescriptionField = 11;
constexpr int kRecycleBinButton = 61;
// Used as a category folder name directly under the library's base folder, so moving items there
// is the same file move as between two categories.
constexpr const char* kRecycleBin = "RecycleBin";
constexpr COLORREF kPreviewGrey = RGB(210, 210, 210);
constexpr COLORREF kPreviewPale = RGB(248, 248, 255);

// Where the libraries differ in behaviour. Plants are listed only with an info file, keep their
// info path in g_run and open their own details window; Pictures read the opacity entry for the
// preview; Plain items do neither.
enum class Kind { Plain, Plants, Pictures };

// One library of the chooser. The id is what OrganizedLibrary gives for it. The folder begins and
// ends with a backslash, because the root goes in front of it and the category name directly
// behind it.
struct OrganizerLibrary {
    int16_t id;
    const char* text;
    const char* folder;
    const char* caption;
    // Pattern and extensions must keep a dot and three letters: FillOrganizerList cuts exactly
    // four characters off a file name to get the item name.
    const char* pattern;
    const char* infoExtension;
    const char* nameKey;
    // Null where the library has no second text; the description field then stays blank.
    const char* descriptionKey;
    // For Plants and Pictures this is the item's own .QTX file, for the others a separate preview
    // file beside the item.
    const char* previewExtension;
    COLORREF background;
    Kind kind;
};

// In the chooser's order.
const OrganizerLibrary kLibraries[] = {
    {5417, "Accessories", "\\Textures\\CustomTextures\\Accessories\\", "Accessory", "*.QTX", ".QTI", "Name", nullptr,
     ".QTX", kPreviewGrey, Kind::Pictures},
    {5248, "Objects", "\\Objects\\", "Object", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV", kPreviewGrey,
     Kind::Plain},
    {5411, "2D Symbols", "\\2DSymbols\\", "3D Symbol", "*.QSY", ".QTI", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewPale, Kind::Plain},
    {5250, "Templates", "\\Templates\\", "Template", "*.QTF", ".QTD", "ObjectName", "ObjectDescription", ".QTP",
     kPreviewPale, Kind::Plain},
    {5408, "Plants", "\\Textures\\CustomPlants\\", "Plant", "*.QTX", ".QTI", "CommonName", "BotanicalName", ".QTX",
     kPreviewGrey, Kind::Plants},
    {5543, "Edging", "\\Components\\Edging\\", "Edging", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewGrey, Kind::Plain},
    {5415, "Trim", "\\Components\\Trim\\", "Trim", "*.QTF", ".QTI", "TrimName", "TrimDescription", ".QPV", kPreviewGrey,
     Kind::Plain},
    {5413, "Doors", "\\Components\\Doors\\", "Door", "*.QTF", ".QTI", "AttachmentName", "AttachmentDescription",
     ".QPV", kPreviewGrey, Kind::Plain},
    {5414, "Windows", "\\Components\\Windows\\", "Window", "*.QTF", ".QTI", "AttachmentName", "AttachmentDescription",
     ".QPV", kPreviewGrey, Kind::Plain},
    {5410, "Materials", "\\Textures\\CustomTextures\\", "Material", "*.QTX", ".QTI", "Name", nullptr, ".QTX",
     kPreviewGrey, Kind::Pictures},
    {5457, "Fans", "\\Components\\CeilingFan\\", "Fan", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewGrey, Kind::Plain},
    {5459, "Furnaces", "\\Components\\Furnace\\", "Furnace", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewGrey, Kind::Plain},
    {5460, "Air Conditioners", "\\Components\\AirConditioner\\", "Air Conditioner", "*.QOB", ".QOD", "ObjectName",
     "ObjectDescription", ".QPV", kPreviewGrey, Kind::Plain},
    {5461, "Heat Pumps", "\\Components\\HeatPump\\", "Heat Pump", "*.QOB", ".QOD", "ObjectName", "ObjectDescription",
     ".QPV", kPreviewGrey, Kind::Plain},
    {5462, "Sinks", "\\Components\\Sink\\", "Sink", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewGrey, Kind::Plain},
    {5458, "Water Heaters", "\\Components\\WaterHeater\\", "Water Heater", "*.QOB", ".QOD", "ObjectName",
     "ObjectDescription", ".QPV", kPreviewGrey, Kind::Plain},
    {5463, "Tubs", "\\Components\\Tub\\", "Tub", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewGrey, Kind::Plain},
    {5464, "Showers", "\\Components\\Shower\\", "Shower", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewGrey, Kind::Plain},
    {5465, "Toilets", "\\Components\\Toilet\\", "Toilet", "*.QOB", ".QOD", "ObjectName", "ObjectDescription", ".QPV",
     kPreviewGrey, Kind::Plain},
};

// The files an item may have, in the order a move takes them and in the order a delete does.
const char* const kMoveExtensions[] = {".QTX", ".QPV", ".QTI", ".QOD", ".QOB", ".VXQ", ".QTD", ".QTF", ".QTP", ".QSY"};
// Holds the same ten extensions as kMoveExtensions. An extension added to only one of them would
// leave a file behind when its item is moved or deleted.
const char* const kDeleteExtensions[] = {".QTI", ".QTD", ".QOD", ".QTX", ".QTF", ".QSY", ".QOB", ".VXQ", ".QPV", ".QTP"};

// State outside the dialog window, so the path stays valid while ShowPlantDetails holds a pointer
// to it.
struct OrganizerRun {
    int16_t savedCategory = 0;
    char plantInfoPath[MAX_PATH] = "";
} g_run;

// Looked up anew at every call, so the result follows g_App.libraryCategory as soon as
// ChangeLibrary sets it. An id without a row gives the second row, Objects; reordering the table
// changes that fallback.
const OrganizerLibrary& Library() {
    const int16_t id = OrganizedLibrary(g_App.libraryCategory);
    for (const OrganizerLibrary& library : kLibraries) {
        if (library.id == id) {
            return library;
        }
    }
    return kLibraries[1];
}

// The condition for handling any dialog message: an open design with settings and a non-empty
// library root, from which all item paths are built.
bool DesignReady() {
    const Document* doc = g_App.currentDocument;
    const char* root = LibraryRootFolder();
    return doc && doc->settings && root && root[0];
}

// Returns the shared buffer itself, not a copy: writing through it changes the category of that
// side, as ChooseOrganizerCategory does.
char* CategoryOf(int list) {
    OrganizerFolders& folders = OrganizerFolderState();
    return list == kLeftList ? folders.left : folders.right;
}

// The base already ends in a backslash and the result does not, so callers add one before an item
// name. With the Objects library and category "Chairs" the path ends in "\Objects\Chairs".
std::string FolderOf(int list) {
    return std::string(OrganizerFolderState().base) + CategoryOf(list);
}

// The list whose single selected item the dialog describes: 0 when neither has exactly one.
int SingleSelectionList(HWND dialog) {
    // The left list is asked first, so it wins when both lists have exactly one selected item.
    if (SelectedListCount(dialog, kLeftList) == 1) {
        return kLeftList;
    }
    return SelectedListCount(dialog, kRightList) == 1 ? kRightList : 0;
}

// A folder of that name does not count as a file, and neither does a path whose attributes cannot
// be read.
bool FileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ShowCategoryNames(HWND dialog) {
    SetDlgItemTextA(dialog, kLeftName, OrganizerFolderState().left);
    SetDlgItemTextA(dialog, kRightName, OrganizerFolderState().right);
}

// Clears both fields first, so no selection or several selected items leave them blank. For a
// single item it also records the info path and "category\item" in the shared buffers, which makes
// that item the current one outside this dialog too.
void ShowOrganizerItemText(HWND dialog) {
    SetDlgItemTextA(dialog, kNameField, "");
    SetDlgItemTextA(dialog, kDescriptionField, "");
    const int list = SingleSelectionList(dialog);
    if (!list) {
        return;
    }
    const OrganizerLibrary& library = Library();
    const std::vector<int> selected = SelectedListItems(dialog, list);
    const std::string item = ListItemText(dialog, list, selected[0]);
    const std::string info = FolderOf(list) + "\\" + item + library.infoExtension;
    if (library.kind == Kind::Plants) {
        snprintf(g_run.plantInfoPath, sizeof g_run.plantInfoPath, "%s", info.c_str());
    } else {
        snprintf(LibraryItemInfoPath(), kItemInfoPathSize, "%s", info.c_str());
    }
    snprintf(CurrentLibraryItemName(), kItemInfoPathSize, "%s\\%s", CategoryOf(list), item.c_str());
    char value[kItemInfoTextSize] = "";
    // "Done" is the default, returned when the file, the section or the key is missing. Comparing
    // with it tells a missing entry from a real one; an entry that reads "Done" in any letter case
    // also leaves the field blank.
    GetPrivateProfileStringA("Description", library.nameKey, "Done", value, sizeof value, info.c_str());
    if (_stricmp(value, "Done") != 0) {
        SetDlgItemTextA(dialog, kNameField, value);
    }
    if (library.descriptionKey) {
        GetPrivateProfileStringA("Description", library.descriptionKey, "Done", value, sizeof value, info.c_str());
        if (_stricmp(value, "Done") != 0) {
            SetDlgItemTextA(dialog, kDescriptionField, value);
        }
    }
}

// Invalidating the dialog brings a WM_PAINT, and its handler calls PaintPreview; this is how a new
// selection reaches the preview.
void Redraw(HWND dialog) {
    InvalidateRect(dialog, nullptr, FALSE);
}

// Refilling drops the selection of both lists, so item names must be read from them before this
// call.
void RefillBoth(HWND dialog) {
    FillOrganizerList(dialog, kLeftList, FolderOf(kLeftList).c_str());
    FillOrganizerList(dialog, kRightList, FolderOf(kRightList).c_str());
}

// Brings the whole dialog in line with g_App.libraryCategory: chooser, base folder, both
// categories, group caption and lists. The folders must be set before RefillBoth, which builds its
// paths from them.
void SelectOrganizerLibrary(HWND dialog) {
    const OrganizerLibrary& library = Library();
    HWND chooser = GetDlgItem(dialog, kChooser);
    // The first entry stays selected if no text matches below.
    SendMessageA(chooser, CB_SETCURSEL, 0, 0);
    const LRESULT count = SendMessageA(chooser, CB_GETCOUNT, 0, 0);
    // The chooser holds localized names, so the entry is found by its localized text and not by
    // the row's position in kLibraries.
    const char* wanted = GetLocalizedString(library.text);
    for (int i = 0; i < count; i++) {
        char text[128] = "";
        // CB_GETLBTEXT takes no buffer size, so the length is asked first. It excludes the
        // terminating zero, hence at most 127 characters are accepted; a longer text stays empty
        // and does not match.
        if (SendMessageA(chooser, CB_GETLBTEXTLEN, i, 0) < (LRESULT)sizeof text) {
            SendMessageA(chooser, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        }
        if (_stricmp(text, wanted) == 0) {
            SendMessageA(chooser, CB_SETCURSEL, i, 0);
            break;
        }
    }
    OrganizerFolders& folders = OrganizerFolderState();
    snprintf(folders.base, sizeof folders.base, "%s%s", LibraryRootFolder(), library.folder);
    // Both sides start in the library's current category, or in the base folder itself when there
    // is none.
    const char* current = CurrentCatalogFolder(library.id);
    snprintf(folders.left, sizeof folders.left, "%s", current ? current : "");
    snprintf(folders.right, sizeof folders.right, "%s", folders.left);
    SetDlgItemTextA(dialog, kItemGroup, GetLocalizedString(library.caption));
    RefillBoth(dialog);
}

void InitOrganizer(HWND dialog) {
    CentreOnScreen(dialog);
    HWND chooser = GetDlgItem(dialog, kChooser);
    SendMessageA(chooser, CB_RESETCONTENT, 0, 0);
    // The chooser must be filled before SelectOrganizerLibrary, which searches its entries.
    for (const OrganizerLibrary& library : kLibraries) {
        SendMessageA(chooser, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(GetLocalizedString(library.text)));
    }
    SelectOrganizerLibrary(dialog);
    // Without a separate resource module the pictures come from the program file itself.
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    SetButtonPicture(dialog, kLeftMenu, resources, "MENUARROW");
    SetButtonPicture(dialog, kRightMenu, resources, "MENUARROW");
    SetButtonPicture(dialog, kRecycleBinButton, resources, "RECYCLEBIN");
    SetButtonPicture(dialog, kMoveRight, resources, "LIBRARY_ARROW_RIGHT");
    SetButtonPicture(dialog, kMoveLeft, resources, "LIBRARY_ARROW_LEFT");
}

void ChangeLibrary(HWND dialog) {
    HWND chooser = GetDlgItem(dialog, kChooser);
    const LRESULT index = SendMessageA(chooser, CB_GETCURSEL, 0, 0);
    char text[128] = "";
    if (index != CB_ERR && SendMessageA(chooser, CB_GETLBTEXTLEN, index, 0) < (LRESULT)sizeof text) {
        SendMessageA(chooser, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    }
    // The entry is turned back into a library id by its text; no selection leaves the text empty,
    // which gives Objects. The category set here lasts only until OpenLibraryOrganizer restores
    // the old one.
    g_App.libraryCategory = OrganizerLibraryOfText(text);
    SelectOrganizerLibrary(dialog);
}

// The size of a bitmap file (the previews and pictures are all bitmaps); false when it is none.
bool BitmapFileSize(const std::string& path, int* width, int* height) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    // 26 bytes reach just past the height: 14 bytes of file header, 4 of info header size, 4 of
    // width at offset 18 and 4 of height at offset 22. A shorter file is rejected.
    BYTE header[26] = {};
    DWORD read = 0;
    const bool ok = ReadFile(file, header, sizeof header, &read, nullptr) && read == sizeof header &&
                    header[0] == 'B' && header[1] == 'M';
    CloseHandle(file);
    if (!ok) {
        return false;
    }
    // The fields are copied because offsets 18 and 22 are not aligned for 32-bit reads. A negative
    // height marks a bitmap stored top row first, so only the magnitude is used.
    int32_t w = 0, h = 0;
    memcpy(&w, header + 18, 4);
    memcpy(&h, header + 22, 4);
    *width = w < 0 ? -w : w;
    *height = h < 0 ? -h : h;
    return *width > 0 && *height > 0;
}

// Draws straight onto the preview control: first grey, then the image over it if there is one. The
// grey alone remains when nothing is selected or the preview file is missing or no bitmap.
void PaintPreview(HWND dialog) {
    HWND control = GetDlgItem(dialog, kPreview);
    if (!control) {
        return;
    }
    RECT client;
    GetClientRect(control, &client);
    RECT inset = client;
    InflateRect(&inset, -1, -1);
    HDC dc = GetDC(control);
    HBRUSH grey = CreateSolidBrush(kPreviewGrey);
    FillRect(dc, &inset, grey);
    DeleteObject(grey);

    const OrganizerLibrary& library = Library();
    std::string image;
    COLORREF background = kPreviewGrey;
    // The image is drawn 4 pixels smaller than its fitted size, and an offset of 2 centres it
    // again, leaving a margin of 2 on each side.
    int offset = 2;
    bool blackAsGrey = false;
    // Tested before the single selection, so one item in one list and two in the other still show
    // the multi-selection picture.
    if (SelectedListCount(dialog, kLeftList) > 1 || SelectedListCount(dialog, kRightList) > 1) {
        image = std::string(LibraryRootFolder()) + "\\Textures\\CustomTextures\\MultiSelect.qtx";
        offset = 3;
    } else if (const int list = SingleSelectionList(dialog)) {
        const std::string stem = FolderOf(list) + "\\" + ListItemText(dialog, list, SelectedListItems(dialog, list)[0]);
        image = stem + library.previewExtension;
        background = library.background;
        if (library.kind == Kind::Pictures) {
            // A picture's own .QTI file decides: Alpha=1 under [Opacity] selects
            // DrawBitmapFileMode, while a missing file or entry reads as 0 and draws it plainly.
            blackAsGrey = GetPrivateProfileIntA("Opacity", "Alpha", 0, (stem + ".QTI").c_str()) == 1;
        } else if (library.kind == Kind::Plants) {
            blackAsGrey = true;
        }
    }
    int w = 0, h = 0;
    if (!image.empty() && BitmapFileSize(image, &w, &h)) {
        const int width = client.right - client.left, height = client.bottom - client.top;
        const int cx = client.left + (width + 1) / 2, cy = client.top + (height + 1) / 2;
        // Only shrinks, keeping the proportions; a smaller image keeps its size. A 200 by 100
        // image in a 100 by 80 control becomes 100 by 50 here and already fits the height. With
        // the centre at 50, 40 it is then drawn 96 by 46 at 2, 17.
        if (w > width) {
            h = (int)((double)h * width / w + 0.5);
            w = width;
        }
        if (h > height) {
            w = (int)((double)w * height / h + 0.5);
            h = height;
        }
        HBRUSH fill = CreateSolidBrush(background);
        FillRect(dc, &inset, fill);
        DeleteObject(fill);
        const int x = (int)(cx - w / 2.0 + offset + 0.5), y = (int)(cy - h / 2.0 + offset + 0.5);
        if (blackAsGrey) {
            DrawBitmapFileMode(control, dc, image.c_str(), w - 4, h - 4, x, y);
        } else {
            DrawBitmapFileScaled(control, dc, image.c_str(), w - 4, h - 4, x, y);
        }
    }
    ReleaseDC(control, dc);
    // Takes the inner rectangle out of the control's update region, so a pending paint of the
    // control does not cover the picture just drawn.
    ValidateRect(control, &inset);
    // The info button follows the selection at every paint: it is enabled only with exactly one
    // selected item in both lists together.
    EnableWindow(GetDlgItem(dialog, kInfoButton),
                 SelectedListCount(dialog, kLeftList) + SelectedListCount(dialog, kRightList) == 1);
}

// Works on the left list if anything is selected there, otherwise on the right one. One question
// covers the whole selection; answering No deletes nothing, but the refill still clears the
// selection.
void DeleteOrganizerItems(HWND dialog) {
    const int list = SelectedListCount(dialog, kLeftList) > 0 ? kLeftList : kRightList;
    const std::vector<int> selected = SelectedListItems(dialog, list);
    if (selected.empty()) {
        return;
    }
    if (ShowMessageBox(dialog,
                       "Deleting a library item cannot be undone. Are you sure you want to delete this item?",
                       g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES) {
        for (int index : selected) {
            const std::string stem = FolderOf(list) + "\\" + ListItemText(dialog, list, index);
            for (const char* extension : kDeleteExtensions) {
                // Most items have only some of these files; the call just fails for an extension
                // that does not exist, and the result is ignored.
                DeleteFileA((stem + extension).c_str());
            }
        }
    }
    RefillBoth(dialog);
}

// Acts on a single selected item only. The shared path and name are set before the window opens,
// since RunLibraryItemInfo is not handed the path.
void ShowItemInfo(HWND dialog) {
    const int list = SingleSelectionList(dialog);
    if (!list) {
        return;
    }
    const OrganizerLibrary& library = Library();
    const std::string item = ListItemText(dialog, list, SelectedListItems(dialog, list)[0]);
    const std::string info = FolderOf(list) + "\\" + item + library.infoExtension;
    snprintf(LibraryItemInfoPath(), kItemInfoPathSize, "%s", info.c_str());
    snprintf(CurrentLibraryItemName(), kItemInfoPathSize, "%s\\%s", CategoryOf(list), item.c_str());
    DesignSettings* settings = g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
    if (library.kind == Kind::Plants) {
        snprintf(g_run.plantInfoPath, sizeof g_run.plantInfoPath, "%s", info.c_str());
        ShowPlantDetails(dialog, settings, g_run.plantInfoPath, -1);
    } else {
        RunLibraryItemInfo(dialog, settings);
    }
    // The info window may have changed the texts, so they are read from the file again.
    ShowOrganizerItemText(dialog);
}

// Runs one of the three category operations, then takes the left side's category as the result: it
// becomes the library's current category and the right side follows it. Both lists are refilled
// even if the operation changed nothing.
void RunCategoryOperation(HWND dialog, int button) {
    if (button == kNewCategory) {
        CreateLibraryCategory(dialog);
    } else if (button == kDeleteCategory) {
        DeleteLibraryCategory(dialog);
    } else {
        RenameLibraryCategory(dialog);
    }
    OrganizerFolders& folders = OrganizerFolderState();
    SelectLibraryCategory(OrganizedLibrary(g_App.libraryCategory), folders.left);
    snprintf(folders.right, sizeof folders.right, "%s", folders.left);
    RefillBoth(dialog);
}

// Offers the library's categories in a menu under the arrow button. The choice changes only the
// list on that button's side, but it also becomes the library's current category.
void ChooseOrganizerCategory(HWND dialog, int button) {
    const int list = button == kLeftMenu ? kLeftList : kRightList;
    char* category = CategoryOf(list);
    const int16_t id = OrganizedLibrary(g_App.libraryCategory);
    char** table = CatalogFolderTable(id);
    HMENU menu = BuildCatalogMenu(category, table);
    if (!menu) {
        return;
    }
    RECT r;
    HWND control = GetDlgItem(dialog, button);
    GetClientRect(control, &r);
    POINT at = {(r.left + r.right) / 2, r.bottom};
    ClientToScreen(control, &at);
    // With TPM_RETURNCMD the chosen id comes back as the return value, and 0 means the menu was
    // dismissed.
    const int chosen = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x, at.y, dialog,
                                            nullptr);
    DestroyMenu(menu);
    // Menu ids are table positions plus one: id 3 reads table[2]. Ids outside 1 to 499 change
    // nothing.
    if (chosen < 1 || chosen > 499) {
        return;
    }
    char* current = CurrentCatalogFolder(id);
    // An empty table slot leaves the current category as it is, and the side then shows that one.
    if (table && table[chosen - 1] && table[chosen - 1][0]) {
        snprintf(current, kCatalogFolderSize, "%s", table[chosen - 1]);
    }
    // The size is taken from the struct member because category is a pointer here, and its own
    // sizeof would give the pointer's size.
    snprintf(category, sizeof OrganizerFolders::left, "%s", current);
    FillOrganizerList(dialog, list, FolderOf(list).c_str());
    ShowCategoryNames(dialog);
}

// The bin appears on the right side only, and the library's current category is not touched. The
// name above the list is updated by FillOrganizerList.
void ShowRecycleBin(HWND dialog) {
    snprintf(OrganizerFolderState().right, sizeof OrganizerFolders::right, "%s", kRecycleBin);
    FillOrganizerList(dialog, kRightList, FolderOf(kRightList).c_str());
}

// Runs for both OK and Cancel: moves and deletions are done on disk at once, so Cancel takes
// nothing back and differs only in the result. EndDialog merely marks the dialog as finished, so
// the steps after it still run.
void CloseOrganizer(HWND dialog, int result) {
    EndDialog(dialog, result);
    if (TextureInfoChanged()) {
        ReleaseTextures();
        Rebuild3DScene();
        // TextureInfoChanged gives access to the flag itself; clearing it keeps the next close
        // from rebuilding the scene without a reason.
        TextureInfoChanged() = false;
    }
    // The tool area lists its library again: files may have moved under it.
    SwitchToolCategory(g_App.toolCategory, g_App.toolCategory);
}

void MoveButton(HWND dialog, int from, int to) {
    MoveOrganizerItems(dialog, from, to);
    // Focus returns to the source list, whose LBN_SETFOCUS then clears the other list and shows
    // the text of the newly selected item.
    SetFocus(GetDlgItem(dialog, from));
}

BOOL OnCommand(HWND dialog, int id, int code) {
    switch (id) {
    case kChooser:
        if (code == CBN_SELCHANGE) {
            ChangeLibrary(dialog);
        }
        return TRUE;
    case kLeftList:
    case kRightList:
        if (code == LBN_SETFOCUS) {
            // Keeps the selection on one side: the list that gets the focus clears the other
            // (index -1 means all items). LB_SETSEL sends no notification, so the code is changed
            // to LBN_SELCHANGE to refresh preview and text below.
            SendDlgItemMessageA(dialog, id == kLeftList ? kRightList : kLeftList, LB_SETSEL, FALSE, -1);
            code = LBN_SELCHANGE;
        }
        if (code == LBN_SELCHANGE) {
            Redraw(dialog);
            ShowOrganizerItemText(dialog);
        }
        return TRUE;
    case kMoveRight: MoveButton(dialog, kLeftList, kRightList); return TRUE;
    case kMoveLeft: MoveButton(dialog, kRightList, kLeftList); return TRUE;
    case kLeftMenu:
    case kRightMenu: ChooseOrganizerCategory(dialog, id); return TRUE;
    case kRecycleBinButton: ShowRecycleBin(dialog); return TRUE;
    case kInfoButton: ShowItemInfo(dialog); return TRUE;
    case kDeleteItems: DeleteOrganizerItems(dialog); return TRUE;
    case kNewCategory:
    case kDeleteCategory:
    case kRenameCategory: RunCategoryOperation(dialog, id); return TRUE;
    case IDOK: CloseOrganizer(dialog, 1); return TRUE;
    case IDCANCEL: CloseOrganizer(dialog, 0); return TRUE;
    default: return FALSE;
    }
}

} // namespace

// Returns the untranslated text from the table; null tells the caller that the id is not a library
// of the organizer.
const char* OrganizerLibraryText(int16_t category) {
    for (const OrganizerLibrary& library : kLibraries) {
        if (library.id == category) {
            return library.text;
        }
    }
    return nullptr;
}

// The reverse of the chooser's filling: compares with the localized names, ignoring case. An
// unknown or empty text gives Objects.
int16_t OrganizerLibraryOfText(const char* text) {
    for (const OrganizerLibrary& library : kLibraries) {
        if (_stricmp(text, GetLocalizedString(library.text)) == 0) {
            return library.id;
        }
    }
    return IDM_LIBRARY_OBJECTS;
}

// Lists the items of a folder by their main files, without extension, then refreshes the category
// names, the text fields and the preview. A missing or empty folder simply leaves the list empty.
void FillOrganizerList(HWND dialog, int list, const char* folder) {
    HWND listBox = GetDlgItem(dialog, list);
    SendMessageA(listBox, LB_RESETCONTENT, 0, 0);
    const OrganizerLibrary& library = Library();
    auto pass = [&](const char* pattern, bool needsInfo) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((std::string(folder) + "\\" + pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            return;
        }
        do {
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                continue;
            }
            std::string name = found.cFileName;
            // Cuts the dot and three letters: "Oak.QTX" becomes "Oak". Names of four characters or
            // fewer are kept, so the resize cannot go below zero.
            if (name.size() > 4) {
                name.resize(name.size() - 4);
            }
            // A plant picture without an info file beside it is not listed. Windows ignores case
            // in file names, so ".qti" also finds ".QTI".
            if (needsInfo && !FileExists(std::string(folder) + "\\" + name + ".qti")) {
                continue;
            }
            SendMessageA(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        } while (FindNextFileA(search, &found));
        FindClose(search);
    };
    pass(library.pattern, library.kind == Kind::Plants);
    // Objects come in two file formats, so this library needs a second pass.
    if (library.id == IDM_LIBRARY_OBJECTS) {
        pass("*.VXQ", false);
    }
    Redraw(dialog);
    ShowCategoryNames(dialog);
    // Resetting a list box sends no selection notification, so the fields must be cleared from
    // here.
    ShowOrganizerItemText(dialog);
}

// Moves every file of each selected item between the two category folders. Paths and names are
// collected from the lists before RefillBoth changes them.
void MoveOrganizerItems(HWND dialog, int fromList, int toList) {
    const std::string source = FolderOf(fromList) + "\\", target = FolderOf(toList) + "\\";
    const std::vector<int> selected = SelectedListItems(dialog, fromList);
    HWND listBox = GetDlgItem(dialog, fromList);
    for (int index : selected) {
        const std::string item = ListItemText(dialog, fromList, index);
        // Never split an item over two categories: it moves whole or not at all.
        bool taken = false;
        for (const char* extension : kMoveExtensions) {
            // Only a file present on both sides blocks the item. If "Oak" has .QTX and .QTI and
            // the target already holds Oak.QTI, neither is moved. With the same category on both
            // sides every item is blocked, so nothing happens.
            taken = taken || (FileExists(source + item + extension) && FileExists(target + item + extension));
        }
        if (taken) {
            continue;
        }
        for (const char* extension : kMoveExtensions) {
            MoveFileA((source + item + extension).c_str(), (target + item + extension).c_str());
        }
    }
    if (!selected.empty()) {
        RefillBoth(dialog);
        // Selects the item above the last one moved, at its new position. After moving 2, 4 and 5
        // this gives 5 - 3 = 2, where old item 3 now stands; after moving item 0 it gives -1,
        // which becomes 0. It must follow the refill, which clears the selection.
        int next = selected.back() - (int)selected.size();
        SendMessageA(listBox, LB_SETSEL, TRUE, next < 0 ? 0 : next);
    }
    Redraw(dialog);
}

INT_PTR CALLBACK LibraryOrganizerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Without an open design no message is handled, so the functions below may rely on the
    // document and the root folder being there.
    if (!DesignReady()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG: InitOrganizer(dialog); return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint validate the dialog's area; without them Windows would keep
        // sending WM_PAINT. The preview is drawn afterwards because it uses the control's own
        // device context.
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        PaintPreview(dialog);
        return TRUE;
    }
    case WM_HSCROLL:
        // A scroll message from the control with this id moves items in either direction,
        // depending on the scroll code. Unlike MoveButton, this way leaves the focus where it is.
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kMoveRight) {
            if (LOWORD(wParam) == SB_LINERIGHT) {
                MoveOrganizerItems(dialog, kLeftList, kRightList);
            } else if (LOWORD(wParam) == SB_LINELEFT) {
                MoveOrganizerItems(dialog, kRightList, kLeftList);
            }
            return TRUE;
        }
        return FALSE;
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    default: return FALSE;
    }
}

int16_t OpenLibraryOrganizer(DesignSettings* show) {
    // The dialog uses the global library category as its working state, so the caller's value is
    // saved here and put back once the modal dialog has closed.
    const int16_t saved = g_App.libraryCategory;
    g_run.savedCategory = saved;
    g_App.libraryCategory = OrganizedLibrary(saved);
    int16_t result = 0;
    // Null opens no dialog and returns 0, the same as Cancel; OK returns 1, and a dialog that
    // cannot be created gives -1.
    if (show) {
        HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
        result = (int16_t)DialogBoxParamA(resources, kOrganizerTemplate, FrameWindow(), LibraryOrganizerDlgProc, 0);
    }
    g_App.libraryCategory = saved;
    return result;
}

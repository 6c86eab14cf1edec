// The object library organizer dialog.
#include "workshop/library/object_organizer.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "content/images/gdiplus_images.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/dialog_controls.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "core/win32/popup_menus.h"
#include "workshop/app/workshop_state.h"
#include "workshop/library/category_management.h"
#include "workshop/library/library_bar.h"
#include "workshop/library/library_panel.h"
#include "workshop/library/object_info.h"
#include "workshop/model/document.h"

namespace workshop {

namespace {

constexpr char kOrganizerTemplate[] = "LIBRARY_ORG";
constexpr int kLeftName = 30, kRightName = 31;
constexpr int kPreview = 500;
constexpr int kNameField = 10, kDescriptionField = 11;
constexpr COLORREF kPreviewGrey = RGB(210, 210, 210);

bool IsLeft(int list) {
    return list == kSortavoLeftList;
}

int OtherList(int list) {
    return IsLeft(list) ? kSortavoRightList : kSortavoLeftList;
}

char* CategoryOf(int list) {
    return IsLeft(list) ? g_Sortavo.left : g_Sortavo.right;
}

std::string FolderOf(int list) {
    char objects[MAX_PATH] = "";
    ObjectsFolder(objects, sizeof objects);
    return std::string(objects) + "\\" + CategoryOf(list);
}

// The list whose one selected object the dialog describes (the left first); 0 for none.
int SingleSelectionList(HWND dialog) {
    if (SelectedListCount(dialog, kSortavoLeftList) == 1) {
        return kSortavoLeftList;
    }
    return SelectedListCount(dialog, kSortavoRightList) == 1 ? kSortavoRightList : 0;
}

// The selected object's path without its extension, for a list with one selected item.
std::string SelectedObjectStem(HWND dialog, int list) {
    const std::vector<int> selected = SelectedListItems(dialog, list);
    return selected.empty() ? std::string() : FolderOf(list) + "\\" + ListItemText(dialog, list, selected[0]);
}

void ShowCategories(HWND dialog) {
    SetDlgItemTextA(dialog, kLeftName, g_Sortavo.left);
    SetDlgItemTextA(dialog, kRightName, g_Sortavo.right);
}

void RefillBoth(HWND dialog) {
    ListCategoryObjects(dialog, kSortavoLeftList, FolderOf(kSortavoLeftList).c_str());
    ListCategoryObjects(dialog, kSortavoRightList, FolderOf(kSortavoRightList).c_str());
}

void ReleaseButtonBitmaps(HWND dialog) {
    for (int button : {kSortavoLeftMenu, kSortavoRightMenu, kSortavoMoveRight, kSortavoMoveLeft}) {
        if (HGDIOBJ picture = reinterpret_cast<HGDIOBJ>(
                SendDlgItemMessageA(dialog, button, BM_SETIMAGE, IMAGE_BITMAP, 0))) {
            DeleteObject(picture);
        }
    }
}

void StartOrganizer(HWND dialog) {
    CentreOnScreen(dialog);
    snprintf(g_Sortavo.left, sizeof g_Sortavo.left, "%s", Folders(Catalog::Objects).current);
    snprintf(g_Sortavo.right, sizeof g_Sortavo.right, "%s", g_Sortavo.left);
    RefillBoth(dialog);
    SendDlgItemMessageA(dialog, kSortavoLeftList, LB_SETSEL, TRUE, 0);
    ShowSelectedObjectInfo(dialog);
    ShowCategories(dialog);
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    SetButtonPicture(dialog, kSortavoLeftMenu, resources, "MENUARROW");
    SetButtonPicture(dialog, kSortavoRightMenu, resources, "MENUARROW");
    SetButtonPicture(dialog, kSortavoMoveRight, resources, "LIBRARY_ARROW_R");
    SetButtonPicture(dialog, kSortavoMoveLeft, resources, "LIBRARY_ARROW_L");
}

// The preview area: the multi-selection picture, the one selected object's preview, or nothing,
// fitted into the area keeping its proportions. "Info..." is live for exactly one selection.
void PaintOrganizerPreview(HWND dialog) {
    const int left = SelectedListCount(dialog, kSortavoLeftList), right = SelectedListCount(dialog, kSortavoRightList);
    EnableWindow(GetDlgItem(dialog, kSortavoInfo), left + right == 1);
    HWND area = GetDlgItem(dialog, kPreview);
    if (!area) {
        return;
    }
    RECT client;
    GetClientRect(area, &client);
    RECT inset = client;
    InflateRect(&inset, -1, -1);
    HDC dc = GetDC(area);
    SetStretchBltMode(dc, HALFTONE);
    HBRUSH grey = CreateSolidBrush(kPreviewGrey);
    FillRect(dc, &inset, grey);
    DeleteObject(grey);
    std::string picture;
    int offset = 2;
    if (left > 1 || right > 1) {
        picture = std::string(g_App.sharedDataFolder) + "\\Textures\\CustomTextures\\MultiSelect.qtx";
        offset = 3;
    } else if (const int list = SingleSelectionList(dialog)) {
        picture = SelectedObjectStem(dialog, list) + ".QPV";
    }
    uint32_t w = 0, h = 0;
    if (!picture.empty()) {
        GetImageFileSize(picture.c_str(), &w, &h);
    }
    if (w && h) {
        const int width = client.right - client.left, height = client.bottom - client.top;
        double fw = w, fh = h;
        if (fw > width) {
            fh = fh * width / fw;
            fw = width;
        }
        if (fh > height) {
            fw = fw * height / fh;
            fh = height;
        }
        const int x = static_cast<int>(width / 2.0 - fw / 2.0 + offset);
        const int y = static_cast<int>(height / 2.0 - fh / 2.0 + offset);
        DrawDibFile(area, dc, picture.c_str(), static_cast<int>(fw) - 4, static_cast<int>(fh) - 4, x, y);
    }
    ReleaseDC(area, dc);
    ValidateRect(area, nullptr);
}

void ShowObjectInfo(HWND dialog) {
    if (const int list = SingleSelectionList(dialog)) {
        ShowObjectInfoDialog(dialog, (SelectedObjectStem(dialog, list) + ".QOD").c_str());
    }
    ShowSelectedObjectInfo(dialog);
}

void RunCategoryCommand(HWND dialog, int button) {
    if (button == kSortavoNewCategory) {
        CreateObjectCategory(dialog);
    } else if (button == kSortavoDeleteCategory) {
        DeleteObjectCategory(dialog);
    } else {
        RenameObjectCategory(dialog);
    }
    RefillBoth(dialog);
}

void SelectionChanged(HWND dialog, int list, int code) {
    if (code == LBN_SETFOCUS) {
        SendDlgItemMessageA(dialog, OtherList(list), LB_SETSEL, FALSE, -1);
    }
    if (code == LBN_SETFOCUS || code == LBN_SELCHANGE) {
        InvalidateRect(dialog, nullptr, FALSE);
        ShowSelectedObjectInfo(dialog);
    }
}

BOOL OnCommand(HWND dialog, int id, int code) {
    switch (id) {
    case kSortavoLeftList:
    case kSortavoRightList: SelectionChanged(dialog, id, code); return TRUE;
    case kSortavoMoveRight: MoveOrganizerObjects(dialog, kSortavoLeftList); return TRUE;
    case kSortavoMoveLeft: MoveOrganizerObjects(dialog, kSortavoRightList); return TRUE;
    case kSortavoLeftMenu:
    case kSortavoRightMenu: ChooseOrganizerCategory(dialog, id); return TRUE;
    case kSortavoInfo: ShowObjectInfo(dialog); return TRUE;
    case kSortavoDeleteObjects: DeleteOrganizerObjects(dialog); return TRUE;
    case kSortavoNewCategory:
    case kSortavoDeleteCategory:
    case kSortavoRenameCategory: RunCategoryCommand(dialog, id); return TRUE;
    case IDOK: EndDialog(dialog, 1); return TRUE;
    case IDCANCEL: EndDialog(dialog, 0); return TRUE;
    default: return FALSE;
    }
}

} // namespace

void ListCategoryObjects(HWND dialog, int list, const char* folder) {
    HWND listBox = GetDlgItem(dialog, list);
    SendMessageA(listBox, LB_RESETCONTENT, 0, 0);
    for (const char* pattern : {"\\*.VXQ", "\\*.QOB"}) {
        WIN32_FIND_DATAA found;
        HANDLE search = FindFirstFileA((std::string(folder) + pattern).c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) {
            continue;
        }
        do {
            std::string name = found.cFileName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                continue;
            }
            if (name.size() > 4) {
                name.resize(name.size() - 4);
            }
            SendMessageA(listBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    InvalidateRect(dialog, nullptr, FALSE);
    ShowCategories(dialog);
    ShowSelectedObjectInfo(dialog);
}

void ShowSelectedObjectInfo(HWND dialog) {
    SetDlgItemTextA(dialog, kNameField, "");
    SetDlgItemTextA(dialog, kDescriptionField, "");
    const int list = SingleSelectionList(dialog);
    if (!list) {
        return;
    }
    const std::string info = SelectedObjectStem(dialog, list) + ".QOD";
    const struct {
        int field;
        const char* key;
    } shown[] = {{kNameField, "ObjectName"}, {kDescriptionField, "ObjectDescription"}};
    for (const auto& item : shown) {
        char value[kCategoryNameTextSize] = "";
        GetPrivateProfileStringA("Description", item.key, "Done", value, sizeof value, info.c_str());
        if (_stricmp(value, "Done") != 0) {
            SetDlgItemTextA(dialog, item.field, value);
        }
    }
}

void ChooseOrganizerCategory(HWND dialog, int button) {
    const int list = button == kSortavoLeftMenu ? kSortavoLeftList : kSortavoRightList;
    char* category = CategoryOf(list);
    CatalogFolders& folders = Folders(Catalog::Objects);
    // The object catalog's menu, whatever library the column shows.
    const int16_t keptCategory = g_Library.category, keptMode = g_Library.mode;
    g_Library.category = kObjectLibrary;
    g_Library.mode = kObjectMode;
    HMENU menu = BuildCatalogMenu(category, folders.table);
    g_Library.category = keptCategory;
    g_Library.mode = keptMode;
    if (!menu) {
        return;
    }
    RECT r;
    HWND control = GetDlgItem(dialog, button);
    GetClientRect(control, &r);
    POINT at = {(r.left + r.right) / 2, r.bottom};
    ClientToScreen(control, &at);
    const int chosen =
        TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, at.x, at.y, dialog, nullptr);
    DestroyMenu(menu);
    if (chosen >= 1 && chosen < kFolderTableSlots && folders.table[chosen - 1]) {
        snprintf(folders.current, sizeof folders.current, "%s", folders.table[chosen - 1]);
    }
    snprintf(category, kFolderSize, "%s", folders.current);
    ListCategoryObjects(dialog, list, FolderOf(list).c_str());
}

void MoveOrganizerObjects(HWND dialog, int sourceList) {
    const std::string source = FolderOf(sourceList), target = FolderOf(OtherList(sourceList));
    const std::vector<int> selected = SelectedListItems(dialog, sourceList);
    int stayed = 0;
    if (_stricmp(source.c_str(), target.c_str()) != 0) {
        for (int index : selected) {
            const std::string name = ListItemText(dialog, sourceList, index);
            stayed += MoveObjectFileSet(source.c_str(), name.c_str(), target.c_str()) ? 0 : 1;
        }
    }
    RefillBoth(dialog);
    if (!selected.empty()) {
        const int next = selected.back() - static_cast<int>(selected.size());
        SendDlgItemMessageA(dialog, sourceList, LB_SETSEL, TRUE, next < 0 ? 0 : next);
    }
    InvalidateRect(dialog, nullptr, FALSE);
    ShowSelectedObjectInfo(dialog);
    SetFocus(GetDlgItem(dialog, sourceList));
    if (stayed > 0) {
        ShowMessageBox(dialog,
                       "Some objects were not moved because an object of the same name is already in the other "
                       "category.",
                       g_Workshop.AppCaption, MB_OK | MB_ICONINFORMATION);
    }
}

void DeleteOrganizerObjects(HWND dialog) {
    int list = kSortavoLeftList;
    std::vector<int> selected = SelectedListItems(dialog, list);
    if (selected.empty()) {
        list = kSortavoRightList;
        selected = SelectedListItems(dialog, list);
    }
    if (selected.empty()) {
        return;
    }
    const std::string folder = FolderOf(list);
    char bin[MAX_PATH] = "";
    const bool inBin = RecycleBinFolder(bin, sizeof bin) && _stricmp(folder.c_str(), bin) == 0;
    std::vector<std::string> names;
    bool lostForGood = inBin;
    for (int index : selected) {
        names.push_back(ListItemText(dialog, list, index));
        lostForGood = lostForGood || IsWorkshopObject(folder.c_str(), names.back().c_str());
    }
    // Only the recycle bin can give an object back: anything else is deleted after a question.
    if (lostForGood && ShowMessageBox(dialog,
                                      "Deleting objects you saved to the library, or objects in the recycle bin, "
                                      "cannot be undone. Are you sure you want to delete the selected objects?",
                                      g_Workshop.AppCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES) {
        return;
    }
    for (const std::string& name : names) {
        if (inBin || IsWorkshopObject(folder.c_str(), name.c_str())) {
            DeleteObjectFileSet(folder.c_str(), name.c_str());
        } else {
            RecycleObjectFileSet(folder.c_str(), name.c_str());
        }
    }
    RefillBoth(dialog);
}

INT_PTR CALLBACK SortavoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: StartOrganizer(dialog); return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(dialog, &paint);
        EndPaint(dialog, &paint);
        PaintOrganizerPreview(dialog);
        return TRUE;
    }
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_DESTROY: ReleaseButtonBitmaps(dialog); return FALSE;
    default: return FALSE;
    }
}

int ShowSortavoDialog() {
    if (!CurrentSettings() || !g_App.sharedDataFolder) {
        return 0;
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    return DialogBoxParamA(resources, kOrganizerTemplate, g_Workshop.frameWindow, SortavoDlgProc, 0) == 1 ? 1 : 0;
}

} // namespace workshop

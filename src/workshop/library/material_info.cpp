// The material information dialog of a custom material.
#include "workshop/library/material_info.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app/app_state.h"
#include "core/win32/dialog_placement.h"
#include "workshop/model/document.h"

namespace workshop {

namespace {

constexpr int kDescription = 10;
constexpr int kWidth = 20;
constexpr int kHeight = 21;
constexpr int kClearBlack = 50;
constexpr int kStretchWidth = 52;
constexpr int kStretchHeight = 53;
constexpr int kStretched = -1;
// What a stretched size shows when the user turns stretching off.
constexpr int kUnstretched = 72;
// A custom material without an information file is drawn 12 inches a tile; the dialog opens on
// that size so that OK keeps it.
constexpr int kDrawnSize = 12;

struct InfoDialogState {
    char path[kMaterialInfoPathSize];
    int width;
    int height;
    bool saved;
};
InfoDialogState g_info = {};

void WriteInt(const char* section, const char* key, int value) {
    char text[32];
    snprintf(text, sizeof text, "%d", value);
    WritePrivateProfileStringA(section, key, text, g_info.path);
}

void ShowSize(HWND dialog, int edit, int check, int value) {
    const bool stretched = value == kStretched;
    CheckDlgButton(dialog, check, stretched ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemInt(dialog, edit, static_cast<UINT>(stretched ? kUnstretched : value), TRUE);
    EnableWindow(GetDlgItem(dialog, edit), !stretched);
}

void Init(HWND dialog) {
    CentreOnScreen(dialog);
    g_info.saved = false;
    char name[251] = "";
    GetPrivateProfileStringA("Description", "Name", "Done", name, sizeof name, g_info.path);
    if (strcmp(name, "Done") != 0) {
        SetDlgItemTextA(dialog, kDescription, name);
    }
    g_info.width = static_cast<int>(GetPrivateProfileIntA("Size", "Width", kDrawnSize, g_info.path));
    g_info.height = static_cast<int>(GetPrivateProfileIntA("Size", "Height", kDrawnSize, g_info.path));
    ShowSize(dialog, kWidth, kStretchWidth, g_info.width);
    ShowSize(dialog, kHeight, kStretchHeight, g_info.height);
    if (GetPrivateProfileIntA("Opacity", "Alpha", 0, g_info.path) != 0) {
        CheckDlgButton(dialog, kClearBlack, BST_CHECKED);
    }
}

int ReadSize(HWND dialog, int edit) {
    BOOL ok = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(dialog, edit, &ok, TRUE));
    return ok && value > 0 ? value : 1;
}

void Accept(HWND dialog) {
    char description[251] = "";
    GetDlgItemTextA(dialog, kDescription, description, sizeof description);
    int width = ReadSize(dialog, kWidth);
    int height = ReadSize(dialog, kHeight);
    const int alpha = IsDlgButtonChecked(dialog, kClearBlack) == BST_CHECKED ? 1 : 0;
    if (IsDlgButtonChecked(dialog, kStretchWidth) == BST_CHECKED) {
        width = kStretched;
    }
    if (IsDlgButtonChecked(dialog, kStretchHeight) == BST_CHECKED) {
        height = kStretched;
    }
    WriteInt("Size", "Width", width);
    WriteInt("Size", "Height", height);
    WritePrivateProfileStringA("Description", "Name", description, g_info.path);
    WriteInt("Opacity", "Alpha", alpha);
    g_info.saved = true;
}

void ToggleStretch(HWND dialog, int* value, int edit) {
    *value = *value == kStretched ? kUnstretched : kStretched;
    EnableWindow(GetDlgItem(dialog, edit), *value != kStretched);
}

} // namespace

char* MaterialInfoPath() {
    return g_info.path;
}

bool TakeMaterialInfoSaved() {
    const bool saved = g_info.saved;
    g_info.saved = false;
    return saved;
}

int ShowMaterialInfoDialog(HWND owner, const LibraryEntryItem* entry) {
    if (!owner || !entry) {
        return 0;
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result = DialogBoxParamA(resources, "MATERIALINFO", owner, MaterialInfoProc, 0);
    return result == 1 ? 1 : 0;
}

INT_PTR CALLBACK MaterialInfoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentSettings()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        Init(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            Accept(dialog);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case kStretchWidth:
            ToggleStretch(dialog, &g_info.width, kWidth);
            return TRUE;
        case kStretchHeight:
            ToggleStretch(dialog, &g_info.height, kHeight);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

} // namespace workshop

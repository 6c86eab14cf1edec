// The library item information dialog.
#include "content/library_item_info.h"

#include <cstdio>
#include <cstring>

#include "content/library_placement.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/records/document.h"
#include "core/win32/dialog_fields.h"

namespace {

constexpr char kInfoTemplate[] = "LIBRARY_ITEM_INFO";
constexpr int kNameField = 10, kDescriptionField = 11, kWidthField = 20, kHeightField = 21;
constexpr int kNameLabel = 101, kDescriptionLabel = 102, kSizeGroup = 103, kWidthLabel = 104, kHeightLabel = 105;
constexpr int kTransparentCheck = 50, kStretchWidth = 52, kStretchHeight = 53;
constexpr int kStretched = -1;
constexpr int kUnstretchedSize = 72;

char g_infoPath[kItemInfoPathSize] = "";
char g_itemName[kItemInfoPathSize] = "";
bool g_textureInfoChanged = false;

// What the dialog holds while it runs.
struct HeldSize {
    int32_t width = 100, height = 100, alpha = 0;
} g_held;

struct KindRow {
    int16_t category;
    ItemInfoKind kind;
};

constexpr const char* kObjectName = "ObjectName";
constexpr const char* kObjectDescription = "ObjectDescription";

const KindRow kKinds[] = {
    {5248, {kObjectName, kObjectDescription, "Object Info", "Object Name", "Object Description", false}},
    {5250, {kObjectName, kObjectDescription, "Template Info", "Template Name", "Template Description", false}},
    {5410, {"Name", nullptr, "Material Info", "Material Name", "N/A", true}},
    {5411, {kObjectName, kObjectDescription, "2D Symbol Info", "Symbol Name", "Symbol Description", false}},
    {5413, {"AttachmentName", "AttachmentDescription", "Door Info", "Door Name", "Door Description", false}},
    {5414, {"AttachmentName", "AttachmentDescription", "Window Info", "Window Name", "Window Description", false}},
    {5415, {"TrimName", "TrimDescription", "Trim Info", "Trim Name", "Trim Description", false}},
    {5417, {"Name", nullptr, "Accessory Info", "Accessory Name", "N/A", true}},
    {5457, {kObjectName, kObjectDescription, "Ceiling Fan Info", "Ceiling Fan Name", "Ceiling Fan Description", false}},
    {5458,
     {kObjectName, kObjectDescription, "Water Heater Info", "Water Heater Name", "Water Heater Description", false}},
    {5459, {kObjectName, kObjectDescription, "Furnace Info", "Furnace Name", "Furnace Description", false}},
    {5460,
     {kObjectName, kObjectDescription, "Air Conditioner Info", "Air Conditioner Name", "Air Conditioner Description",
      false}},
    {5461, {kObjectName, kObjectDescription, "Heat Pump Info", "Heat Pump Name", "Heat Pump Description", false}},
    {5462, {kObjectName, kObjectDescription, "Sink Info", "Sink Name", "Sink Description", false}},
    {5463, {kObjectName, kObjectDescription, "Tub Info", "Tub Name", "Tub Description", false}},
    {5464, {kObjectName, kObjectDescription, "Shower Info", "Shower Name", "Shower Description", false}},
    {5465, {kObjectName, kObjectDescription, "Toilet Info", "Toilet Name", "Toilet Description", false}},
    {5543, {kObjectName, kObjectDescription, "Edging Info", "Edging Name", "Edging Description", false}},
};

bool DesignOpen() {
    const Document* doc = g_App.currentDocument;
    return doc && doc->settings;
}

// A text key of section Description; a missing key ("Done") shows as nothing.
void ShowKey(HWND dialog, int field, const char* key) {
    char value[kItemInfoTextSize] = "";
    GetPrivateProfileStringA("Description", key, "Done", value, sizeof value, g_infoPath);
    if (_stricmp(value, "Done") != 0) {
        SetDlgItemTextA(dialog, field, value);
    }
}

void ShowSide(HWND dialog, int32_t size, int field, int check) {
    const bool stretched = size == kStretched;
    CheckDlgButton(dialog, check, stretched ? BST_CHECKED : BST_UNCHECKED);
    SetDialogItemLengthInt(dialog, field, stretched ? kUnstretchedSize : size, false);
    EnableWindow(GetDlgItem(dialog, field), !stretched);
}

void InitInfo(HWND dialog) {
    const ItemInfoKind* kind = FindItemInfoKind(g_App.libraryCategory);
    if (!kind) {
        return;
    }
    if (kind->picture) {
        TextureInfoChanged() = false;
        ShowKey(dialog, kNameField, kind->nameKey);
        g_held.width = (int32_t)GetPrivateProfileIntA("Size", "Width", 100, g_infoPath);
        g_held.height = (int32_t)GetPrivateProfileIntA("Size", "Height", 100, g_infoPath);
        g_held.alpha = (int32_t)GetPrivateProfileIntA("Opacity", "Alpha", 0, g_infoPath);
        ShowSide(dialog, g_held.width, kWidthField, kStretchWidth);
        ShowSide(dialog, g_held.height, kHeightField, kStretchHeight);
        CheckDlgButton(dialog, kTransparentCheck, g_held.alpha != 0 ? BST_CHECKED : BST_UNCHECKED);
        EnableWindow(GetDlgItem(dialog, kDescriptionLabel), FALSE);
        EnableWindow(GetDlgItem(dialog, kDescriptionField), FALSE);
    } else {
        ShowKey(dialog, kNameField, kind->nameKey);
        ShowKey(dialog, kDescriptionField, kind->descriptionKey);
        for (int id : {kSizeGroup, kWidthLabel, kHeightLabel, kWidthField, kHeightField, kTransparentCheck,
                       kStretchWidth, kStretchHeight}) {
            EnableWindow(GetDlgItem(dialog, id), FALSE);
        }
    }
    SetWindowTextA(dialog, GetLocalizedString(kind->caption));
    SetDlgItemTextA(dialog, kNameLabel, GetLocalizedString(kind->nameLabel));
    SetDlgItemTextA(dialog, kDescriptionLabel, GetLocalizedString(kind->descriptionLabel));
}

void ToggleStretch(HWND dialog, int32_t& held, int field) {
    held = held == kStretched ? kUnstretchedSize : kStretched;
    EnableWindow(GetDlgItem(dialog, field), held != kStretched);
}

void WriteNumber(const char* section, const char* key, int32_t value) {
    char text[16];
    snprintf(text, sizeof text, "%d", (int)value);
    WritePrivateProfileStringA(section, key, text, g_infoPath);
}

void AcceptInfo(HWND dialog) {
    char name[kItemInfoTextSize] = "", description[kItemInfoTextSize] = "";
    GetDlgItemTextA(dialog, kNameField, name, sizeof name);
    GetDlgItemTextA(dialog, kDescriptionField, description, sizeof description);
    const ItemInfoKind* kind = FindItemInfoKind(g_App.libraryCategory);
    if (kind && kind->picture) {
        int32_t width = ParseWholeInchesFromDialogItem(dialog, kWidthField);
        int32_t height = ParseWholeInchesFromDialogItem(dialog, kHeightField);
        width = width < 1 ? 1 : width;
        height = height < 1 ? 1 : height;
        if (IsDlgButtonChecked(dialog, kStretchWidth) == BST_CHECKED) {
            width = kStretched;
        }
        if (IsDlgButtonChecked(dialog, kStretchHeight) == BST_CHECKED) {
            height = kStretched;
        }
        const int32_t alpha = IsDlgButtonChecked(dialog, kTransparentCheck) == BST_CHECKED ? 1 : 0;
        // The description of a picture is not shown here: an existing one is left as it is.
        WritePrivateProfileStringA("Description", kind->nameKey, name, g_infoPath);
        WriteNumber("Size", "Width", width);
        WriteNumber("Size", "Height", height);
        WriteNumber("Opacity", "Alpha", alpha);
    } else if (kind) {
        WritePrivateProfileStringA("Description", kind->nameKey, name, g_infoPath);
        WritePrivateProfileStringA("Description", kind->descriptionKey, description, g_infoPath);
    }
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, g_infoPath);
    TextureInfoChanged() = true;
    EndDialog(dialog, 1);
}

} // namespace

char* LibraryItemInfoPath() {
    return g_infoPath;
}

bool& TextureInfoChanged() {
    return g_textureInfoChanged;
}

char* CurrentLibraryItemName() {
    return g_itemName;
}

const ItemInfoKind* FindItemInfoKind(int16_t category) {
    for (const KindRow& row : kKinds) {
        if (row.category == category) {
            return &row.kind;
        }
    }
    return nullptr;
}

INT_PTR CALLBACK LibraryItemInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!DesignOpen()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        InitInfo(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case kStretchWidth: ToggleStretch(dialog, g_held.width, kWidthField); return TRUE;
        case kStretchHeight: ToggleStretch(dialog, g_held.height, kHeightField); return TRUE;
        case IDOK: AcceptInfo(dialog); return TRUE;
        case IDCANCEL: EndDialog(dialog, 0); return TRUE;
        default: break;
        }
        break;
    default: break;
    }
    return FALSE;
}

int16_t RunLibraryItemInfo(HWND owner, DesignSettings* settings) {
    if (!owner || !settings) {
        return 0;
    }
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    return (int16_t)DialogBoxParamA(resources, kInfoTemplate, owner, LibraryItemInfoDlgProc, 0);
}

bool ShowLibraryItemInfo(HWND owner, DesignSettings* settings, const char* infoPath) {
    if (infoPath) {
        snprintf(g_infoPath, sizeof g_infoPath, "%s", infoPath);
    }
    return RunLibraryItemInfo(owner, settings) == 1;
}

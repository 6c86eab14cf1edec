// The information dialog of a library object.
#include "workshop/library/object_info.h"

#include <cstring>

#include "core/app/app_state.h"
#include "core/win32/dialog_placement.h"
#include "workshop/model/document.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

constexpr int kObjectInfoTemplate = 2004;
constexpr int kTextSize = 250;   // 249 characters and the end

// The fields and the keys of section Description they show.
struct InfoField {
    int control;
    const char* key;
};
constexpr InfoField kFields[] = {{10, "ObjectName"}, {11, "ObjectDescription"}, {12, "Keywords"}};

} // namespace

INT_PTR CALLBACK ObjectInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!CurrentSettings()) {
        return FALSE;
    }
    const char* path = reinterpret_cast<const char*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        path = reinterpret_cast<const char*>(lParam);
        CentreOnScreen(dialog);
        for (const InfoField& field : kFields) {
            char value[kTextSize] = "";
            GetPrivateProfileStringA("Description", field.key, "Done", value, sizeof value, path);
            if (strcmp(value, "Done") != 0) {
                SetDlgItemTextA(dialog, field.control, value);
            }
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // Every field is written back, changed or not; the file's other keys stay.
            for (const InfoField& field : kFields) {
                if (HWND edit = GetDlgItem(dialog, field.control)) {
                    char value[kTextSize] = "";
                    GetWindowTextA(edit, value, sizeof value);
                    WritePrivateProfileStringA("Description", field.key, value, path);
                }
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

int ShowObjectInfoDialog(HWND owner, const char* infoPath) {
    if (!owner || !infoPath || !infoPath[0] || !CurrentSettings()) {
        return 0;
    }
    HINSTANCE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    return DialogBoxParamA(resources, MAKEINTRESOURCEA(kObjectInfoTemplate), owner, ObjectInfoDlgProc,
                           reinterpret_cast<LPARAM>(infoPath)) == 1
               ? 1
               : 0;
}

} // namespace workshop

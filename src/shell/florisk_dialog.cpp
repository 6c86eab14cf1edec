// "Florisk...": which plants the plant library shows, by the design's five plant filters.
#include <windows.h>

#include <cstdint>

#include "core/base/language.h"
#include "core/needs/needs_library_shell.h"
#include "core/settings/design_settings.h"
#include "shell/dialog_pattern.h"
#include "shell/settings_dialog_ids.h"
#include "shell/settings_dialogs.h"

namespace {

// The five plant filters of the design: the boxes of each, in bit order, and its "View All".
struct FloriskGroup {
    int firstBox;
    int boxes;
};
constexpr FloriskGroup kFloriskGroups[kFloriskFilterCount] = {{5, 10}, {15, 4}, {19, 8}, {27, 4}, {31, 4}};
constexpr int32_t kViewAllMask = 0xFFFF;

// The filters being edited; the design's change only with OK.
int32_t g_floriskMasks[kFloriskFilterCount] = {};

void ShowFloriskGroup(HWND dialog, int group) {
    const FloriskGroup& g = kFloriskGroups[group];
    for (int bit = 0; bit < g.boxes; ++bit) {
        CheckDlgButton(dialog, g.firstBox + bit, (g_floriskMasks[group] >> bit) & 1 ? BST_CHECKED : BST_UNCHECKED);
    }
}

// True when the command was a box or a "View All" of a group.
bool OnFloriskButton(HWND dialog, int id) {
    for (int group = 0; group < kFloriskFilterCount; ++group) {
        const FloriskGroup& g = kFloriskGroups[group];
        if (id >= g.firstBox && id < g.firstBox + g.boxes) {
            g_floriskMasks[group] ^= 1 << (id - g.firstBox);
            ShowFloriskGroup(dialog, group);
            return true;
        }
        if (id == IDC_FLORISK_VIEW_ALL + group) {
            g_floriskMasks[group] = kViewAllMask;
            ShowFloriskGroup(dialog, group);
            return true;
        }
    }
    return false;
}

bool AnyFloriskBoxChecked(HWND dialog) {
    for (const FloriskGroup& g : kFloriskGroups) {
        for (int box = g.firstBox; box < g.firstBox + g.boxes; ++box) {
            if (IsDlgButtonChecked(dialog, box) == BST_CHECKED) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

INT_PTR CALLBACK FloriskDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        for (int group = 0; group < kFloriskFilterCount; ++group) {
            g_floriskMasks[group] = s->FloriskFilters[group];
            ShowFloriskGroup(dialog, group);
        }
        return TRUE;
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && OnFloriskButton(dialog, LOWORD(wParam))) {
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK) {
            // A filter that lets no plant through would leave the library empty.
            if (!AnyFloriskBoxChecked(dialog)) {
                ShowDialogMessage(GetLocalizedString("No florisk options are selected.  Please select at least one "
                                                     "florisk option for viewing plants."));
                return TRUE;
            }
            for (int group = 0; group < kFloriskFilterCount; ++group) {
                s->FloriskFilters[group] = g_floriskMasks[group];
            }
            EndDialog(dialog, 1);
            return TRUE;
        }
        return EndOnOkOrCancel(dialog, wParam, [] {});
    default:
        return FALSE;
    }
}

int ShowFloriskDialog(DesignSettings* settings) {
    return settings && RunFrameDialog(MAKEINTRESOURCEA(IDD_FLORISK), FloriskDlgProc) ? 1 : 0;
}

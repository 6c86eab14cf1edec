// The options of the plant fill tool.
#include "plan/dialogs/plant_fill_dialog.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_shell.h"
#include "core/settings/design_settings.h"
#include "core/win32/dialog_fields.h"
#include "core/win32/dialog_placement.h"
#include "core/win32/message_box.h"
#include "plan/dialogs/object_name_dialog_ids.h"

// Asks for the plant fill options and keeps them in three globals that carry the last choices into
// the next run. ShowPlantFillDialog notes whether the outline is closed, then runs the modal
// dialog; the procedure fills the controls from the globals, and OK passes through ApplyPlantFill,
// which writes them back or refuses the spacing and leaves the dialog open.
float g_PlantFillSpacing = 12.0f;
uint8_t g_PlantFillArea = 0;
uint8_t g_PlantFillPerimeter = 0;

namespace {

// Inches, the unit in which the length field is parsed and shown.
constexpr float kLeastSpacing = 1.0f;

// Whether the outline being filled is closed, while the dialog is open.
bool g_fillingClosedOutline = false;

uint8_t Checked(HWND dialog, int item) {
    return IsDlgButtonChecked(dialog, item) == BST_CHECKED ? 1 : 0;
}

// OK: both boxes are kept; a spacing is needed only when something is to be planted.
bool ApplyPlantFill(HWND dialog) {
    // For an open outline the area box is disabled and clear, so OK stores 0 here.
    g_PlantFillArea = Checked(dialog, IDC_PLANT_FILL_AREA);
    g_PlantFillPerimeter = Checked(dialog, IDC_PLANT_FILL_PERIMETER);
    // With nothing to plant the spacing field is not even parsed, so the previous spacing stays.
    if (!g_PlantFillArea && !g_PlantFillPerimeter) {
        return true;
    }
    const float spacing = ParseLengthFromDialogItem(dialog, IDC_PLANT_FILL_SPACING);
    // An entry of half an inch is refused, and so is an empty or unreadable field, which reads as
    // 0. The remembered spacing then becomes one inch, which keeps the global at or above its
    // minimum even if the user cancels next.
    if (spacing < kLeastSpacing) {
        ShowMessageBox(dialog, GetLocalizedString("The plant spacing must be at least one inch."), g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        g_PlantFillSpacing = kLeastSpacing;
        SetDialogItemLength(dialog, IDC_PLANT_FILL_SPACING, g_PlantFillSpacing, true);
        // False keeps the dialog open for another try.
        return false;
    }
    g_PlantFillSpacing = spacing;
    return true;
}

} // namespace

INT_PTR CALLBACK PlantFillDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (!CurrentDesignSettings()) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        LocaliseDialog(dialog);
        // Only a closed outline has an area to fill.
        EnableWindow(GetDlgItem(dialog, IDC_PLANT_FILL_AREA), g_fillingClosedOutline);
        // The remembered area choice is shown only where it can apply; an open outline starts with
        // the box clear whatever the global holds.
        CheckDlgButton(dialog, IDC_PLANT_FILL_AREA,
                       g_fillingClosedOutline && g_PlantFillArea ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, IDC_PLANT_FILL_PERIMETER, g_PlantFillPerimeter ? BST_CHECKED : BST_UNCHECKED);
        SetDialogItemLength(dialog, IDC_PLANT_FILL_SPACING, g_PlantFillSpacing, false);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            if (ApplyPlantFill(dialog)) {
                EndDialog(dialog, 1);
            }
            // The message counts as handled even when the spacing was refused, since
            // ApplyPlantFill has already told the user.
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

int ShowPlantFillDialog(bool closed) {
    if (!CurrentDesignSettings()) {
        return 0;
    }
    // The previous value is put back after the dialog, so a call made while another is running
    // would not change the outer one's outline state.
    const bool outer = g_fillingClosedOutline;
    g_fillingClosedOutline = closed;
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    const INT_PTR result =
        DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_PLANT_FILL), FrameWindow(), PlantFillDlgProc, 0);
    g_fillingClosedOutline = outer;
    return result == 1 ? 1 : 0;
}

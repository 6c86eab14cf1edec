// The typed size of the selection. The dialog keeps two pairs of values, the percentages and the
// sizes, and shows the pair of the checked mode; switching the mode keeps what was typed in the
// pair being left.
#include "plan/dialogs/object_size_dialog.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/extents.h"
#include "core/needs/needs_plan_view.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "plan/dialogs/corner_size_dialog_ids.h"

namespace {

// An empty selection or one without a span along an axis shows this size (display units).
constexpr float kSizeOfNothing = 72.0f;

// The values of the dialog being run: percentages, and sizes in inches.
struct SizeDialogState {
    float percent[2];
    float size[2];
    bool sizeMode;
};
SizeDialogState g_sizeDialog = {};

const DesignSettings* Settings() {
    return g_App.currentDocument ? g_App.currentDocument->settings : nullptr;
}

Layer* FirstFloor() {
    return g_App.currentDocument ? g_App.currentDocument->firstLayer : nullptr;
}

// The plan box of the selected objects of all floors: left, top, right, bottom in display units
// (plan y grows down the screen). False when nothing is selected.
bool SelectionBox(float* left, float* top, float* right, float* bottom) {
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors(FirstFloor(), 1, box, 0);
    if (IsEmptyExtentBox(box)) {
        return false;
    }
    *left = box[1];
    *top = box[2];
    *right = box[4];
    *bottom = box[5];
    return true;
}

// Percentages are plain numbers, so they read the same in every unit system; sizes are lengths.
void ShowPair(HWND dialog) {
    const bool sizes = g_sizeDialog.sizeMode;
    const int items[2] = {IDC_SIZE_FIRST, IDC_SIZE_SECOND};
    for (int i = 0; i < 2; i++) {
        if (sizes) {
            SetDialogItemLength(dialog, items[i], g_sizeDialog.size[i], false);
        } else {
            SetDialogItemFloat(dialog, items[i], g_sizeDialog.percent[i], false);
        }
    }
    SetDlgItemTextA(dialog, IDC_SIZE_FIRST_LABEL, GetLocalizedString(sizes ? "Width" : "X - Axis %"));
    SetDlgItemTextA(dialog, IDC_SIZE_SECOND_LABEL, GetLocalizedString(sizes ? "Height" : "Y - Axis %"));
}

void ReadPair(HWND dialog) {
    const int items[2] = {IDC_SIZE_FIRST, IDC_SIZE_SECOND};
    for (int i = 0; i < 2; i++) {
        if (g_sizeDialog.sizeMode) {
            g_sizeDialog.size[i] = ParseLengthFromDialogItem(dialog, items[i]);
        } else {
            g_sizeDialog.percent[i] = GetDialogItemFloat(dialog, items[i]);
        }
    }
}

void StartValues() {
    const DesignSettings* s = Settings();
    float left = 0, top = 0, right = 0, bottom = 0;
    SelectionBox(&left, &top, &right, &bottom);
    const float spans[2] = {right - left, bottom - top};
    for (int i = 0; i < 2; i++) {
        g_sizeDialog.percent[i] = 100.0f;
        g_sizeDialog.size[i] = DisplayUnitsToPlan(spans[i] != 0.0f ? spans[i] : kSizeOfNothing, s, false);
    }
    g_sizeDialog.sizeMode = false;
}

// The anchor the radio names, a corner or the middle of the box.
void AnchorPoint(HWND dialog, float left, float top, float right, float bottom, float* x, float* y) {
    *x = (left + right) * 0.5f;
    *y = (top + bottom) * 0.5f;
    if (IsDlgButtonChecked(dialog, IDC_SIZE_ANCHOR_UPPER_LEFT) == BST_CHECKED) {
        *x = left, *y = top;
    } else if (IsDlgButtonChecked(dialog, IDC_SIZE_ANCHOR_LOWER_LEFT) == BST_CHECKED) {
        *x = left, *y = bottom;
    } else if (IsDlgButtonChecked(dialog, IDC_SIZE_ANCHOR_UPPER_RIGHT) == BST_CHECKED) {
        *x = right, *y = top;
    } else if (IsDlgButtonChecked(dialog, IDC_SIZE_ANCHOR_LOWER_RIGHT) == BST_CHECKED) {
        *x = right, *y = bottom;
    }
}

// The factor of one axis. A zero or negative value would flatten or mirror the selection and a
// span of zero has no factor: the axis keeps its size then.
float AxisFactor(float typed, float span, bool sizeMode) {
    if (typed <= 0.0f) {
        return 1.0f;
    }
    if (!sizeMode) {
        return typed / 100.0f;
    }
    if (span == 0.0f) {
        return 1.0f;
    }
    return PlanUnitsToDisplay(typed, Settings(), false) / span;
}

void ApplySize(HWND dialog) {
    ReadPair(dialog);
    float left, top, right, bottom;
    if (!FirstFloor() || !SelectionBox(&left, &top, &right, &bottom)) {
        return;
    }
    const bool sizes = g_sizeDialog.sizeMode;
    const float* typed = sizes ? g_sizeDialog.size : g_sizeDialog.percent;
    TransformRecord record = {};
    record.factors[0] = AxisFactor(typed[0], right - left, sizes);
    record.factors[1] = 1.0f;
    record.factors[2] = AxisFactor(typed[1], bottom - top, sizes);
    AnchorPoint(dialog, left, top, right, bottom, &record.centre[0], &record.centre[2]);
    ApplyObjectCommandToAllFloors(FirstFloor(), 1, kScaleCommand, &record);
    RedrawDesignViews();
}

INT_PTR CALLBACK ObjectSizeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        StartValues();
        CheckDialogRadio(dialog, IDC_SIZE_BY_PERCENT, IDC_SIZE_BY_SIZE, IDC_SIZE_BY_PERCENT);
        CheckDlgButton(dialog, IDC_SIZE_ANCHOR_CENTRE, BST_CHECKED);
        ShowPair(dialog);
        SetFocus(GetDlgItem(dialog, IDC_SIZE_FIRST));
        SendDlgItemMessageA(dialog, IDC_SIZE_FIRST, EM_SETSEL, 0, -1);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_SIZE_BY_PERCENT:
        case IDC_SIZE_BY_SIZE: {
            const bool sizes = IsDlgButtonChecked(dialog, IDC_SIZE_BY_SIZE) == BST_CHECKED;
            if (sizes != g_sizeDialog.sizeMode) {
                ReadPair(dialog);
                g_sizeDialog.sizeMode = sizes;
                ShowPair(dialog);
            }
            return TRUE;
        }
        case IDOK:
            ApplySize(dialog);
            EndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

} // namespace

int16_t ShowObjectSizeDialog() {
    if (!g_App.currentDocument || !Settings()) {
        return 0;
    }
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result =
        DialogBoxParamA(module, MAKEINTRESOURCEA(IDD_OBJECT_SIZE), FrameWindow(), ObjectSizeDlgProc, 0);
    return result == 1 ? 1 : 0;
}

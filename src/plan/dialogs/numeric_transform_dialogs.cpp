// The numeric move and rotate dialogs: typed values turned into a transform record and applied
// to the selection (Move, Rotate) or to every object of the visible floors (the Entire Plan forms).
// The opener redraws and stores the undo step after OK.
#include "plan/dialogs/numeric_transform_dialogs.h"

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/edits/command_walkers.h"
#include "core/edits/object_commands.h"
#include "core/edits/object_transforms.h"
#include "core/geometry/angles.h"
#include "core/geometry/extents.h"
#include "core/geometry/object_bounds.h"
#include "core/geometry/plane_geometry.h"
#include "core/needs/needs_panels.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/units/plan_units.h"
#include "core/win32/dialog_fields.h"
#include "plan/dialogs/numeric_transform_dialog_ids.h"

namespace {

// The dialog being run: whether it is an Entire Plan form, and the rotate dialogs' unit (the id
// of the checked radio button), which every opening sets to degrees again.
struct TransformDialogState {
    bool entirePlan;
    int16_t angleUnit;
};
TransformDialogState g_dialog = {false, IDC_ROTATE_DEGREES};

Layer* FirstFloor() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->firstLayer : nullptr;
}

const DesignSettings* Settings() {
    Document* doc = g_App.currentDocument;
    return doc ? doc->settings : nullptr;
}

float ToPlan(float inches) {
    return PlanUnitsToDisplay(inches, Settings(), false);
}

void SetLabel(HWND dialog, int item, const char* text) {
    SetDlgItemTextA(dialog, item, GetLocalizedString(text));
}

// Shows the two zero values of the chosen coordinates; the first edit takes the focus.
void ShowMoveFields(HWND dialog, bool polar, bool relabel) {
    if (relabel) {
        SetLabel(dialog, IDC_MOVE_FIRST_LABEL, polar ? "Angle" : "X Axis");
        SetLabel(dialog, IDC_MOVE_SECOND_LABEL, polar ? "Distance" : "Y Axis");
    }
    if (polar) {
        SetDialogItemAngle(dialog, IDC_MOVE_FIRST, 0.0f, false, false);
    } else {
        SetDialogItemLength(dialog, IDC_MOVE_FIRST, 0.0f, false);
    }
    SetDialogItemLength(dialog, IDC_MOVE_SECOND, 0.0f, false);
}

void CentreOnScreen(HWND dialog) {
    RECT box;
    GetWindowRect(dialog, &box);
    const int width = box.right - box.left, height = box.bottom - box.top;
    SetWindowPos(dialog, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The selection's command, or the Entire Plan command on every object of the visible floors
// (whose groups then get their bounds again).
void ApplyTransform(TransformRecord* record, int32_t selectionCommand, int32_t entirePlanCommand) {
    Layer* first = FirstFloor();
    if (g_dialog.entirePlan) {
        ApplyObjectCommandToAllFloors(first, 0, entirePlanCommand, record);
        UpdateGroupBoundsOnAllFloors(first, 0, 0, 0);
    } else {
        ApplyObjectCommandToAllFloors(first, 1, selectionCommand, record);
    }
}

void ApplyMove(HWND dialog) {
    TransformRecord record = {};
    if (IsDlgButtonChecked(dialog, IDC_MOVE_POLAR) == BST_CHECKED) {
        const float angle = (float)(ParseAngleFromDialogItem(dialog, IDC_MOVE_FIRST, false) * kRadiansPerDegree);
        const float distance = ToPlan(ParseLengthFromDialogItem(dialog, IDC_MOVE_SECOND));
        PolarOffset(angle, distance, &record.delta[0], &record.delta[2]);
    } else {
        // A positive Y moves up the screen, where plan y falls.
        record.delta[0] = ToPlan(ParseLengthFromDialogItem(dialog, IDC_MOVE_FIRST));
        record.delta[2] = -ToPlan(ParseLengthFromDialogItem(dialog, IDC_MOVE_SECOND));
    }
    ApplyTransform(&record, kMoveCommand, kMoveEntirePlanCommand);
}

INT_PTR CALLBACK MoveDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        CheckDlgButton(dialog, IDC_MOVE_CARTESIAN, BST_CHECKED);
        // The Entire Plan form keeps its own labels until a coordinate choice is clicked.
        ShowMoveFields(dialog, false, !g_dialog.entirePlan);
        SetFocus(GetDlgItem(dialog, IDC_MOVE_FIRST));
        SendDlgItemMessageA(dialog, IDC_MOVE_FIRST, EM_SETSEL, 0, -1);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_MOVE_CARTESIAN:
        case IDC_MOVE_POLAR:
            ShowMoveFields(dialog, IsDlgButtonChecked(dialog, IDC_MOVE_POLAR) == BST_CHECKED, true);
            return TRUE;
        case IDOK:
            ApplyMove(dialog);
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

void ShowZeroAngle(HWND dialog, bool select) {
    SetDialogItemAngle(dialog, IDC_ROTATE_ANGLE, 0.0f, select, g_dialog.angleUnit == IDC_ROTATE_RADIANS);
}

void ApplyRotate(HWND dialog) {
    TransformRecord record = {};
    float box[6];
    SetEmptyExtentBox(box);
    ExtendExtentsByFloors(FirstFloor(), 1, box, 0);
    if (!IsEmptyExtentBox(box)) {
        record.centre[0] = (box[1] + box[4]) * 0.5f;
        record.centre[2] = (box[2] + box[5]) * 0.5f;
    }
    const bool degrees = g_dialog.angleUnit == IDC_ROTATE_DEGREES;
    // Radians are a plain number; degrees may carry minutes.
    record.angle = degrees ? (float)(ParseAngleFromDialogItem(dialog, IDC_ROTATE_ANGLE, false) * kRadiansPerDegree)
                           : GetDialogItemFloat(dialog, IDC_ROTATE_ANGLE);
    ApplyTransform(&record, kRotateCommand, kRotateEntirePlanCommand);
}

INT_PTR CALLBACK RotateDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        g_dialog.angleUnit = IDC_ROTATE_DEGREES;
        CheckDlgButton(dialog, IDC_ROTATE_DEGREES, BST_CHECKED);
        ShowZeroAngle(dialog, true);
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ROTATE_DEGREES:
        case IDC_ROTATE_RADIANS:
            g_dialog.angleUnit = IsDlgButtonChecked(dialog, IDC_ROTATE_DEGREES) == BST_CHECKED ? IDC_ROTATE_DEGREES
                                                                                               : IDC_ROTATE_RADIANS;
            ShowZeroAngle(dialog, false);
            return TRUE;
        case IDOK:
            ApplyRotate(dialog);
            EndDialog(dialog, 1);
            if (!g_dialog.entirePlan) {
                UpdatePropertyPanel(1);
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int16_t RunDialog(int templateId, DLGPROC procedure, bool entirePlan) {
    if (!g_App.currentDocument || !Settings()) {
        return 0;
    }
    g_dialog.entirePlan = entirePlan;
    HINSTANCE module = g_App.resourceModule ? g_App.resourceModule : GetModuleHandleA(nullptr);
    const INT_PTR result = DialogBoxParamA(module, MAKEINTRESOURCEA(templateId), FrameWindow(), procedure, 0);
    return result == 1 ? 1 : 0;
}

} // namespace

int16_t ShowNumericMoveDialog() {
    return RunDialog(IDD_NUMERIC_MOVE, MoveDlgProc, false);
}

int16_t ShowNumericRotateDialog(int16_t) {
    return RunDialog(IDD_NUMERIC_ROTATE, RotateDlgProc, false);
}

int16_t ShowMoveEntirePlanDialog() {
    return RunDialog(IDD_MOVE_ENTIRE_PLAN, MoveDlgProc, true);
}

int16_t ShowRotateEntirePlanDialog() {
    return RunDialog(IDD_ROTATE_ENTIRE_PLAN, RotateDlgProc, true);
}

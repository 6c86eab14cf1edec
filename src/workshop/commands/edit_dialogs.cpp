// The Duplicate Properties, Rotate, Skew, Curve Tension and Object Translucency dialogs.
#include "workshop/commands/edit_dialogs.h"

#include <cmath>

#include <commctrl.h>

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/model/bounds.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/records.h"
#include "workshop/model/selection.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

// Runs five modal dialogs over the current design and carries their answers into it. On
// WM_INITDIALOG each window procedure fills its controls from the settings, the selection, a kept
// value or a fixed start. Four of them pass WM_COMMAND to AnswerOkOrCancel with a handler that
// does the work, while Curve Tension answers its own buttons. Duplicate Properties and Curve
// Tension store settings and then send the frame a command, so the store has to come first.
// Rotate, Skew and Translucency change the selected shapes directly and then redraw.
constexpr int kLeastTension = 1;
constexpr int kMostTension = 50;
constexpr int kMostOpacity = 255;

// What the Skew dialog shows at its next use (display units).
float g_SkewHorizontal = 0.0f;
// Both values outlive the dialog but not the run: SkewOk writes them and SkewDialogProc shows them
// again.
float g_SkewVertical = 0.0f;

// SendMessageA returns after the frame has dealt with the command, so whatever the command reads
// must be stored before this call. Without a frame window nothing is sent.
void SendToFrame(int command) {
    if (g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, command, 0);
    }
}

// Stores the offsets even when the count can't be read; the count then stays as it was and
// Duplicate is still sent.
bool DuplicatePropertiesOk(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return true;
    }
    BOOL read = FALSE;
    const int count = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_DUPLICATE_COUNT, &read, TRUE));
    s->duplicateOffsetX = ReadDialogLength(dialog, IDC_WS_DUPLICATE_HORIZONTAL);
    // The field shows upwards as positive while the design stores the opposite sign: a typed 2 is
    // kept as -2, and WM_INITDIALOG negates it again to show 2. Both places must change together.
    s->duplicateOffsetY = -ReadDialogLength(dialog, IDC_WS_DUPLICATE_VERTICAL);
    if (read) {
        // The setting is 16 bits wide, so the count is clamped before the cast: -3 becomes 0 and
        // 40000 becomes 32767 instead of wrapping to a negative number.
        s->duplicateCount = static_cast<int16_t>(count < 0 ? 0 : (count > INT16_MAX ? INT16_MAX : count));
    }
    SendToFrame(IDM_WS_DUPLICATE);
    return true;
}

bool RotateOk(HWND dialog) {
    const Document* doc = CurrentDocument;
    const float angle = ReadDialogNumber(dialog, IDC_WS_ROTATE_ANGLE);
    // An angle that isn't a finite number ends here, before it can reach any coordinate.
    if (!doc || !std::isfinite(angle)) {
        return true;
    }
    const bool radians = IsDlgButtonChecked(dialog, IDC_WS_ROTATE_RADIANS) == BST_CHECKED;
    // The rotation takes radians, so a typed 90 in degrees becomes about 1.5708. The undo step and
    // the redraw follow only when the call reports true, which keeps an empty step out of the undo
    // ring.
    if (RotateSelectionAboutCentre(doc->FirstLayer, radians ? angle : static_cast<float>(angle * kRadiansPerDegree))) {
        PushCommandUndo("Rotate", true);
        UpdateObjectPanes(1);
        RedrawDesign();
    }
    return true;
}

bool SkewOk(HWND dialog) {
    const float h = ReadDialogLength(dialog, IDC_WS_SKEW_HORIZONTAL);
    const float v = ReadDialogLength(dialog, IDC_WS_SKEW_VERTICAL);
    // A value that isn't finite is turned down before it is kept, so the next opening can't show
    // it.
    if (!std::isfinite(h) || !std::isfinite(v)) {
        return false;
    }
    // Kept before the shear is tried, so the values come back next time even when SkewSelection
    // reports that it did nothing.
    g_SkewHorizontal = h;
    g_SkewVertical = v;
    if (SkewSelection(h, v)) {
        PushCommandUndo("Skew", true);
        UpdateObjectPanes(1);
        RedrawDesign();
    }
    return true;
}

// The opacity of one shape; a group answers with its first member's.
int16_t OpacityOf(const PlanObject* shape) {
    // Goes down through nested groups to the first shape that isn't one. A group without members
    // answers with its own value, and null counts as opaque.
    while (shape && shape->kind == kShapeGroup && shape->firstChild) {
        shape = shape->firstChild;
    }
    return shape ? shape->translucency : kOpaqueTranslucency;
}

// Recurses through the children, so groups inside groups are reached at any depth. A group's own
// field is left alone, which matches OpacityOf reading the first member instead.
void SetOpacityDeep(PlanObject* shape, int16_t opacity) {
    for (PlanObject* member = shape->firstChild; member; member = member->next) {
        SetOpacityDeep(member, opacity);
    }
    if (shape->kind != kShapeGroup) {
        shape->translucency = opacity;
    }
}

void ShowTranslucencyPercent(HWND dialog) {
    const int position = static_cast<int>(SendDlgItemMessageA(dialog, IDC_WS_TRANSLUCENCY_BAR, TBM_GETPOS, 0, 0));
    char text[16];
    // The bar runs from 0 to 255 and the cast drops the fraction: position 128 gives 50.19 and
    // shows as 50%, 255 shows as 100%.
    wsprintfA(text, "%d%%", static_cast<int>(position / static_cast<float>(kMostOpacity) * 100.0f));
    SetDlgItemTextA(dialog, IDC_WS_TRANSLUCENCY_PERCENT, text);
}

bool TranslucencyOk(HWND dialog) {
    const int position = static_cast<int>(SendDlgItemMessageA(dialog, IDC_WS_TRANSLUCENCY_BAR, TBM_GETPOS, 0, 0));
    const Document* doc = CurrentDocument;
    // The bar measures translucency and the shapes store opacity, so the scale is turned round:
    // position 55 stores 200, and position 0 stores 255. WM_INITDIALOG applies the same
    // subtraction the other way.
    const int16_t opacity = static_cast<int16_t>(kMostOpacity - position);
    for (Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        for (PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            // The test is made on top-level shapes. One selected point anywhere inside a group is
            // enough for SetOpacityDeep to change all the group's members, selected or not.
            if (HasSelectedPointDeep(shape)) {
                SetOpacityDeep(shape, opacity);
            }
        }
    }
    // Raised before the redraw is asked for, because the new opacity has to reach the meshes.
    MeshesStale = true;
    RedrawDesign();
    return true;
}

// A typed tension outside 1..50 leaves the design's as it was.
void TakeTension(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    BOOL read = FALSE;
    const int tension = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_TENSION_VALUE, &read, TRUE));
    // GetDlgItemInt clears `read` for text that is not a number, so such text and an empty field
    // also leave the stored tension unchanged.
    if (s && read && tension >= kLeastTension && tension <= kMostTension) {
        s->curveTension = static_cast<int16_t>(tension);
    }
}

} // namespace

// Changes the shapes and nothing else: the undo step, the panes and the redraw are left to the
// caller, as SkewOk does on true.
bool SkewSelection(float horizontal, float vertical) {
    const Document* doc = CurrentDocument;
    const DesignSettings* s = CurrentSettings();
    if (!doc || !s || (horizontal == 0.0f && vertical == 0.0f)) {
        return false;
    }
    float box[6];
    ResetExtentBox(box);
    GetLayersBounds(doc->FirstLayer, true, box, false);
    // ResetExtentBox leaves the box inside out, and it stays so when no selected shape widens it.
    // Slots 1 and 4 hold the X limits, 0 and 3 those of Y, 2 and 5 those of Z.
    if (box[1] > box[4]) {
        return false;
    }
    const float h = PlanUnitsToDisplay(horizontal, s, false);
    const float v = PlanUnitsToDisplay(vertical, s, false);
    const float left = box[1], bottom = box[3], back = box[2];
    ShapeCommandParams skew = {};
    // The fixed point is the middle of the box on each axis: X limits 2 and 6 give 2 + 4 / 2 = 4.
    skew.originX = box[1] + (box[4] - box[1]) / 2.0f;
    skew.originY = box[0] + (box[3] - box[0]) / 2.0f;
    skew.originZ = box[2] + (box[5] - box[2]) / 2.0f;
    // The shear is described by a corner travelling from skewFrom to skewTo. The horizontal amount
    // runs along X in the front and floor planes and along Z otherwise; the vertical one runs
    // along Y, or along Z on the floor. The last branch takes every other plane value.
    if (s->drawingPlane == kFrontPlane) {
        skew.skewFromX = left, skew.skewFromY = bottom, skew.skewFromZ = 0.0f;
        skew.skewToX = left - h, skew.skewToY = bottom + v, skew.skewToZ = 0.0f;
    } else if (s->drawingPlane == kFloorPlane) {
        skew.skewFromX = left, skew.skewFromY = bottom, skew.skewFromZ = back;
        skew.skewToX = left + h, skew.skewToY = 0.0f, skew.skewToZ = back + v;
    } else {
        skew.skewFromX = 0.0f, skew.skewFromY = bottom, skew.skewFromZ = back;
        skew.skewToX = 0.0f, skew.skewToY = bottom + v, skew.skewToZ = back - h;
    }
    ApplyOperationToSelection(doc->FirstLayer, true, kOpSkew, &skew);
    return true;
}

int16_t SelectionOpacity() {
    const Document* doc = CurrentDocument;
    const PlanObject* found = nullptr;
    int count = 0;
    for (const Layer* layer = doc ? doc->FirstLayer : nullptr; layer; layer = layer->next) {
        for (const PlanObject* shape = layer->firstShape; shape; shape = shape->next) {
            if (HasSelectedPointDeep(shape)) {
                found = shape;
                count++;
            }
        }
    }
    // A group counts as one shape however many of its points are selected. With none or several
    // shapes selected there is no single value to show, so the answer is opaque.
    return count == 1 ? OpacityOf(found) : kOpaqueTranslucency;
}

int RunSkewDialog(HWND owner) {
    // The order matters: without a design the function returns 0 silently, and only then may
    // RequireSelection put up its message.
    if (!CurrentDocument || !RequireSelection(owner)) {
        return 0;
    }
    return static_cast<int>(
        DialogBoxParamA(g_App.resourceModule, MAKEINTRESOURCEA(IDD_WS_SKEW), owner, SkewDialogProc, 0));
}

bool RequireSelection(HWND owner) {
    if (AnyShapeSelected()) {
        return true;
    }
    ShowMessageBox(owner, GetLocalizedString("Nothing is selected.  Please select an object before choosing this option."),
                   g_Workshop.AppCaption, MB_TASKMODAL | MB_ICONINFORMATION);
    return false;
}

INT_PTR CALLBACK DuplicatePropertiesDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const DesignSettings* s = CurrentSettings();
        CentreOnScreen(dialog);
        if (s) {
            SetDialogLength(dialog, IDC_WS_DUPLICATE_HORIZONTAL, s->duplicateOffsetX, s, false, false);
            SetDialogLength(dialog, IDC_WS_DUPLICATE_VERTICAL, -s->duplicateOffsetY, s, false, false);
            SetDlgItemInt(dialog, IDC_WS_DUPLICATE_COUNT, static_cast<UINT>(s->duplicateCount), TRUE);
        }
        return TRUE;
    }
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, DuplicatePropertiesOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK RotateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        CentreOnScreen(dialog);
        SetDialogNumber(dialog, IDC_WS_ROTATE_ANGLE, 0.0f, CurrentSettings(), false);
        CheckRadioButton(dialog, IDC_WS_ROTATE_DEGREES, IDC_WS_ROTATE_RADIANS, IDC_WS_ROTATE_DEGREES);
        return TRUE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, RotateOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK SkewDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const DesignSettings* s = CurrentSettings();
        CentreOnScreen(dialog);
        SetDialogLength(dialog, IDC_WS_SKEW_HORIZONTAL, g_SkewHorizontal, s, false, true);
        SetDialogLength(dialog, IDC_WS_SKEW_VERTICAL, g_SkewVertical, s, false, true);
        return TRUE;
    }
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, SkewOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK TranslucencyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // Opened from the object properties (lParam set) the dialog sits with its lower right
        // corner at the mouse, beside the pane it was asked from.
        if (lParam) {
            POINT mouse;
            RECT r;
            GetCursorPos(&mouse);
            GetWindowRect(dialog, &r);
            // The size arguments are ignored because of SWP_NOSIZE. With the mouse at 800, 600 and
            // a dialog of 300 by 200, the upper left corner goes to 500, 400.
            SetWindowPos(dialog, nullptr, mouse.x - (r.right - r.left), mouse.y - (r.bottom - r.top), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER);
        } else {
            CentreOnScreen(dialog);
        }
        // The range must be set before the position: a track bar starts with 0 to 100 and would
        // cut a higher position down to 100.
        SendDlgItemMessageA(dialog, IDC_WS_TRANSLUCENCY_BAR, TBM_SETRANGE, TRUE, MAKELPARAM(0, kMostOpacity));
        SendDlgItemMessageA(dialog, IDC_WS_TRANSLUCENCY_BAR, TBM_SETPOS, TRUE, kMostOpacity - SelectionOpacity());
        ShowTranslucencyPercent(dialog);
        return TRUE;
    case WM_HSCROLL:
        // Covers dragging, letting go of the thumb and the end of a key press or click, so the
        // percentage follows the bar. The shapes stay untouched until OK.
        if (LOWORD(wParam) == TB_THUMBTRACK || LOWORD(wParam) == TB_ENDTRACK || LOWORD(wParam) == TB_THUMBPOSITION) {
            ShowTranslucencyPercent(dialog);
        }
        return TRUE;
    case WM_COMMAND:
        return AnswerOkOrCancel(dialog, wParam, TranslucencyOk);
    default:
        break;
    }
    return FALSE;
}

INT_PTR CALLBACK CurveTensionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const DesignSettings* s = CurrentSettings();
        CentreOnScreen(dialog);
        // Without settings the field starts at 8, which lies inside the accepted range.
        SetDlgItemInt(dialog, IDC_WS_TENSION_VALUE, static_cast<UINT>(s ? s->curveTension : 8), TRUE);
        return TRUE;
    }
    case WM_VSCROLL:
        // Steps the number in the field only; the design's tension changes in TakeTension on OK.
        StepWrappingField(dialog, IDC_WS_TENSION_VALUE, wParam, kLeastTension, kMostTension);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_WS_TENSION_STRAIGHTEN) {
            // EndDialog merely marks the dialog for closing, so this procedure goes on and can
            // still send the command. Straighten doesn't read the tension field.
            EndDialog(dialog, 1);
            SendToFrame(IDM_WS_UNSMOOTH);
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK) {
            // The field is read while the dialog still stands, and the tension is stored before
            // Smooth is sent. A rejected value doesn't stop Smooth, which then runs with the
            // tension the design already had.
            TakeTension(dialog);
            EndDialog(dialog, 1);
            SendToFrame(IDM_WS_SMOOTH);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        break;
    }
    return FALSE;
}

} // namespace workshop

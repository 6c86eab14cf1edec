// The Duplicate Properties, Rotate and Curve Tension dialogs.
#include "workshop/commands/edit_dialogs.h"

#include <cmath>

#include "core/base/language.h"
#include "core/geometry/angles.h"
#include "core/win32/message_box.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/commands/dispatcher.h"
#include "workshop/commands/solid_dialogs.h"
#include "workshop/model/document.h"
#include "workshop/model/editing_pending.h"
#include "workshop/model/operations.h"
#include "workshop/model/selection.h"
#include "workshop/settings/lengths.h"
#include "workshop/settings/settings_record.h"

namespace workshop {

namespace {

constexpr int kLeastTension = 1;
constexpr int kMostTension = 50;

void SendToFrame(int command) {
    if (g_Workshop.frameWindow) {
        SendMessageA(g_Workshop.frameWindow, WM_COMMAND, command, 0);
    }
}

bool DuplicatePropertiesOk(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    if (!s) {
        return true;
    }
    BOOL read = FALSE;
    const int count = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_DUPLICATE_COUNT, &read, TRUE));
    s->duplicateOffsetX = ReadDialogLength(dialog, IDC_WS_DUPLICATE_HORIZONTAL);
    s->duplicateOffsetY = -ReadDialogLength(dialog, IDC_WS_DUPLICATE_VERTICAL);
    if (read) {
        s->duplicateCount = static_cast<int16_t>(count < 0 ? 0 : (count > INT16_MAX ? INT16_MAX : count));
    }
    SendToFrame(IDM_WS_DUPLICATE);
    return true;
}

bool RotateOk(HWND dialog) {
    const Document* doc = CurrentDocument;
    const float angle = ReadDialogNumber(dialog, IDC_WS_ROTATE_ANGLE);
    if (!doc || !std::isfinite(angle)) {
        return true;
    }
    const bool radians = IsDlgButtonChecked(dialog, IDC_WS_ROTATE_RADIANS) == BST_CHECKED;
    if (RotateSelectionAboutCentre(doc->FirstLayer, radians ? angle : static_cast<float>(angle * kRadiansPerDegree))) {
        PushCommandUndo("Rotate", true);
        UpdateObjectPanes(1);
        RedrawDesign();
    }
    return true;
}

// A typed tension outside 1..50 leaves the design's as it was.
void TakeTension(HWND dialog) {
    DesignSettings* s = CurrentSettings();
    BOOL read = FALSE;
    const int tension = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_TENSION_VALUE, &read, TRUE));
    if (s && read && tension >= kLeastTension && tension <= kMostTension) {
        s->curveTension = static_cast<int16_t>(tension);
    }
}

// The arrows step the tension by one, wrapping round at both ends.
void StepTension(HWND dialog, int step) {
    BOOL read = FALSE;
    int tension = static_cast<int>(GetDlgItemInt(dialog, IDC_WS_TENSION_VALUE, &read, TRUE)) + step;
    if (tension > kMostTension) {
        tension = kLeastTension;
    } else if (tension < kLeastTension) {
        tension = kMostTension;
    }
    SetDlgItemInt(dialog, IDC_WS_TENSION_VALUE, static_cast<UINT>(tension), TRUE);
}

} // namespace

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

INT_PTR CALLBACK CurveTensionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: {
        const DesignSettings* s = CurrentSettings();
        CentreOnScreen(dialog);
        SetDlgItemInt(dialog, IDC_WS_TENSION_VALUE, static_cast<UINT>(s ? s->curveTension : 8), TRUE);
        return TRUE;
    }
    case WM_VSCROLL:
        if (LOWORD(wParam) == SB_LINEUP) {
            StepTension(dialog, 1);
        } else if (LOWORD(wParam) == SB_LINEDOWN) {
            StepTension(dialog, -1);
        }
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_WS_TENSION_STRAIGHTEN) {
            EndDialog(dialog, 1);
            SendToFrame(IDM_WS_UNSMOOTH);
            return TRUE;
        }
        if (LOWORD(wParam) == IDOK) {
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

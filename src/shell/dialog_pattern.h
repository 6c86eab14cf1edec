// What every settings dialog of the frame does the same way: it runs modal over the frame from
// the resource module, centres itself on the screen, shows its texts in the user's language,
// gives its first field the focus with the text selected, and speaks in task-modal boxes.
#pragma once
#include <windows.h>

#include "core/settings/design_settings.h"
#include "core/win32/dialog_placement.h"

// Runs the template (a numeric id through MAKEINTRESOURCEA, or a name) over the frame window with
// `proc`; true when it ended with 1 (OK).
bool RunFrameDialog(LPCSTR templateName, DLGPROC proc, LPARAM param = 0);

// The first steps of WM_INITDIALOG: centred on the screen, texts localised.
void OpenSettingsDialog(HWND dialog);
// The answer of a procedure to OK (`apply` runs, then the dialog ends with 1) and Cancel (ends
// with 0); FALSE for any other command.
template <typename Apply> INT_PTR EndOnOkOrCancel(HWND dialog, WPARAM wParam, Apply apply) {
    switch (LOWORD(wParam)) {
    case IDOK:
        apply();
        EndDialog(dialog, 1);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
// CentreOnScreen, FocusField: core/win32/dialog_placement.h.
// Passes the caption and the text of every control through GetLocalizedString.
void LocaliseDialogTexts(HWND dialog);
// A task-modal information box without owner, captioned with the program's title.
void ShowDialogMessage(const char* text);
// The dialogs of one number (IDC_NUMBER_FIELD) with a spin bar beside it (IDC_NUMBER_SPIN): the
// field shows a number, selected; the bar's thumb is kept in the middle of a small range so
// that both its arrows stay enabled; a scroll message from the bar sets the number that `step`
// makes of the field's number and the arrow's code (false for a message from another control).
void SetNumber(HWND dialog, long value);
void PrepareSpin(HWND dialog);
bool OnSpin(HWND dialog, WPARAM wParam, LPARAM lParam, long (*step)(long, int));
// Whole percent of a zoom: zoom x 100 + 0.5 cut to a whole number.
long ZoomPercent(float zoom);

// The procedure of a dialog of fields on the current design's settings: at opening it is
// centred and localised, `fill` shows the settings and the field `first` takes the focus; OK
// runs `apply` and ends with 1, Cancel ends with 0. Without a design it answers nothing.
template <typename Fill, typename Apply>
INT_PTR FieldDialogProc(HWND dialog, UINT message, WPARAM wParam, int first, Fill fill, Apply apply) {
    DesignSettings* s = CurrentDesignSettings();
    if (!s) {
        return FALSE;
    }
    switch (message) {
    case WM_INITDIALOG:
        OpenSettingsDialog(dialog);
        fill(s);
        FocusField(dialog, first);
        // The focus is set: the dialog manager must not move it.
        return FALSE;
    case WM_COMMAND:
        return EndOnOkOrCancel(dialog, wParam, [&] { apply(s); });
    default:
        return FALSE;
    }
}

// Draws into a dialog control: `paint` gets the control's DC and client rectangle, and the control
// is then validated so that its own painting does not cover the drawing. Nothing happens when the
// control or its DC is missing.
template <typename Paint> void PaintIntoControl(HWND dialog, int item, Paint paint) {
    HWND control = dialog ? GetDlgItem(dialog, item) : nullptr;
    HDC dc = control ? GetDC(control) : nullptr;
    if (!dc) {
        return;
    }
    RECT r;
    GetClientRect(control, &r);
    paint(dc, r);
    ReleaseDC(control, dc);
    ValidateRect(control, nullptr);
}

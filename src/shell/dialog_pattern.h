// What every settings dialog of the frame does the same way: it runs modal over the frame from
// the resource module, centres itself on the screen, shows its texts in the user's language,
// gives its first field the focus with the text selected, and speaks in task-modal boxes.
#pragma once
#include <windows.h>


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
// Moves the dialog to the middle of the screen without resizing or activating it.
void CentreOnScreen(HWND dialog);
// Passes the caption and the text of every control through GetLocalizedString.
void LocaliseDialogTexts(HWND dialog);
// Gives the field the focus and selects all its text.
void FocusField(HWND dialog, int item);
// A task-modal information box without owner, captioned with the program's title.
void ShowDialogMessage(const char* text);
// Whole percent of a zoom: zoom x 100 + 0.5 cut to a whole number.
long ZoomPercent(float zoom);

// The Undo Preferences dialog.
#include "shell/undo_preferences.h"

#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/win32/message_box.h"
#include "io/undo_ring.h"
#include "shell/shell_windows.h"
#include "shell/undo_preferences_ids.h"

namespace {

// Whether undo is to be active, while the dialog is open: the check box shows its inverse.
bool WorkingFlag(HWND dialog) {
    // The flag lives in the dialog's own DWLP_USER slot, so g_App keeps its value until OK and
    // Cancel has nothing to restore.
    return GetWindowLongPtrA(dialog, DWLP_USER) != 0;
}

// Writes the flag and the check box together so that the two cannot drift apart; a checked box
// means that undo is off.
void SetWorkingFlag(HWND dialog, bool active) {
    SetWindowLongPtrA(dialog, DWLP_USER, active ? 1 : 0);
    CheckDlgButton(dialog, IDC_UNDO_DEACTIVATE, active ? BST_UNCHECKED : BST_CHECKED);
}

// The English text is what GetLocalizedString is asked with, so a changed wording here also
// changes what is looked up.
void LocaliseTexts(HWND dialog) {
    SetWindowTextA(dialog, GetLocalizedString("Undo Preferences"));
    static const struct {
        int item;
        const char* text;
    } kTexts[] = {
        {IDC_UNDO_HISTORY_GROUP, "History"},
        {IDC_UNDO_LEVELS_LABEL, "Undo Levels:"},
        {IDC_UNDO_LIMIT_NOTE, "(Limit 50)"},
        {IDC_UNDO_DEACTIVATE, "Deactivate Undo (Faster)"},
        {IDOK, "OK"},
        {IDCANCEL, "Cancel"},
    };
    for (const auto& entry : kTexts) {
        SetDlgItemTextA(dialog, entry.item, GetLocalizedString(entry.text));
    }
}

void InitDialog(HWND dialog) {
    LocaliseTexts(dialog);
    SetWorkingFlag(dialog, g_App.undoDisabled == 0);
    SetDlgItemInt(dialog, IDC_UNDO_LEVELS, (UINT)g_App.undoLevels, TRUE);
    HWND levels = GetDlgItem(dialog, IDC_UNDO_LEVELS);
    SetFocus(levels);
    // The range 0 to -1 selects the whole number, so that typing replaces it.
    SendMessageA(levels, EM_SETSEL, 0, -1);
}

// The box has no owner window; MB_TASKMODAL is what keeps the thread's other top-level windows
// disabled until it is answered.
int Ask(const char* question) {
    return ShowMessageBox(nullptr, question, g_App.messageCaption, MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL);
}

// OK: false when the number is refused and the dialog stays open.
bool ApplyChoices(HWND dialog) {
    BOOL isNumber = FALSE;
    // Read as signed, so "-3" counts as a number and is refused by the range test, while an empty
    // field clears isNumber.
    const int levels = (int)GetDlgItemInt(dialog, IDC_UNDO_LEVELS, &isNumber, TRUE);
    // The ring has room for 50 steps, and a ring needs one.
    if (!isNumber || levels < 1 || levels > kMaxUndoLevels) {
        ShowMessageBox(nullptr, "Please enter a number of Undo Levels from 1 to 50.", g_App.messageCaption,
                       MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
        HWND field = GetDlgItem(dialog, IDC_UNDO_LEVELS);
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
        return false;
    }
    bool active = WorkingFlag(dialog);
    // The question is asked only when undo is on, stays on and gets another number. Going from 20
    // to 30 asks, and No keeps 20 while the rest of OK still goes ahead.
    if (active && !g_App.undoDisabled && levels != g_App.undoLevels) {
        if (Ask("Changing the Undo Levels will clear the existing Undo history.  Do you want to change the "
                "Undo "
                "Levels?") == IDYES) {
            g_App.undoLevels = levels;
        }
    } else {
        g_App.undoLevels = levels;
    }
    // A No here does not reopen the dialog: undo simply stays active and OK completes.
    if (!active &&
        Ask("Deactivating Undo will also deactivate the Auto-Recovery feature which attempts to recover "
            "unsaved designs in the event of a power failure.\n\nAre you sure you want to Deactivate "
            "Undo?") != IDYES) {
        active = true;
    }
    // The levels and this flag must both be stored before the windows are visited, so that the
    // callback finds the new values.
    g_App.undoDisabled = active ? 0 : 1;
    if (g_Windows.mdiClientWindow) {
        // EnumChildWindows also visits the children of each child, so the callback is called for
        // more than the design windows themselves.
        EnumChildWindows(g_Windows.mdiClientWindow, ResetUndoOfWindow, 0);
    }
    return true;
}

} // namespace

INT_PTR CALLBACK UndoPreferencesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        InitDialog(dialog);
        // The focus was given to the levels field.
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_UNDO_DEACTIVATE:
            if (HIWORD(wParam) == BN_CLICKED) {
                // The stored flag is turned over first and the check mark follows from it, not the
                // other way round.
                SetWorkingFlag(dialog, !WorkingFlag(dialog));
            }
            return TRUE;
        case IDOK:
            // A refused number leaves the dialog open with the field selected for another try.
            if (ApplyChoices(dialog)) {
                EndDialog(dialog, 1);
            }
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return FALSE;
}

// The template comes from the separate resource module when one is loaded, else from the program
// itself.
INT_PTR ShowUndoPreferences() {
    HMODULE resources = g_App.resourceModule ? g_App.resourceModule : g_App.programInstance;
    INT_PTR result = DialogBoxParamA(resources, MAKEINTRESOURCEA(IDD_UNDO_PREFERENCES), g_Windows.frameWindow,
                                     UndoPreferencesDlgProc, 0);
    // DialogBoxParamA gives -1 when the dialog cannot be created; that counts as Cancel.
    return result == 1 ? 1 : 0;
}

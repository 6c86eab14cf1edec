// The snapping option dialog in its least form: its procedure closes the dialog unconfirmed.
#include "plan/selection_options.h"

#include "core/app_state.h"
#include "core/document.h"

INT_PTR CALLBACK SnapOptionsDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

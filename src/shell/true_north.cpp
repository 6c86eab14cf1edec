// The true-north dialog in its least form: it closes at once, as cancelled.
#include "shell/true_north.h"

INT_PTR CALLBACK TrueNorthDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

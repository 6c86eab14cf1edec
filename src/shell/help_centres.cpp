// The picture dialog of the hardiness-zone maps.
#include "shell/help_centres.h"

INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

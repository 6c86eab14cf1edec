// Help centres in their least form.
#include "shell/help_centres.h"

INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

INT_PTR ShowTipsDialog() {
    return 0;
}

bool ShowSamplePlans() {
    return false;
}

INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

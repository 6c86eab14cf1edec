// The site dialogs in their least form: neither has its template yet, so both answer cancelled.
#include "plan/dialogs/site_dialogs.h"

bool ShowLotPropertiesDialog(DesignSettings*) {
    return false;
}

INT_PTR CALLBACK SunPositionDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

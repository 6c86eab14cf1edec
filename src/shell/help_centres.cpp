// Help centres in their least form. The web panes show nothing: no page is fetched, so the frame
// never waits on a network or asks the user about one.
#include "shell/help_centres.h"

void NavigateBrowser(HWND, const char*, int) {}

void CloseTipsWindow() {}

void DestroyInfoCenter() {}

INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

void UpdateGreenTips(const PlanObject*) {}

int FindGreenTipForObject(const PlanObject*) {
    return -1;
}

void RunTutorialCommand(int) {}

INT_PTR ShowTipsDialog() {
    return 0;
}

bool ShowSamplePlans() {
    return false;
}

InfoCenterEntry* ReadInfoCenterEntries(const char*) {
    return nullptr;
}

void FreeInfoCenterRecord(InfoCenterRecord* record) {
    delete record;
}

INT_PTR CALLBACK InfoCenterDlgProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

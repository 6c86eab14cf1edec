// Dialog placement and the first field's focus.
#include "core/win32/dialog_placement.h"

void CentreOnScreen(HWND dialog) {
    RECT r;
    if (!GetWindowRect(dialog, &r)) {
        return;
    }
    const int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void FocusField(HWND dialog, int item) {
    HWND field = GetDlgItem(dialog, item);
    if (field) {
        SetFocus(field);
        SendMessageA(field, EM_SETSEL, 0, -1);
    }
}

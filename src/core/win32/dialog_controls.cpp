// List boxes and button pictures of dialogs.
#include "core/win32/dialog_controls.h"

std::string ListItemText(HWND dialog, int list, int index) {
    const LRESULT length = SendDlgItemMessageA(dialog, list, LB_GETTEXTLEN, index, 0);
    if (length == LB_ERR) {
        return {};
    }
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessageA(dialog, list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::vector<int> SelectedListItems(HWND dialog, int list) {
    const LRESULT count = SendDlgItemMessageA(dialog, list, LB_GETSELCOUNT, 0, 0);
    std::vector<int> items(count > 0 ? static_cast<size_t>(count) : 0);
    if (count > 0) {
        SendDlgItemMessageA(dialog, list, LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(items.data()));
    }
    return items;
}

int SelectedListCount(HWND dialog, int list) {
    const LRESULT count = SendDlgItemMessageA(dialog, list, LB_GETSELCOUNT, 0, 0);
    return count > 0 ? static_cast<int>(count) : 0;
}

void SetButtonPicture(HWND dialog, int button, HMODULE resources, const char* name) {
    HWND control = GetDlgItem(dialog, button);
    HANDLE picture = control ? LoadImageA(resources, name, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS) : nullptr;
    if (!picture) {
        return;
    }
    SetWindowLongPtrA(control, GWL_STYLE, GetWindowLongPtrA(control, GWL_STYLE) | BS_BITMAP);
    if (HGDIOBJ previous = reinterpret_cast<HGDIOBJ>(
            SendMessageA(control, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)))) {
        DeleteObject(previous);
    }
}

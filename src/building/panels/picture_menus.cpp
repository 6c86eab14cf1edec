// Picture buttons and picture menus of the tool panels.
#include "building/panels/picture_menus.h"

#include <cstdio>
#include <vector>

#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/win32/popup_menus.h"

// A linear search in which the first entry with the id wins.
NamedPicture PictureOf(const MethodPicture* table, size_t count, int16_t id) {
    for (size_t i = 0; i < count; i++) {
        if (table[i].id == id) {
            return table[i].picture;
        }
    }
    return kNoPicture;
}

HANDLE LoadNamedPicture(NamedPicture picture) {
    if (!picture.name && picture.number == 0) {
        return nullptr;
    }
    // The name is tried first and the number only when that fails. The zero sizes keep the bitmap
    // at its own dimensions. The caller owns the handle.
    HANDLE bitmap = picture.name ? LoadImageA(g_App.resourceModule, picture.name, IMAGE_BITMAP, 0, 0, 0) : nullptr;
    return bitmap || picture.number == 0
               ? bitmap
               : LoadImageA(g_App.resourceModule, MAKEINTRESOURCEA(picture.number), IMAGE_BITMAP, 0, 0, 0);
}

void SetButtonPicture(HWND panel, int16_t id, NamedPicture picture) {
    HANDLE bitmap = LoadNamedPicture(picture);
    // BM_SETIMAGE answers the image the button held before. The button does not free it, so it is
    // deleted here unless it is the same handle as the new one.
    HANDLE old = (HANDLE)SendDlgItemMessageA(panel, id, BM_SETIMAGE, IMAGE_BITMAP, (LPARAM)bitmap);
    if (old && old != bitmap) {
        DeleteObject(old);
    }
}

int16_t ChooseFromPictures(HWND panel, int16_t button, const MethodPicture* table, size_t count, int16_t current,
                           bool allOrNothing) {
    // The bitmaps must outlive the menu that draws them, so they are held here until it is closed.
    std::vector<HANDLE> pictures(count);
    bool all = true;
    for (size_t i = 0; i < count; i++) {
        pictures[i] = LoadNamedPicture(table[i].picture);
        // Loading goes on after a failure, so that a menu without `allOrNothing` still shows every
        // picture that can be loaded.
        all = all && pictures[i];
    }
    int choice = 0;
    if (all || !allOrNothing) {
        HMENU menu = CreatePopupMenu();
        for (size_t i = 0; i < count; i++) {
            if (i > 0) {
                AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            }
            const UINT checked = table[i].id == current ? MF_CHECKED : 0;
            if (pictures[i]) {
                // With MF_BITMAP the text argument carries the bitmap handle.
                AppendMenuA(menu, MF_BITMAP | checked, (UINT_PTR)table[i].id, (const char*)pictures[i]);
            } else {
                char number[16];
                snprintf(number, sizeof number, "%d", table[i].picture.number);
                AppendMenuA(menu, MF_STRING | checked, (UINT_PTR)table[i].id,
                            table[i].picture.name ? table[i].picture.name : number);
            }
        }
        RECT area = {};
        GetWindowRect(GetDlgItem(panel, button), &area);
        const UINT flags = TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_RETURNCMD | TPM_NONOTIFY;
        // TPM_RETURNCMD makes the call answer the chosen id instead of posting a command. The
        // anchor is the middle of the button's left edge: top 100 and bottom 140 give y = 120.
        choice = TrackButtonPopupMenu(menu, flags, area.left, (area.top + area.bottom) / 2, FrameWindow(), &area);
        DestroyMenu(menu);
    }
    // Destroying the menu does not free its bitmaps. They are deleted after it, and also when no
    // menu was opened.
    for (HANDLE picture : pictures) {
        if (picture) {
            DeleteObject(picture);
        }
    }
    return (int16_t)choice;
}

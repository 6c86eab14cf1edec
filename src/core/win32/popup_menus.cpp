// Popup menus through a hook tests replace.
#include "core/win32/popup_menus.h"

namespace {

// Opens a popup menu, or lets the installed hook answer in its place; both give back the chosen
// item's id.
PopupMenuHook g_hook = nullptr;

} // namespace

int TrackButtonPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner, const RECT* exclude) {
    // Tested before the hook, so a hook is not called with a null menu.
    if (!menu) {
        return 0;
    }
    if (g_hook) {
        return g_hook(menu, flags, x, y, owner);
    }
    TPMPARAMS params = {};
    // TrackPopupMenuEx needs the size filled in.
    params.cbSize = sizeof params;
    if (exclude) {
        params.rcExclude = *exclude;
    }
    return static_cast<int>(TrackPopupMenuEx(menu, flags, x, y, owner, exclude ? &params : nullptr));
}

PopupMenuHook SetPopupMenuHook(PopupMenuHook hook) {
    PopupMenuHook previous = g_hook;
    g_hook = hook;
    return previous;
}

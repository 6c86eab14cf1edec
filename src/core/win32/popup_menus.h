// The one way the program opens a popup menu (tool buttons, plan tabs, the plan view's and the
// objects' menus), so tests can script the choice and read the menu instead of waiting on it.
#pragma once
#include <windows.h>

// Opens the popup with TrackPopupMenuEx (the flags should hold TPM_RETURNCMD) at the screen point,
// owned by `owner`, keeping clear of `exclude` when given. Returns the chosen item id, 0 when the
// menu was closed without a choice.
int TrackButtonPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner, const RECT* exclude);

// Receives the menu in place of the real one and returns the item it chooses (0: none).
using PopupMenuHook = int (*)(HMENU menu, UINT flags, int x, int y, HWND owner);

// Installs a hook (null restores the real menu) and returns the previous one.
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook);

// The one way the shell opens a popup menu from a button or a tab, so tests can script the choice
// instead of waiting on a modal menu.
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

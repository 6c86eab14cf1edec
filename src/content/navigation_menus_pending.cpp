// The menus of the navigation pane's rows stand in until they are built (see PENDING.md): a click
// on a row draws it pressed and opens nothing.
#include "content/library_navigation.h"

void ShowLibraryNavMenu(const RECT*, HWND, int16_t) {}

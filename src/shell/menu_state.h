// The state of the menu bar, rebuilt each time a menu opens.
#pragma once
#include <windows.h>

// Rebuilds the whole menu bar's state from the current design and the program's state.
void UpdateMainMenuState();

// Enables (gray 0) or greys (gray 1) every submenu item, at any depth of the menu, whose caption
// is exactly `caption` (the caller passes the localised text).
void EnableSubmenuByCaption(HMENU menu, const char* caption, int gray);

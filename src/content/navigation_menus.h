// The menus of the library navigation pane's rows (content/library_navigation.h): row 0 chooses
// the library of the open content-list row and opens its tools, row 1 its categories or groups,
// row 2 the current category's sub-categories.
#pragma once
#include <windows.h>

#include <cstdint>

// The menu of row `level` - 1 for the current library category (an empty menu where the row has
// none). Catalog items take ids 1 to 499 and fill the category's folder table; categories with
// sub-categories carry `arrow`. The caller destroys the menu.
HMENU BuildLibraryNavMenu(int16_t level, HBITMAP arrow);

// Carries out an id of the navigation menus for the current library category: the library
// choices switch the content list's row, a folder, group, Florisk or search choice lists the
// library again with it. 0 or less does nothing.
void CarryOutLibraryNavChoice(int id);

// ShowLibraryNavMenu (build, track at the row, carry out): content/library_navigation.h.
// The content list shows page `mode` (LibraryPanelMode), which lists the row's current choice.
void SwitchLibraryPanelMode(int mode);
// True while a navigation menu is built and tracked.
bool LibraryNavMenuOpen();

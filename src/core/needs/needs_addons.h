// What the library panes ask of the add-on code (exchange module).
#pragma once
#include <windows.h>

// The menu of the design's add-on categories, opened from the library navigation pane's row 0
// (`row` in the pane's coordinates) while the content list shows its add-on page; a choice becomes
// the current add-on category. The pane is refreshed afterwards either way.
void ShowAddonCategoryMenu(const RECT* row, HWND pane);

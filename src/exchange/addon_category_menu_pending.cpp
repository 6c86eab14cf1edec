// The add-on category menu stands in until the add-on panes are built (see PENDING.md): it opens
// nothing and only refreshes the navigation pane, as after a menu closed without a choice.
#include "content/library_navigation.h"
#include "core/needs/needs_addons.h"

void ShowAddonCategoryMenu(const RECT*, HWND) {
    ShowLibraryBrowser();
}

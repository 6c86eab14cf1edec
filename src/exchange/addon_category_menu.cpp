// The add-on category menu of the library navigation pane: a choice becomes the current category
// and the add-on pane is rebuilt for it.
#include <cstring>
#include <vector>

#include "content/library_navigation.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "core/needs/needs_addons.h"
#include "core/needs/needs_shell.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "core/win32/popup_menus.h"
#include "exchange/addon_list.h"

void ShowAddonCategoryMenu(const RECT* anchor, HWND window) {
    Document* doc = g_App.currentDocument;
    if (!doc || !CurrentDesignSettings() || !doc->categories || !anchor) {
        return;
    }
    g_AddonViews.categoryMenuOpen = 1;
    HMENU menu = CreatePopupMenu();
    const char* viewAll = GetLocalizedString("View All");
    const char* general = GetLocalizedString("General");
    std::vector<const AddonCategory*> items;
    for (const AddonCategory* category = doc->categories; category; category = category->next) {
        if (strcmp(category->name, viewAll) == 0 && GetMenuItemCount(menu) > 0) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
        items.push_back(category);
        UINT flags = MF_STRING;
        if (strcmp(category->name, g_App.currentAddonCategory) == 0) {
            flags |= MF_CHECKED;
        }
        AppendMenuA(menu, flags, items.size(), category->name);
        if (strcmp(category->name, general) == 0 && category->next) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        }
    }
    POINT corner = {anchor->left, anchor->top};
    ClientToScreen(window, &corner);
    const int choice = TrackButtonPopupMenu(menu, TPM_RIGHTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, corner.x,
                                           corner.y, window, nullptr);
    DestroyMenu(menu);
    if (choice > 0 && choice <= static_cast<int>(items.size())) {
        lstrcpynA(g_App.currentAddonCategory, items[choice - 1]->name, sizeof g_App.currentAddonCategory);
        if (HWND pane = AddonListWindow()) {
            RebuildAddonPane(pane);
        }
    }
    g_AddonViews.categoryMenuOpen = 0;
    ShowLibraryBrowser();
}

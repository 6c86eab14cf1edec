// The add-on lists and launcher stand in until the add-on panes are built (see PENDING.md): no
// list shows.
#include "exchange/addon_list.h"

INT_PTR ShowAddOnList() {
    return 0;
}

void ShowProvidersList() {}

INT_PTR ShowAddonLauncher() {
    return 0;
}

// Add-on list; filled with the add-on work.
#include "exchange/addon_list.h"

void FillAddonList(HWND) {}

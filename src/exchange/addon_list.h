// The add-on list pane of the frame.
#pragma once
#include <windows.h>

// Refills the add-on list from the add-on descriptors under the installation's "PlugIns".
void FillAddonList(HWND addonList);

// The add-on list pane of the frame.
#pragma once
#include <windows.h>

// Refills the add-on list from the add-on descriptors under the installation's "PlugIns".
void FillAddonList(HWND addonList);

// The number of provider descriptor files (*.QPI) in the program folder's "Providers"; 0 when none.
int HasProviderFiles();

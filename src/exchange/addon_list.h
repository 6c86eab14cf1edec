// The add-on list pane of the frame.
#pragma once
#include <windows.h>

// Refills the add-on list from the add-on descriptors under the installation's "PlugIns".
void FillAddonList(HWND addonList);

// The number of provider descriptor files (*.QPI) in the program folder's "Providers"; 0 when none.
int HasProviderFiles();

// The modal lists over the frame: "About Zapkits" (the installed add-ons), the product providers,
// and the add-on launcher (when the add-on list is available), from which an add-on starts.
INT_PTR ShowAddOnList();
void ShowProvidersList();
INT_PTR ShowAddonLauncher();

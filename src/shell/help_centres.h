// Help centres, tips and the web panes.
#pragma once
#include <windows.h>

// Navigates a web pane's browser to an address; `mode` 1 as the frame passes it.
void NavigateBrowser(HWND webPane, const char* address, int mode);
// Destroys the tips window and deletes its temporary page file.
void CloseTipsWindow();
// Destroys the information centre dialog and its entries.
void DestroyInfoCenter();
// The quick-start welcome dialog's procedure.
INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

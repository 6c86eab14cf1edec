// The frame's status bar, in the least form the frame needs: it shows the idle help line.
#pragma once
#include <windows.h>

#include "core/needs_shell.h"

// Shows the menu help of an item id in the status bar (-1: the generic help line).
void ShowMenuHelp(int itemId);

LRESULT CALLBACK StatusBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Clears the status bar's progress text and resets its animated dots; harmless when none shows.
void EndStatusProgress();

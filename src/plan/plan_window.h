// The plan view window (class MainClass) inside each design window.
#pragma once
#include <windows.h>

// Erases the 3D-cursor marker of the plan view when it is drawn.
void EraseCursorLocator();

LRESULT CALLBACK PlanViewWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

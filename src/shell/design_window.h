// Design windows: one MDI child per open design. This is the least form start-up needs (an empty
// window with its white plan view); the Document, floors, settings, scroll bars and status strip
// come with the design-window work.
#pragma once
#include <windows.h>

// Creates a design window titled "Untitled<n>" in the MDI client, maximised, with its plan view;
// returns it or null. planViewWindow becomes its plan view.
HWND CreateDesignWindow();

LRESULT CALLBACK DesignWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

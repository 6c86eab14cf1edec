// Command routing of the frame: every menu command, accelerator and internal command.
#pragma once
#include <windows.h>

// Carries out or passes on one WM_COMMAND; true when handled (the frame then returns 0), false
// to let the frame run its default processing.
bool HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam);

// The design path the last command 10 asked to open (empty when none); lent.
const char* LastRequestedDesignPath();

// Callback of EnumChildWindows over the MDI client: asks each design window to close and
// destroys it; stops (and so refuses) at the first that answers no. Windows with an owner
// (icon titles) are skipped.
BOOL CALLBACK CloseDesignWindowEnumProc(HWND window, LPARAM lParam);

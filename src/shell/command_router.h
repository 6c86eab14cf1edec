// Command routing of the frame: every menu command, accelerator and internal command.
#pragma once
#include <windows.h>

// Carries out or passes on one WM_COMMAND. Refuses (false) when no design is open and the command
// needs one (offering to create one), while an add-on or the workshop holds the design, or while
// the content updater runs. Then dispatches to the command's family; an id without a case goes on
// to the active design window. True when handled (the frame then returns 0), false to let the
// frame run its default processing.
bool HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam);

// The path the last command 10 asked to open (empty when none); lent. Lets the hand-over of a
// second start's file be checked whatever became of the load.
const char* LastRequestedDesignPath();

// Callback of EnumChildWindows over the MDI client: asks each design window to close and
// destroys it; stops (and so refuses) at the first that answers no. Windows with an owner
// (icon titles) are skipped.
BOOL CALLBACK CloseDesignWindowEnumProc(HWND window, LPARAM lParam);

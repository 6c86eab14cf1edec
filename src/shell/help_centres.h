// Help centres, tips and the web panes.
#pragma once
#include <windows.h>

#include "core/needs_shell.h"

// Navigates a web pane's browser to an address; `mode` 1 as the frame passes it.
void NavigateBrowser(HWND webPane, const char* address, int mode);
// Destroys the tips window and deletes its temporary page file.
void CloseTipsWindow();
// Destroys the information centre dialog and its entries.
void DestroyInfoCenter();
// The quick-start welcome dialog's procedure.
INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The quick-start screen of a new design: entered when such a design is activated, left when the
// user picks a start (`newPlan` 1 starts a new plan, 0 only leaves the screen).
void EnterQuickStartMode();
void LeaveQuickStartMode(int newPlan);
// Shows the green tips of a tool (null: none).
void UpdateGreenTips(const char* toolTips);

struct PlanObject;
// Plays the tutorial whose menu entry carries the command id (6100 to 6300).
void RunTutorialCommand(int commandId);

// Help centres, tips and the web panes.
#pragma once
#include <windows.h>

#include "core/needs/needs_shell.h"
#include <cstdint>

// Navigates a web pane's browser to an address; `mode` 1 as the frame passes it.
void NavigateBrowser(HWND webPane, const char* address, int mode);
// Destroys the tips window and deletes its temporary page file.
void CloseTipsWindow();
// Destroys the information centre dialog and its entries.
void DestroyInfoCenter();
// The quick-start welcome dialog's procedure.
INT_PTR CALLBACK QuickStartWelcomeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The quick-start screen of a new design (shell/quick_start.cpp). Entering hides every tool and
// side pane but the quick-start strip and marks the current design as on the screen. Leaving shows
// them again and ends the design's quick-start state; with `initialise` the design is started:
// ordinary snap steps and dimensions, rooms and their roofs built, the undo ring begun afresh.
void EnterQuickStartMode();
void LeaveQuickStartMode(int initialise);
// UpdateGreenTips: core/needs/needs_shell.h.

struct PlanObject;
// Plays the tutorial whose menu entry carries the command id (6100 to 6300).
void RunTutorialCommand(int commandId);

// Tips & Tricks (template 1096) and the sample plans browser ("SAMPLE_PLANS"), modal on the frame.
INT_PTR ShowTipsDialog();
bool ShowSamplePlans();

// The Training Center ("INFO_CENTER"): the entries of its INI file, and the record the dialog
// keeps as its user data (two values and the entry list), which it owns once attached.
struct InfoCenterEntry;
struct InfoCenterRecord {
    int16_t first = 0;
    int16_t second = 0;
    InfoCenterEntry* entries = nullptr;
};
InfoCenterEntry* ReadInfoCenterEntries(const char* iniPath);
void FreeInfoCenterRecord(InfoCenterRecord* record);
INT_PTR CALLBACK InfoCenterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The picture dialog (template 2002) that shows AppState's zoneMapPath; a click closes it.
INT_PTR CALLBACK PictureDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

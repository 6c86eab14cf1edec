// The estimator's commands: the start-up run, the sheets shown, recalculation after Setup
// Options, the icon column, the sheet font, prices, estimation files, help, and the ways the
// program ends with the one closing message the design program waits for.
#pragma once
#include <windows.h>

// Handles a command of the frame; false when it is not one of ours or no design is open.
bool HandleEstimatorCommand(HWND frame, WPARAM wParam, LPARAM lParam);

// The start-up run (command 4100): reads the exchange file, announces the estimator, asks the
// options and fills the sheets; the cost lists are merged at its end.
void RunEstimatorStartup(HWND frame);

// Shows the sheet of tab 0..9 when it is not the one shown: the frame repainted, the sheets
// filled, and, for a tab click, its first cell made active with the focus.
void ShowEstimateSheet(HWND frame, HWND sheet, bool fromTab);

// Checks the View > Estimates item of the sheet shown and the icon-column item.
void CheckSheetMenuItems();

// The frame's close request (the close box, WM_CLOSE) or the exit command asks `question`
// (Yes writes the costs back, No keeps the master list as it was, Cancel stays). True when the
// frame was destroyed. A close the design program asked for ends without asking; while a dialog,
// box or the start-up run is open the close waits for its end.
bool EndEstimator(HWND frame, const char* question);

// The design program asks us to close ("HUB REQUEST CLOSE #<id>").
void RequestHubClose(HWND frame);

// End of a Windows session: lParam 1 only asks whether the program can close (yes); any other
// end asks the closing question, and Cancel refuses.
BOOL QueryEndSession(HWND frame, LPARAM lParam);

// Nested loops (dialogs, boxes, the start-up run) during which the frame must not be destroyed; a
// close asked for meanwhile runs when the outermost one ends.
class BusyScope {
public:
    explicit BusyScope(HWND frame);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    HWND frame_;
};
bool EstimatorBusy();

// The frame goes away: the closing message when none was posted yet (a session that ended), the
// estimate freed, the message loop ended.
void OnEstimatorFrameDestroyed();

// Estimation files: the current one is written again (Save), or one is asked for (Save As).
bool SaveEstimate(HWND frame, bool askPath);

// The search progress window the library's long listings report to: a text, a step counter and
// the cancel flag that ESC sets.
#pragma once
#include <windows.h>

#include <cstdint>

// Shows (resetting its counter) or hides the window; either way the cancel flag is cleared.
void ShowSearchProgress(bool show);
// The status text: as given when `raw`, else "Searching for: " and the text.
void SetSearchProgressText(const char* text, bool raw);
// Without `step`: the counter starts again at 0 of `total`; with it, the counter advances. True
// when ESC was pressed, which also sets the cancel flag.
bool StepSearchProgress(bool step, int32_t total);
// The same as steps of their own: a new range, or `steps` steps at once (a scan that reports
// every few items rather than each).
bool StartSearchProgress(int32_t total);
bool StepSearchProgressBy(int32_t steps);
// Whether ESC interrupted the running search or listing.
bool SearchProgressCancelled();
// The window's dialog procedure (template SEARCH_PROGRESS, created hidden by the frame).
INT_PTR CALLBACK SearchProgressDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The frame's status bar: the floor button, one line of help, readout or progress text, and the
// final-quality render's progress bar. Every operation does nothing without the bar.
#pragma once
#include <windows.h>

#include <cstdint>

#include "core/needs/needs_shell.h"

// Shows the help line of a menu command, tool button or control in the status bar: the string of
// that id in the resource module, -3 and -4 the palette bar's and the library bar's hover texts,
// -1 the idle line "Press F1 for Help". The same id twice in a row draws once; an id without a
// text leaves the line as it is.
void ShowMenuHelp(int itemId);

// Fills the text area (right of the floor button) with the pane colour.
void ClearStatusBar();
// Writes a text into the text area without clearing it first; nothing while printing.
void SetStatusText(const char* text);
// The text the line shows now (empty after a clear).
const char* ShownStatusText();

// One step of a final-quality 3D render, called for every face the drawers draw: every eleventh
// call counts a step (in the counting pass) or advances the progress bar.
void UpdateFinalRenderProgress();
// The final-quality render's progress bar in the 3D pane's status bar, `done` of `total` steps,
// and the text with its animated dots in the frame's status bar.
void ShowRenderProgressBar(int32_t done, int32_t total, const char* text);

// The clock of the animated dots; tests set their own (null: the system tick count).
using StatusClock = DWORD (*)();
void SetStatusClock(StatusClock clock);

LRESULT CALLBACK StatusBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

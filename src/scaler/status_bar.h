// The frame's status bar and the animated word that long scene rebuilds write into it, and the
// tool bar window that the frame keeps hidden beside it.
#pragma once
#include <windows.h>

#include <cstdint>

namespace scaler {

constexpr int kPreparingFrameCount = 16;

// The text of one frame of the animation: "Preparing Image Adjustment(s)" with its capital letter
// running through "preparing" and back. `out` holds at least 32 characters.
void PreparingImageFrameText(int frame, char* out);

// Fills the status bar with the button-face colour. Nothing without a status bar.
void ClearStatusBar();
// Draws the text at (5, 10) of the status bar, on the baseline, over what is there.
void ShowStatusText(const char* text);
// Clears the bar and starts the animation again from its first frame.
void ResetStatusAnimation();
// Draws the next frame when more than 100 ms have passed since the last one (at tick `now`).
void AnimatePreparingImageText();
void AnimatePreparingImageTextAt(DWORD now);

LRESULT CALLBACK StatusBarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolbarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Arial of the given character height in pixels, default weight, ANSI: the scaler's small texts.
HFONT CreateArialFont(int height);

} // namespace scaler

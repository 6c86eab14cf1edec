// Printing the plan, fitted to a page or to scale, and its print previews.
#pragma once
#include <windows.h>

// Print the current design's plan: each runs the print dialog over `owner` and prints, then tells
// the frame it is done. 1 when there is no design with settings or the user cancelled, else 0.
int PrintPlanFitToPage(HINSTANCE instance, HWND owner);
int PrintPlanToScale(HINSTANCE instance, HWND owner);

// The modal print preview of the plan: mode 9 fitted to a page, 5273 to scale; the dialog's
// result (0). Any other mode shows nothing.
int ShowPrintPreview(int mode);

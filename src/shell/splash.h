// The splash screen shown once over the new frame at start-up, and the About box: two small modal
// dialogs that show the product picture.
#pragma once
#include <windows.h>

constexpr int kSplashDialogId = 2000;
constexpr int kAboutDialogId = 9100;
constexpr int kAboutTextId = 9101;       // the string shown under the version in the About box
constexpr int kProductPictureId = 120;   // the product picture, 506 x 306
constexpr int kProductPictureWidth = 506;
constexpr int kProductPictureHeight = 306;

// How long the splash stays after its first paint: two seconds. Tests that start the program
// many times set it to 0.
extern DWORD g_SplashHoldMilliseconds;
// How long the splash waits for its first paint before it closes unpainted (5 seconds).
extern DWORD g_SplashPaintDeadlineMilliseconds;

// Procedure of dialog 2000: centred on the screen, shows the product picture and closes itself
// g_SplashHoldMilliseconds after its first paint, or after g_SplashPaintDeadlineMilliseconds when
// it never paints.
INT_PTR CALLBACK SplashDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Procedure of dialog 9100: the version 15.0.4, the About text and the product picture; Close and
// ESC end it.
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

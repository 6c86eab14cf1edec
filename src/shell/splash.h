// The splash screen shown once over the new frame at start-up.
#pragma once
#include <windows.h>

constexpr int kSplashDialogId = 2000;
constexpr int kProductPictureId = 120;   // the product picture, 506 x 306
constexpr int kProductPictureWidth = 506;
constexpr int kProductPictureHeight = 306;

// How long the splash stays after its first paint: two seconds. Tests that start the program
// many times set it to 0.
extern DWORD g_SplashHoldMilliseconds;

// Procedure of dialog 2000: centred, shows the product picture, closes itself
// g_SplashHoldMilliseconds after its first paint.
INT_PTR CALLBACK SplashDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

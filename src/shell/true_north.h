// The "True North Angle" dialog (template 9101): a compass rose with a red north needle, a scroll
// bar for the angle in whole degrees and the angle as text. It sets the current design's true
// north, which turns the sun.
#pragma once
#include <windows.h>

// Controls of the template and the size of its compass area (pixels at the client origin).
constexpr int kTrueNorthDialogId = 9101;
constexpr int kTrueNorthScrollBarId = 10;
constexpr int kTrueNorthTextId = 11;
constexpr int kCompassAreaWidth = 300;
constexpr int kCompassAreaHeight = 280;
constexpr POINT kCompassCentre = {140, 137};

// Procedure of the dialog; the dialog ends with IDOK after OK (the angle is stored) and 0 after
// Cancel (nothing changes). It answers 0 to every message without a current design or settings.
INT_PTR CALLBACK TrueNorthDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the dialog modally over `owner`; IDOK when the angle was stored, else 0 (also -1 turned
// into 0 when the template cannot be had).
INT_PTR RunTrueNorthDialog(HWND owner);

// Draws the compass for `angle` degrees into the 300 x 280 area of `dc` at (0, 0): the rose, the
// four letters turned by the angle, the fixed ticks and the two needles.
void DrawCompass(HDC dc, float angle);

// The angle after a scroll-bar code (SB_LINELEFT ... SB_THUMBTRACK with its position), kept within
// 0 and 360; other codes leave it.
float ScrolledNorthAngle(float angle, int code, int thumbPosition);

// The site dialogs the frame opens: the lot properties and the global sun position.
#pragma once
#include <windows.h>

struct DesignSettings;

// "Lot Properties" on the design's settings; true when confirmed. Nothing without settings.
bool ShowLotPropertiesDialog(DesignSettings* settings);

// The procedure of "Global Sun Positioning" (templates GSP_MAIN and GSP_MAIN_VISTA).
INT_PTR CALLBACK SunPositionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

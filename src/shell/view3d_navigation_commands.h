// The frame's camera commands of the 3D view: the three navigation modes, Reset 3D View and the
// movement speeds.
#pragma once
#include <windows.h>

// Carries out the command when it is one of these and returns true; false for any other id.
bool HandleView3DNavigationCommand(HWND frame, WORD id);

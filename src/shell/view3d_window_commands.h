// The frame's commands of the 3D view's window: showing the plan or the 3D view (alone or split),
// the rendering styles and the framing view, the interactive render switch, the final-quality
// frame and its quality levels, and printing the view.
#pragma once
#include <windows.h>

// Carries out the command when it is one of these and returns true; false for any other id.
bool HandleView3DWindowCommand(HWND frame, WORD id);

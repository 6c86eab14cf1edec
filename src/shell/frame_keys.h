// Keys that reach the frame without an accelerator: nudges, turns, Delete and ESC.
#pragma once
#include <windows.h>

void HandleKeyDown(WPARAM key, LPARAM flags);
void HandleKeyUp(WPARAM key, LPARAM flags);

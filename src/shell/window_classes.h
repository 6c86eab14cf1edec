// Every window class of the main program, registered once at start-up, and the two default
// fonts of new texts.
#pragma once
#include <windows.h>

constexpr int kWindowClassCount = 38;

// Window data of the classes that keep one: a pointer or handle at index 0.
constexpr int kWindowDataBytes = sizeof(LONG_PTR);

// Fills helpFilePath and the default fonts, then registers the classes in table order. False at
// the first failure (later classes are not registered). Called once per process.
bool RegisterWindowClasses(HINSTANCE instance);

// The procedure classes get whose own procedure is not built yet: default processing only.
LRESULT CALLBACK PendingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

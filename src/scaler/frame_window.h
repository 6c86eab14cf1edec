// The scaler's frame: its window classes, its children, the two messages it broadcasts and the
// dispatcher of the commands the program sends itself.
#pragma once
#include <windows.h>

#include <cstdint>

namespace scaler {

// Registers the 22 window classes in their fixed order; 1 when all are registered, 0 as soon as
// one fails (the rest are then not tried). Also builds the help path and the two text fonts.
int RegisterPhotrelClasses(HINSTANCE instance);
// Unregisters the classes again and deletes their brushes (for a second run in one process).
void UnregisterPhotrelClasses(HINSTANCE instance);

// The working folder (when known) followed by "\PlugIns\Photrel\Photrel.chm".
void BuildHelpFilePath(char* buffer, size_t size);

// The hidden frame window at the place its size rule gives for the screen size of the run.
// Null when it cannot be made.
HWND CreatePhotrelFrame();

LRESULT CALLBACK PhotrelFrameWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Carries out one command. True when it was handled here; false when it was refused or sent on to
// the active document window.
bool HandlePhotrelCommand(HWND frame, uint16_t command, LPARAM lParam);

// "Quarn Verdalin - [name]" with the text after the path's last backslash.
void SetPhotrelWindowTitle(const char* path);

} // namespace scaler

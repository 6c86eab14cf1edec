// The workshop's start: the command line, the language library, the data folders, cursors, window
// classes, the application palette, the frame and its first command, then the message loop.
#pragma once
#include <windows.h>

#include "workshop/app/command_line.h"

namespace workshop {

// The program: returns the WM_QUIT wParam, or 0 when the classes or the frame cannot be made.
int VextorMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int show);

// The parts of the start, each usable on its own (tests run them in their own order).

// Takes a parsed command line into the application state (the Ctrl+Shift metric choice given).
void ApplyStartRequest(const StartRequest& request, bool ctrlShiftMetric);

// The per-user data folder (created, "Quarn Software\<product>") into g_App.userDataFolder, the
// workshop's own folder below it ("PlugIns\Vextor", with its "Undo" folder) into
// WorkshopDataFolder; the documents folder (created). A folder the system cannot name stays null.
void CreateUserDataFolders();
void CreateDocumentsFolder();

// Loads the 52 cursors from the resource module.
void LoadWorkshopCursors();
void DestroyWorkshopCursors();

// The 256-entry application palette with its 16 colour ramps; the custom colours of the colour
// chooser are the ramps' start colours.
HPALETTE CreateAppPalette();

// Eight entries from `start` to `end` written from `first` on (integer steps, rounded).
void FillPaletteRamp(LOGPALETTE* palette, COLORREF start, COLORREF end, int first);

// The frame's position and size on a screen: (80, 75) and the screen less 160 by 150; whether
// the screen is small enough to show it maximised.
RECT FrameRectangle(int screenWidth, int screenHeight);
bool ShowsFrameMaximised(int screenWidth, int screenHeight);

// The first command: 5257 with a host file, 10 with a file to open (its path in lParam), else 2.
void SendFirstCommand(HWND frame, const StartRequest& request);

} // namespace workshop

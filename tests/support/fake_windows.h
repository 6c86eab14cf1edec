// The frame's windows as the model's test programs see them: the recording fakes of the window
// functions of core/needs/needs_shell.h answer from this record, which a test fills with the windows it
// made (and empties again).
#pragma once
#include <windows.h>

struct FakeShellWindows {
    HWND frame;
    HWND planView;
    HWND view3D;
    HWND pane3D;
    HWND mdiClient;
    HWND paletteBar;
    HWND elevationPane;
    HWND libraryBar;
    bool pane3DShown;
};

extern FakeShellWindows g_FakeWindows;

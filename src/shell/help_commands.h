// The help and options commands of the frame: help topics through HTML Help, the About box, tips,
// tool guides, quick start, sample plans, the Training Center, the snap and selection options and
// the hardiness-zone maps.
#pragma once
#include <windows.h>

#include "core/win32/html_help.h"


// The HTML Help commands the frame uses.
constexpr UINT kHelpDisplayIndex = 2;    // HH_DISPLAY_INDEX
constexpr UINT kHelpContext = 15;        // HH_HELP_CONTEXT

// Opens the help file at a topic: HTML Help with the frame as caller and the program's help file.
// Nothing waits on the viewer; a missing file or component shows nothing.
void OpenHelp(UINT command, DWORD_PTR data);
// The same on another help file (a full path), with the frame as caller.
void OpenHelpFile(const char* file, UINT command, DWORD_PTR data);

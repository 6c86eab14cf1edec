// The help and options commands of the frame: help topics through HTML Help, the About box, tips,
// tool guides, quick start, sample plans, the Training Center, the snap and selection options and
// the hardiness-zone maps.
#pragma once
#include <windows.h>

// The HTML Help entry point (ordinal 14 of hhctrl.ocx): caller window, help file, command, data.
using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, const char* file, UINT command, DWORD_PTR data);

// Tests put their own in place of HTML Help (null: HTML Help again); returns the previous one.
HtmlHelpFunction SetHtmlHelpHook(HtmlHelpFunction hook);

// The HTML Help commands the frame uses.
constexpr UINT kHelpDisplayIndex = 2;    // HH_DISPLAY_INDEX
constexpr UINT kHelpContext = 15;        // HH_HELP_CONTEXT

// Opens the help file at a topic: HTML Help with the frame as caller and the program's help file.
// Nothing waits on the viewer; a missing file or component shows nothing.
void OpenHelp(UINT command, DWORD_PTR data);
// The same on another help file (a full path), with the frame as caller.
void OpenHelpFile(const char* file, UINT command, DWORD_PTR data);

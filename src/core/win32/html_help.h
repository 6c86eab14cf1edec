// The one way the programs reach the HTML Help viewer, so tests can record the requests instead
// of opening it.
#pragma once
#include <windows.h>

// The HTML Help entry point (ordinal 14 of hhctrl.ocx): caller window, help file, command, data.
using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, const char* file, UINT command, DWORD_PTR data);

// Tests put their own in place of HTML Help (null: HTML Help again); returns the previous one.
HtmlHelpFunction SetHtmlHelpHook(HtmlHelpFunction hook);

// Passes the request to the hook or to HTML Help, looked up in hhctrl.ocx the first time. Nothing
// waits on the viewer; without the component nothing is shown and null is returned.
HWND CallHtmlHelp(HWND caller, const char* file, UINT command, DWORD_PTR data);

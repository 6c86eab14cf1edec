// Window helpers for tests that run real windows on the virtual display.
#pragma once
#include <windows.h>

#include <string>

// Dispatches every waiting message of this thread until none is left for `quietMs`
// milliseconds, or `maxMs` have passed. Returns false when the time ran out.
bool PumpMessagesUntilIdle(DWORD quietMs = 50, DWORD maxMs = 5000);

// Starts xdotool with `arguments` (real mouse input on the virtual display) and returns at once;
// false when it cannot start.
bool StartXdotool(const std::string& arguments);
// Starts xdotool and dispatches this thread's messages for `pumpMs` milliseconds, the script's
// length and a margin: under Wine the handle of a program of the host system does not follow its
// end. False when it cannot start.
bool RunXdotoolPumping(const std::string& arguments, DWORD pumpMs = 3000);

// A CBT hook on the test thread that closes any system message box raised without going through
// ShowMessageBox, and fails the running test, so a stray box can never block a test run.
void InstallStrayMessageBoxCloser();

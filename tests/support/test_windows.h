// Window helpers for tests that run real windows on the virtual display.
#pragma once
#include <windows.h>

// Dispatches every waiting message of this thread until none is left for `quietMs`
// milliseconds, or `maxMs` have passed. Returns false when the time ran out.
bool PumpMessagesUntilIdle(DWORD quietMs = 50, DWORD maxMs = 5000);

// A CBT hook on the test thread that closes any system message box raised without going through
// ShowMessageBox, and fails the running test, so a stray box can never block a test run.
void InstallStrayMessageBoxCloser();

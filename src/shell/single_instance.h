// One running Domivo per installation: a second start hands its design file to the first one's
// frame window and exits.
#pragma once
#include <windows.h>

#include <cstdint>

// dwData of the WM_COPYDATA that carries a forwarded design path.
constexpr ULONG_PTR kForwardedFileTag = 5448;

// Name of the frame window property that holds the installation number.
constexpr const char kInstallationProperty[] = "DomivoInstallation";

// A number that is the same for every instance started from one program folder (never 0).
uint32_t ComputeInstallationNumber(const char* programFolder);

// Creates the single-instance mutex "Quarn<number>" (kept open for the life of the process).
// False when this is the first instance, or when the shared data folder is unknown (no rule
// then). True when another instance runs: a non-empty `arguments` text, without its quotes, has
// then been sent to that instance's frame; the caller must exit. A path that does not fit 260
// bytes is refused with a message instead of being sent cut short.
bool ForwardToRunningInstance(const char* arguments);

// The frame's side: checks a WM_COPYDATA from a second instance and opens the path it carries
// (command 10). True when the data was a forwarded design path and was accepted.
bool ReceiveForwardedFile(HWND frame, const COPYDATASTRUCT* data);

// Closes the mutex; for tests that play both instances in one process.
void ReleaseSingleInstanceMutex();

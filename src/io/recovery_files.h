// Crash recovery at start-up: whether recovery files are waiting, and the dialog that offers them.
#pragma once
#include <windows.h>

// True when "<userDataFolder>\Recovery" holds a file matching "recovery_*.dat"; false without the
// per-user data folder.
bool HasRecoveryFiles();

// Procedure of AUTO_RECOVERY_DLG; the dialog's result is non-zero when it reopened designs.
INT_PTR CALLBACK AutoRecoveryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Crash recovery: whether recovery files are waiting at start-up, the dialog that offers them, and
// the removal of a design's recovery copy once it is saved or closed.
#pragma once
#include <windows.h>

struct Document;

// True when "<userDataFolder>\Recovery" holds a file matching "recovery_*.dat"; false without the
// per-user data folder.
bool HasRecoveryFiles();

// Procedure of AUTO_RECOVERY_DLG; the dialog's result is non-zero when it reopened designs.
INT_PTR CALLBACK AutoRecoveryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Deletes "<userDataFolder>\Recovery\recovery_<documentNumber>.dat"; nothing without the folder or
// a design.
void DeleteRecoveryCopy(Document* doc);

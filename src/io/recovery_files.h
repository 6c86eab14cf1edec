// Crash recovery: the recovery files that a run which did not close its designs leaves in
// "<userDataFolder>\Recovery", and the Document Recovery dialog that reopens them at the next start.
#pragma once
#include <windows.h>

struct Document;

// True when "<userDataFolder>\Recovery" holds a file matching "recovery_*.dat"; false without the
// per-user data folder.
bool HasRecoveryFiles();

// Procedure of AUTO_RECOVERY_DLG ("Document Recovery"). It lists the recovery files with their
// designs' names and dates; "Start Recovery" reopens each in a design window of its own, and
// Cancel deletes them. Either way every undo file of the earlier run is deleted, and so is each
// recovery file that was reopened; one that could not be read is kept under a name the next start
// does not offer again, and the closing message says where. The dialog's result is 1 when at
// least one file was processed (design windows and the symbol prototypes then exist), else 0.
INT_PTR CALLBACK AutoRecoveryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Fills the dialog's list (control 10) with one row per recovery file: the design's file name (or
// "Untitled<n>"), the file's date and "Pending".
void FillRecoveryList(HWND dialog);

// Reads one recovery file into the current design in place of its content, zoom included, fits
// the doors and windows of the current floor's walls and refreshes the views; the design keeps the
// path the file carried as its storedName. False, with the design as it was, when it cannot be read.
bool LoadRecoveryFile(const char* path);

// Deletes the design's recovery file; nothing without the folder or a design.
void DeleteRecoveryCopy(Document* doc);

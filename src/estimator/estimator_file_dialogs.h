// The file dialogs of the estimator: one file-name record shared by every file command, filled
// for the kind of file asked for and completed by the open or save dialog.
#pragma once
#include <windows.h>

enum class EstimatorFileKind { Exchange, CostList, Estimation, Excel, Text, Html, ItemList };

// Asks for a file of `kind`, starting from `path` (512 bytes, the default name when not empty);
// true with the chosen path in `path`, false when the user cancels. Opening prompts to create a
// missing file; saving prompts before overwriting.
bool AskEstimatorFile(HWND owner, EstimatorFileKind kind, bool save, char* path);

// The seam tests answer file dialogs through: the chosen path, or false for Cancel.
using EstimatorFileAsker = bool (*)(HWND owner, EstimatorFileKind kind, bool save, char* path);
extern EstimatorFileAsker g_AskEstimatorFile;

// Clears the path and title buffers the dialogs start from after a failure.
void ClearEstimatorFileBuffers();

// "Object Info" (dialog 2004): the name, description and search keywords of a library object, kept
// in its information file (.QOD).
#pragma once
#include <windows.h>

namespace workshop {

// Runs the dialog modally on `infoPath` with `owner`: 1 after OK (the three texts written), 0
// after Cancel; 0 without a dialog when the owner, the path or an open design is missing.
int ShowObjectInfoDialog(HWND owner, const char* infoPath);
INT_PTR CALLBACK ObjectInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace workshop

// The one way the programs show a message box. Caption and text pass GetLocalizedString; tests
// replace the box with a script so that no test ever waits on a modal window.
#pragma once
#include <windows.h>

// Shows a message box owned by `owner` (may be null) and returns the button pressed (IDOK ...).
// `type` takes the usual MB_ flags.
int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);

// Receives the localised texts in place of the real box and returns the button it chooses.
using MessageBoxHook = int (*)(HWND owner, const char* text, const char* caption, UINT type);

// Installs a hook (null restores the real box) and returns the previous one.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// The screen colour commands: each opens the system colour chooser on one colour of the current
// design (the plan colours, the background, the inactive floors, the interior fill, ...) and
// stores the choice; one more puts every screen colour back to its default.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include "core/base/rgb16.h"
#include "core/win32/common_choosers.h"

// Opens the colour chooser owned by `owner` on `colour` (each channel divided by 257), with the
// program's custom colours, fully open. On OK the chosen 8-bit channels, each times 257, are
// stored into `colour` and true is returned; a cancelled chooser changes nothing.
bool ChooseDesignColour(HWND owner, RGB16* colour);

// True for the ids of the colour commands RunScreenColourCommand carries out.
bool IsScreenColourCommand(WORD id);

// Carries out a colour command on the current design (nothing without one). The chosen colour is
// written to the preferences where the preferences keep it, and the views are redrawn.
void RunScreenColourCommand(HWND frame, WORD id);

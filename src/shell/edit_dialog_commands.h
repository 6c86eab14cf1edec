// The edit commands of Select All, the repeat-placement switch and the edit dialogs (the rest of
// the edit family is in edit_commands.cpp).
#pragma once
#include <windows.h>

#include "shell/command_families.h"

// Carries out the command when it is one of these; false for any other id.
bool HandleEditDialogCommand(WORD id, const CommandSnapshot& snapshot);

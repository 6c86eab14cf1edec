// The command family whose own work is not in yet (see PENDING.md): each case exists and is
// consumed, and its menu items are greyed.
#include "shell/command_families.h"

bool HandlePhotoRenderCommand(HWND, WORD, LPARAM, const CommandSnapshot&) {
    return true;
}

bool IsStandInFamily(CommandFamily family) {
    return family == kPhotoRenderFamily;
}

// The modifier keys of the tools.
#include "plan/tool_modifiers.h"

#include <windows.h>

uint16_t toolModifiers = 0;

bool ReadModifierKeys() {
    const bool shift = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool ctrl = (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
    toolModifiers = (uint16_t)((toolModifiers & ~(kShiftModifier | kCtrlModifier)) | (shift ? kShiftModifier : 0) |
                               (ctrl ? kCtrlModifier : 0));
    return ctrl;
}

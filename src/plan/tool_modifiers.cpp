// The modifier keys of the tools.
#include "plan/tool_modifiers.h"

#include <windows.h>

namespace {

// Reads Shift and Ctrl through a replaceable reader into a shared word.
bool KeyboardKeyDown(int key) {
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

} // namespace

uint16_t toolModifiers = 0;
bool (*modifierKeyReader)(int virtualKey) = KeyboardKeyDown;

bool ReadModifierKeys() {
    const bool shift = modifierKeyReader(VK_SHIFT);
    const bool ctrl = modifierKeyReader(VK_CONTROL);
    // Both bits are cleared first so that a released key does not linger; other bits survive.
    toolModifiers = (uint16_t)((toolModifiers & ~(kShiftModifier | kCtrlModifier)) | (shift ? kShiftModifier : 0) |
                               (ctrl ? kCtrlModifier : 0));
    return ctrl;
}

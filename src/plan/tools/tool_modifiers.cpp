// The modifier keys of the tools.
#include "plan/tools/tool_modifiers.h"

uint16_t g_ToolModifiers = 0;

namespace {

AsyncKeyReader g_KeyReader = GetAsyncKeyState;

} // namespace

AsyncKeyReader SetAsyncKeyReader(AsyncKeyReader reader) {
    AsyncKeyReader previous = g_KeyReader;
    g_KeyReader = reader ? reader : GetAsyncKeyState;
    return previous;
}

bool IsKeyDownNow(int key) {
    return (g_KeyReader(key) & 0x8000) != 0;
}

bool ReadModifierKeys() {
    const bool shift = IsKeyDownNow(VK_SHIFT);
    const bool ctrl = IsKeyDownNow(VK_CONTROL);
    g_ToolModifiers = (uint16_t)((g_ToolModifiers & ~(kShiftModifier | kCtrlModifier)) |
                                 (shift ? kShiftModifier : 0) | (ctrl ? kCtrlModifier : 0));
    return ctrl;
}

bool GetConstraintKeyState() {
    const bool shiftRecorded = (g_ToolModifiers & kShiftModifier) != 0;
    if (IsKeyDownNow(VK_SHIFT) != shiftRecorded) {
        return true;
    }
    const bool ctrlRecorded = (g_ToolModifiers & kCtrlModifier) != 0;
    return IsKeyDownNow(VK_CONTROL) != ctrlRecorded;
}

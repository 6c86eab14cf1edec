// Message boxes through one function, with a hook for tests.
#include "core/win32/message_box.h"

#include "core/base/language.h"

namespace {
// Localises both texts first and only then chooses between hook and real box, so a test sees the
// strings a user would. The hook is one shared pointer; null means the real box.
MessageBoxHook g_hook = nullptr;
}

int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type) {
    const char* localText = GetLocalizedString(text);
    const char* localCaption = GetLocalizedString(caption);
    if (g_hook) {
        return g_hook(owner, localText, localCaption, type);
    }
    return MessageBoxA(owner, localText, localCaption, type);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    MessageBoxHook previous = g_hook;
    g_hook = hook;
    return previous;
}

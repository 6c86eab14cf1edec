/*
 * Answers message boxes through a hook that asks the most recently created live script. Scripts
 * nest: each one remembers the script active before it and its destructor puts that one back, so
 * they must be destroyed in reverse order of creation. Once the outermost is gone, the failing
 * guard is the hook again, and it still returns a button so that the calling code can go on.
 */
#include "support/message_box_script.h"

#include <gtest/gtest.h>

#include "core/win32/message_box.h"

namespace {

MessageBoxScript* g_active = nullptr;

int DefaultButton(UINT type) {
    // The mask drops icon and default-button flags, so MB_YESNO | MB_ICONQUESTION still gives
    // IDNO.
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
    }
}

int UnexpectedBox(HWND, const char* text, const char* caption, UINT type) {
    ADD_FAILURE() << "unexpected message box \"" << caption << "\": " << text;
    return DefaultButton(type);
}

} // namespace

MessageBoxScript::MessageBoxScript() : previous_(g_active) {
    g_active = this;
    SetMessageBoxHook(&MessageBoxScript::Hook);
}

MessageBoxScript::~MessageBoxScript() {
    g_active = previous_;
    SetMessageBoxHook(previous_ ? &MessageBoxScript::Hook : &UnexpectedBox);
}

void MessageBoxScript::Answer(int button) {
    answers_.push_back(button);
}

void MessageBoxScript::AnswerAllWith(int button) {
    answerAll_ = button;
}

int MessageBoxScript::Hook(HWND, const char* text, const char* caption, UINT type) {
    MessageBoxScript* script = g_active;
    script->shown_.push_back({text, caption, type});
    if (!script->answers_.empty()) {
        int button = script->answers_.front();
        script->answers_.erase(script->answers_.begin());
        return button;
    }
    if (script->answerAll_ != 0) {
        return script->answerAll_;
    }
    ADD_FAILURE() << "message box without a scripted answer \"" << caption << "\": " << text;
    return DefaultButton(type);
}

void InstallUnexpectedMessageBoxGuard() {
    SetMessageBoxHook(&UnexpectedBox);
}

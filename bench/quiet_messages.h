// A message box in the middle of a timed run is a failure, never a wait: while a QuietMessages
// lives every box is answered Cancel at once and its text kept for the row's failure.
#pragma once
#include <string>

#include "core/win32/message_box.h"

class QuietMessages {
public:
    QuietMessages() : previous_(SetMessageBoxHook(Refuse)) { LastText().clear(); }
    ~QuietMessages() { SetMessageBoxHook(previous_); }
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

    // The text of the last box refused.
    static std::string& LastText() {
        static std::string text;
        return text;
    }

private:
    static int Refuse(HWND, const char* text, const char*, UINT) {
        LastText() = text ? text : "";
        return IDCANCEL;
    }
    MessageBoxHook previous_;
};

// Scripted message boxes: a test says which buttons the next boxes get and reads what was shown.
// Without a script, any box fails the running test.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct ShownMessageBox {
    std::string text;
    std::string caption;
    UINT type;
};

class MessageBoxScript {
public:
    MessageBoxScript();
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    // The next box gets this button; answers are used in the order given.
    void Answer(int button);
    // Every box that has no queued answer gets this button (0: such a box fails the test).
    void AnswerAllWith(int button);

    const std::vector<ShownMessageBox>& Shown() const { return shown_; }

private:
    static int Hook(HWND owner, const char* text, const char* caption, UINT type);

    std::vector<int> answers_;
    int answerAll_ = 0;
    std::vector<ShownMessageBox> shown_;
    MessageBoxScript* previous_;
};

// Installed by the test main: fails the running test for any box no script expects.
void InstallUnexpectedMessageBoxGuard();

// Stands in for the HTML Help viewer while it lives: every request the program makes of it is
// recorded instead of opening the viewer.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "shell/help_commands.h"

class HelpRecorder {
  public:
    struct Call {
        std::string file;
        UINT command;
        DWORD_PTR data;
    };

    HelpRecorder();
    ~HelpRecorder();
    HelpRecorder(const HelpRecorder&) = delete;
    HelpRecorder& operator=(const HelpRecorder&) = delete;

    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

  private:
    static HWND WINAPI Record(HWND caller, const char* file, UINT command, DWORD_PTR data);
    static std::vector<Call> calls_;
    HtmlHelpFunction previous_;
};

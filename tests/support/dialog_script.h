// Scripted modal dialogs: the next dialogs that open on this thread get their fields typed, their
// buttons set and OK pressed once their modal loop runs, so that a test can post the commands that
// open them as a user would. A dialog still open after OK (it refused a value and showed its
// message box, answered by a MessageBoxScript) is cancelled.
#pragma once
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The next dialog to open: the texts of its fields, the buttons to check (the others of a
    // radio group are cleared) and the button pressed at the end (OK unless another is named).
    void Fill(std::vector<std::pair<int, std::string>> fields, std::vector<int> checked = {}, int press = IDOK);

    // The captions of the dialogs that opened, in order; what each showed in its fields before
    // they were typed (by control id, for the ids the script typed).
    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<std::vector<std::pair<int, std::string>>>& Shown() const { return shown_; }
    // How many dialogs were still open after their scripted button (they refused a value) and
    // were cancelled by the script.
    int StayedOpen() const { return stayedOpen_; }

private:
    struct Entry {
        std::vector<std::pair<int, std::string>> fields;
        std::vector<int> checked;
        int press;
    };
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Opening(HWND dialog);
    void Run(HWND dialog);

    HHOOK hook_ = nullptr;
    HWND helper_ = nullptr;      // receives the posted steps from the dialog's own modal loop
    std::vector<Entry> entries_;
    std::vector<HWND> handled_;
    std::vector<std::string> opened_;
    std::vector<std::vector<std::pair<int, std::string>>> shown_;
    int stayedOpen_ = 0;
};

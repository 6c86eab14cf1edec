// Acts on the program's own modal dialogs in tests: when a dialog with an expected caption is
// activated, its action runs on it (reading its controls, filling fields, posting a click). A
// dialog that no test expects fails the running test and is cancelled.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class DialogDriver {
public:
    DialogDriver();
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // The next dialog captioned `caption` gets `action`; actions are used in the order given.
    void Expect(const std::string& caption, std::function<void(HWND)> action);

    // The dialog captioned `caption` that is already open gets `action` when it is activated again,
    // as it is when a dialog it opened closes: a list dialog driven through its nested editor.
    void ExpectBack(const std::string& caption, std::function<void(HWND)> action);

    // The captions of the dialogs acted on, in order.
    const std::vector<std::string>& Seen() const { return seen_; }

    // The text of a list view's cell.
    static std::string ListText(HWND list, int row, int column);

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    struct Expected {
        std::string caption;
        std::function<void(HWND)> action;
        bool back; // acts on a dialog met before, activated again
    };
    std::vector<Expected> expected_;
    std::vector<std::string> seen_;
    std::vector<HWND> handled_;
    HHOOK hook_ = nullptr;
};

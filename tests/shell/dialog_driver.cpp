// The dialog driver of the shell tests.
#include "dialog_driver.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The hook procedure is static and gets no pointer of its own, so it finds the driver here. Only
// one driver can be in use at a time: a second would replace the first.
DialogDriver* g_driver = nullptr;

} // namespace

DialogDriver::DialogDriver() {
    g_driver = this;
    hook_ = SetWindowsHookExA(WH_CBT, &DialogDriver::Hook, nullptr, GetCurrentThreadId());
}

DialogDriver::~DialogDriver() {
    UnhookWindowsHookEx(hook_);
    g_driver = nullptr;
    EXPECT_TRUE(expected_.empty()) << expected_.size() << " expected dialogs never came, the first \""
                                   << (expected_.empty() ? "" : expected_[0].caption) << "\"";
}

void DialogDriver::Expect(const std::string& caption, std::function<void(HWND)> action) {
    expected_.push_back({caption, std::move(action), false});
}

void DialogDriver::ExpectBack(const std::string& caption, std::function<void(HWND)> action) {
    expected_.push_back({caption, std::move(action), true});
}

std::string DialogDriver::ListText(HWND list, int row, int column) {
    char text[512] = "";
    ListView_GetItemText(list, row, column, text, sizeof text);
    return text;
}

// A dialog is acted on at its first activation; later ones count only for ExpectBack. Every path
// ends in CallNextHookEx, so the driver itself never refuses an activation.
LRESULT CALLBACK DialogDriver::Hook(int code, WPARAM wParam, LPARAM lParam) {
    DialogDriver* driver = g_driver;
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_DESTROYWND && driver) {
        // A closed dialog's handle may come back for a later one, which is then new to the driver.
        driver->handled_.erase(std::remove(driver->handled_.begin(), driver->handled_.end(), window),
                               driver->handled_.end());
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    char className[16] = "";
    // Message boxes are dialogs of the same class; their text control has the id 0xFFFF, and a
    // dialog with such a control is left alone.
    if (code != HCBT_ACTIVATE || !driver || !GetClassNameA(window, className, sizeof className) ||
        lstrcmpA(className, "#32770") != 0 || GetDlgItem(window, 0xFFFF)) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    char caption[256] = "";
    GetWindowTextA(window, caption, sizeof caption);
    const bool met = std::find(driver->handled_.begin(), driver->handled_.end(), window) != driver->handled_.end();
    if (met) {
        // Activated again: acted on only when the next expectation waits for exactly that.
        if (!driver->expected_.empty() && driver->expected_[0].back && driver->expected_[0].caption == caption) {
            // Copied and removed before it runs, since the action may open another dialog and
            // re-enter this hook, which must then find the following expectation at the front.
            Expected next = driver->expected_[0];
            driver->expected_.erase(driver->expected_.begin());
            driver->seen_.push_back(caption);
            next.action(window);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    // Recorded before the action runs, so that an activation during it counts as a return and not
    // as a new dialog.
    driver->handled_.push_back(window);
    // A dialog without a caption (the splash) closes by itself.
    if (!caption[0]) {
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    driver->seen_.push_back(caption);
    // Only the front entry is compared: with A then B expected, B coming first fails the test. The
    // entry for A stays queued, so the destructor reports it too if A never comes.
    if (driver->expected_.empty() || driver->expected_[0].back || driver->expected_[0].caption != caption) {
        ADD_FAILURE() << "unexpected dialog \"" << caption << "\"";
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    } else {
        Expected next = driver->expected_[0];
        driver->expected_.erase(driver->expected_.begin());
        next.action(window);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Scripted modal dialogs through a CBT hook on the test thread.
#include "support/dialog_script.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The hook and the window procedure are static callbacks without an instance pointer, so they
// reach the live script here; null means they pass everything on.
DialogScript* g_Script = nullptr;

// The steps posted to the helper: fill a dialog, then cancel it when it is still open.
constexpr UINT kFillDialog = WM_APP + 1;
constexpr UINT kCancelIfOpen = WM_APP + 2;

// "#32770" is the window class of the system's standard dialogs. A longer class name is cut to 15
// characters and so cannot match.
bool IsDialog(HWND window) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    return std::string(name) == "#32770";
}

std::string ItemText(HWND dialog, int id) {
    char text[256] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

} // namespace

DialogScript::DialogScript() {
    EXPECT_EQ(g_Script, nullptr) << "one dialog script at a time";
    g_Script = this;
    WNDCLASSA helper = {};
    helper.lpfnWndProc = HelperProc;
    helper.hInstance = GetModuleHandleA(nullptr);
    helper.lpszClassName = "DialogScriptHelper";
    // For a second script in the same process the class already exists; this call then fails
    // without harm and the window is made from the first registration.
    RegisterClassA(&helper);
    helper_ = CreateWindowExA(0, helper.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, helper.hInstance,
                              nullptr);
    EXPECT_NE(helper_, nullptr);
    hook_ = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    EXPECT_NE(hook_, nullptr);
}

// The hook goes first, so no window event can queue a step for a helper that is being destroyed.
// Entries left over fail the test.
DialogScript::~DialogScript() {
    if (hook_) {
        UnhookWindowsHookEx(hook_);
    }
    if (helper_) {
        DestroyWindow(helper_);
    }
    g_Script = nullptr;
    EXPECT_TRUE(entries_.empty()) << entries_.size() << " scripted dialogs never opened";
}

void DialogScript::Fill(std::vector<std::pair<int, std::string>> fields, std::vector<int> checked, int press) {
    entries_.push_back(Entry{std::move(fields), std::move(checked), press});
}

// The dialog is made and initialised before its modal loop runs the posted step.
void DialogScript::Opening(HWND dialog) {
    // A dialog can be activated many times in its life; handled_ lets just the first activation
    // queue a step, so one dialog uses up one entry.
    if (std::find(handled_.begin(), handled_.end(), dialog) != handled_.end() || !IsDialog(dialog)) {
        return;
    }
    handled_.push_back(dialog);
    PostMessageA(helper_, kFillDialog, reinterpret_cast<WPARAM>(dialog), 0);
}

void DialogScript::Run(HWND dialog) {
    if (!IsWindow(dialog)) {
        return;
    }
    char caption[128] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    // An unscripted dialog adds a caption here but nothing to shown_, so the two lists match by
    // index only while each dialog has an entry.
    opened_.push_back(caption);
    if (entries_.empty()) {
        ADD_FAILURE() << "an unscripted dialog opened: " << caption;
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
    }
    // Copied and removed before any field is touched, so a dialog opened by the typing itself
    // would take the next entry.
    const Entry entry = entries_.front();
    entries_.erase(entries_.begin());
    std::vector<std::pair<int, std::string>> shown;
    for (const auto& field : entry.fields) {
        shown.emplace_back(field.first, ItemText(dialog, field.first));
        SetDlgItemTextA(dialog, field.first, field.second.c_str());
    }
    shown_.push_back(shown);
    for (int id : entry.checked) {
        // The other buttons of its group are cleared, as a click on a radio button does.
        HWND button = GetDlgItem(dialog, id);
        // The group walk is circular and ends on coming back to the button. With two checked ids
        // in one group, the later one wins.
        for (HWND other = GetNextDlgGroupItem(dialog, button, FALSE); other && other != button;
             other = GetNextDlgGroupItem(dialog, other, FALSE)) {
            SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
        }
        SendMessageA(button, BM_SETCHECK, BST_CHECKED, 0);
    }
    // Both steps go to the queue of this thread in this order, so the button is handled before the
    // check whether the dialog is still open.
    PostMessageA(dialog, WM_COMMAND, entry.press, 0);
    PostMessageA(helper_, kCancelIfOpen, reinterpret_cast<WPARAM>(dialog), 0);
}

LRESULT CALLBACK DialogScript::HelperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND dialog = reinterpret_cast<HWND>(wParam);
    if (message == kFillDialog && g_Script) {
        g_Script->Run(dialog);
        return 0;
    }
    if (message == kCancelIfOpen && g_Script) {
        // A dialog that took its values is gone by now; one that refused them is still there.
        if (IsWindow(dialog) && std::find(g_Script->handled_.begin(), g_Script->handled_.end(), dialog) !=
                                    g_Script->handled_.end()) {
            g_Script->stayedOpen_++;
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK DialogScript::Hook(int code, WPARAM wParam, LPARAM lParam) {
    if (g_Script && code == HCBT_ACTIVATE) {
        g_Script->Opening(reinterpret_cast<HWND>(wParam));
    }
    if (g_Script && code == HCBT_DESTROYWND) {
        auto& handled = g_Script->handled_;
        // Forgotten on destruction, so that a later dialog given the same handle value counts as
        // new.
        handled.erase(std::remove(handled.begin(), handled.end(), reinterpret_cast<HWND>(wParam)), handled.end());
    }
    // The result is passed through, since a nonzero return would stop the activation or
    // destruction.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

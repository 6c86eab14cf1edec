/*
 * Lets tests work with real windows: it registers window classes, pumps messages, starts helper
 * programs, and finds and answers the windows of other processes. Waits keep dispatching messages,
 * so that the test's own windows go on responding meanwhile. A hook turns message boxes that
 * nobody scripted into test failures, and a hidden window counts broadcasts.
 */
#include "support/test_windows.h"

#include <gtest/gtest.h>

#include <string>

void RegisterTestWindowClass(const char* name, WNDPROC procedure, UINT style, int extraBytes) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // A class already registered under this name is kept as it is, so a later call with another
    // procedure or style changes nothing.
    WNDCLASSA info;
    if (GetClassInfoA(instance, name, &info)) {
        return;
    }
    WNDCLASSA windowClass = {};
    windowClass.style = style;
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

// Dispatches messages until none has come for quietMs (true) or maxMs has passed (false), looking
// at both limits only when the queue is empty. With 20 and 100, a message at 90 ms moves the quiet
// end to 110, so the call gives up at about 100.
bool PumpMessagesUntilIdle(DWORD quietMs, DWORD maxMs) {
    DWORD start = GetTickCount();
    DWORD lastMessage = start;
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            lastMessage = GetTickCount();
            continue;
        }
        DWORD now = GetTickCount();
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFFB to 5 is 10
        // ms.
        if (now - lastMessage >= quietMs) {
            return true;
        }
        if (now - start >= maxMs) {
            return false;
        }
        // Sleeps until something arrives, but at most 10 ms, so that the two limits are looked at
        // again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool StartHostProgram(const std::string& commandLine) {
    // CreateProcessA takes the command line as a writable buffer, so it is given a copy.
    std::string command = commandLine;
    // The program gets the null device for its standard handles: left to share the test program's
    // own, the test program's later output was lost once the program had run.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE nul = CreateFileA("NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    if (nul != INVALID_HANDLE_VALUE) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = startup.hStdOutput = startup.hStdError = nul;
    }
    PROCESS_INFORMATION process = {};
    // Handles are inherited only when the null device was opened; otherwise the program starts
    // without it.
    const BOOL started = CreateProcessA(nullptr, &command[0], nullptr, nullptr, nul != INVALID_HANDLE_VALUE, 0,
                                        nullptr, nullptr, &startup, &process);
    // The started program has its own inherited handle, so ours can be closed whether or not the
    // start succeeded.
    if (nul != INVALID_HANDLE_VALUE) {
        CloseHandle(nul);
    }
    if (!started) {
        return false;
    }
    // Closing these handles does not end the program. Nobody waits for it, so true means only that
    // it started.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool StartXdotool(const std::string& arguments) {
    // Wine starts a Unix program given by its path on the drive that maps the root folder.
    return StartHostProgram("Z:\\usr\\bin\\xdotool " + arguments);
}

bool RunXdotoolPumping(const std::string& arguments, DWORD pumpMs) {
    if (!StartXdotool(arguments)) {
        return false;
    }
    const DWORD started = GetTickCount();
    // Nothing here tells when xdotool has finished, so the full time is spent pumping, in turns
    // that end after 20 ms of quiet or about 100 ms.
    while (GetTickCount() - started < pumpMs) {
        PumpMessagesUntilIdle(20, 100);
    }
    return true;
}

namespace {

// Runs whenever a window of the hooked thread is about to be activated. A system message box is
// reported as a failure with its caption and text, then closed so that the run does not wait for
// an answer.
LRESULT CALLBACK StrayBoxHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char className[16] = "";
        GetClassNameA(window, className, sizeof className);
        // A system message box is a #32770 dialog whose text is control 0xFFFF.
        if (lstrcmpA(className, "#32770") == 0 && GetDlgItem(window, 0xFFFF)) {
            char caption[256] = "";
            char text[1024] = "";
            GetWindowTextA(window, caption, sizeof caption);
            GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
            ADD_FAILURE() << "a message box bypassed ShowMessageBox \"" << caption << "\": " << text;
            // Posted rather than sent, so the box handles it in its own message loop after the
            // activation is over.
            PostMessageA(window, WM_CLOSE, 0, 0);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

void InstallStrayMessageBoxCloser() {
    // The hook covers the calling thread alone, so this must be called on the thread that runs the
    // tests.
    SetWindowsHookExA(WH_CBT, StrayBoxHook, nullptr, GetCurrentThreadId());
}

namespace {

// What FindProcessWindow looks for and what the callback found. A process of 0 stands for every
// process but this one, and a null caption matches any caption.
struct WindowFinder {
    DWORD process;
    const char* className;
    const char* caption;
    HWND found;
};

BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM data) {
    auto* finder = reinterpret_cast<WindowFinder*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[64] = "";
    char caption[128] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    const bool ours = finder->process ? owner == finder->process : owner != GetCurrentProcessId();
    if (ours && IsWindowVisible(window) && lstrcmpA(className, finder->className) == 0 &&
        (!finder->caption || lstrcmpA(caption, finder->caption) == 0)) {
        // The owner is passed back so that a caller who gave 0 learns which process it was.
        // Returning FALSE then ends the enumeration at the first match.
        finder->process = owner;
        finder->found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

// On a match *process is set to the window's owner, so repeating a search begun with 0 stays with
// that process. Without a match it is left alone and the result is null.
HWND FindProcessWindow(DWORD* process, const char* className, const char* caption) {
    WindowFinder finder = {*process, className, caption, nullptr};
    EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&finder));
    if (finder.found) {
        *process = finder.process;
    }
    return finder.found;
}

// Takes over the handle: it is closed here and must not be used afterwards. Null is accepted.
void EndChildProcess(HANDLE process) {
    if (!process) {
        return;
    }
    // A wait of 0 ms only asks whether the process still runs. TerminateProcess returns before the
    // process is gone, hence the second wait, of at most 10 seconds.
    if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 10000);
    }
    CloseHandle(process);
}

// Waits for the box, reads its text and presses `button` by posting its command. An empty result
// means that no box came in time or that its text was empty. The timeout applies to each of the
// two waits, so the call can take about twice as long.
std::string AnswerProcessBox(DWORD process, const char* caption, int button, DWORD timeoutMs) {
    HWND box = nullptr;
    if (!PumpWhileWaiting([&] { return (box = FindProcessWindow(&process, "#32770", caption)) != nullptr; },
                          timeoutMs)) {
        return "";
    }
    char text[1024] = "";
    // The text has to be read before the button is pressed, because the box is gone afterwards.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    PostMessageA(box, WM_COMMAND, button, 0);
    PumpWhileWaiting([&] { return !IsWindow(box); }, timeoutMs);
    return text;
}

// Registering a message by name gives the same number in every process of the session, so
// broadcasts from other programs are counted too.
BroadcastCounter::BroadcastCounter(const char* message) : message_(RegisterWindowMessageA(message)) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TestBroadcastCounter";
    // For a second counter this call fails because the class exists, and the window is then made
    // from the class registered before.
    RegisterClassA(&wc);
    // Broadcasts reach only top-level windows, so this is a real popup window, just never shown.
    window_ = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, wc.hInstance,
                              nullptr);
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

BroadcastCounter::~BroadcastCounter() {
    DestroyWindow(window_);
}

LRESULT CALLBACK BroadcastCounter::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* counter = reinterpret_cast<BroadcastCounter*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Messages that arrive while the window is being created find no counter yet and get the
    // default handling.
    if (counter && message == counter->message_) {
        counter->count_++;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

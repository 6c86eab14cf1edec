// Window helpers for tests that run real windows on the virtual display.
#pragma once
#include <windows.h>

#include <string>

// Dispatches every waiting message of this thread until none is left for `quietMs`
// milliseconds, or `maxMs` have passed. Returns false when the time ran out.
bool PumpMessagesUntilIdle(DWORD quietMs = 50, DWORD maxMs = 5000);

// Registers a window class of this program for a test's own windows, unless it is registered
// already (by an earlier test or by the code under test): arrow cursor, `extraBytes` of window
// data.
void RegisterTestWindowClass(const char* name, WNDPROC procedure, UINT style = 0, int extraBytes = 0);

// Starts a program of the host system (Wine runs a Unix program given by its path on the drive
// that maps the root folder) with the null device for its standard handles, and returns at once;
// false when it cannot start. Its handle does not follow its end under Wine.
bool StartHostProgram(const std::string& commandLine);
// Starts xdotool with `arguments` (real mouse input on the virtual display) and returns at once;
// false when it cannot start.
bool StartXdotool(const std::string& arguments);
// Starts xdotool and dispatches this thread's messages for `pumpMs` milliseconds, the script's
// length and a margin: under Wine the handle of a program of the host system does not follow its
// end. False when it cannot start.
bool RunXdotoolPumping(const std::string& arguments, DWORD pumpMs = 3000);

// Pumps this thread's messages until `done` holds; false when `timeoutMs` passed first.
template <typename Done> bool PumpWhileWaiting(Done done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) {
            return false;
        }
        PumpMessagesUntilIdle(0, 20);
        Sleep(20);
    }
    return true;
}

// A CBT hook on the test thread that closes any system message box raised without going through
// ShowMessageBox, and fails the running test, so a stray box can never block a test run.
void InstallStrayMessageBoxCloser();

// The first visible top-level window of the class (and the caption, when one is given) belonging
// to the process *process, or, while *process is 0, to any process but this one; *process then
// takes the window's process. Null when there is none.
HWND FindProcessWindow(DWORD* process, const char* className, const char* caption);

// Ends a process the test started and closes its handle: never left running past the test, whatever
// failed. Nothing for a null handle.
void EndChildProcess(HANDLE process);

// Waits (pumping this thread's messages) for a message box of the process with the caption, answers
// it with `button` and waits for it to go; its text, or "" when none showed within `timeoutMs`.
std::string AnswerProcessBox(DWORD process, const char* caption, int button, DWORD timeoutMs);

// Counts the broadcasts of a registered message that reach a top-level window of this program,
// from its making to its end.
class BroadcastCounter {
  public:
    explicit BroadcastCounter(const char* message);
    ~BroadcastCounter();
    BroadcastCounter(const BroadcastCounter&) = delete;
    BroadcastCounter& operator=(const BroadcastCounter&) = delete;
    int Count() const { return count_; }

  private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    UINT message_;
    HWND window_;
    int count_ = 0;
};

// Input polling and the modal pumps of long operations.
#include "shell/input_polling.h"

#include "core/app/app_state.h"
#include "core/needs/needs_shell.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "mouse3d/mouse3d_driver.h"
#include "shell/shell_windows.h"
#include "view3d/window/elevation_windows.h"

namespace {

constexpr UINT kKeyFirst = WM_KEYDOWN;
constexpr UINT kKeyLast = 0x108;
constexpr UINT kMouseFirst = WM_MOUSEMOVE;
constexpr UINT kMouseLast = WM_MBUTTONDBLCLK;

// Searches the whole queue for one kind after another, so the order of the array decides, not the
// order of arrival: a waiting left click is taken before an older key press.
bool PeekOneOf(MSG* msg, const UINT* messages, int count) {
    for (int i = 0; i < count; ++i) {
        if (PeekMessageA(msg, nullptr, messages[i], messages[i], PM_REMOVE | PM_NOYIELD)) {
            return true;
        }
    }
    return false;
}

// Messages a drain must not lose: the commands and notices other parts of the program and the
// companion programs post, and the quit message.
bool MustSurviveDrain(const MSG& msg) {
    // RegisterWindowMessage gives out numbers from 0xC000 up, so the last test covers the
    // registered messages without naming them.
    return msg.message == WM_COMMAND || msg.message == WM_QUIT || msg.message >= 0xC000;
}

// Posts the kept messages again, in the order they arrived.
class KeptMessages {
public:
    void Keep(const MSG& msg) {
        if (count_ < kCapacity) {
            kept_[count_++] = msg;
        } else {
            // More than the buffer holds: dispatch rather than drop.
            DispatchMessageA(&msg);
        }
    }
    // Posting waits until the drain is over. Posted back inside the loop, the same messages would
    // be fetched again and again and the loop might never end.
    ~KeptMessages() {
        for (int i = 0; i < count_; ++i) {
            const MSG& msg = kept_[i];
            if (msg.message == WM_QUIT) {
                // The quit message is raised again through PostQuitMessage, which keeps the exit
                // code carried in wParam.
                PostQuitMessage(static_cast<int>(msg.wParam));
            } else if (msg.hwnd) {
                PostMessageA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            } else {
                // A message without a window was meant for the thread and goes back there.
                PostThreadMessageA(GetCurrentThreadId(), msg.message, msg.wParam, msg.lParam);
            }
        }
    }

private:
    static constexpr int kCapacity = 64;
    MSG kept_[kCapacity];
    int count_ = 0;
};

bool IsElevationViewShown() {
    Document* doc = g_App.currentDocument;
    return doc && doc->settings && doc->settings->ElevationViewShown;
}

} // namespace

bool PeekMouseClick(MSG* msg) {
    static const UINT kMessages[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONDBLCLK, WM_KEYDOWN};
    return msg && PeekOneOf(msg, kMessages, 4);
}

bool PeekMouseClickExceptTab(MSG* msg) {
    if (!PeekMouseClick(msg)) {
        return false;
    }
    // By now the TAB press has been removed from the queue, so it is swallowed, not left for the
    // next poll.
    return !(msg->message == WM_KEYDOWN && msg->wParam == VK_TAB);
}

bool PeekMouseClickNoYield(MSG* msg) {
    static const UINT kMessages[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_KEYDOWN};
    return msg && PeekOneOf(msg, kMessages, 3);
}

bool PeekAnyButtonDown(MSG* msg) {
    static const UINT kMessages[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN};
    return msg && PeekOneOf(msg, kMessages, 4);
}

bool PeekEscapeKey(MSG* msg) {
    if (!msg || !PeekMessageA(msg, nullptr, kKeyFirst, kKeyLast, PM_REMOVE)) {
        return false;
    }
    return msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE;
}

void FlushKeyMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, kKeyFirst, kKeyLast, PM_REMOVE)) {
    }
}

void FlushMouseMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, kMouseFirst, kMouseLast, PM_REMOVE)) {
    }
}

// Keys ahead of the ESC are dropped and those behind it stay queued. Messages are pumped just when
// no ESC was found.
bool CheckEscapePressed() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, kKeyFirst, kKeyLast, PM_REMOVE)) {
        if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
            return true;
        }
    }
    PumpMessages();
    return false;
}

void PumpMessages() {
    KeptMessages kept;
    MSG msg;
    // Windows delivers WM_PAINT after the posted messages and the input, so these are drained
    // before a paint turns up. With nothing to paint, the loop ends on the empty queue.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_PAINT) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            // Stopping after one paint bounds the call: a window that keeps invalidating itself
            // cannot hold up the long operation.
            return;
        }
        if (MustSurviveDrain(msg)) {
            kept.Keep(msg);
        }
    }
}

namespace {

MousePollHook g_mousePollHook = nullptr;
// Changed by the hook during GetMouseButtonState, so a loop has to ask for the buttons before it
// reads the position.
POINT g_polledCursor = {0, 0};

} // namespace

MousePollHook SetMousePollHook(MousePollHook hook) {
    MousePollHook previous = g_mousePollHook;
    g_mousePollHook = hook;
    return previous;
}

bool GetMouseButtonState() {
    if (g_mousePollHook) {
        return g_mousePollHook(&g_polledCursor);
    }
    // The high bit tells that the button is down now; masking with 0x8000 leaves out the low bit,
    // which is about earlier presses.
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ||
           (GetAsyncKeyState(VK_MBUTTON) & 0x8000);
}

void GetPolledCursorPos(POINT* point) {
    if (!point) {
        return;
    }
    if (g_mousePollHook) {
        *point = g_polledCursor;
    } else {
        GetCursorPos(point);
    }
}

bool IsRightButtonHeld() {
    if (g_Windows.view3DWindow) {
        MSG msg;
        // The results are ignored: the aim is to take the press and the release away, so that the
        // 3D view does not act on them later.
        PeekMessageA(&msg, g_Windows.view3DWindow, WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_REMOVE);
        PeekMessageA(&msg, g_Windows.view3DWindow, WM_RBUTTONUP, WM_RBUTTONUP, PM_REMOVE);
    }
    return (GetAsyncKeyState(VK_RBUTTON) & 0x8000) != 0;
}

// Leaves the point as it was when the window, the design or its settings are missing, so callers
// should give it a value first. Without a device context it receives plain client coordinates.
void GetCursorPlanPoint(HWND window, POINT* point) {
    Document* doc = g_App.currentDocument;
    if (!doc || !doc->settings || !window || !point) {
        return;
    }
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(window, &p);
    if (IsElevationViewShown()) {
        // The elevation view has its own pair of functions for the device context; each one taken
        // must go back through its matching release.
        HDC dc = GetElevationDC(window);
        if (dc) {
            DPtoLP(dc, &p, 1);
            ReleaseElevationDC(window, dc);
        }
    } else {
        HDC dc = GetDC(window);
        if (dc) {
            DPtoLP(dc, &p, 1);
            ReleaseDC(window, dc);
        }
    }
    *point = p;
}

void GetCursorPlanPointMain(POINT* point) {
    GetCursorPlanPoint(IsElevationViewShown() ? g_Windows.view3DWindow : g_Windows.planViewWindow, point);
}

bool Poll3DMouseEvent(SiSpwEvent* event) {
    if (!event || !g_App.mouse3DDevice) {
        return false;
    }
    KeptMessages kept;
    for (;;) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD)) {
            // Sleeps until a new message arrives, so waiting for the device does not spin the
            // processor.
            WaitMessage();
            continue;
        }
        SiGetEventData data;
        SiGetEventWinInit(&data, msg.message, msg.wParam, msg.lParam);
        // The driver sees each message before the key and quit tests, so its own events are never
        // mistaken for something else.
        if (SiGetEvent(g_App.mouse3DDevice, 0, &data, event) == kSiIsEvent) {
            return true;
        }
        if (msg.message == WM_KEYDOWN) {
            return false;
        }
        if (MustSurviveDrain(msg)) {
            kept.Keep(msg);
            // Quit ends the wait, and the kept copy is posted again on return for the main loop to
            // find.
            if (msg.message == WM_QUIT) {
                return false;
            }
        }
    }
}

bool Is3DMouseMotionEvent(SiSpwEvent* event) {
    if (!event || !g_App.mouse3DDevice) {
        return false;
    }
    // An event of another type is used up as well and gives false.
    return Poll3DMouseEvent(event) && event->type == kSiMotionEvent;
}

// Test helpers for the tool buttons, plan tabs and panes.
#include "tool_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "content/content_list.h"
#include "content/content_list_layout.h"
#include "core/win32/popup_menus.h"
#include "shell/shell_windows.h"
#include "shell/input_polling.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

PopupMenuScript* g_menus = nullptr;
FrameCommandRecorder* g_recorder = nullptr;

// The rest of a drag, started by the polling loop's first look at a held button.
std::string g_restOfDrag;
bool g_restOfDragStarted = false;

bool StartRestOfDragOnPress(POINT* screenCursor) {
    GetCursorPos(screenCursor);
    const bool held = (GetAsyncKeyState(VK_LBUTTON) & 0x8000) || (GetAsyncKeyState(VK_RBUTTON) & 0x8000) ||
                      (GetAsyncKeyState(VK_MBUTTON) & 0x8000);
    if (held && !g_restOfDragStarted) {
        g_restOfDragStarted = true;
        StartXdotool(g_restOfDrag);
    }
    return held;
}

std::string ScreenPoint(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

// Where xdotool leaves the pointer at the end of a run: a place it is not now, so its arrival
// tells that every earlier action has been sent.
POINT RestingPoint() {
    POINT pointer;
    GetCursorPos(&pointer);
    const int right = GetSystemMetrics(SM_CXSCREEN) - 1, bottom = GetSystemMetrics(SM_CYSCREEN) - 1;
    return {pointer.x == right && pointer.y == bottom ? right - 1 : right, bottom};
}

bool PointerRestsUp(POINT rest) {
    POINT pointer;
    GetCursorPos(&pointer);
    return pointer.x == rest.x && pointer.y == rest.y && !(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
}

// Waits for the pointer to come to rest, then dispatches the input still queued before it. The
// pointer's place is asked of the X server, which runs ahead of the program: on a busy machine a
// click and the move to the corner can all arrive while the test thread waits its turn, and the
// pointer then rests before the program has dispatched the click. Asking the server has already
// brought the earlier events into the thread's queue, so emptying the queue hands them to the
// program, and what they post in turn.
bool PumpUntilRestingAndTaken(POINT rest, const std::function<bool()>& done) {
    if (!PumpUntil([&] { return done() && PointerRestsUp(rest); }, 15000)) {
        return false;
    }
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return true;
}

} // namespace

PopupMenuScript::PopupMenuScript() {
    g_menus = this;
    SetPopupMenuHook(&PopupMenuScript::Hook);
}

PopupMenuScript::~PopupMenuScript() {
    g_menus = nullptr;
    SetPopupMenuHook(nullptr);
}

const PopupMenuScript::Item* PopupMenuScript::LastItem(UINT id) const {
    if (shown_.empty()) {
        return nullptr;
    }
    for (const Item& item : shown_.back().items) {
        if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

int PopupMenuScript::Hook(HMENU menu, UINT flags, int x, int y, HWND owner) {
    PopupMenuScript* script = g_menus;
    Menu shown = {{}, flags, {x, y}, owner};
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = "";
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING | MIIM_BITMAP;
        info.dwTypeData = text;
        info.cch = sizeof text;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &info);
        Item item = {info.wID, text, (info.fState & MFS_CHECKED) != 0, (info.fState & MFS_GRAYED) != 0,
                     (info.fType & MFT_SEPARATOR) != 0, (info.fType & MFT_BITMAP) != 0 || info.hbmpItem != nullptr};
        shown.items.push_back(item);
    }
    script->shown_.push_back(shown);
    if (script->answers_.empty()) {
        return 0;
    }
    int answer = script->answers_.front();
    script->answers_.erase(script->answers_.begin());
    return answer;
}

FrameCommandRecorder::FrameCommandRecorder(HWND frame) : frame_(frame) {
    g_recorder = this;
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(frame, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FrameCommandRecorder::Proc)));
}

FrameCommandRecorder::~FrameCommandRecorder() {
    if (IsWindow(frame_)) {
        SetWindowLongPtrA(frame_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    }
    g_recorder = nullptr;
}

bool FrameCommandRecorder::Saw(WORD id) const {
    for (WORD command : commands_) {
        if (command == id) {
            return true;
        }
    }
    return false;
}

LRESULT CALLBACK FrameCommandRecorder::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    FrameCommandRecorder* recorder = g_recorder;
    if (message == WM_COMMAND) {
        recorder->commands_.push_back(LOWORD(wParam));
    }
    return CallWindowProcA(recorder->previous_, window, message, wParam, lParam);
}

bool RunXdotool(const std::string& arguments) {
    return StartXdotool(arguments);
}

bool RunXdotoolToTheEnd(const std::string& arguments, const std::function<void()>& watch) {
    const POINT rest = RestingPoint();
    if (!RunXdotool(arguments + " sleep 0.2 mousemove " + ScreenPoint(rest))) {
        return false;
    }
    return PumpUntilRestingAndTaken(rest, [&] {
        if (watch) {
            watch();
        }
        return true;
    });
}

std::string PointerStepsTo(POINT from, POINT to) {
    std::string steps;
    for (int i = 1; i <= 4; ++i) {
        steps += " mousemove " + ScreenPoint({from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4}) +
                 " sleep 0.1";
    }
    return steps;
}

bool DragOncePressIsTaken(POINT from, POINT to, const std::string& then) {
    const POINT rest = RestingPoint();
    g_restOfDrag = "sleep 0.2" + PointerStepsTo(from, to) + " sleep 0.2 mouseup 1" + then + " sleep 0.2 mousemove " +
                   ScreenPoint(rest);
    g_restOfDragStarted = false;
    const MousePollHook previous = SetMousePollHook(StartRestOfDragOnPress);
    const bool done = StartXdotool("sleep 0.6 mousemove " + ScreenPoint(from) + " sleep 0.3 mousedown 1") &&
                      PumpUntilRestingAndTaken(rest, [] { return g_restOfDragStarted; });
    SetMousePollHook(previous);
    if (!g_restOfDragStarted) {
        // The press was never taken: let the button go so it does not spill into the next test.
        RunXdotoolToTheEnd("mouseup 1");
    }
    return done;
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) {
            return false;
        }
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    }
    return true;
}

POINT ScreenCentre(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

bool OpenPropertiesRow() {
    HWND list = g_Windows.contentPaneWindow;
    if (!list) {
        return false;
    }
    ShowContentList(list, true);
    CollapseContentList();
    PumpMessagesUntilIdle();
    RECT client = {};
    GetClientRect(list, &client);
    const int y = ContentHeaderClickY(1, OpenContentRow(), kContentRowCount, client.bottom);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, y));
    SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(10, y));
    PumpMessagesUntilIdle();
    return OpenContentRow() == 1;
}

void SaveScreenshot(HWND window, const char* name) {
    const char* folder = getenv("DOMIVO_SCREENSHOT_DIR");
    if (!folder || !window) {
        return;
    }
    // Under Wine the screen is read back black through GDI; the X server's own capture sees it.
    RECT r;
    GetWindowRect(window, &r);
    char command[MAX_PATH * 2];
    snprintf(command, sizeof command, "Z:\\usr\\bin\\import -window root -crop %ldx%ld+%ld+%ld %s/%s.png",
             r.right - r.left, r.bottom - r.top, r.left, r.top, folder, name);
    if (StartHostProgram(command)) {
        // The capture runs beside the test; the windows keep painting until it is taken.
        PumpUntil([] { return false; }, 2500);
    }
}

namespace {

std::map<HWND, std::function<void(HWND)>> g_whenShown;

void CALLBACK RunWhenShown(HWND dialog, UINT, UINT_PTR timer, DWORD) {
    if (!IsWindowVisible(dialog)) {
        return;
    }
    KillTimer(dialog, timer);
    auto found = g_whenShown.find(dialog);
    if (found == g_whenShown.end()) {
        return;
    }
    std::function<void(HWND)> action = std::move(found->second);
    g_whenShown.erase(found);
    UpdateWindow(dialog);
    action(dialog);
}

} // namespace

void ActWhenShown(HWND dialog, std::function<void(HWND)> action) {
    g_whenShown[dialog] = std::move(action);
    SetTimer(dialog, 0x5A5A, 50, RunWhenShown);
}

namespace {

std::vector<PolledMouseStep> g_polledSteps;
size_t g_polls = 0;
MousePollHook g_keptPollHook = nullptr;

bool PlayPolledStep(POINT* cursor) {
    if (g_polledSteps.empty()) {
        return false;
    }
    const PolledMouseStep& step = g_polledSteps[std::min(g_polls, g_polledSteps.size() - 1)];
    ++g_polls;
    *cursor = step.screen;
    return step.held;
}

} // namespace

PolledMouseScript::PolledMouseScript() {
    g_polledSteps.clear();
    g_polls = 0;
    g_keptPollHook = SetMousePollHook(PlayPolledStep);
}

PolledMouseScript::~PolledMouseScript() {
    SetMousePollHook(g_keptPollHook);
    g_polledSteps.clear();
}

void PolledMouseScript::Play(std::vector<PolledMouseStep> steps) {
    g_polledSteps = std::move(steps);
    g_polls = 0;
}

size_t PolledMouseScript::Polls() const {
    return g_polls;
}

// Helpers for the tool-button tests: scripted popup menus, a recorder of the commands the frame
// receives, real mouse input through xdotool, and screenshots of the frame for a person to look at.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Answers the popup menus of the buttons and tabs in order (0: closed without a choice) and
// records what each showed. A menu without a queued answer is closed without a choice.
class PopupMenuScript {
public:
    struct Item {
        UINT id;
        std::string text;
        bool checked;
        bool grayed;
        bool separator;
        bool bitmap;
    };
    struct Menu {
        std::vector<Item> items;
        UINT flags;
        POINT at;
        HWND owner;
    };

    PopupMenuScript();
    ~PopupMenuScript();
    PopupMenuScript(const PopupMenuScript&) = delete;
    PopupMenuScript& operator=(const PopupMenuScript&) = delete;

    void Choose(int id) { answers_.push_back(id); }
    const std::vector<Menu>& Shown() const { return shown_; }
    // The item of the last menu with that id; null when it had none.
    const Item* LastItem(UINT id) const;

private:
    static int Hook(HMENU menu, UINT flags, int x, int y, HWND owner);
    std::vector<int> answers_;
    std::vector<Menu> shown_;
};

// Records every WM_COMMAND id the frame receives while it lives, then passes it on.
class FrameCommandRecorder {
public:
    explicit FrameCommandRecorder(HWND frame);
    ~FrameCommandRecorder();
    FrameCommandRecorder(const FrameCommandRecorder&) = delete;
    FrameCommandRecorder& operator=(const FrameCommandRecorder&) = delete;

    bool Saw(WORD id) const;
    const std::vector<WORD>& Commands() const { return commands_; }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND frame_;
    WNDPROC previous_;
    std::vector<WORD> commands_;
};

// Starts xdotool on the virtual display with the arguments (its own sleeps included); it runs on
// while the test pumps messages. False when it cannot be started.
bool RunXdotool(const std::string& arguments);

// Runs xdotool with the arguments, then has it move the pointer to the screen's bottom-right
// corner (or next to it when it is there already), and dispatches messages until the pointer is
// there: every action has then reached the
// program, and none spills into the next test. `watch` runs after each round of messages. False
// when xdotool could not start or did not finish within 15 seconds.
bool RunXdotoolToTheEnd(const std::string& arguments, const std::function<void()>& watch = nullptr);

// A left-button drag from `from` to `to` in four steps, then `then` (more xdotool steps). The
// moves start only once the program's polling drag loop has seen the button down: on a busy
// machine a press and release sent together can both be queued before the program looks, and
// the loop then finds the button already up and the drag ends where it began. False when xdotool
// could not start, or the drag did not begin and end within 15 seconds.
bool DragOncePressIsTaken(POINT from, POINT to, const std::string& then = "");

// xdotool steps moving the pointer from `from` to `to` in four even steps, a pause after each.
std::string PointerStepsTo(POINT from, POINT to);

// Dispatches messages until `done` is true or `timeoutMs` has passed; true when it became true.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);

// The centre of a window in screen coordinates.
POINT ScreenCentre(HWND window);

// Shows the content list beside the plan with every row collapsed and opens its first row (the
// property panel) with a click on that row's header; true when the row opened.
bool OpenPropertiesRow();

// Plays the mouse of the program's polling loops (GetMouseButtonState) while it lives: each poll
// takes the next step, whether a button is held and where the cursor is on the screen; the last
// step repeats.
struct PolledMouseStep {
    bool held;
    POINT screen;
};
class PolledMouseScript {
public:
    PolledMouseScript();
    ~PolledMouseScript();
    PolledMouseScript(const PolledMouseScript&) = delete;
    PolledMouseScript& operator=(const PolledMouseScript&) = delete;
    // The steps of the next loop; the count of polls starts again.
    void Play(std::vector<PolledMouseStep> steps);
    size_t Polls() const;
};

// Runs `action` on a dialog once it shows (polled every 50 ms by a timer of the dialog's own
// modal loop): a DialogDriver acts when the dialog is activated, before it is visible and painted,
// which is too early to look at it or to take its picture.
void ActWhenShown(HWND dialog, std::function<void(HWND)> action);

// Copies the screen area of a window into a PNG under the folder named by DOMIVO_SCREENSHOT_DIR;
// nothing when it is not set. For looking at what the tests drew.
void SaveScreenshot(HWND window, const char* name);

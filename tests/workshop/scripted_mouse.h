// A mouse played from a script for the surface's drag loops, which poll the mouse instead of
// taking messages: the button stays down while drag points remain (each read of the cursor takes
// the next); after it goes up the cursor takes the move points, and once they are read a left
// press is posted to the surface, which ends a tool's depth phase. A bounded number of polls keeps
// a loop that reads too little from running on.
#pragma once
#include <windows.h>

#include <vector>

#include "workshop/document/surface_press.h"

namespace workshop_test {

struct ScriptedMouse {
    struct Script {
        std::vector<POINT> drag;
        std::vector<POINT> moves;
        size_t next = 0;
        int polls = 0;
        bool clicked = false;
        HWND surface = nullptr;
    };
    static Script& Now() {
        static Script script;
        return script;
    }
    static bool Down() {
        Script& s = Now();
        return ++s.polls < 10000 && s.next < s.drag.size();
    }
    static void Cursor(POINT* screen) {
        Script& s = Now();
        const size_t total = s.drag.size() + s.moves.size();
        const size_t at = s.next < total ? s.next : total - 1;
        *screen = total == 0 ? POINT{0, 0} : (at < s.drag.size() ? s.drag[at] : s.moves[at - s.drag.size()]);
        if (s.next < total) {
            s.next++;
        } else if (!s.clicked && s.next >= s.drag.size()) {
            s.clicked = true;
            PostMessageA(s.surface, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(screen->x, screen->y));
        }
        ClientToScreen(s.surface, screen);
    }

    ScriptedMouse(HWND surface, std::vector<POINT> drag, std::vector<POINT> moves = {}) {
        Script& s = Now();
        s = Script{};
        s.surface = surface;
        s.drag = std::move(drag);
        s.moves = std::move(moves);
        previous_ = workshop::SetDragInput(workshop::DragInput{Down, Cursor});
    }
    ~ScriptedMouse() {
        workshop::SetDragInput(previous_);
        MSG m;
        // A press posted for a depth phase that did not run is not left for the next test.
        while (PeekMessageA(&m, Now().surface, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE)) {
        }
    }
    ScriptedMouse(const ScriptedMouse&) = delete;
    ScriptedMouse& operator=(const ScriptedMouse&) = delete;

    workshop::DragInput previous_;
};

} // namespace workshop_test

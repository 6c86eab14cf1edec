// The running program's plan view under real mouse input: the frame started with its first design
// showing the plan (past the quick-start screen), plan points brought to the screen for xdotool,
// and a design saved and opened again to check what the file keeps.
#pragma once
#include <windows.h>

#include <string>

#include "core/app_state.h"
#include "core/command_ids.h"
#include "core/document.h"
#include "design_run_test.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

struct Layer;

// A screen point as xdotool's mousemove takes it.
inline std::string At(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

class PlanRunTest : public DesignRunTest {
protected:
    void SetUp() override;

    // The current design's current floor.
    static Layer* Floor() { return g_App.currentDocument->activeLayer; }

    // The screen point of a plan point.
    POINT Screen(float x, float y) const;

    // Saves the design under `name`, opens the saved file in a window of its own, hands `check`
    // the file's current floor, and closes that window again.
    template <typename Check> void CheckSavedFloor(const char* name, Check check) {
        FileDialogScript dialogs;
        MessageBoxScript boxes;
        const std::string path = folder_ + "\\" + name;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE_AS);
        dialogs.Choose(path);
        Command(IDM_FILE_OPEN);
        check(g_App.currentDocument->activeLayer);
        boxes.Answer(IDNO);
        Command(IDM_FILE_CLOSE);
        PumpMessagesUntilIdle();
    }

    HWND view_ = nullptr;
};

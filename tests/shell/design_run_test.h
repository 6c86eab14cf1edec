// A running Domivo for tests that drive the real frame: started up to its message loop with its
// first design window, file dialogs answered by a script, and the per-user preferences file
// removed before and after, so every test starts from the defaults.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"


// Answers the open and save dialogs in order: a path (the chosen file) or an empty text (cancel).
// A dialog without an answer fails the test and is cancelled.
class FileDialogScript {
public:
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    void Choose(const std::string& path);
    void Cancel();

    struct Shown {
        bool save;
        std::string initialName;
        std::string filter;
    };
    const std::vector<Shown>& Dialogs() const { return shown_; }

private:
    static bool Hook(bool save, OPENFILENAMEA* record);
    std::vector<std::string> answers_;
    std::vector<Shown> shown_;
};

// Writes ShowOnStartup=0 into the per-user preferences, so that a start shows no welcome dialog
// (which would wait for a user). Starts in tests go without it unless a test asks for it.
void KeepStartupWelcomeOff();

class DesignRunTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program again after a close (preferences are kept), with `commandLine` as its
    // command line.
    bool Start(const char* commandLine = "");
    // Closes the frame, answering No to any save question, and runs the loop to its end.
    void Stop();
    // Saves the current design as `path`, closes the program and starts it again on that file
    // from its command line, as a later session opens a design it left.
    void SaveAndStartOn(const std::string& path);
    // Opens the design at `path` in a new window of its own, as a recent-file entry does.
    void OpenNamed(const std::string& path);

    // Sends a command to the frame as a menu would.
    LRESULT Command(WORD id, LPARAM lParam = 0);

    // An edit of the current design as a tool ends one: the design leaves the quick-start screen
    // (edits happen on the plan) and stores one undo step under `caption`.
    void MakeEdit(const char* caption = "Wall Tool");
    // The design leaves the quick-start screen, as it does before any edit.
    void LeaveQuickStart();
    // Shows the 3D view looking at plan point (x, y) from `distance` units south of it, a little
    // above (fly-around navigation, tilted 8 degrees), and lets it paint.
    void ShowFromTheSouth(float x, float y, float distance);
    // The same from the compass heading (degrees, 270 the south) and tilt (degrees above level).
    void ShowFrom(float x, float y, float distance, float heading, float tilt);
    // Saves the design under `name`, opens the saved file in a window of its own, hands `check`
    // the file's current floor, and closes that window again.
    template <typename Check> void CheckSavedFloor(const char* name, Check check) {
        CheckSavedDesign(name, [&check](const Document& saved) { check(saved.activeLayer); });
    }
    // The same, handing `check` the whole opened design.
    template <typename Check> void CheckSavedDesign(const char* name, Check check) {
        FileDialogScript dialogs;
        MessageBoxScript boxes;
        const std::string path = folder_ + "\\" + name;
        dialogs.Choose(path);
        Command(IDM_FILE_SAVE_AS);
        dialogs.Choose(path);
        Command(IDM_FILE_OPEN);
        check(*g_App.currentDocument);
        boxes.Answer(IDNO);
        Command(IDM_FILE_CLOSE);
        PumpMessagesUntilIdle();
    }

    // The caption of the current design's last step, as the Undo item names it.
    static std::string LastStepCaption();

    // The design windows in the MDI client, active first.
    std::vector<HWND> DesignWindows();
    std::string TitleOf(HWND window);
    static std::string PreferencesPath();
    // The per-user folder of undo snapshots and recovery copies; a run leaves none behind.
    static std::string UserDataPath(const char* subFolder);
    // Deletes every file of the Undo and Recovery folders.
    static void ClearUndoAndRecoveryFiles();

    HWND frame_ = nullptr;
    std::string folder_;         // a temporary folder for design files
    bool showWelcome_ = false;   // Start leaves the welcome preference as the test set it
};

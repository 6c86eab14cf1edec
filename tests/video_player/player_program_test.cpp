// VideoPlayer.exe as the design program starts it: a process of its own that plays a tutorial's
// video until Esc, and that says in a message box why it cannot play, then ends.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/test_files.h"
#include "support/test_windows.h"
#include "tutorial_video.h"
#include "video_player/player_window.h"

namespace {

constexpr DWORD kStartTimeoutMs = 30000;

class PlayerProgramTest : public testing::Test {
protected:
    void TearDown() override {
        EndChildProcess(process_.hProcess);
        if (process_.hThread) {
            CloseHandle(process_.hThread);
        }
    }

    void Start(const std::string& arguments) {
        // Beside the tests in a folder of its own: the shell's tests keep a recording stand-in
        // under the same name.
        const std::string program = TestProgramFolder() + "\\VideoPlayer\\VideoPlayer.exe";
        std::string line = "\"" + program + "\" " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        ASSERT_TRUE(CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                   &process_));
    }

    // The exit code once the program ended within the time, or -1.
    int ExitCode() {
        const DWORD start = GetTickCount();
        while (WaitForSingleObject(process_.hProcess, 20) == WAIT_TIMEOUT) {
            if (GetTickCount() - start > kStartTimeoutMs) {
                return -1;
            }
            PumpMessagesUntilIdle(0, 20);
        }
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return (int)code;
    }

    PROCESS_INFORMATION process_ = {};
};

TEST_F(PlayerProgramTest, PlaysATutorialVideoUntilEsc) {
    Start("/M /S \"" + TutorialVideoPath() + "\"");
    DWORD id = process_.dwProcessId;
    HWND window = nullptr;
    const DWORD start = GetTickCount();
    while (!(window = FindProcessWindow(&id, video_player::kPlayerWindowClass, nullptr)) &&
           GetTickCount() - start < kStartTimeoutMs) {
        PumpMessagesUntilIdle(0, 20);
        Sleep(20);
    }
    ASSERT_NE(nullptr, window);
    char title[128] = "";
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ("Tutorial6100.AVI - Video Player", title);
    PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(0, ExitCode());
}

TEST_F(PlayerProgramTest, SaysWhyItCannotPlayAndEnds) {
    const struct {
        std::string arguments;
        const char* said;
    } cases[] = {
        {"/M /S \"" + TestProgramFolder() + "\\Videos\\Missing.AVI\"", "The video \"Missing.AVI\" was not found"},
        {"/Q \"" + TutorialVideoPath() + "\"", "\"/Q\" is not one the video player knows"},
    };
    for (const auto& c : cases) {
        Start(c.arguments);
        const std::string text = AnswerProcessBox(process_.dwProcessId, "Video Player", IDOK, kStartTimeoutMs);
        EXPECT_NE(std::string::npos, text.find(c.said)) << c.arguments << ": " << text;
        EXPECT_EQ(1, ExitCode()) << c.arguments;
        EndChildProcess(process_.hProcess);
        CloseHandle(process_.hThread);
        process_ = {};
    }
}

} // namespace

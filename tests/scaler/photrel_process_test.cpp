// Photrel as whoever starts it sees it: a process of its own, its target file and the broadcasts
// "SCALER DONE" and "SCALER ERROR" heard by a window of another process.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "scaler_fixture.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

constexpr DWORD kRunTimeoutMs = 60000;

struct BoxFinder {
    DWORD process;
    HWND found;
};

BOOL CALLBACK FindProcessBox(HWND window, LPARAM data) {
    auto* finder = reinterpret_cast<BoxFinder*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (owner == finder->process && lstrcmpA(className, "#32770") == 0 && IsWindowVisible(window)) {
        finder->found = window;
        return FALSE;
    }
    return TRUE;
}

class PhotrelProcessTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("photrel");
        ASSERT_TRUE(WriteFileBytes(folder_ + "\\q.bmp", QuadrantBitmapBytes(300, 200)));
    }
    void TearDown() override { RemoveFolderTree(folder_); }

    bool Exists(const char* name) const {
        return GetFileAttributesA((folder_ + "\\" + name).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    // Runs Photrel in the test folder with the arguments; a message box it shows is answered
    // with OK and its caption and text are kept. Returns the exit code, or -1 when it did not end.
    int Run(const std::string& arguments) {
        const std::string program = TestProgramFolder() + "\\Photrel.exe";
        std::string line = "\"" + program + "\" " + arguments;
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process = {};
        if (!CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &startup,
                            &process)) {
            ADD_FAILURE() << "Photrel.exe could not be started";
            return -1;
        }
        const DWORD start = GetTickCount();
        DWORD waited = WAIT_TIMEOUT;
        while (GetTickCount() - start < kRunTimeoutMs) {
            waited = MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, 50, QS_ALLINPUT);
            if (waited == WAIT_OBJECT_0) {
                break;
            }
            PumpMessagesUntilIdle(0, 20);
            BoxFinder finder = {process.dwProcessId, nullptr};
            EnumWindows(FindProcessBox, (LPARAM)&finder);
            if (finder.found) {
                char caption[64] = "";
                char text[256] = "";
                GetWindowTextA(finder.found, caption, sizeof caption);
                GetDlgItemTextA(finder.found, 0xFFFF, text, sizeof text);
                boxes_ += std::string(caption) + ": " + text + "\n";
                PostMessageA(finder.found, WM_COMMAND, IDOK, 0);
            }
        }
        DWORD code = (DWORD)-1;
        if (waited == WAIT_OBJECT_0) {
            GetExitCodeProcess(process.hProcess, &code);
        } else {
            TerminateProcess(process.hProcess, 9);
            ADD_FAILURE() << "Photrel did not end: " << arguments;
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        PumpMessagesUntilIdle(50, 2000);
        return (int)code;
    }

    std::string folder_;
    std::string boxes_;
};

TEST_F(PhotrelProcessTest, AGoodRunWritesTheTargetAndAnnouncesOnlyItsEnd) {
    BroadcastListener listener;
    EXPECT_EQ(0, Run("q.bmp*o.bmp*2 1"));
    EXPECT_EQ("D", listener.Heard());
    EXPECT_EQ("", boxes_);
    const TargetPicture target = ReadTarget(folder_ + "\\o.bmp");
    ASSERT_EQ(128, target.size);
    EXPECT_EQ(kBlackReplaced, target.At(64, 64));
    EXPECT_TRUE(NearColour(kQuadrantRed, target.At(16, 16), 6));
    EXPECT_TRUE(NearColour(kQuadrantYellow, target.At(111, 111), 6));
}

TEST_F(PhotrelProcessTest, WithoutAValidSizeItEndsAtOnceAndSilently) {
    const char* const lines[] = {"q.bmp*o.bmp*5 1", "q.bmp*o.bmp*0 1", "q.bmp*o.bmp*", "q.bmp*o.bmp"};
    for (const char* line : lines) {
        BroadcastListener listener;
        EXPECT_EQ(0, Run(line)) << line;
        EXPECT_EQ("", listener.Heard()) << line;
        EXPECT_EQ("", boxes_) << line;
        EXPECT_FALSE(Exists("o.bmp")) << line;
    }
}

TEST_F(PhotrelProcessTest, AMissingSourceAndAnUnwritableTargetShowTheirBoxAndReportAnError) {
    struct Case {
        const char* line;
        const char* box;
        const char* file;
    } cases[] = {
        {"missing.bmp*o.bmp*2 1", "Warning!: Error opening file.  Make sure file exists and try again.\n", "o.bmp"},
        {"q.bmp*nowhere\\o.bmp*2 1", "Warning!: Error writing bitmap file!\n", "nowhere\\o.bmp"},
    };
    for (const Case& c : cases) {
        boxes_.clear();
        BroadcastListener listener;
        EXPECT_EQ(0, Run(c.line)) << c.line;
        EXPECT_EQ(c.box, boxes_);
        EXPECT_EQ("DE", listener.Heard()) << c.line;
        EXPECT_FALSE(Exists(c.file)) << c.line;
    }
}

} // namespace

// The tutorial commands on a program folder of the test's own (its name has blanks): each
// tutorial owns its help id H and the two ids after it (video, topic, design), a tutorial whose id
// is 0 is skipped, the video player gets both paths quoted, and a tutorial design opens untitled,
// so Save asks for a name instead of overwriting the installed file.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "design_run_test.h"
#include "help_recorder.h"
#include "io/design_files.h"
#include "io/undo_ring.h"
#include "shell/help_commands.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

constexpr DWORD kPlayerTimeoutMs = 30000;

class TutorialsTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        keptProgramFolder_ = g_App.programFolder;
        program_ = MakeTempFolder("tutorial program") + "\\Program Folder";
        CreateDirectoryA(program_.c_str(), nullptr);
        CreateDirectoryA((program_ + "\\Tutorials").c_str(), nullptr);
        CreateDirectoryA((program_ + "\\Tutorials\\House").c_str(), nullptr);
        lstrcpynA(programFolder_, program_.c_str(), sizeof programFolder_);
        // The first tutorial owns 6100 to 6102, the second is skipped, the third owns 6110 to 6112.
        WriteFileBytes(program_ + "\\Tutorials\\QNTutorMenu.ini",
                       "[TUTORIALS]\r\nTutorialsCount=3\r\n"
                       "1TutHelpID=6100\r\n1TutMenuString=First House\r\n1TutVideoFileName=First House.AVI\r\n"
                       "1TutProFileName=House\\House.QRO\r\n"
                       "2TutHelpID=0\r\n2TutMenuString=Skipped\r\n2TutProFileName=Skipped.QRO\r\n"
                       "3TutHelpID=6110\r\n3TutMenuString=Doors\r\n3TutVideoFileName=Doors.AVI\r\n"
                       "3TutProFileName=Missing.QRO\r\n");
        g_App.programFolder = programFolder_;
    }
    void TearDown() override {
        g_App.programFolder = keptProgramFolder_;
        SetCurrentDirectoryA(TestProgramFolder().c_str());
        DesignRunTest::TearDown();
        RemoveFolderTree(program_.substr(0, program_.find_last_of('\\')));
    }

    std::string program_;
    char programFolder_[MAX_PATH] = "";
    char* keptProgramFolder_ = nullptr;
    HelpRecorder help_;
};

TEST_F(TutorialsTest, TopicCommandsOpenTheTutorialsHelpAtTheTutorialsHelpId) {
    const struct {
        WORD command;
        DWORD_PTR topic;   // 0: nothing is opened
    } cases[] = {{6101, 6100}, {6111, 6110}, {6105, 0}, {6113, 0}, {6099, 0}};
    for (const auto& c : cases) {
        help_.Clear();
        Command(c.command);
        if (!c.topic) {
            EXPECT_TRUE(help_.Calls().empty()) << c.command;
            continue;
        }
        ASSERT_EQ(1u, help_.Calls().size()) << c.command;
        EXPECT_EQ(kHelpContext, help_.Calls()[0].command);
        EXPECT_EQ(c.topic, help_.Calls()[0].data) << c.command;
        EXPECT_EQ(program_ + "\\Tutorials\\Tutorials.chm", help_.Calls()[0].file);
    }
}

TEST_F(TutorialsTest, TheVideoCommandStartsThePlayerWithBothPathsQuoted) {
    ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\VideoPlayer.exe").c_str(), (program_ + "\\VideoPlayer.exe").c_str(),
                          FALSE));
    const std::string record = program_ + "\\VideoPlayer.CommandLine.txt";
    Command(6110);
    const DWORD start = GetTickCount();
    while (ReadFileBytes(record).empty() && GetTickCount() - start < kPlayerTimeoutMs) {
        PumpMessagesUntilIdle(0, 20);
        Sleep(20);
    }
    EXPECT_EQ("\"" + program_ + "\\VideoPlayer.exe\" /M /S \"" + program_ + "\\Videos\\Doors.AVI\"", ReadFileBytes(record));
}

TEST_F(TutorialsTest, ADesignOpensUntitledSoSaveAsksForAName) {
    ASSERT_TRUE(SaveDesignFile((program_ + "\\Tutorials\\House\\House.QRO").c_str()));
    const std::string installed = ReadFileBytes(program_ + "\\Tutorials\\House\\House.QRO");
    const size_t windows = DesignWindows().size();

    Command(6102);
    ASSERT_EQ(windows + 1, DesignWindows().size()) << "a window of its own";
    EXPECT_EQ("House.QRO", TitleOf(DesignWindows()[0]));
    ASSERT_NE(nullptr, g_App.currentDocument);
    EXPECT_EQ(nullptr, g_App.currentDocument->path);
    char undo[128];
    EXPECT_FALSE(GetUndoMenuItem(undo, sizeof undo)) << "nothing to undo: " << undo;

    FileDialogScript dialogs;
    dialogs.Cancel();
    Command(IDM_FILE_SAVE);
    ASSERT_EQ(1u, dialogs.Dialogs().size()) << "Save asks for a name";
    EXPECT_TRUE(dialogs.Dialogs()[0].save);
    EXPECT_EQ("House.QRO", dialogs.Dialogs()[0].initialName);
    EXPECT_EQ(installed, ReadFileBytes(program_ + "\\Tutorials\\House\\House.QRO"));

    // A design that is not installed is reported before anything changes.
    MessageBoxScript script;
    script.Answer(IDOK);
    Command(6112);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_NE(std::string::npos, script.Shown()[0].text.find("Missing.QRO"));
    EXPECT_EQ(windows + 1, DesignWindows().size());
}

} // namespace

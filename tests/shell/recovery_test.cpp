// Crash recovery at start-up: the Document Recovery dialog lists what an earlier run left, reopens
// it whole or deletes it on Cancel, keeps a file it cannot read, and a process killed in the middle
// of editing is reopened with nothing lost.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/settings/design_settings.h"
#include "design_edits.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "io/design_files.h"
#include "io/recovery_files_ids.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

constexpr WORD kNew = IDM_FILE_NEW, kSaveAs = IDM_FILE_SAVE_AS;
constexpr char kDialog[] = "Document Recovery";

// A design file's bytes with the Modified setting cleared: reopening a recovered design marks it
// modified, which is no change of the design itself.
std::string WithoutModifiedMark(std::string bytes) {
    const size_t at = 10 + offsetof(DesignSettings, Modified);
    if (bytes.size() >= at + 4) {
        bytes.replace(at, 4, 4, '\0');
    }
    return bytes;
}

// The design file body inside a snapshot: what follows the path it carries.
std::string SnapshotBody(const std::string& snapshot) {
    if (snapshot.size() < 4) {
        return "";
    }
    const size_t length = ((size_t)(uint8_t)snapshot[0] << 24) | ((size_t)(uint8_t)snapshot[1] << 16) |
                          ((size_t)(uint8_t)snapshot[2] << 8) | (uint8_t)snapshot[3];
    return snapshot.size() < 4 + length ? "" : snapshot.substr(4 + length);
}

class RecoveryTest : public DesignRunTest {
  protected:
    // The program is started by each test, once the files of an earlier run are in place.
    void SetUp() override {
        DeleteFileA(PreferencesPath().c_str());
        // The crashing child starts without a welcome too.
        KeepStartupWelcomeOff();
        ClearUndoAndRecoveryFiles();
        folder_ = MakeTempFolder("recovery");
    }

    std::string RecoveryFolder() const { return UserDataPath("Recovery"); }

    // The current design as a design file, without the modified mark.
    std::string CurrentDesignBytes() {
        std::string path = folder_ + "\\current.QRO";
        EXPECT_TRUE(SaveDesignFile(path.c_str()));
        std::string bytes = ReadFileBytes(path);
        DeleteFileA(path.c_str());
        return WithoutModifiedMark(bytes);
    }

    void Activate(HWND window) {
        SendMessageA(g_Windows.mdiClientWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(window), 0);
    }
};

// Two designs are left open by a run that ends without closing them: the first never saved, the
// second saved as "House.QRO" and edited since.
TEST_F(RecoveryTest, DesignsLeftOpenAreListedAndReopenedWhole) {
    ASSERT_TRUE(Start());
    LeaveQuickStart();
    DrawShape(0, 0, 4);
    DrawShape(60, 0, 3);
    Command(kNew);
    LeaveQuickStart();
    DrawShape(-30, 40, 5);
    {
        FileDialogScript dialogs;
        dialogs.Choose(folder_ + "\\House.QRO");
        Command(kSaveAs);
    }
    DrawShape(10, -50, 3);
    std::vector<std::string> left = FilesInFolder(RecoveryFolder());
    ASSERT_EQ(2u, left.size());
    std::vector<std::string> snapshots;
    for (const std::string& name : left) {
        snapshots.push_back(ReadFileBytes(RecoveryFolder() + "\\" + name));
    }
    // The run ends without closing its designs: its recovery files stay behind.
    Stop();
    for (size_t i = 0; i < left.size(); ++i) {
        WriteFileBytes(RecoveryFolder() + "\\" + left[i], snapshots[i]);
    }

    DialogDriver driver;
    std::vector<std::string> rows;
    driver.Expect(kDialog, [&rows](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_RECOVERY_LIST);
        for (int row = 0; row < 2; ++row) {
            rows.push_back(DialogDriver::ListText(list, row, 0) + "|" + DialogDriver::ListText(list, row, 2));
            EXPECT_FALSE(DialogDriver::ListText(list, row, 1).empty()) << "every row shows its date";
        }
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    MessageBoxScript script;
    script.Answer(IDOK);
    ASSERT_TRUE(Start());
    ASSERT_EQ(2u, rows.size());
    EXPECT_EQ("Untitled1|Pending", rows[0]);
    EXPECT_EQ("House.QRO|Pending", rows[1]);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("All documents have been recovered.", script.Shown()[0].text);
    EXPECT_EQ(kDialog, script.Shown()[0].caption);

    std::vector<HWND> windows = DesignWindows();
    ASSERT_EQ(2u, windows.size()) << "no empty design besides the recovered ones";
    int matched = 0;
    for (HWND window : windows) {
        Activate(window);
        Document* doc = g_App.currentDocument;
        EXPECT_EQ(1, doc->redoCount) << "closing a recovered design asks to save it";
        EXPECT_EQ(0, doc->viewModeFlag);
        const std::string bytes = CurrentDesignBytes();
        for (const std::string& snapshot : snapshots) {
            matched += bytes == WithoutModifiedMark(SnapshotBody(snapshot)) ? 1 : 0;
        }
        if (doc->storedName[0]) {
            EXPECT_EQ("House.QRO", TitleOf(window));
            EXPECT_EQ(folder_ + "\\House.QRO", std::string(doc->storedName));
        }
        // The recovered state is the base of a new history, already kept for a second crash.
        EXPECT_EQ(1, doc->undoCurrent);
        const std::string copy =
            RecoveryFolder() + "\\recovery_" + std::to_string(doc->documentNumber) + ".dat";
        EXPECT_TRUE(bytes == WithoutModifiedMark(SnapshotBody(ReadFileBytes(copy))));
    }
    EXPECT_EQ(2, matched) << "each design is exactly the one its file held";
}

TEST_F(RecoveryTest, CancelLeavesNoRecoveryOrUndoFileAndStartsAsUsual) {
    CreateDirectoryA(RecoveryFolder().c_str(), nullptr);
    WriteFileBytes(RecoveryFolder() + "\\recovery_3.dat", std::string("\0\0\0\0", 4));
    WriteFileBytes(UserDataPath("Undo") + "\\undo_3_1.dat", "x");
    DialogDriver driver;
    driver.Expect(kDialog, [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    ASSERT_TRUE(Start());
    EXPECT_TRUE(FilesInFolder(RecoveryFolder()).empty());
    EXPECT_TRUE(FilesInFolder(UserDataPath("Undo")).empty());
    ASSERT_EQ(1u, DesignWindows().size());
    EXPECT_EQ(1, g_App.currentDocument->viewModeFlag) << "the usual new design on the quick-start screen";
    EXPECT_NE(nullptr, g_App.symbolPrototypes2D);
}

TEST_F(RecoveryTest, AFileThatCannotBeReadIsKeptAndTheUserToldWhere) {
    CreateDirectoryA(RecoveryFolder().c_str(), nullptr);
    const std::string garbage = std::string("\0\0\0\x05House", 9) + "not a design";
    WriteFileBytes(RecoveryFolder() + "\\recovery_4.dat", garbage);
    DialogDriver driver;
    std::string row;
    driver.Expect(kDialog, [&row](HWND dialog) {
        row = DialogDriver::ListText(GetDlgItem(dialog, IDC_RECOVERY_LIST), 0, 0);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    MessageBoxScript script;
    script.Answer(IDOK);
    ASSERT_TRUE(Start());
    EXPECT_EQ("House", row);
    std::vector<std::string> kept = FilesInFolder(RecoveryFolder());
    ASSERT_EQ(1u, kept.size());
    EXPECT_EQ(0u, kept[0].find("unrecovered_")) << kept[0];
    EXPECT_TRUE(garbage == ReadFileBytes(RecoveryFolder() + "\\" + kept[0]));
    ASSERT_EQ(1u, script.Shown().size());
    const std::string& text = script.Shown()[0].text;
    EXPECT_EQ(0u, text.find("Some documents could not be recovered."));
    EXPECT_NE(std::string::npos, text.find(RecoveryFolder() + "\\" + kept[0])) << text;
    EXPECT_EQ(1u, DesignWindows().size()) << "files were processed: no further empty design";

    // The next start does not offer it again.
    Stop();
    DialogDriver none;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(none.Seen().empty());
}

// A real crash: another process edits a design and is killed in the middle of its work; the next
// start offers the design and reopens it exactly as it was.
TEST_F(RecoveryTest, AProcessKilledWhileEditingLosesNothing) {
    const std::string expected = folder_ + "\\expected.QRO";
    const std::string ready = folder_ + "\\ready";
    std::string command =
        "\"" + TestProgramFolder() + "\\recovery_child.exe\" \"" + expected + "\" \"" + ready + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr,
                               TestProgramFolder().c_str(), &startup, &child));
    bool started = false;
    for (int i = 0; i < 600 && !started; ++i) {
        started = GetFileAttributesA(ready.c_str()) != INVALID_FILE_ATTRIBUTES;
        if (!started && WaitForSingleObject(child.hProcess, 100) == WAIT_OBJECT_0) {
            break;
        }
    }
    DWORD exitCode = 0;
    GetExitCodeProcess(child.hProcess, &exitCode);
    TerminateProcess(child.hProcess, 9);
    WaitForSingleObject(child.hProcess, 10000);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    ASSERT_TRUE(started) << "the editing process did not come up (exit code " << exitCode << ")";
    ASSERT_EQ(1u, FilesInFolder(RecoveryFolder()).size()) << "the killed run left its recovery file";

    DialogDriver driver;
    driver.Expect(kDialog, [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); });
    MessageBoxScript script;
    script.Answer(IDOK);
    ASSERT_TRUE(Start());
    ASSERT_EQ(1u, DesignWindows().size());
    EXPECT_EQ("All documents have been recovered.", script.Shown().at(0).text);
    EXPECT_TRUE(WithoutModifiedMark(ReadFileBytes(expected)) == CurrentDesignBytes())
        << "the reopened design is the one the killed process showed";
    EXPECT_EQ(5, CountList(FindLayerByName(kFirstFloorName)->FirstObject)) << "six shapes, one deleted";
}

} // namespace

// The file commands on the real frame: opening from the dialog, the recent list, the command line
// and a second instance, saving, and what a failed load or save leaves behind.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "design_run_test.h"
#include "io/undo_ring.h"
#include "shell/address_commands.h"
#include "shell/design_window.h"
#include "shell/preferences.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

constexpr WORD kNew = IDM_FILE_NEW, kOpen = IDM_FILE_OPEN, kClose = IDM_FILE_CLOSE, kSave = IDM_FILE_SAVE,
               kSaveAs = IDM_FILE_SAVE_AS, kOpenNamed = IDM_OPEN_NAMED_DESIGN;
constexpr WORD kSecondInstanceOpen = IDM_OPEN_FORWARDED_DESIGN, kFirstRecent = IDM_FILE_OPEN_RECENT_BROWSE,
               kClearRecent = IDM_FILE_OPEN_RECENT_CLEAR_RECENT_LIST;

class FileCommandsTest : public DesignRunTest {
protected:
    // A file no reader accepts: the version 11501 is newer than any design file.
    std::string DamagedDesign(const char* name) {
        std::string path = folder_ + "\\" + name;
        const unsigned char bytes[] = {0x00, 0x00, 0x2C, 0xED, 0x00, 0x02};
        EXPECT_TRUE(WriteFileBytes(path, bytes, sizeof bytes));
        return path;
    }
    // The shared data folder is the installation's; a test machine may not have it yet.
    std::string SharedPreferences() {
        std::string folder = g_App.sharedDataFolder;
        CreateDirectoryA(folder.substr(0, folder.find_last_of('\\')).c_str(), nullptr);
        CreateDirectoryA(folder.c_str(), nullptr);
        return folder + g_App.prefsFileName;
    }
};

TEST_F(FileCommandsTest, FailedOpenForgetsTheFileSoSaveCannotOverwriteIt) {
    std::string damaged = DamagedDesign("Damaged.QRO");
    FileDialogScript dialogs;
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);   // the reader's own "Unrecognized Format" message

    // Into the pristine first window: it keeps its title and gets no path.
    HWND first = DesignWindows()[0];
    dialogs.Choose(damaged);
    Command(kOpen);
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_FALSE(dialogs.Dialogs()[0].save);
    EXPECT_EQ(dialogs.Dialogs()[0].initialName, "*.QRO;*.QDV;*.QSH");
    ASSERT_EQ(DesignWindows().size(), 1u);
    EXPECT_EQ(TitleOf(first), "Untitled1");
    EXPECT_EQ(g_App.currentDocument->path, nullptr);
    EXPECT_EQ(g_App.openingFileIntoNewWindow, 0);

    // Save then proposes a new name instead of writing over the damaged file.
    dialogs.Cancel();
    Command(kSave);
    ASSERT_EQ(dialogs.Dialogs().size(), 2u);
    EXPECT_TRUE(dialogs.Dialogs()[1].save);
    EXPECT_EQ(dialogs.Dialogs()[1].initialName, "Design1.QRO");
    EXPECT_EQ(ReadFileBytes(damaged).size(), 6u);

    // Once a second window was made the first is no longer pristine: the open makes a new window,
    // which goes again when the load fails.
    Command(kNew);
    Command(kClose);
    dialogs.Choose(damaged);
    Command(kOpen);
    EXPECT_EQ(DesignWindows().size(), 1u);
    EXPECT_EQ(DesignWindows()[0], first);

    // The same through a path: the command line's open.
    char path[MAX_PATH];
    lstrcpynA(path, damaged.c_str(), sizeof path);
    SendFrameCommandWithAddress(frame_, kOpenNamed, path);
    EXPECT_EQ(DesignWindows().size(), 1u);
    EXPECT_EQ(g_App.currentDocument->path, nullptr);
}

TEST_F(FileCommandsTest, RecentEntriesOpenTheDialogOrReportAMissingFile) {
    FileDialogScript dialogs;
    MessageBoxScript script;

    // An empty slot opens the Open dialog.
    dialogs.Cancel();
    Command(kFirstRecent);
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_FALSE(dialogs.Dialogs()[0].save);

    // A file that is gone: the message, and no window is made.
    std::string gone = folder_ + "\\Gone.QRO";
    AddRecentDesign(gone.c_str());
    script.Answer(IDOK);
    Command(kFirstRecent);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].text,
              "Unable to open file: " + gone + ".\r\n\r\nPlease check that the file exists and try again.");
    EXPECT_EQ(DesignWindows().size(), 1u);

    // A file that does not load: the window made for it does not stay.
    std::string damaged = DamagedDesign("Bad.QRO");
    AddRecentDesign(damaged.c_str());
    script.AnswerAllWith(IDOK);
    Command(kFirstRecent);
    EXPECT_EQ(DesignWindows().size(), 1u);

    // Clearing the list asks first; No keeps the entries.
    script.Answer(IDNO);
    Command(kClearRecent);
    char entry[kRecentPathSize];
    GetRecentDesignPath(entry, sizeof entry, 0);
    EXPECT_EQ(std::string(entry), damaged);
    script.Answer(IDYES);
    Command(kClearRecent);
    GetRecentDesignPath(entry, sizeof entry, 0);
    EXPECT_STREQ(entry, "(browse...)");
}

TEST_F(FileCommandsTest, SaveAsProposesNumberedNamesAndAFailedSaveKeepsTheChanges) {
    FileDialogScript dialogs;
    MessageBoxScript script;
    script.AnswerAllWith(IDOK);   // the writer's own error message, when it shows one

    MakeEdit();
    Document* doc = g_App.currentDocument;
    std::string bad = "C:\\no such folder\\First.QRO";
    dialogs.Choose(bad);
    Command(kSaveAs);
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(dialogs.Dialogs()[0].initialName, "Design1.QRO");
    EXPECT_EQ(g_App.saveFailed, 1);
    EXPECT_EQ(doc->redoCount, 1);
    EXPECT_EQ(TitleOf(DesignWindows()[0]), "First.QRO");

    // The design now has a path: Save writes there without a dialog, and fails again.
    Command(kSave);
    EXPECT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_EQ(doc->redoCount, 1);

    // A second unnamed design is offered the next number.
    Command(kNew);
    dialogs.Cancel();
    Command(kSaveAs);
    ASSERT_EQ(dialogs.Dialogs().size(), 2u);
    EXPECT_EQ(dialogs.Dialogs()[1].initialName, "Design2.QRO");
    EXPECT_EQ(g_App.saveFailed, 1);
    g_App.currentDocument->redoCount = 0;
    doc->redoCount = 0;
}

// The whole road of a design file, as a user takes it.
TEST_F(FileCommandsTest, NewSaveCloseAndReopenFromRecentCommandLineAndSecondInstance) {
    FileDialogScript dialogs;
    MessageBoxScript script;
    std::string path = folder_ + "\\My House.QRO";

    // A cancelled Save As from the menu does not block a later close that saves.
    dialogs.Cancel();
    Command(kSaveAs);
    MakeEdit();
    script.Answer(IDYES);
    dialogs.Choose(path);
    Command(kClose);
    EXPECT_TRUE(DesignWindows().empty());
    ASSERT_FALSE(ReadFileBytes(path).empty());

    // From the recent list: a new window titled with the path, with the three floors.
    Command(kFirstRecent);
    ASSERT_EQ(DesignWindows().size(), 1u);
    EXPECT_EQ(TitleOf(DesignWindows()[0]), path);
    ASSERT_NE(g_App.currentDocument->path, nullptr);
    EXPECT_EQ(std::string(g_App.currentDocument->path), path);
    EXPECT_NE(FindLayerByName("Third Floor"), nullptr);
    EXPECT_EQ(g_App.currentDocument->redoCount, 0);
    Command(kClose);

    // From the command line.
    char named[MAX_PATH];
    lstrcpynA(named, path.c_str(), sizeof named);
    Command(kNew);
    SendFrameCommandWithAddress(frame_, kOpenNamed, named);
    EXPECT_EQ(TitleOf(DesignWindows()[0]), path);

    // From a second instance through the shared preferences; the request is used up.
    std::string shared = SharedPreferences();
    WritePrivateProfileStringA("CmdLine", "Open", path.c_str(), shared.c_str());
    Command(kNew);
    Command(kSecondInstanceOpen, g_App.installationNumber);
    char left[64] = "";
    GetPrivateProfileStringA("CmdLine", "Open", "", left, sizeof left, shared.c_str());
    EXPECT_STREQ(left, "empty");
    EXPECT_EQ(TitleOf(DesignWindows()[0]), path);
}

TEST_F(FileCommandsTest, SecondInstanceRequestOfAnotherInstallationIsIgnored) {
    if (!g_App.sharedDataFolder) {
        GTEST_SKIP() << "no shared data folder";
    }
    std::string shared = SharedPreferences();
    std::string damaged = DamagedDesign("Other.QRO");
    WritePrivateProfileStringA("CmdLine", "Open", damaged.c_str(), shared.c_str());
    Command(kSecondInstanceOpen, g_App.installationNumber + 2);
    char left[MAX_PATH] = "";
    GetPrivateProfileStringA("CmdLine", "Open", "", left, sizeof left, shared.c_str());
    EXPECT_EQ(std::string(left), damaged);
    EXPECT_EQ(TitleOf(DesignWindows()[0]), "Untitled1");
    WritePrivateProfileStringA("CmdLine", "Open", "empty", shared.c_str());
}

TEST_F(FileCommandsTest, PreferencesWrittenByOneRunAreReadByTheNext) {
    std::string design = folder_ + "\\Kept.QRO";
    AddRecentDesign(design.c_str());
    g_App.toolGuides = 1;
    WriteToolGuidesSetting();
    g_App.themeColor1 = RGB(10, 20, 30);
    WriteThemeColorSettings();
    Stop();

    g_App.toolGuides = 0;
    g_App.themeColor1 = RGB(242, 242, 242);
    ASSERT_TRUE(Start());
    EXPECT_EQ(g_App.toolGuides, 1);
    EXPECT_EQ(g_App.themeColor1, RGB(10, 20, 30));
    char label[600] = "";
    GetMenuStringA(g_Windows.mainMenu, kFirstRecent, label, sizeof label, MF_BYCOMMAND);
    EXPECT_EQ(std::string(label), "&1   " + design);
    g_App.themeColor1 = RGB(242, 242, 242);
    g_App.toolGuides = 0;
}

} // namespace

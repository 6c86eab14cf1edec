// Closing the workshop: the question the run asks, the exchange file written back in the host's
// layout, the one message to the host, and the closes that must leave the frame open; the older
// layouts an open object file is exported to.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "core/app/app_state.h"
#include "io/file_dialogs.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "workshop/app/command_line.h"
#include "workshop/app/startup.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/frame/frame_window.h"
#include "workshop/model/document.h"
#include "object_file_builder.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

constexpr char kUpdateQuestion[] = "Update changes to Object in Current Design?";
constexpr char kProfileQuestion[] = "Automatically Generate 2D Profile?";

// A host's command line for the exchange file in `folder`.
std::string HostLine(const std::string& folder, const char* tail) {
    // Nothing separates the file name from the tail, so the letter follows the extension directly,
    // as in Vextor.TMPE 1500 C.
    return folder + "\\Vextor.TMP" + tail;
}

// The first ten bytes of an object file: version, layer-record marker, settings block length.
std::string Header(int32_t version, int32_t settingsLength) {
    // The fields take 4, 2 and 4 bytes. The tests compare just these ten, which are enough to tell
    // the layouts apart without fixing the rest of the file.
    return Big32(version) + Big16(2) + Big32(settingsLength);
}

// One row of expectations. The closing test reads tail as the end of a command line, while the
// export test below puts a file name there.
struct HostCase {
    const char* tail; // what follows the exchange path on the host's line
    int32_t version;
    int32_t settingsLength;
};

class ClosingTest : public WorkshopRunTest, public testing::WithParamInterface<HostCase> {};

} // namespace

TEST_P(ClosingTest, YesWritesTheObjectBackInTheHostsLayoutAndTellsTheHostOnce) {
    const HostCase& c = GetParam();
    ApplyStartRequest(ParseCommandLine(HostLine(folder_, c.tail).c_str()), false);
    AddSquare(0.0f, 0.0f, 10.0f, false);
    // The counters have to exist before the close, since a broadcast sent earlier than its
    // listener would be missed.
    BroadcastCounter closing("WORKBENCH CLOSING");
    BroadcastCounter notUpdated("WORKBENCH CLOSING WITH NO UPDATE");
    MessageBoxScript boxes;
    // Answers are used up in the order they are queued: Yes to updating the design, then No to the
    // generated profile.
    boxes.Answer(IDYES);
    boxes.Answer(IDNO);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    // Closing goes on through queued messages, so the queue is run until it is quiet before the
    // window, the boxes and the counts are checked.
    PumpMessagesUntilIdle(50, 3000);
    EXPECT_FALSE(IsWindow(frame_));
    // An ASSERT, because the next lines index both boxes and must not run when fewer were shown.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, kUpdateQuestion);
    EXPECT_EQ(boxes.Shown()[1].text, kProfileQuestion);
    EXPECT_EQ(closing.Count(), 1);
    EXPECT_EQ(notUpdated.Count(), 0);
    const std::string bytes = ReadFileBytes(folder_ + "\\Vextor.TMP");
    ASSERT_GE(bytes.size(), 10u);
    EXPECT_EQ(bytes.substr(0, 10), Header(c.version, c.settingsLength)) << c.tail;
}

// The number in the tail chooses the layout. 1500, 1400, 1200 and 9000 lead to versions 10004 down
// to 10001, while 7777 and a bare E both end at 10000. Versions 10001 and 10000 share the settings
// length 680, so only the version field separates them.
INSTANTIATE_TEST_SUITE_P(Hosts, ClosingTest,
                         testing::Values(HostCase{"E 1500 C", 10004, 2880}, HostCase{"M 1400 C", 10003, 2876},
                                         HostCase{"E 1200 C", 10002, 2358}, HostCase{"E 9000 C", 10001, 680},
                                         HostCase{"E 7777 C", 10000, 680}, HostCase{"E", 10000, 680}));

TEST_F(WorkshopRunTest, NoAndCancelWriteNothing) {
    ApplyStartRequest(ParseCommandLine(HostLine(folder_, "E 1500 C").c_str()), false);
    AddSquare(0.0f, 0.0f, 10.0f, false);
    BroadcastCounter closing("WORKBENCH CLOSING");
    BroadcastCounter notUpdated("WORKBENCH CLOSING WITH NO UPDATE");
    MessageBoxScript boxes;
    boxes.Answer(IDCANCEL);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    PumpMessagesUntilIdle(50, 3000);
    EXPECT_TRUE(IsWindow(frame_)) << "Cancel keeps the workshop open";
    EXPECT_TRUE(IsWindowVisible(frame_));
    EXPECT_NE(ActiveDesignWindow(), nullptr);
    // The sum is 0 only if neither message went out: a cancelled close tells the host nothing at
    // all.
    EXPECT_EQ(closing.Count() + notUpdated.Count(), 0);

    // The same script serves both closes, so its list of shown boxes keeps growing. The two
    // counted at the end are one for Cancel and one for No.
    boxes.Answer(IDNO);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    PumpMessagesUntilIdle(50, 3000);
    EXPECT_FALSE(IsWindow(frame_));
    EXPECT_EQ(closing.Count(), 0);
    EXPECT_EQ(notUpdated.Count(), 1);
    // The file never existed in this test's folder, so its absence covers the cancelled close as
    // well as the refused one.
    EXPECT_EQ(GetFileAttributesA((folder_ + "\\Vextor.TMP").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(boxes.Shown().size(), 2u) << "No asks nothing more";
}

TEST_F(WorkshopRunTest, AFailedWriteBackKeepsTheWorkshopOpen) {
    ApplyStartRequest(ParseCommandLine(HostLine(folder_, "E 1500 C").c_str()), false);
    AddSquare(0.0f, 0.0f, 10.0f, false);
    // The per-user folder has gone: the exchange file cannot be written.
    const std::string gone = folder_ + "\\gone";
    // The pointer is kept so that it can be put back before the checks. Otherwise a failed ASSERT
    // would leave the global pointing into a local string that has been destroyed.
    char* kept = g_App.userDataFolder;
    // The command line still names a file in a folder that exists, yet the write fails: the
    // exchange file is written by way of this folder.
    g_App.userDataFolder = const_cast<char*>(gone.c_str());
    BroadcastCounter closing("WORKBENCH CLOSING");
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    boxes.Answer(IDNO);
    // The third answer is for the error box that follows the two usual questions.
    boxes.Answer(IDOK);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    PumpMessagesUntilIdle(50, 3000);
    g_App.userDataFolder = kept;
    EXPECT_TRUE(IsWindow(frame_));
    EXPECT_TRUE(IsWindowVisible(frame_));
    EXPECT_NE(ActiveDesignWindow(), nullptr) << "the design is still there to be saved";
    EXPECT_EQ(closing.Count(), 0);
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_NE(boxes.Shown()[2].text.find("could not be written back"), std::string::npos);
}

TEST_F(WorkshopRunTest, HostsCloseNowClosesWithoutAskingButNotAWorkshopWithoutAHost) {
    // Registering the same text gives the same message number throughout the session, so this is
    // the number the frame listens for.
    const UINT closeNow = RegisterWindowMessageA("WORKBENCH CLOSE NOW WITH NO UPDATE");
    AddSquare(0.0f, 0.0f, 10.0f, false);
    // This counter spans both blocks. A final count of 1 therefore also shows that the ignored
    // request announced nothing.
    BroadcastCounter notUpdated("WORKBENCH CLOSING WITH NO UPDATE");
    {
        MessageBoxScript boxes; // no box may show
        g_Workshop.StandaloneMode = true;
        SendMessageA(frame_, closeNow, 0, 0);
        PumpMessagesUntilIdle(50, 2000);
        EXPECT_TRUE(IsWindow(frame_)) << "a workshop without a host has no host to obey";
        EXPECT_TRUE(boxes.Shown().empty());
    }
    {
        MessageBoxScript boxes;
        // A host's command line ends the standalone state set above, and the same message is
        // obeyed from here on, even with an unsaved square in the design.
        ApplyStartRequest(ParseCommandLine(HostLine(folder_, "E 1500 C").c_str()), false);
        SendMessageA(frame_, closeNow, 0, 0);
        PumpMessagesUntilIdle(50, 2000);
        EXPECT_FALSE(IsWindow(frame_));
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(notUpdated.Count(), 1);
    }
}

namespace {

// The dialog hook is a plain function and can't capture anything, so the path it should choose is
// handed over through this global. Set it before the command that opens the dialog.
std::string g_chosenPath;
std::string g_proposedName;

// Plays the part of a user who picks g_chosenPath: fills the record as the system's dialog would
// and reports success. lstrcpynA cuts at the buffer's size and keeps the terminating null.
bool ChooseGivenPath(bool save, OPENFILENAMEA* record) {
    EXPECT_TRUE(save);
    g_proposedName = record->lpstrFile;
    lstrcpynA(record->lpstrFile, g_chosenPath.c_str(), record->nMaxFile);
    if (record->lpstrFileTitle) {
        lstrcpynA(record->lpstrFileTitle, "Older.QOB", record->nMaxFileTitle);
    }
    return true;
}

// Returning false is how a dialog closed with Cancel reports itself, and the record is left as it
// was.
bool CancelDialog(bool, OPENFILENAMEA*) {
    return false;
}

} // namespace

TEST_F(WorkshopRunTest, AnOpenObjectExportsToTheOlderLayoutAndSavesInTheNewest) {
    // An object file of the newest layout, opened as a file from the command line would be.
    g_Workshop.StandaloneMode = true;
    const std::string original = folder_ + "\\Chair.QOB";
    g_chosenPath = original;
    FileDialogHook previous = SetFileDialogHook(&ChooseGivenPath);
    MessageBoxScript boxes;
    boxes.AnswerAllWith(IDNO);
    AddSquare(0.0f, 0.0f, 10.0f, false);
    // The new design has no path yet, so this first Save goes through the dialog hook and creates
    // Chair.QOB.
    Command(IDM_WS_SAVE);
    ASSERT_EQ(ReadFileBytes(original).substr(0, 10), Header(10004, 2880));
    // The message carries only a pointer to the path, so the string must outlive its handling. It
    // does, being a local of the whole test.
    Command(IDM_WS_OPEN_PATH, reinterpret_cast<LPARAM>(original.c_str()));
    char title[64] = "";
    GetWindowTextA(ActiveDesignWindow(), title, sizeof title);
    // The dialog hook always supplies the title Older.QOB, so Chair.QOB can only have come from
    // the path that was opened.
    EXPECT_STREQ(title, "Chair.QOB");

    // Each export writes its older layout; Save then writes the newest again.
    const HostCase exports[] = {{"Older7.QOB", 10000, 680}, {"Older8.QOB", 10001, 680},
                                {"Older14.QOB", 10003, 2876}, {"Older.QOB", 10002, 2358}};
    // Runs parallel to exports: the same index gives the command and the file and layout expected
    // from it. The export to Older.QOB comes last, and the Save after the loop depends on that.
    const int commands[] = {IDM_WS_EXPORT_7, IDM_WS_EXPORT_8, IDM_WS_EXPORT_14, IDM_WS_EXPORT_12};
    for (size_t i = 0; i < 4; i++) {
        g_chosenPath = folder_ + "\\" + exports[i].tail;
        Command(commands[i]);
        EXPECT_EQ(ReadFileBytes(g_chosenPath).substr(0, 10), Header(exports[i].version, exports[i].settingsLength))
            << commands[i];
    }
    const std::string older = g_chosenPath;
    // The last export left layout 10002 with 2358 bytes of settings in Older.QOB. This Save has to
    // replace it in that same file.
    Command(IDM_WS_SAVE);
    EXPECT_EQ(ReadFileBytes(older).substr(0, 10), Header(10004, 2880))
        << "Save writes the newest layout again";
    EXPECT_EQ(ReadFileBytes(original).substr(0, 10), Header(10004, 2880));
    SetFileDialogHook(previous);
}

TEST_F(WorkshopRunTest, WithoutAHostYesSavesAndACancelledSaveKeepsTheWorkshopOpen) {
    g_Workshop.StandaloneMode = true;
    AddSquare(0.0f, 0.0f, 10.0f, false);
    BroadcastCounter closing("WORKBENCH CLOSING");
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    // The answer is Yes, but the file dialog then reports Cancel. With nothing saved the close
    // must be given up, or the design would be lost.
    FileDialogHook previous = SetFileDialogHook(&CancelDialog);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    PumpMessagesUntilIdle(50, 3000);
    EXPECT_TRUE(IsWindow(frame_));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Without a host the question is about saving, not about updating the current design.
    EXPECT_EQ(boxes.Shown()[0].text, "Save changes before closing?");

    g_chosenPath = folder_ + "\\Kept.QOB";
    SetFileDialogHook(&ChooseGivenPath);
    boxes.Answer(IDYES);
    // This second close gets as far as writing the file, so it also meets the profile question,
    // which the cancelled one never reached.
    boxes.Answer(IDNO);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    PumpMessagesUntilIdle(50, 3000);
    SetFileDialogHook(previous);
    EXPECT_FALSE(IsWindow(frame_));
    EXPECT_EQ(ReadFileBytes(g_chosenPath).substr(0, 10), Header(10004, 2880));
    EXPECT_EQ(closing.Count(), 0) << "no host is told";
}

} // namespace workshop_test

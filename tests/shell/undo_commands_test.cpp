// Undo on the real frame: Undo and Redo from the Edit menu with their captions, the recovery copy
// that follows the design until it is saved or closed, and the Undo Preferences dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "io/undo_ring.h"
#include "shell/shell_windows.h"
#include "shell/undo_preferences.h"
#include "shell/undo_preferences_ids.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

// Drives undo through the frame's menu commands and checks it from three sides: the menu captions,
// the files in the Undo and Recovery folders, and the counters in the current document. Edits come
// from MakeEdit, whose text turns up in the Undo caption. The Undo Preferences tests mostly create
// the dialog modeless and queue the answers to its questions before they press OK. The document's
// redoCount tells whether there are unsaved changes, and the tests that end with edits pending set
// it back to 0.
constexpr WORD kClose = IDM_FILE_CLOSE, kSaveAs = IDM_FILE_SAVE_AS, kUndo = IDM_EDIT_UNDO,
               kRedo = IDM_EDIT_REDO, kUndoPreferences = IDM_EDIT_UNDO_PREFERENCES;
// The text is compared character by character, so the two blanks between the sentences count.
constexpr char kLevelsQuestion[] =
    "Changing the Undo Levels will clear the existing Undo history.  Do you want to change the Undo Levels?";
constexpr char kDeactivateQuestion[] =
    "Deactivating Undo will also deactivate the Auto-Recovery feature which attempts to recover unsaved "
    "designs in "
    "the event of a power failure.\n\nAre you sure you want to Deactivate Undo?";

using UndoCommandsTest = DesignRunTest;

// The text of a menu item after the menu was opened, and whether it can be chosen.
std::string MenuItem(HWND frame, UINT id, bool* enabled) {
    // The captions and the greyed state are brought up to date when the menu opens. Without this
    // message the strings read below could be left over from an earlier state.
    SendMessageA(frame, WM_INITMENU, reinterpret_cast<WPARAM>(g_Windows.mainMenu), 0);
    char text[128] = "";
    // For an id that the menu lacks the text stays empty, and GetMenuState returns all bits set,
    // so the item counts as disabled.
    GetMenuStringA(g_Windows.mainMenu, id, text, sizeof text, MF_BYCOMMAND);
    *enabled = !(GetMenuState(g_Windows.mainMenu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    return text;
}

TEST_F(UndoCommandsTest, UndoAndRedoRunFromTheEditMenuUnderTheirCaptions) {
    bool enabled = true;
    LeaveQuickStart();
    EXPECT_EQ("&Undo\tCtrl+Z", MenuItem(frame_, kUndo, &enabled));
    EXPECT_FALSE(enabled);
    MakeEdit("Wall Tool");
    MakeEdit("Delete");
    EXPECT_EQ("&Undo Delete\tCtrl+Z", MenuItem(frame_, kUndo, &enabled));
    EXPECT_TRUE(enabled);
    EXPECT_EQ("&Redo\tCtrl+Y", MenuItem(frame_, kRedo, &enabled));
    EXPECT_FALSE(enabled);

    Command(kUndo);
    // The count goes up with an edit and down with an undo: the two edits made it 2, Undo leaves
    // 1, and Redo below brings back 2. Saving sets it to 0, as the next test shows.
    EXPECT_EQ(1, g_App.currentDocument->redoCount);
    EXPECT_EQ("&Undo Wall Tool\tCtrl+Z", MenuItem(frame_, kUndo, &enabled));
    EXPECT_EQ("&Redo Delete\tCtrl+Y", MenuItem(frame_, kRedo, &enabled));
    EXPECT_TRUE(enabled);
    Command(kRedo);
    EXPECT_EQ(2, g_App.currentDocument->redoCount);
    EXPECT_EQ("&Redo\tCtrl+Y", MenuItem(frame_, kRedo, &enabled));
    // Zero is what a saved design has, so the design no longer counts as changed when the test
    // ends.
    g_App.currentDocument->redoCount = 0;
}

TEST_F(UndoCommandsTest, TheRecoveryCopyFollowsTheDesignUntilItIsSavedOrClosed) {
    Document* doc = g_App.currentDocument;
    const std::string recovery =
        UserDataPath("Recovery") + "\\recovery_" + std::to_string(doc->documentNumber) + ".dat";
    EXPECT_TRUE(ReadFileBytes(recovery).empty()) << "the quick-start screen stores nothing";
    LeaveQuickStart();
    MakeEdit("Wall Tool");
    // The ring starts at slot 1, so the state after the first edit is in slot 2. The recovery copy
    // must equal that newest slot byte for byte.
    const std::string slot =
        UserDataPath("Undo") + "\\undo_" + std::to_string(doc->documentNumber) + "_2.dat";
    ASSERT_FALSE(ReadFileBytes(recovery).empty());
    EXPECT_TRUE(ReadFileBytes(slot) == ReadFileBytes(recovery));

    FileDialogScript dialogs;
    dialogs.Choose(folder_ + "\\Kept.QRO");
    Command(kSaveAs);
    EXPECT_EQ(0, doc->redoCount);
    EXPECT_TRUE(ReadFileBytes(recovery).empty()) << "a saved design needs no recovery copy";

    MakeEdit("Wall Tool");
    EXPECT_FALSE(ReadFileBytes(recovery).empty());
    MessageBoxScript script;
    // The edit after the save makes Close ask its question. No drops the change, and the recovery
    // and undo files must go all the same. From here on the test looks at the folders and no
    // longer at doc.
    script.Answer(IDNO);
    Command(kClose);
    EXPECT_EQ(1u, script.Shown().size());
    EXPECT_TRUE(FilesInFolder(UserDataPath("Recovery")).empty()) << "an orderly close leaves no recovery file";
    EXPECT_TRUE(FilesInFolder(UserDataPath("Undo")).empty()) << "nor undo files";
}

// The dialog run modeless, so that a test can fill it and press its buttons.
class UndoPreferencesTest : public DesignRunTest {
  protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        LeaveQuickStart();
        // Two edits move the ring away from slot 1, so that a reset can be told from a ring that
        // was left alone.
        MakeEdit("Wall Tool");
        MakeEdit("Wall Tool");
    }

    // Opens the dialog, types `levels`, sets the deactivate box and presses OK with `answers`
    // for the questions.
    void RunDialog(const char* levels, bool deactivate, std::initializer_list<int> answers,
                   MessageBoxScript* script) {
        // CreateDialogParamA returns at once, where a modal call would hold the test until the
        // dialog closed.
        HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_UNDO_PREFERENCES),
                                         frame_, UndoPreferencesDlgProc, 0);
        EXPECT_NE(nullptr, dialog);
        char shown[16] = "";
        GetDlgItemTextA(dialog, IDC_UNDO_LEVELS, shown, sizeof shown);
        // Before anything is typed, the dialog must show the settings in force, which in the table
        // test are those left by the case before.
        EXPECT_EQ(std::to_string(g_App.undoLevels), shown);
        EXPECT_EQ(g_App.undoDisabled ? BST_CHECKED : BST_UNCHECKED,
                  IsDlgButtonChecked(dialog, IDC_UNDO_DEACTIVATE));
        SetDlgItemTextA(dialog, IDC_UNDO_LEVELS, levels);
        if (deactivate != (IsDlgButtonChecked(dialog, IDC_UNDO_DEACTIVATE) == BST_CHECKED)) {
            // BM_CLICK turns the box over, so it is sent only if the box differs from what is
            // wanted. Unlike setting the check mark directly, it also notifies the dialog as a
            // real click does.
            SendDlgItemMessageA(dialog, IDC_UNDO_DEACTIVATE, BM_CLICK, 0, 0);
        }
        for (int answer : answers) {
            // The questions appear while OK is being handled inside SendMessageA, so their answers
            // have to be waiting by then.
            script->Answer(answer);
        }
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        // Destroyed here whether the input was accepted or refused, so each run starts with a
        // fresh dialog.
        DestroyWindow(dialog);
    }

    bool RingWasReset() const {
        const Document* doc = g_App.currentDocument;
        // Oldest, current and newest all at slot 1 means that one state is stored, with nothing to
        // undo or redo.
        return doc->undoOldest == 1 && doc->undoCurrent == 1 && doc->undoNewest == 1;
    }
};

TEST_F(UndoPreferencesTest, NewLevelsAskBeforeTheHistoryGoesAndTurningUndoOffAsksToo) {
    MessageBoxScript script;
    struct Case {
        const char* levels;
        bool deactivate;
        // 0 stands for no answer, in the rows where no question is expected.
        int answer;
        const char* question;
        int32_t levelsAfter;
        uint8_t enabledAfter;
    } cases[] = {
        {"10", false, IDNO, kLevelsQuestion, 25, 1},
        {"10", false, IDYES, kLevelsQuestion, 10, 1},
        {"10", false, 0, nullptr, 10, 1},
        {"10", true, IDNO, kDeactivateQuestion, 10, 1},
        {"10", true, IDYES, kDeactivateQuestion, 10, 0},
        // With undo off, a new number is taken without asking; keeping it off asks again.
        {"40", true, IDYES, kDeactivateQuestion, 40, 0},
        {"30", false, 0, nullptr, 30, 1},
    };
    // The cases build on each other and can't be reordered. From 25 levels, No keeps 25 and Yes
    // makes them 10; 10 typed again is no change and brings no question. Then undo goes off, takes
    // 40 while off, and comes back on with 30.
    for (const Case& c : cases) {
        // The script keeps every box shown since the test began, so only the growth of its list
        // tells whether this case asked.
        const size_t shownBefore = script.Shown().size();
        // While undo is on, a new edit moves the ring off slot 1 again, so that the check for a
        // reset proves something in every case.
        MakeEdit("Wall Tool");
        const int32_t changes = g_App.currentDocument->redoCount;
        RunDialog(c.levels, c.deactivate,
                  c.answer ? std::initializer_list<int>{c.answer} : std::initializer_list<int>{}, &script);
        const std::string what = std::string(c.levels) + (c.deactivate ? " off" : " on");
        ASSERT_EQ(shownBefore + (c.question ? 1 : 0), script.Shown().size()) << what;
        if (c.question) {
            EXPECT_EQ(c.question, script.Shown().back().text) << what;
        }
        EXPECT_EQ(c.levelsAfter, g_App.undoLevels) << what;
        EXPECT_EQ(c.enabledAfter ? 0 : 1, g_App.undoDisabled) << what;
        // Every OK starts each design's history again, whatever was answered; the changes stay.
        EXPECT_EQ(changes, g_App.currentDocument->redoCount) << what;
        if (!g_App.undoDisabled) {
            EXPECT_TRUE(RingWasReset()) << what;
        } else {
            // With undo off there is no current slot, which the document marks with -1.
            EXPECT_EQ(-1, g_App.currentDocument->undoCurrent) << what;
        }
    }
    g_App.currentDocument->redoCount = 0;
}

TEST_F(UndoPreferencesTest, LevelsOutsideOneToFiftyAreRefusedAndTheMenuCommandOpensTheDialog) {
    MessageBoxScript script;
    // Both neighbours of the range, an empty box and a negative number get the same refusal.
    for (const char* levels : {"0", "51", "", "-3"}) {
        const int32_t current = g_App.currentDocument->undoCurrent;
        script.Answer(IDOK);
        RunDialog(levels, false, {}, &script);
        EXPECT_EQ("Please enter a number of Undo Levels from 1 to 50.", script.Shown().back().text) << levels;
        EXPECT_EQ(25, g_App.undoLevels) << levels;
        // The refusal comes before any reset: the two edits of SetUp keep their place in the ring.
        EXPECT_EQ(current, g_App.currentDocument->undoCurrent) << levels << ": nothing was reset";
    }

    DialogDriver driver;
    // The dialog is expected before the command is given, because the callback has to act while
    // the dialog is open; the posted Cancel then closes it.
    driver.Expect("Undo Preferences", [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    const int32_t current = g_App.currentDocument->undoCurrent;
    Command(kUndoPreferences);
    EXPECT_EQ(1u, driver.Seen().size());
    EXPECT_EQ(current, g_App.currentDocument->undoCurrent) << "Cancel changes nothing";
    g_App.currentDocument->redoCount = 0;
}

} // namespace

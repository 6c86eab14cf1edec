// The estimator's program in this process: the start-up run on an exchange file, the tabs, the
// closing messages the design program waits for on every way out, the close it asks for while a
// dialog is open, the costs handed back and returned at the next start, and Save.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/records/addon_blocks.h"
#include "core/records/document.h"
#include "core/win32/html_help.h"
#include "estimator/design_store.h"
#include "estimator/estimate_records.h"
#include "estimator/estimation_file.h"
#include "estimator/estimator_commands.h"
#include "estimator/estimator_exports.h"
#include "estimator/estimator_file_dialogs.h"
#include "estimator/estimator_frame.h"
#include "estimator/estimator_ids.h"
#include "estimator/estimator_main.h"
#include "estimator/estimator_state.h"
#include "estimator/hand_over.h"
#include "estimator/sheet_notices.h"
#include "estimator/sheet_set.h"
#include "example_designs/example_designs.h"
#include "exchange/exchange_file.h"
#include "spreadsheet/sheet_window.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

// The message names in SetUp and in the tests spell this number out, so they have to change with
// it.
constexpr long kSession = 4242;

// Counts the hand-over messages of the session as the design program's frame receives them.
struct Listener {
    // The numbers Windows gives to the registered message names. The same name yields the same
    // number wherever it is registered, so the estimator's messages can be recognised here.
    UINT open, update, noUpdate;
    int opens = 0, updates = 0, noUpdates = 0;
};
Listener* g_Listener = nullptr;

// Message 0 is passed over because 0 is also what a failed registration returns; it would be
// counted as a hand-over message. Without a current listener nothing is counted.
LRESULT CALLBACK ListenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_Listener && message != 0) {
        if (message == g_Listener->open) {
            g_Listener->opens++;
        } else if (message == g_Listener->update) {
            g_Listener->updates++;
        } else if (message == g_Listener->noUpdate) {
            g_Listener->noUpdates++;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// The dialogs answer as the test says: the button pressed, and what the dialog showed.
struct DialogScript {
    // The defaults press OK and do nothing while the dialog is open. SetUp puts them back, so a
    // test changes only what it needs.
    int button = IDOK;
    std::string cancelText;
    void (*during)() = nullptr;   // runs while the dialog is open
};
DialogScript g_Dialog;

// Stands in for the estimator's modal dialog. A modeless one is created from the same template and
// procedure, so the call returns at once instead of waiting for a user: show it, note its Cancel
// text, run the test's hook, press the button, destroy it.
INT_PTR ScriptedDialog(HWND owner, const char* name, DLGPROC procedure, LPARAM param) {
    // Marks the frame as busy for as long as this function runs, which the test of a closing
    // request during a dialog depends on.
    BusyScope busy(g_EstimatorState.frameWindow);
    HWND dialog = CreateDialogParamA(GetModuleHandleA(nullptr), name, owner, procedure, param);
    if (!dialog) {
        ADD_FAILURE() << "no dialog template";
        return -1;
    }
    ShowWindow(dialog, SW_SHOWNA);
    char text[64] = "";
    GetDlgItemTextA(dialog, IDCANCEL, text, sizeof text);
    g_Dialog.cancelText = text;
    if (g_Dialog.during) {
        g_Dialog.during();
    }
    SendMessageA(dialog, WM_COMMAND, g_Dialog.button, 0);
    // EndDialog hides a dialog, so one that is still visible has not accepted the button. OK is
    // therefore returned only when it was pressed and the dialog ended; all else counts as 0.
    const bool ended = !IsWindowVisible(dialog);
    DestroyWindow(dialog);
    return g_Dialog.button == IDOK && ended ? IDOK : 0;
}

std::string g_ChosenPath;

// An empty path plays the user who cancels. The caller's buffer is taken to hold 512 characters.
bool ScriptedFile(HWND, EstimatorFileKind, bool, char* path) {
    snprintf(path, 512, "%s", g_ChosenPath.c_str());
    return !g_ChosenPath.empty();
}

class EstimatorFrameTest : public testing::Test {
protected:
    void SetUp() override {
        saved_ = g_App;
        folder_ = MakeTempFolder("estimatorframe");
        ASSERT_TRUE(WriteExampleContent(folder_));
        // Kept in a member because the application state is given a pointer to it, which must stay
        // good for the whole test.
        snprintf(program_, sizeof program_, "%s", folder_.c_str());
        exchange_ = folder_ + "\\Data.QXF";
        listener_.open = RegisterWindowMessageA("PLUGIN NOTIFY OPEN #4242");
        listener_.update = RegisterWindowMessageA("PLUGIN NOTIFY CLOSING UPDATE #4242");
        listener_.noUpdate = RegisterWindowMessageA("PLUGIN NOTIFY CLOSING NO UPDATE #4242");
        g_Listener = &listener_;
        WNDCLASSA listenerClass = {};
        listenerClass.lpfnWndProc = ListenerProc;
        listenerClass.hInstance = GetModuleHandleA(nullptr);
        listenerClass.lpszClassName = "HandOverListener";
        // The class stays registered after a test. Later calls in the same process fail, and the
        // window is made from the class already there.
        RegisterClassA(&listenerClass);
        // A top-level window without an owner, never shown: a message broadcast to all windows
        // reaches it, which a message-only window would miss.
        listenerWindow_ = CreateWindowExA(0, "HandOverListener", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                          nullptr, nullptr);
        g_Dialog = DialogScript();
        // From here on the estimator's dialogs and file questions go to the scripts. TearDown puts
        // the real functions back.
        g_RunEstimatorDialog = ScriptedDialog;
        g_AskEstimatorFile = ScriptedFile;
        g_ChosenPath.clear();
    }
    void TearDown() override {
        if (frame_ && IsWindow(frame_)) {
            // Set before the frame goes, so that it goes down as on the design program's request.
            g_HandOver.hubClose = true;
            DestroyWindow(frame_);
        }
        // A quit message left in the queue would end the message loop of the next test.
        DrainQuit();
        // The cost lists of one test must not price the next one's estimate.
        DeleteFileA(g_HandOver.masterListPath);
        DeleteFileA(g_HandOver.backupListPath);
        DestroyWindow(listenerWindow_);
        g_Listener = nullptr;
        g_RunEstimatorDialog = RunEstimatorDialog;
        g_AskEstimatorFile = AskEstimatorFile;
        g_App = saved_;
        // Comes after the cost lists are deleted, since their paths are taken from this state.
        ResetHandOverState();
        RemoveFolderTree(folder_);
    }

    // The design program's side: the house written for the estimator, with the estimator's block
    // it kept from the last run when there is one.
    void WriteHouse(const std::string& block = std::string()) {
        // For the time of the writing this process plays the design program, with its folders and
        // session number. The saved state returns at the end, so the estimator has to learn them
        // from the exchange file.
        g_App.programFolder = program_;
        g_App.sharedDataFolder = program_;
        g_App.SessionId = kSession;
        Document* doc = CreateEstimatorDocument();
        FindExampleDesign("house")->build();
        if (!block.empty()) {
            // The block is two records, a header and its bytes, attached to the document so that
            // it is saved with the design.
            AddonDataBlock* kept = AllocRecordOf<AddonDataBlock>("AddonDataBlock");
            kept->addonId = kEstimatorAddonId;
            kept->size = static_cast<int32_t>(block.size());
            kept->bytes = AllocRecord(block.size(), "AddonBlockBytes");
            memcpy(kept->bytes, block.data(), block.size());
            doc->addOnBlocks = kept;
        }
        EXPECT_TRUE(SaveExchangeFile(exchange_.c_str(), kEstimatorAddonId, 15000, 15000));
        // Both records are freed by hand, and the document's pointer is cleared before the
        // document is freed, so that it no longer refers to them.
        if (AddonDataBlock* kept = doc->addOnBlocks) {
            FreeRecord(kept->bytes);
            FreeRecord(kept);
            doc->addOnBlocks = nullptr;
        }
        FreeEstimatorDocument(doc);
        g_App = saved_;
    }

    // The estimator started on the exchange file, its start-up run done.
    void Start() {
        // The argument is the exchange file's path, an asterisk and a name.
        const std::string arguments = exchange_ + "*Domivo";
        PrepareEstimator(GetModuleHandleA(nullptr), arguments.c_str());
        ASSERT_TRUE(RegisterEstimatorClasses(GetModuleHandleA(nullptr)));
        HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_ESTIMATOR_MENU));
        frame_ = CreateEstimatorFrame(GetModuleHandleA(nullptr), menu, 1280, 1024);
        ASSERT_NE(nullptr, frame_);
        ShowWindow(frame_, SW_SHOWNORMAL);
        // The start command is sent by hand and returns when the start-up run is over, options
        // dialog included, so g_Dialog must be set before Start. Pumping then delivers what was
        // posted meanwhile, such as the opening message.
        SendMessageA(frame_, WM_COMMAND, IDM_EST_START, 0);
        PumpMessagesUntilIdle();
    }

    // Removes quit messages alone and leaves all others queued.
    static void DrainQuit() {
        MSG message;
        while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    // The frame may close by a posted message, so the queue is emptied before the window is
    // tested.
    bool Closed() {
        PumpMessagesUntilIdle();
        return !IsWindow(frame_);
    }

    AppState saved_ = {};
    std::string folder_;
    std::string exchange_;
    char program_[MAX_PATH] = "";
    Listener listener_;
    HWND listenerWindow_ = nullptr;
    HWND frame_ = nullptr;
};

TEST_F(EstimatorFrameTest, StartUpAnnouncesAsksTheOptionsAndFillsTheOverview) {
    WriteHouse();
    Start();
    EXPECT_EQ(1, listener_.opens);
    // At start-up the dialog's Cancel button reads "Exit", because it leaves the program there.
    EXPECT_EQ("Exit", g_Dialog.cancelText);
    Sheet* overview = SheetOf(g_Sheets.Overview);
    ASSERT_NE(nullptr, overview);
    EXPECT_EQ(g_Sheets.Overview, g_Sheets.Visible);
    EXPECT_TRUE(IsWindowVisible(g_Sheets.Overview));
    // The floors' square footage, measured from the room sets the file carries, leads.
    EXPECT_EQ("OVERVIEW", GetCellText(overview, 2, 1));
    EXPECT_GT(overview->rowCount, 50);
    // No closing message may go out while the estimator is still running.
    EXPECT_EQ(0, listener_.updates + listener_.noUpdates);
}

// Help > Contents (F1) and Help > Index open the estimator's own help file beside the program, at
// its contents and at its index.
struct HelpRequest {
    std::string file;
    UINT command;
};
std::vector<HelpRequest> g_HelpRequests;

// Records the request instead of opening a help window. A null file name is noted as empty text,
// since a std::string cannot be made from null.
HWND WINAPI RecordHelp(HWND caller, const char* file, UINT command, DWORD_PTR) {
    g_HelpRequests.push_back({file ? file : "", command});
    return caller;
}

TEST_F(EstimatorFrameTest, HelpOpensTheEstimatorsOwnHelpFileAtItsContentsAndIndex) {
    WriteHouse();
    Start();
    g_HelpRequests.clear();
    const HtmlHelpFunction previous = SetHtmlHelpHook(RecordHelp);
    SendMessageA(frame_, WM_COMMAND, IDM_EST_HELP_CONTENTS, 0);
    SendMessageA(frame_, WM_COMMAND, IDM_EST_HELP_INDEX, 0);
    // The hook is taken out before the first ASSERT, which would leave the test early and the hook
    // in place.
    SetHtmlHelpHook(previous);
    ASSERT_EQ(2u, g_HelpRequests.size());
    const std::string expected = std::string(g_HandOver.programFolder) + "\\PlugIns\\Estimator\\Estimator.chm";
    for (const HelpRequest& request : g_HelpRequests) {
        EXPECT_EQ(expected, request.file);
    }
    // In HTML Help, command 1 shows the contents and 2 the index.
    EXPECT_EQ(1u, g_HelpRequests[0].command);
    EXPECT_EQ(2u, g_HelpRequests[1].command);
}

TEST_F(EstimatorFrameTest, ATabIsClickedInsideItsBoundsOnly) {
    struct Case {
        int x, y, tab;
    };
    // Pairs on both sides of each edge: the first tab ends at x 103, 104 is a gap and 105 starts
    // the second; the last tab ends at 977. Vertically 4 is inside, 3 and 24 are outside.
    const Case cases[] = {{7, 10, -1},  {8, 10, 0},   {104, 10, -1}, {105, 10, 1},  {201, 10, -1},
                          {977, 10, 9}, {978, 10, -1}, {105, 3, -1},  {105, 4, 1},   {105, 24, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.tab, TabAtPoint(c.x, c.y)) << c.x << "," << c.y;
    }
    WriteHouse();
    Start();
    // The same edge again through the real window: a click in the gap at 104 changes nothing, one
    // pixel further shows Foundation, hides Overview and checks the menu entry.
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(104, 10));
    EXPECT_EQ(g_Sheets.Overview, g_Sheets.Visible);
    SendMessageA(frame_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(105, 10));
    EXPECT_EQ(g_Sheets.Foundation, g_Sheets.Visible);
    EXPECT_TRUE(IsWindowVisible(g_Sheets.Foundation));
    EXPECT_FALSE(IsWindowVisible(g_Sheets.Overview));
    EXPECT_EQ(MF_CHECKED, GetMenuState(GetMenu(frame_), IDM_EST_SHOW_FOUNDATION, MF_BYCOMMAND) & MF_CHECKED);
}

// Each way is a full run within one test: a new exchange file, a new start, a close. The counters
// are therefore set back for each case, and the quit message is drained before the next one.
TEST_F(EstimatorFrameTest, EveryWayOutPostsExactlyOneClosingMessage) {
    struct Case {
        const char* way;
        int optionsButton;   // the start-up Setup Options
        int closeAnswer;     // the closing question; 0 when none is asked
        bool updated;
    };
    const Case cases[] = {
        {"Exit in the start-up options", IDCANCEL, 0, false},
        {"the design program asks", IDOK, 0, false},
        {"close box, Yes", IDOK, IDYES, true},
        {"close box, No", IDOK, IDNO, false},
        {"the session ends", IDOK, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        listener_.opens = listener_.updates = listener_.noUpdates = 0;
        WriteHouse();
        // Kept to show that a way out without an update leaves the exchange file as it was, byte
        // for byte.
        const std::string written = ReadFileBytes(exchange_);
        g_Dialog.button = c.optionsButton;
        MessageBoxScript boxes;
        // An answer is queued only where a question is expected. The count at the end of the loop
        // shows that the other ways ask nothing.
        if (c.closeAnswer) {
            boxes.Answer(c.closeAnswer);
        }
        Start();
        const std::string way = c.way;
        if (way == "the design program asks") {
            // The request of another session is not ours.
            SendMessageA(frame_, RegisterWindowMessageA("HUB REQUEST CLOSE #4243"), 0, 0);
            EXPECT_TRUE(IsWindow(frame_));
            SendMessageA(frame_, RegisterWindowMessageA("HUB REQUEST CLOSE #4242"), 0, 0);
        } else if (way == "the session ends") {
            // With 1 as the last parameter Windows asks the application to close for a restart or
            // an update. The estimator agrees without a question, and the test then destroys the
            // window itself.
            EXPECT_EQ(TRUE, SendMessageA(frame_, WM_QUERYENDSESSION, 0, 1));
            DestroyWindow(frame_);
        } else if (c.closeAnswer) {
            // The first case sends nothing: Exit in the options has already closed the estimator
            // during Start.
            SendMessageA(frame_, WM_CLOSE, 0, 0);
        }
        EXPECT_TRUE(Closed());
        DrainQuit();
        EXPECT_EQ(c.updated ? 1 : 0, listener_.updates);
        EXPECT_EQ(c.updated ? 0 : 1, listener_.noUpdates);
        if (c.updated) {
            // An updated file begins with 102 in the machine's byte order. The pointer leads into
            // a temporary string, which lasts just to the end of this statement, so the number
            // must be read here.
            EXPECT_EQ(102, *reinterpret_cast<const int32_t*>(ReadFileBytes(exchange_).data()));
        } else {
            EXPECT_EQ(written, ReadFileBytes(exchange_));
        }
        EXPECT_EQ(c.closeAnswer ? 1u : 0u, boxes.Shown().size());
    }
}

// Both questions are cancelled, the one from the close box and the one from the end of the Windows
// session. FALSE to the second message tells Windows not to end the session.
TEST_F(EstimatorFrameTest, CancelInTheClosingQuestionKeepsTheEstimatorRunning) {
    WriteHouse();
    Start();
    MessageBoxScript boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDCANCEL);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    EXPECT_EQ(FALSE, SendMessageA(frame_, WM_QUERYENDSESSION, 0, 0));
    EXPECT_FALSE(Closed());
    ASSERT_EQ(2u, boxes.Shown().size());
    EXPECT_EQ("Update Current Design?", boxes.Shown()[0].text);
    EXPECT_EQ(0, listener_.updates + listener_.noUpdates);
}

// DialogScript::during is a plain function pointer, so its lambda can capture nothing; the frame
// and the result pass through these globals.
HWND g_FrameDuringDialog = nullptr;
bool g_FrameAliveUnderDialog = false;

// The request arrives while ScriptedDialog marks the frame as busy. The frame must outlive the
// dialog, then close without a further request and without an update.
TEST_F(EstimatorFrameTest, AClosingRequestDuringADialogWaitsForItsEnd) {
    WriteHouse();
    Start();
    g_FrameDuringDialog = frame_;
    g_Dialog.during = [] {
        SendMessageA(g_FrameDuringDialog, RegisterWindowMessageA("HUB REQUEST CLOSE #4242"), 0, 0);
        // Pumping inside the dialog gives a wrongly posted close the chance to show itself before
        // the frame is checked.
        PumpMessagesUntilIdle();
        g_FrameAliveUnderDialog = IsWindow(g_FrameDuringDialog) != FALSE;
    };
    g_Dialog.button = IDCANCEL;
    SendMessageA(frame_, WM_COMMAND, IDM_EST_SETUP_OPTIONS, 0);
    EXPECT_TRUE(g_FrameAliveUnderDialog);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(1, listener_.noUpdates);
    EXPECT_EQ(0, listener_.updates);
}

TEST_F(EstimatorFrameTest, ATypedCostGoesBackToTheDesignAndReturnsAtTheNextStart) {
    WriteHouse();
    Start();
    Sheet* overview = SheetOf(g_Sheets.Overview);
    const EstimateItem* item = FindItemOfSheetRow(g_Sheets.Overview, 3);
    ASSERT_NE(nullptr, item);
    // Copied, because the estimate is built anew at the second start and the item will not last
    // until then.
    const std::string text = item->text;
    SetCellNumber(overview, 3, 3, 12.5);
    // Writing the cell does not by itself tell the estimate, so the handler for an edited cell is
    // called as well; it carries 12.5 into the item's cost.
    HandleSheetCellEdited(g_Sheets.Overview, 3, 3);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    SendMessageA(frame_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(Closed());
    DrainQuit();
    EXPECT_EQ(1, listener_.updates);

    // The design program keeps the block after the end tag 500 and hands it back next time.
    const std::string returned = ReadFileBytes(exchange_);
    // The block's size stands at byte 14 of the returned file and its bytes start at 18. They go
    // into the next house file just as they came back.
    const int32_t size = *reinterpret_cast<const int32_t*>(returned.data() + 14);
    EXPECT_NE(std::string::npos, returned.find(text));
    WriteHouse(returned.substr(18, static_cast<size_t>(size)));
    Start();
    // Found and cost are kept apart, so that an item missing from the new estimate does not look
    // like one whose cost was lost.
    double cost = 0;
    bool found = false;
    for (const EstimateGroup* group = EstimateGroupList; group && !found; group = group->next) {
        for (const EstimateItem* line = group->firstItem; line; line = line->next) {
            if (text == line->text) {
                cost = line->unitCost;
                found = true;
                break;
            }
        }
    }
    EXPECT_TRUE(found);
    EXPECT_DOUBLE_EQ(12.5, cost);
}

TEST_F(EstimatorFrameTest, SaveWritesTheEstimationFileAndExportsLeaveItsPathAlone) {
    WriteHouse();
    Start();
    const std::string estimate = folder_ + "\\house.QEF";
    // With a path already set, Save has a file to write to; g_ChosenPath is still empty, so a file
    // question would count as cancelled.
    snprintf(g_HandOver.estimationFile, sizeof g_HandOver.estimationFile, "%s", estimate.c_str());
    SendMessageA(frame_, WM_COMMAND, IDM_EST_SAVE, 0);
    // The saved file is loaded into an empty document made for the purpose, which shows that it
    // can be read as an estimation file of its own.
    Document* doc = CreateEstimatorDocument();
    EXPECT_TRUE(LoadEstimationFile(estimate.c_str()));
    FreeEstimatorDocument(doc);

    g_ChosenPath = folder_ + "\\overview.txt";
    SendMessageA(frame_, WM_COMMAND, IDM_EST_EXPORT_COMMA, 0);
    // An export has its own path; were it kept as the estimation file, the next Save would write
    // over the exported text.
    EXPECT_EQ(estimate, g_HandOver.estimationFile);
    EXPECT_NE(std::string::npos, ReadFileBytes(g_ChosenPath).find("FOUNDATION SCHEDULE"));
}

TEST_F(EstimatorFrameTest, RecalculationReadsTheExchangeFileAgain) {
    WriteHouse();
    Start();
    // The same number of rows afterwards shows that the sheet was filled anew and not added to.
    const int rows = SheetOf(g_Sheets.Overview)->rowCount;
    g_Dialog.button = IDOK;
    SendMessageA(frame_, WM_COMMAND, IDM_EST_SETUP_OPTIONS, 0);
    PumpMessagesUntilIdle();
    EXPECT_TRUE(IsWindowVisible(g_Sheets.Overview));
    EXPECT_EQ(rows, SheetOf(g_Sheets.Overview)->rowCount);
    // Nothing is announced a second time.
    EXPECT_EQ(1, listener_.opens);
}

} // namespace

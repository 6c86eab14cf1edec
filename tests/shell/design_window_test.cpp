// Design windows and the command router on the real frame: what a new design holds, activation,
// the close question, the refusals every command passes, and the hand-off of unknown ids.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/app/app_state.h"
#include "core/base/memory.h"
#include "core/ids/command_ids.h"
#include "core/records/addon_lists.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "io/terrain_grid.h"
#include "io/undo_ring.h"
#include "shell/address_commands.h"
#include "shell/command_router.h"
#include "shell/design_window.h"
#include "shell/shell_windows.h"
#include "support/message_box_script.h"
#include "support/test_windows.h"

namespace {

constexpr WORD kNew = IDM_FILE_NEW, kClose = IDM_FILE_CLOSE, kSave = IDM_FILE_SAVE,
               kCloseAll = IDM_CLOSE_ALL_DESIGNS, kClearRecent = IDM_FILE_OPEN_RECENT_CLEAR_RECENT_LIST;

using DesignWindowTest = DesignRunTest;

const char kSaveQuestion[] = "Save changes before closing?";

TEST_F(DesignWindowTest, NewDesignHoldsItsFloorsAndBecomesCurrent) {
    std::vector<HWND> windows = DesignWindows();
    ASSERT_EQ(windows.size(), 1u);
    HWND first = windows[0];
    Document* doc = DocumentOfDesignWindow(first);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(g_App.currentDocument, doc);
    EXPECT_EQ(g_Windows.planViewWindow, PlanViewOfDesignWindow(first));
    EXPECT_EQ(TitleOf(first), "Untitled1");

    // Three floors linked both ways, the first visible and active; the elevation layer apart.
    // Activating the window shows the plan from above, which makes the first floor's top view
    // layer at the end of the chain and shows the plan through it.
    ASSERT_NE(doc->firstLayer, nullptr);
    EXPECT_STREQ(doc->firstLayer->Name, "First Floor");
    EXPECT_EQ(doc->activeLayer, doc->firstLayer);
    ASSERT_NE(doc->firstLayer->Next, nullptr);
    EXPECT_STREQ(doc->firstLayer->Next->Name, "Second Floor");
    ASSERT_NE(doc->firstLayer->Next->Next, nullptr);
    EXPECT_STREQ(doc->firstLayer->Next->Next->Name, "Third Floor");
    EXPECT_EQ(doc->firstLayer->Next->Next->Prev, doc->firstLayer->Next);
    Layer* topView = doc->firstLayer->Next->Next->Next;
    ASSERT_NE(topView, nullptr);
    EXPECT_STREQ(topView->Name, kTopFirstFloorViewName);
    EXPECT_EQ(topView->Next, nullptr);
    EXPECT_EQ(doc->viewLayer, topView);
    EXPECT_TRUE(doc->firstLayer->Visible && doc->firstLayer->Active);
    EXPECT_FALSE(doc->firstLayer->Next->Active);
    ASSERT_NE(doc->elevEditLayer, nullptr);
    EXPECT_STREQ(doc->elevEditLayer->Name, "ElevEdit");

    ASSERT_NE(doc->settings, nullptr);
    EXPECT_EQ(doc->path, nullptr);
    EXPECT_EQ(doc->viewModeFlag, 1);   // a new design starts on the quick-start screen
    EXPECT_EQ(doc->redoCount, 0);
    EXPECT_EQ(doc->undoCurrent, -1);
    EXPECT_FLOAT_EQ(doc->rulerX, -144.0f);
    EXPECT_FLOAT_EQ(doc->rulerEndX, 144.0f);
    EXPECT_EQ(doc->sun.country, 141);
    EXPECT_EQ(doc->sun.hourlyBrightness[4], 0);
    EXPECT_EQ(doc->sun.hourlyBrightness[12], 100);
    EXPECT_EQ(doc->sun.hourlyShading[0], 50);
    EXPECT_EQ(doc->toolBarWindow, g_Windows.catalogToolbarWindow);

    // The plan view fills the window; the scroll bars and the status strip stay out of sight.
    RECT client, plan;
    GetClientRect(first, &client);
    GetWindowRect(g_Windows.planViewWindow, &plan);
    MapWindowPoints(nullptr, first, reinterpret_cast<POINT*>(&plan), 2);
    EXPECT_LE(plan.left, 0);
    EXPECT_LE(plan.top, 0);
    EXPECT_GE(plan.right, client.right);
    EXPECT_GE(plan.bottom, client.bottom);
    EXPECT_FALSE(IsWindowVisible(doc->scrollBars[0]));
    EXPECT_FALSE(IsWindowVisible(doc->scrollBars[1]));
    RECT strip;
    GetWindowRect(doc->statusWindow, &strip);
    EXPECT_EQ(strip.bottom - strip.top, 0);

    // A second New: the next title, the next number (its undo files never mix with the first's),
    // and it becomes current.
    Command(kNew);
    windows = DesignWindows();
    ASSERT_EQ(windows.size(), 2u);
    HWND second = windows[0];
    Document* doc2 = DocumentOfDesignWindow(second);
    ASSERT_NE(doc2, nullptr);
    EXPECT_EQ(TitleOf(second), "Untitled2");
    EXPECT_EQ(doc2->documentNumber, doc->documentNumber + 1);
    EXPECT_EQ(g_App.currentDocument, doc2);

    // Activating the first makes it current again.
    SendMessageA(g_Windows.mdiClientWindow, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first), 0);
    EXPECT_EQ(g_App.currentDocument, doc);
    EXPECT_EQ(g_Windows.planViewWindow, PlanViewOfDesignWindow(first));
}

TEST_F(DesignWindowTest, CloseAsksOnlyAfterChangesAndCancelKeepsTheDesign) {
    // Unchanged: closes without a question.
    Command(kNew);
    ASSERT_EQ(DesignWindows().size(), 2u);
    Command(kClose);
    EXPECT_EQ(DesignWindows().size(), 1u);

    // An edit and its undo leave nothing to save.
    Command(kNew);
    Document* doc = g_App.currentDocument;
    MakeEdit();
    --doc->redoCount;
    Command(kClose);
    EXPECT_EQ(DesignWindows().size(), 1u);

    Command(kNew);
    doc = g_App.currentDocument;
    HWND window = DesignWindows()[0];
    MakeEdit();
    MessageBoxScript script;
    script.Answer(IDCANCEL);
    Command(kClose);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].text, kSaveQuestion);
    EXPECT_EQ(script.Shown()[0].caption, TitleOf(window));
    EXPECT_EQ(script.Shown()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
    ASSERT_TRUE(IsWindow(window));
    EXPECT_EQ(g_App.currentDocument, doc);
    ASSERT_NE(doc->firstLayer, nullptr);   // nothing of the design was released

    script.Answer(IDNO);
    Command(kClose);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(DesignWindows().size(), 1u);
}

// Closing a design frees all it owns, its terrain grid and add-on lists included: the records
// live before New are the records live after the close.
TEST_F(DesignWindowTest, CloseFreesEverythingTheDesignOwns) {
    const long before = LiveRecordCount();
    const long gridsBefore = LiveRecordCount("TerrainGrid");
    Command(kNew);
    Document* doc = g_App.currentDocument;
    ASSERT_NE(doc, nullptr);
    AllocTerrainGrid();
    ASSERT_NE(doc->terrainGrid, nullptr);
    SetAddonDataBlock(CopyText("add-on data", "AddonData"), 12, 117);
    ASSERT_NE(doc->categories, nullptr);
    ASSERT_GT(LiveRecordCount(), before);

    Command(kClose);
    ASSERT_EQ(DesignWindows().size(), 1u);
    EXPECT_EQ(LiveRecordCount("TerrainGrid"), gridsBefore);
    char live[2048];
    DescribeLiveRecords(live, sizeof live);
    EXPECT_EQ(LiveRecordCount(), before) << live;
}

TEST_F(DesignWindowTest, YesWithAFailedOrCancelledSaveKeepsTheWindow) {
    HWND window = DesignWindows()[0];
    MakeEdit();
    FileDialogScript dialogs;
    MessageBoxScript script;

    // Cancelling the Save As that the question leads to refuses the close.
    script.Answer(IDYES);
    dialogs.Cancel();
    Command(kClose);
    EXPECT_TRUE(IsWindow(window));
    ASSERT_EQ(dialogs.Dialogs().size(), 1u);
    EXPECT_TRUE(dialogs.Dialogs()[0].save);

    // A save that fails (a folder that does not exist) refuses it too, and the change stays.
    script.Answer(IDYES);
    script.AnswerAllWith(IDOK);   // the writer's own error message, when it shows one
    dialogs.Choose("C:\\no such folder\\House.QRO");
    Command(kClose);
    EXPECT_TRUE(IsWindow(window));
    EXPECT_GT(g_App.currentDocument->redoCount, 0);

    // After both, No still closes: a refused save leaves nothing that blocks the next close.
    script.Answer(IDNO);
    Command(kClose);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(DesignWindowTest, SessionEndAsksToSaveEvenWhenOnlyClosingApplications) {
    MakeEdit();
    MessageBoxScript script;
    script.Answer(IDCANCEL);
    EXPECT_EQ(SendMessageA(frame_, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP), 0);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].text, kSaveQuestion);
    EXPECT_EQ(DesignWindows().size(), 1u);
}

TEST_F(DesignWindowTest, CommandsWithoutADesignOfferToCreateOne) {
    Command(kCloseAll);
    ASSERT_TRUE(DesignWindows().empty());
    EXPECT_EQ(g_App.currentDocument, nullptr);
    EXPECT_EQ(g_Windows.planViewWindow, nullptr);

    MessageBoxScript script;
    const char* question = "No design windows are open.  To use this option, you must either open an existing "
                           "design, or create a new design.  Would you like to create a new design?";
    // Save and clearing the recent list need a design: No leaves the frame empty.
    for (WORD id : {kSave, kClearRecent}) {
        script.Answer(IDNO);
        EXPECT_FALSE(HandleFrameCommand(frame_, id, 0)) << id;
    }
    PumpMessagesUntilIdle();
    ASSERT_EQ(script.Shown().size(), 2u);
    EXPECT_EQ(script.Shown()[1].text, question);
    EXPECT_TRUE(DesignWindows().empty());

    // Yes posts New, which makes an "Untitled" design once the queue is pumped.
    script.Answer(IDYES);
    EXPECT_FALSE(HandleFrameCommand(frame_, kSave, 0));
    EXPECT_TRUE(DesignWindows().empty());
    PumpMessagesUntilIdle();
    ASSERT_EQ(DesignWindows().size(), 1u);
    EXPECT_EQ(TitleOf(DesignWindows()[0]).rfind("Untitled", 0), 0u);

    // New itself needs no design.
    Command(kCloseAll);
    Command(kNew);
    EXPECT_EQ(DesignWindows().size(), 1u);
    EXPECT_EQ(script.Shown().size(), 3u);
}

TEST_F(DesignWindowTest, HeldDesignAndUpdaterRefuseEveryCommand) {
    MessageBoxScript script;
    // While the workshop holds the design even Exit is refused, with the workshop's question.
    g_App.workshopOpen = 1;
    script.Answer(IDNO);
    EXPECT_FALSE(HandleFrameCommand(frame_, 1, 0));
    EXPECT_TRUE(IsWindow(frame_));
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_NE(script.Shown()[0].text.find("3D Vextor is currently open"), std::string::npos);
    EXPECT_EQ(g_App.workshopOpen, 1);

    // Forcing it closed frees the design; the command itself is not replayed.
    script.Answer(IDYES);
    EXPECT_FALSE(HandleFrameCommand(frame_, kNew, 0));
    EXPECT_EQ(g_App.workshopOpen, 0);
    EXPECT_EQ(DesignWindows().size(), 1u);

    // Closing a design is refused the same way while an add-on holds it.
    g_App.openAddonId = 123;
    script.Answer(IDNO);
    Command(kClose);
    EXPECT_EQ(DesignWindows().size(), 1u);
    EXPECT_NE(script.Shown().back().text.find("Zapkit is currently open"), std::string::npos);
    g_App.openAddonId = 0;

    // While the content updater runs, even New is refused.
    g_App.updaterRunning = 1;
    script.Answer(IDNO);
    EXPECT_FALSE(HandleFrameCommand(frame_, kNew, 0));
    EXPECT_EQ(DesignWindows().size(), 1u);
    EXPECT_NE(script.Shown().back().text.find("Quarn Updater is currently running"), std::string::npos);
    script.Answer(IDYES);
    HandleFrameCommand(frame_, kNew, 0);
    EXPECT_EQ(g_App.updaterRunning, 0);
}

TEST_F(DesignWindowTest, RouterResultsForCasesHooksAndUnknownIds) {
    Document* doc = g_App.currentDocument;
    struct Case {
        WORD id;
        bool handled;
    } cases[] = {
        {5412, true},    // consumed
        {16, true},      // consumed
        {5003, true},    // an edit command
        {5193, false},   // window arrangement goes on to the default processing
        {5275, false},   // work on the floor that already is the working floor
        {5276, true},
        {5258, false},   // no case: passed on to the design window
        {0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HandleFrameCommand(frame_, c.id, 0), c.handled) << c.id;
    }
    // A saved-view entry applies the view and stores one step, then goes on like an unknown id.
    LeaveQuickStart();
    int before = doc->redoCount;
    EXPECT_FALSE(HandleFrameCommand(frame_, 5490, 0));
    EXPECT_EQ(doc->redoCount, before + 1);
    EXPECT_EQ(LastStepCaption(), "Switch 3D View");
    doc->redoCount = 0;
}

DWORD WINAPI FakeRenderWorker(LPVOID) {
    // The worker reports progress with a sent command, which blocks until the frame takes it.
    Sleep(300);
    RenderProgressRecord progress = {};
    SendFrameCommandWithAddress(g_Windows.frameWindow, 5557, &progress);
    Sleep(100);
    return 0;
}

TEST_F(DesignWindowTest, ClosingWaitsForTheRenderWorker) {
    HANDLE worker = CreateThread(nullptr, 0, FakeRenderWorker, nullptr, 0, nullptr);
    ASSERT_NE(worker, nullptr);
    g_Windows.renderThread = worker;
    g_App.renderRunning = 1;
    // While a render runs the frame takes only its own commands and closing every design.
    Command(kCloseAll);
    EXPECT_EQ(WaitForSingleObject(worker, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(DesignWindows().empty());
    g_App.renderRunning = 0;
    g_Windows.renderThread = nullptr;
    CloseHandle(worker);
}

} // namespace

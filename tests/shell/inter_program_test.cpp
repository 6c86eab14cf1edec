// The companions' notices at the real frame: the registered names with the session mark, the
// add-on and updater states, and returns that only count while we started that program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "design_run_test.h"
#include "shell/design_guards.h"
#include "shell/design_window.h"
#include "shell/inter_program_messages.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

constexpr WORD kNew = IDM_FILE_NEW;

using InterProgramTest = DesignRunTest;

UINT Registered(const std::string& name) {
    return RegisterWindowMessageA(name.c_str());
}

TEST_F(InterProgramTest, NamesCarryTheSessionMarkWhereTheyShould) {
    char suffix[16];
    FormatSessionSuffix(suffix, sizeof suffix);
    EXPECT_EQ(std::string(suffix), std::to_string(static_cast<long>(g_App.SessionId)));
    const std::string s = suffix;
    struct Name {
        UINT id;
        std::string name;
    } names[] = {
        {g_App.workbenchClosingMessage, "WORKBENCH CLOSING"},
        {g_App.workbenchClosingNoUpdateMessage, "WORKBENCH CLOSING WITH NO UPDATE"},
        {g_App.workbenchCloseNowMessage, "WORKBENCH CLOSE NOW WITH NO UPDATE"},
        {g_App.cabinetClosingMessage, "CABINET CLOSING"},
        {g_App.cabinetClosingNoUpdateMessage, "CABINET CLOSING WITH NO UPDATE"},
        {g_App.updateCustomTextureMessage, "UPDATE CUSTOM TEXTURE"},
        {g_App.hubRequestCloseMessage, "HUB REQUEST CLOSE #" + s},
        {g_App.addonClosingUpdateMessage, "PLUGIN NOTIFY CLOSING UPDATE #" + s},
        {g_App.addonClosingNoUpdateMessage, "PLUGIN NOTIFY CLOSING NO UPDATE #" + s},
        {g_App.addonOpenMessage, "PLUGIN NOTIFY OPEN #" + s},
        {g_App.addonNotifyMessage, "PLUGIN QUARN NOTIFY #" + s},
        {g_App.updaterOpenMessage, "QUARN CONTENT UPDATER NOTIFY OPEN #" + s},
        {g_App.updaterClosingMessage, "QUARN CONTENT UPDATER NOTIFY CLOSING #" + s},
        {g_App.updaterForceCloseMessage, "QUARN CONTENT UPDATER NOTIFY FORCE CLOSE #" + s},
        {g_App.spreadsheetClosingMessage, "CLOSING SPREADSHEET"},
        {g_App.scalerDoneMessage, "SCALER DONE"},
    };
    for (const Name& n : names) {
        EXPECT_NE(n.id, 0u) << n.name;
        EXPECT_EQ(n.id, Registered(n.name)) << n.name;
    }
    // A second frame of the same process keeps the first session's names.
    int32_t session = g_App.SessionId;
    RegisterInterProgramMessages();
    EXPECT_EQ(g_App.SessionId, session);
}

TEST_F(InterProgramTest, AddonAndUpdaterNoticesKeepTheirStates) {
    g_App.launchedAddonId = 123;
    EXPECT_EQ(SendMessageA(frame_, g_App.addonOpenMessage, 0, 0), 0);
    EXPECT_EQ(g_App.openAddonId, 123);

    // The add-on closes without an update: its exchange file goes (no descriptor here: none to
    // find), and it no longer holds the design.
    SendMessageA(frame_, g_App.addonClosingNoUpdateMessage, 0, 0);
    EXPECT_EQ(g_App.openAddonId, 0);

    // A return that cannot be read changes no design and frees it too.
    g_App.openAddonId = 123;
    int changes = g_App.currentDocument->redoCount;
    SendMessageA(frame_, g_App.addonClosingUpdateMessage, 0, 0);
    EXPECT_EQ(g_App.openAddonId, 0);
    EXPECT_EQ(g_App.currentDocument->redoCount, changes);

    SendMessageA(frame_, g_App.updaterOpenMessage, 0, 0);
    EXPECT_EQ(g_App.updaterRunning, 1);
    SendMessageA(frame_, g_App.updaterClosingMessage, 0, 0);
    EXPECT_EQ(g_App.updaterRunning, 0);

    // A topography notice stores one step; any other notice changes nothing.
    LeaveQuickStart();
    SendMessageA(frame_, g_App.addonNotifyMessage, 0, 7);
    EXPECT_EQ(g_App.currentDocument->redoCount, changes);
    SendMessageA(frame_, g_App.addonNotifyMessage, 0, 1000);
    EXPECT_EQ(g_App.currentDocument->redoCount, changes + 1);
    EXPECT_EQ(LastStepCaption(), "Topography");
    g_App.currentDocument->redoCount = 0;

    // Another session's updater is another message and leaves ours alone.
    UINT other = Registered("QUARN CONTENT UPDATER NOTIFY OPEN #" + std::to_string(g_App.SessionId + 1L));
    SendMessageA(frame_, other, 0, 0);
    EXPECT_EQ(g_App.updaterRunning, 0);
}

// An add-on we started holds the design before it announces itself too: its return would
// overwrite what was edited meanwhile. It lets go when it ends, announced or not, or is forced to.
TEST_F(InterProgramTest, AStartedAddonHoldsTheDesignUntilItEnds) {
    const auto heldWithOneQuestion = [](int answer) {
        MessageBoxScript boxes;
        boxes.Answer(answer);
        const bool held = DesignHeldByAnotherProgram();
        EXPECT_EQ(1u, boxes.Shown().size());
        return held;
    };
    g_App.launchedAddonId = 123;
    EXPECT_TRUE(heldWithOneQuestion(IDNO)) << "started, not announced";
    EXPECT_EQ(123, g_App.launchedAddonId);

    // Announced, it is open; a second notice changes nothing.
    for (int notice = 0; notice < 2; ++notice) {
        SendMessageA(frame_, g_App.addonOpenMessage, 0, 0);
        EXPECT_EQ(123, g_App.openAddonId);
        EXPECT_EQ(0, g_App.launchedAddonId);
        EXPECT_TRUE(heldWithOneQuestion(IDNO)) << "open";
    }
    SendMessageA(frame_, g_App.addonClosingNoUpdateMessage, 0, 0);
    EXPECT_EQ(0, g_App.openAddonId);
    {
        MessageBoxScript boxes;
        EXPECT_FALSE(DesignHeldByAnotherProgram());
        EXPECT_TRUE(boxes.Shown().empty());
    }

    // Ending without ever announcing itself frees the design, with or without a return.
    for (UINT closing : {g_App.addonClosingNoUpdateMessage, g_App.addonClosingUpdateMessage}) {
        g_App.launchedAddonId = 123;
        SendMessageA(frame_, closing, 0, 0);
        EXPECT_EQ(0, g_App.launchedAddonId);
        EXPECT_EQ(0, g_App.openAddonId);
    }

    // Forced closed before it announced itself: the design is free at once.
    g_App.launchedAddonId = 123;
    EXPECT_TRUE(heldWithOneQuestion(IDYES));
    EXPECT_EQ(0, g_App.launchedAddonId);
    EXPECT_EQ(0, g_App.openAddonId);
}

TEST_F(InterProgramTest, WorkshopReturnCountsOnlyWhileWeStartedItAndLandsInItsDesign) {
    // Not started by us: another program's workshop closing is not ours to act on.
    SendMessageA(frame_, g_App.workbenchClosingMessage, 0, 0);
    EXPECT_EQ(g_App.workshopOpen, 0);
    EXPECT_EQ(g_App.currentDocument, DocumentOfDesignWindow(DesignWindows()[0]));

    // Started from the first design while the user went on in a second one: the return makes the
    // first design current for its merge and lets go of the design.
    Document* source = g_App.currentDocument;
    Command(kNew);
    ASSERT_NE(g_App.currentDocument, source);
    g_App.workshopOpen = 1;
    g_App.workshopDocument = source;
    SendMessageA(frame_, g_App.workbenchClosingMessage, 0, 0);
    EXPECT_EQ(g_App.currentDocument, source);
    EXPECT_EQ(g_App.workshopOpen, 0);
    EXPECT_EQ(g_App.workshopDocument, nullptr);

    // The cabinet designer's closing is taken only while it runs for us, and ends it.
    SendMessageA(frame_, g_App.cabinetClosingNoUpdateMessage, 0, 0);
    g_App.cabinetDesignerOpen = 1;
    SendMessageA(frame_, g_App.cabinetClosingMessage, 0, 0);
    EXPECT_EQ(g_App.cabinetDesignerOpen, 0);
}

TEST_F(InterProgramTest, ClosingSpreadsheetIsSwallowedEvenWithoutADesign) {
    SendMessageA(frame_, WM_COMMAND, IDM_CLOSE_ALL_DESIGNS, 0);
    ASSERT_EQ(g_App.currentDocument, nullptr);
    EXPECT_EQ(SendMessageA(frame_, g_App.spreadsheetClosingMessage, 0, 0), 0);
    // Without a design the notices have no effect.
    SendMessageA(frame_, g_App.updaterOpenMessage, 0, 0);
    EXPECT_EQ(g_App.updaterRunning, 0);
}

} // namespace

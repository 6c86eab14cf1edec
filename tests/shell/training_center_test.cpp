// The Training Center on a program folder of the test's own: its entries, its window (title and
// size), the tree (categories shared and sorted), the entry of the current tool picked even from
// the Tutorials tab, and the actions under the tree.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "design_run_test.h"
#include "help_recorder.h"
#include "shell/help_commands.h"
#include "shell/shell_windows.h"
#include "shell/training_center.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"
#include "tool_test_support.h"

namespace {

// Entries out of order: the tree sorts them, and "Walls" is one parent for two entries.
const char kEntries[] =
    "[INFOCENTER]\r\nEntryCount=5\r\n"
    "1InfoCenterType=0\r\n1InfoCenterHelpID=7054\r\n1InfoCenterCategory=Walls\r\n1InfoCenterString=Curved Wall\r\n"
    "1InfoCenterDirectory=Tools\r\n1InfoCenterVideoFileName=7054.htm\r\n"
    "2InfoCenterType=0\r\n2InfoCenterHelpID=7057\r\n2InfoCenterCategory=Doors\r\n2InfoCenterString=Door\r\n"
    "2InfoCenterDirectory=Tools\r\n2InfoCenterVideoFileName=7057.htm\r\n"
    "3InfoCenterType=0\r\n3InfoCenterHelpID=7050\r\n3InfoCenterCategory=Walls\r\n3InfoCenterString=Wall\r\n"
    "3InfoCenterDirectory=Tools\r\n3InfoCenterVideoFileName=7050.htm\r\n"
    "4InfoCenterType=0\r\n4InfoCenterHelpID=0\r\n4InfoCenterCategory=Doors\r\n4InfoCenterString=About Doors\r\n"
    "5InfoCenterType=1\r\n5InfoCenterHelpID=6100\r\n5InfoCenterCategory=Getting Started\r\n"
    "5InfoCenterString=First House\r\n5InfoCenterHowToURL=Tutorials\\House\\doit.htm\r\n"
    "5InfoCenterDirectory=House\r\n5InfoCenterVideoFileName=index.htm\r\n5InfoCenterPROFileName=House.QRO\r\n";

// The fixture puts a program folder of its own under the running program: SetUp writes kEntries as
// Tutorials\Tutorials.ini and points g_App.programFolder at it. The tests then open the window by
// command, steer it by messages and read it back through its tree, its state and the recorded help
// calls. State(), Tree() and ClickControl() work on the window behind Center(), so a test first
// opens it and asserts that it is there.
class TrainingCenterTest : public DesignRunTest {
protected:
    void SetUp() override {
        DesignRunTest::SetUp();
        // The pointer is kept, not a copy of the text, so that TearDown hands back the very buffer
        // the program had before.
        keptProgramFolder_ = g_App.programFolder;
        program_ = MakeTempFolder("training");
        CreateDirectoryA((program_ + "\\Tutorials").c_str(), nullptr);
        WriteFileBytes(program_ + "\\Tutorials\\Tutorials.ini", kEntries);
        // g_App.programFolder is a plain char pointer, so the path needs a buffer that outlives
        // SetUp; the member array lives as long as the fixture. lstrcpynA cuts a longer path and
        // always ends it with a null.
        lstrcpynA(programFolder_, program_.c_str(), sizeof programFolder_);
        g_App.programFolder = programFolder_;
    }
    void TearDown() override {
        // The order matters: the window goes while the folder it was opened on still exists and
        // the pointer still leads to programFolder_. The program's own folder is back before the
        // base class tears down, and the files go last.
        DestroyInfoCenter();
        g_App.programFolder = keptProgramFolder_;
        DesignRunTest::TearDown();
        RemoveFolderTree(program_);
    }

    HWND Center() { return g_Windows.trainingCenterWindow; }
    InfoCenterState* State() {
        // The state hangs on the dialog's DWLP_USER slot. Without a window the call returns 0 and
        // State() is null, and the tests write through it without a check of their own.
        return reinterpret_cast<InfoCenterState*>(GetWindowLongPtrA(Center(), DWLP_USER));
    }
    HWND Tree() { return GetDlgItem(Center(), kInfoCenterTree); }
    static std::string ItemText(HWND tree, HTREEITEM item) {
        char text[256] = "";
        TVITEMA it = {};
        it.mask = TVIF_TEXT;
        it.hItem = item;
        it.pszText = text;
        // cchTextMax counts the closing null too. As the buffer starts out empty, an item that
        // can't be read gives an empty string.
        it.cchTextMax = sizeof text;
        SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
        return text;
    }
    // The tree as "root: child, child; root: child".
    std::string TreeText() {
        std::string out;
        HWND tree = Tree();
        // Two levels are walked and no more: the roots are the categories, their children the
        // entries.
        for (HTREEITEM root = TreeView_GetRoot(tree); root; root = TreeView_GetNextSibling(tree, root)) {
            out += (out.empty() ? "" : "; ") + ItemText(tree, root) + ":";
            for (HTREEITEM child = TreeView_GetChild(tree, root); child; child = TreeView_GetNextSibling(tree, child)) {
                // A single blank parts the children, so names with blanks run together: "Doors:
                // About Doors Door" is the category Doors with the two entries "About Doors" and
                // "Door".
                out += " " + ItemText(tree, child);
            }
        }
        return out;
    }
    // Clicks the middle of a control of the window, as the window receives a click on it.
    void ClickControl(int control) {
        RECT r;
        GetWindowRect(GetDlgItem(Center(), control), &r);
        POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        // GetWindowRect answers in screen coordinates, while a button message carries client
        // coordinates of the window that receives it.
        ScreenToClient(Center(), &p);
        // The click goes to the window and not to the control, so the window itself must find out
        // what lies under the point. That also lets a test click where a hidden control would be.
        // SendMessageA returns after the click was handled, so its effects can be checked on the
        // next line.
        SendMessageA(Center(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    bool SelectEntry(int32_t helpId) {
        HWND tree = Tree();
        for (HTREEITEM root = TreeView_GetRoot(tree); root; root = TreeView_GetNextSibling(tree, root)) {
            for (HTREEITEM child = TreeView_GetChild(tree, root); child; child = TreeView_GetNextSibling(tree, child)) {
                // Each entry is really selected and the window is then asked which one it holds,
                // so the selection moves along during the search. For 7057 it passes "About Doors"
                // (id 0) and stops at "Door". If nothing matches, the last child stays selected.
                // Only the entries of the tab shown are in the tree, so 6100 needs the Tutorials
                // tab first.
                TreeView_SelectItem(tree, child);
                const InfoCenterEntry* entry = SelectedInfoCenterEntry(Center());
                if (entry && entry->helpId == helpId) {
                    return true;
                }
            }
        }
        return false;
    }

    std::string program_;
    char programFolder_[MAX_PATH] = "";
    char* keptProgramFolder_ = nullptr;
    HelpRecorder help_;
};

TEST_F(TrainingCenterTest, TheEntriesAreReadInFileOrderAndLinkedBothWays) {
    InfoCenterEntry* first = ReadInfoCenterEntries((program_ + "\\Tutorials\\Tutorials.ini").c_str());
    ASSERT_NE(nullptr, first);
    std::vector<int32_t> ids;
    InfoCenterEntry* last = nullptr;
    for (InfoCenterEntry* e = first; e; e = e->next) {
        // On the first turn `last` is still null, so this also checks that the head of the list
        // has nothing before it.
        EXPECT_EQ(last, e->previous);
        ids.push_back(e->helpId);
        last = e;
    }
    // This is the order of the file, 7054, 7057, 7050, 0, 6100; sorting is left to the tree. An
    // entry with help id 0 is kept like the others.
    EXPECT_EQ((std::vector<int32_t>{kCurvedWallTool, kDoorTool, kWallTool, 0, 6100}), ids);
    // After the loop `last` is the fifth entry, the one with type 1 and with a value for every
    // field checked below.
    EXPECT_EQ(1, last->type);
    EXPECT_STREQ("Tutorials\\House\\doit.htm", last->howToUrl);
    EXPECT_STREQ("House", last->folder);
    EXPECT_STREQ("index.htm", last->pageFile);
    EXPECT_STREQ("House.QRO", last->designFile);
    // A key that the file lacks reads as an empty string, not as null: the first entry has no
    // HowToURL.
    EXPECT_STREQ("", first->howToUrl);
    // The caller owns the list. `last` points into it as well, so neither pointer is used from
    // here on.
    FreeInfoCenterEntries(first);
    EXPECT_EQ(nullptr, ReadInfoCenterEntries((program_ + "\\missing.ini").c_str()));
}

TEST_F(TrainingCenterTest, TheCenterShowsItsToolsSortedUnderSharedCategories) {
    g_App.currentToolId = kSelectObjectsTool;
    Command(IDM_WINDOW_TASK_BAR_TRAINING_CENTER);
    ASSERT_NE(nullptr, Center());
    EXPECT_TRUE(IsWindowVisible(Center()));
    char title[64] = "";
    GetWindowTextA(Center(), title, sizeof title);
    EXPECT_STREQ("Training Center", title);
    RECT r;
    GetWindowRect(Center(), &r);
    EXPECT_EQ(1000, r.right - r.left);
    EXPECT_EQ(700, r.bottom - r.top);
    // Four of the five entries show: "First House" has type 1 and belongs to the Tutorials tab.
    // Walls comes first in the file but second here, and "About Doors" moves ahead of "Door".
    EXPECT_EQ("Doors: About Doors Door; Walls: Curved Wall Wall", TreeText());

    // Each showing goes back to the Tools tab.
    State()->tab = kTutorialsTab;
    Command(IDM_WINDOW_TASK_BAR_TRAINING_CENTER);
    EXPECT_EQ(kToolsTab, State()->tab);
    SaveScreenshot(Center(), "training_center");
}

TEST_F(TrainingCenterTest, TheCurrentToolsEntryIsPickedEvenFromTheTutorialsTab) {
    // On the quick-start screen the Center looks for tool 1; on the plan, for the tool asked.
    LeaveQuickStart();
    Command(IDM_WINDOW_TASK_BAR_TRAINING_CENTER);
    ASSERT_NE(nullptr, Center());
    State()->tab = kTutorialsTab;
    // Writing the tab into the state does not touch the tree; the refresh command fills it again
    // for that tab.
    SendMessageA(Center(), WM_COMMAND, IDM_INFO_CENTER_REFRESH, 0);
    EXPECT_EQ("Getting Started: First House", TreeText());

    // The tool id travels in lParam. Entry 7050 has type 0, so the window must leave the Tutorials
    // tab to be able to select it.
    SendMessageA(Center(), WM_COMMAND, IDM_INFO_CENTER_SHOW_TOOL_ENTRY, 7050);
    EXPECT_EQ(kToolsTab, State()->tab);
    const InfoCenterEntry* entry = SelectedInfoCenterEntry(Center());
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ(7050, entry->helpId);

    // A tool without an entry leaves the selection as it was.
    SendMessageA(Center(), WM_COMMAND, IDM_INFO_CENTER_SHOW_TOOL_ENTRY, 7999);
    ASSERT_NE(nullptr, SelectedInfoCenterEntry(Center()));
    EXPECT_EQ(7050, SelectedInfoCenterEntry(Center())->helpId);
}

TEST_F(TrainingCenterTest, TheHelpLinkOpensTheEntrysTopicOrSaysThereIsNone) {
    Command(IDM_WINDOW_TASK_BAR_TRAINING_CENTER);
    ASSERT_NE(nullptr, Center());
    ASSERT_TRUE(SelectEntry(7057));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(Center(), kInfoCenterHelpLink)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Center(), kInfoCenterDesignLink))) << "a tool has no design";
    ClickControl(kInfoCenterHelpLink);
    ASSERT_EQ(1u, help_.Calls().size());
    EXPECT_EQ(kHelpContext, help_.Calls()[0].command);
    EXPECT_EQ(7057u, help_.Calls()[0].data);
    EXPECT_NE(std::string::npos, help_.Calls()[0].file.find("\\Domivo.chm"));

    ASSERT_TRUE(SelectEntry(0));
    MessageBoxScript script;
    // The answer is queued before the click, because the message box opens and closes inside the
    // SendMessageA call of ClickControl.
    script.Answer(IDOK);
    ClickControl(kInfoCenterHelpLink);
    ASSERT_EQ(1u, script.Shown().size());
    EXPECT_EQ("No help topic is available.", script.Shown()[0].text);
    // The count is still 1 from the first click: help id 0 leads to the message and never to the
    // help viewer.
    EXPECT_EQ(1u, help_.Calls().size());

    // Where the hidden design link would be, a click does nothing.
    ClickControl(kInfoCenterDesignLink);
    EXPECT_EQ(1u, script.Shown().size());
    EXPECT_EQ(1u, help_.Calls().size());

    // A tutorial's topic is in the tutorials' help file.
    State()->tab = kTutorialsTab;
    SendMessageA(Center(), WM_COMMAND, IDM_INFO_CENTER_REFRESH, 0);
    ASSERT_TRUE(SelectEntry(6100));
    // The design link goes with the entry's design file: the fifth entry names House.QRO, the tool
    // entries name none.
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(Center(), kInfoCenterDesignLink)));
    ClickControl(kInfoCenterHelpLink);
    ASSERT_EQ(2u, help_.Calls().size());
    EXPECT_EQ(6100u, help_.Calls()[1].data);
    EXPECT_EQ(program_ + "\\Tutorials\\Tutorials.chm", help_.Calls()[1].file);
}

} // namespace

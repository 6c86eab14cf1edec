// The whole start-up up to the message loop, the frame's windows and their places, the hand-over
// of a second start's file, and a clean close. Each test starts and closes the program once.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlwapi.h>

#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/records/document.h"
#include "content/images/gdiplus_session.h"
#include "photorender/render_engine.h"
#include "shell/address_commands.h"
#include "shell/command_router.h"
#include "shell/frame_window.h"
#include "shell/help_centres.h"
#include "design_run_test.h"
#include "shell/pane_layout.h"
#include "shell/shell_windows.h"
#include "shell/single_instance.h"
#include "shell/splash.h"
#include "shell/startup.h"
#include "shell/tool_panes.h"
#include "support/message_box_script.h"
#include "support/test_files.h"
#include "support/test_windows.h"

namespace {

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        // A start with a file takes the program's own folder as the program folder; one without
        // takes the current directory. Both must name the same installation.
        SetCurrentDirectoryA(TestProgramFolder().c_str());
        ClearStartupSteps();
        g_SplashHoldMilliseconds = 0;
        KeepStartupWelcomeOff();
        HINSTANCE instance = GetModuleHandleA(nullptr);
        // Window classes are registered once per process, by whichever test started first; later
        // starts pass a previous instance.
        WNDCLASSA info;
        const bool registered = GetClassInfoA(instance, "FrameClass", &info) != 0;
        started_ = StartDomivo(instance, registered ? instance : nullptr, "");
        frame_ = g_Windows.frameWindow;
    }
    void TearDown() override {
        if (IsWindow(frame_)) {
            CloseAndRunLoop();
        }
        ReleaseSingleInstanceMutex();
    }
    int CloseAndRunLoop() {
        PostMessageA(frame_, WM_CLOSE, 0, 0);
        int code = RunMessageLoop();
        FinishDomivo();
        return code;
    }
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        for (int i = 0; i < StartupStepCount(); ++i) {
            steps.push_back(StartupStepName(i));
        }
        return steps;
    }
    // A child's rectangle as (x, y, width, height) in frame client pixels.
    RECT Place(HWND child) {
        RECT r;
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&r), 2);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }
    static std::string ClassOf(HWND window) {
        char name[64] = "";
        GetClassNameA(window, name, sizeof name);
        return name;
    }
    bool started_ = false;
    HWND frame_ = nullptr;
};

#define EXPECT_PLACE(window, px, py, pw, ph)              \
    do {                                                  \
        RECT r_ = Place(window);                          \
        EXPECT_EQ(r_.left, px) << #window " x";           \
        EXPECT_EQ(r_.top, py) << #window " y";            \
        EXPECT_EQ(r_.right, pw) << #window " width";      \
        EXPECT_EQ(r_.bottom, ph) << #window " height";    \
    } while (0)

TEST_F(StartupTest, StartsInOrderShowsTheFrameAndClosesCleanly) {
    ASSERT_TRUE(started_);
    const std::vector<std::string> expected = {
        "program folder", "language",     "common controls",       "data folders",   "single instance",
        "preferences",    "city database", "graphics engines",     "cursors",        "window classes",
        "menu and accelerators", "frame",  "3D mouse", "first design window", "symbol prototypes", "splash",
        "shown",          "command-line file", "quick start"};
    EXPECT_EQ(Steps(), expected);

    ASSERT_TRUE(IsWindow(frame_));
    EXPECT_TRUE(IsWindowVisible(frame_));
    EXPECT_TRUE(IsZoomed(frame_));
    EXPECT_TRUE(g_App.startupComplete);
    EXPECT_TRUE(IsGdiplusRunning());
    EXPECT_TRUE(IsRenderingEngineRunning());
    EXPECT_EQ(g_App.mouse3DDevice, nullptr);   // no device: the loop asks the driver nothing

    // The per-user folder exists with its Undo and Recovery folders.
    ASSERT_NE(g_App.userDataFolder, nullptr);
    EXPECT_TRUE(PathIsDirectoryA((std::string(g_App.userDataFolder) + "\\Undo").c_str()));
    EXPECT_TRUE(PathIsDirectoryA((std::string(g_App.userDataFolder) + "\\Recovery").c_str()));
    EXPECT_STREQ(g_App.helpFilePath, (std::string(g_App.programFolder) + "\\Domivo.chm").c_str());

    // The menu bar: a maximised design window puts its system menu in front of the seven menus.
    HMENU menu = GetMenu(frame_);
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(GetMenuItemCount(menu), 7);
    char about[80] = "";
    GetMenuStringA(menu, 5113, about, sizeof about, MF_BYCOMMAND);
    EXPECT_STREQ(about, "&About Quarn Domivo...");

    // Every cursor of the set loaded, and the classes show them.
    for (HCURSOR cursor : g_Windows.cursors) {
        EXPECT_NE(cursor, nullptr);
    }
    for (HCURSOR cursor : g_Windows.busyCursors) {
        EXPECT_NE(cursor, nullptr);
    }
    WNDCLASSA info;
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), "ToolClass", &info));
    EXPECT_EQ(info.hCursor, g_Windows.cursors[kCursorFinger]);
    EXPECT_EQ(info.cbWndExtra, static_cast<int>(sizeof(LONG_PTR)));
    for (const char* name : {"FrameClass", "WebNavClass", "WebStdClass", "GreenInfoCenterClass"}) {
        ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), name, &info));
        EXPECT_EQ(info.cbWndExtra, 0) << name;
    }

    // One empty design window with its plan view.
    HWND design = GetWindow(g_Windows.mdiClientWindow, GW_CHILD);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(ClassOf(design), "DocumentClass");
    EXPECT_EQ(GetDlgCtrlID(design), kFirstDesignWindowId);
    EXPECT_EQ(g_Windows.planViewWindow, GetWindow(design, GW_CHILD));
    EXPECT_EQ(ClassOf(g_Windows.planViewWindow), "MainClass");

    EXPECT_EQ(CloseAndRunLoop(), 0);
    EXPECT_FALSE(IsWindow(frame_));
    EXPECT_EQ(g_Windows.frameWindow, nullptr);
    EXPECT_EQ(g_Windows.mainMenu, nullptr);
    EXPECT_FALSE(IsGdiplusRunning());
    EXPECT_FALSE(IsRenderingEngineRunning());
}

TEST_F(StartupTest, FrameHoldsItsChildrenAndLaysThemOutOnResize) {
    ASSERT_TRUE(started_);
    // The first design starts on the quick-start screen, which gives the frame a layout of its
    // own; the panes are checked as they stand once the user has left it.
    ASSERT_NE(g_App.currentDocument, nullptr);
    EXPECT_EQ(g_App.currentDocument->viewModeFlag, 1);
    LeaveQuickStartMode(0);
    SendMessageA(frame_, WM_SIZE, SIZE_MAXIMIZED, 0);
    struct Named {
        int id;
        const char* className;
        bool visible;
    } named[] = {
        {kMdiClientId, "MDIClient", true},           {kStatusBarId, "StatusBarClass", true},
        {kPlanTabsId, "ToolTabClass", true},         {kPlanTabMarkerId, "ToolTabClass", true},
        {kElevationPaneId, "ElevationPaneClass", true}, {kContentPaneId, "ContentClass", true},
        {kPane3DId, "OmbrelClass", false},           {kAddonListId, "PlugInListClass", false},
        {kPlantBarId, "PlantBarClass", false},       {kElevationTabsId, "FCTabClass", false},
    };
    for (const Named& n : named) {
        HWND child = GetDlgItem(frame_, n.id);
        ASSERT_NE(child, nullptr) << n.className;
        EXPECT_EQ(lstrcmpiA(ClassOf(child).c_str(), n.className), 0) << ClassOf(child);
        EXPECT_EQ(IsWindowVisible(child) != 0, n.visible) << n.className;
    }

    int rowCount = 0;
    const ToolWindowRow* rows = FrameToolWindowRows(&rowCount);
    EXPECT_EQ(rowCount, 48);
    for (int i = 0; i < rowCount; ++i) {
        const ToolWindowRow& row = rows[i];
        HWND pane = g_Windows.toolWindows[row.paneKind];
        ASSERT_NE(pane, nullptr) << "pane kind " << row.paneKind;
        EXPECT_EQ(GetParent(pane), frame_);
        EXPECT_EQ(GetDlgCtrlID(pane), row.childId);
        EXPECT_EQ(ClassOf(pane), "ToolClass");
        // Snap buttons and the pattern pane keep their own classes; every pane has its buttons.
        int buttons = 0;
        for (HWND b = GetWindow(pane, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            ++buttons;
        }
        EXPECT_EQ(buttons, row.buttonCount) << "pane kind " << row.paneKind;
        bool shownNow = row.paneKind == 1 || row.paneKind == 11 || row.paneKind == 51 || row.paneKind == 52;
        EXPECT_EQ(IsWindowVisible(pane) != 0, shownNow) << "pane kind " << row.paneKind;
    }
    EXPECT_EQ(g_App.currentToolId, 200);
    EXPECT_EQ(g_Windows.currentToolButton, GetWindow(g_Windows.toolWindows[1], GW_CHILD));

    ShowWindow(frame_, SW_RESTORE);
    SetWindowPos(frame_, nullptr, 10, 10, 1100, 800, SWP_NOZORDER);
    PumpMessagesUntilIdle();
    RECT client;
    GetClientRect(frame_, &client);
    const int w = client.right, h = client.bottom;
    ASSERT_GT(w, 700);

    EXPECT_PLACE(g_Windows.mdiClientWindow, 30, 66, w - 30, h - 95 - 81);
    EXPECT_PLACE(g_Windows.statusBarWindow, 30, h - 95 - 15, w - 30, 15);
    EXPECT_PLACE(g_Windows.elevationPaneWindow, 0, 66, 30, h - 95 - 81);
    EXPECT_PLACE(g_Windows.taskBarWindow, 18, h - 95, w - 36, 95);
    EXPECT_PLACE(g_Windows.planTabWindow, 0, 0, 10 * 97 + 1, 23);
    EXPECT_PLACE(g_Windows.toolWindows[52], w - 5 * 44 - 10, 23, 220, 43);
    EXPECT_PLACE(g_Windows.toolWindows[53], w - 4 * 44 - 10, 23, 176, 43);
    EXPECT_PLACE(g_Windows.toolWindows[11], 182, 23, 440, 43);
    EXPECT_PLACE(g_Windows.smallButtonWindow, 0, h - 144, 21, 32);
    const int border = 2 * GetSystemMetrics(SM_CXBORDER) + 1;
    const int addonWidth = FrameScrollBarWidth() + border + 94;
    EXPECT_PLACE(g_Windows.addonListWindow, w - (addonWidth / 2) * 2 - 1, 58, addonWidth, h - 78);
    // The task bar's five buttons are spread over its width.
    int step = (w - 36 - 125 + 2) / 4;
    int x = 0;
    for (HWND b = GetWindow(g_Windows.taskBarWindow, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(b, &r);
        MapWindowPoints(nullptr, g_Windows.taskBarWindow, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_NEAR(r.left, x, 1);
        EXPECT_EQ(r.bottom - r.top, 95);
        x += step;
    }

    // Hiding the task bar gives its room to the design windows.
    g_App.taskBarHeight = 1;
    SendMessageA(frame_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(w, h));
    EXPECT_PLACE(g_Windows.mdiClientWindow, 30, 66, w - 30, h - 1 - 81);
    g_App.taskBarHeight = 95;
}

TEST_F(StartupTest, SecondStartHandsItsFileToTheFirstInstance) {
    ASSERT_TRUE(started_);
    const std::string before = LastRequestedDesignPath();

    // A whole second start stops at the single-instance step and hands its path over.
    ClearStartupSteps();
    HINSTANCE instance = GetModuleHandleA(nullptr);
    EXPECT_FALSE(StartDomivo(instance, instance, "\"C:\\Designs\\My House.qro\""));
    ASSERT_GT(StartupStepCount(), 0);
    EXPECT_STREQ(StartupStepName(StartupStepCount() - 1), "forwarded to running instance");
    EXPECT_STREQ(LastRequestedDesignPath(), "C:\\Designs\\My House.qro");

    // Without a file the second start just ends.
    EXPECT_TRUE(ForwardToRunningInstance(""));
    EXPECT_STREQ(LastRequestedDesignPath(), "C:\\Designs\\My House.qro");

    // A path that does not fit a path buffer is refused with a message, never cut short.
    {
        MessageBoxScript script;
        script.Answer(IDOK);
        std::string longPath = "\"C:\\" + std::string(300, 'd') + ".qro\"";
        EXPECT_TRUE(ForwardToRunningInstance(longPath.c_str()));
        EXPECT_EQ(script.Shown().size(), 1u);
    }
    EXPECT_STREQ(LastRequestedDesignPath(), "C:\\Designs\\My House.qro");
}

TEST_F(StartupTest, FrameRefusesForgedPathsAndAddresses) {
    ASSERT_TRUE(started_);
    char good[] = "C:\\Designs\\kept.qro";
    SendFrameCommandWithAddress(frame_, 10, good);
    ASSERT_STREQ(LastRequestedDesignPath(), good);

    // Copy data that is not a terminated path of at most 260 bytes is refused.
    char unterminated[8] = {'C', ':', '\\', 'x', '.', 'q', 'r', 'o'};
    std::string huge(400, 'x');
    struct Case {
        ULONG_PTR tag;
        DWORD size;
        void* data;
    } cases[] = {
        {kForwardedFileTag, sizeof unterminated, unterminated},
        {kForwardedFileTag, static_cast<DWORD>(huge.size() + 1), &huge[0]},
        {kForwardedFileTag + 1, sizeof good, good},
        {kForwardedFileTag, 0, good},
    };
    for (const Case& c : cases) {
        COPYDATASTRUCT data = {c.tag, c.size, c.data};
        EXPECT_EQ(SendMessageA(frame_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), FALSE);
    }

    // Command 10 carries an address: posted or sent by anyone but the program itself, it is ignored.
    char forged[] = "C:\\forged.qro";
    PostMessageA(frame_, WM_COMMAND, IDM_OPEN_NAMED_DESIGN, reinterpret_cast<LPARAM>(forged));
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ProcessLoopMessage(&msg);
    }
    SendMessageA(frame_, WM_COMMAND, IDM_OPEN_NAMED_DESIGN, reinterpret_cast<LPARAM>(forged));
    EXPECT_STREQ(LastRequestedDesignPath(), good);
}

} // namespace

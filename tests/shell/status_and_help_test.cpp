// The status bar, the help commands, the About box and the splash on the real frame: what the
// line says for menus, progress and readouts, which help topic F1 asks for, and that neither the
// About box nor the splash can hold the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/app/app_state.h"
#include "core/ids/command_ids.h"
#include "core/ids/tool_ids.h"
#include "core/ids/tool_phases.h"
#include "core/records/document.h"
#include "core/records/layers.h"
#include "core/settings/design_settings.h"
#include "design_run_test.h"
#include "dialog_driver.h"
#include "help_recorder.h"
#include "plan/tools/building/curved_wall_tool.h"
#include "plan/tools/building/wall_tool.h"
#include "plan/tools/tool_track.h"
#include "shell/help_commands.h"
#include "shell/shell_windows.h"
#include "shell/splash.h"
#include "shell/status_bar.h"
#include "shell/status_readouts.h"

namespace {

using StatusAndHelpTest = DesignRunTest;

// Writes what a window shows as a 24-bit BMP into the folder DOMIVO_PICTURES names, for a person to
// look at; nothing without it.
void SaveWindowPicture(HWND window, const char* name) {
    const char* folder = getenv("DOMIVO_PICTURES");
    if (!folder) {
        return;
    }
    RECT r;
    GetWindowRect(window, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB};
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD rowBytes = ((DWORD)width * 3 + 3) & ~3u, size = rowBytes * height;
    BITMAPFILEHEADER file = {0x4D42, (DWORD)(sizeof file + sizeof info + size), 0, 0, sizeof file + sizeof info};
    if (FILE* out = fopen((std::string(folder) + "\\" + name).c_str(), "wb")) {
        fwrite(&file, sizeof file, 1, out);
        fwrite(&info, sizeof info, 1, out);
        fwrite(bits, size, 1, out);
        fclose(out);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
}

// A hand-wound clock for the animated dots.
DWORD g_now = 0;
DWORD TestClock() {
    return g_now;
}

TEST_F(StatusAndHelpTest, MenuHelpShowsEachLineOnceAndFallsBackToTheIdleLine) {
    ShowMenuHelp(-1);
    EXPECT_STREQ("Press F1 for Help", ShownStatusText());

    // Highlighting a menu item shows its own help line.
    SendMessageA(frame_, WM_MENUSELECT, MAKEWPARAM(IDM_EDIT_SELECT_ALL, MF_STRING),
                 reinterpret_cast<LPARAM>(g_Windows.mainMenu));
    const std::string selectAll = ShownStatusText();
    EXPECT_FALSE(selectAll.empty());
    EXPECT_NE("Press F1 for Help", selectAll);

    // The same id again draws nothing: a cleared line stays cleared.
    ClearStatusBar();
    ShowMenuHelp(IDM_EDIT_SELECT_ALL);
    EXPECT_STREQ("", ShownStatusText());

    // An id without a string leaves the line, but counts as shown.
    SetStatusText("kept");
    ShowMenuHelp(31999);
    EXPECT_STREQ("kept", ShownStatusText());
    ShowMenuHelp(IDM_EDIT_SELECT_ALL);
    EXPECT_EQ(selectAll, ShownStatusText());

    // A popup or the menu closing gives the idle line.
    SendMessageA(frame_, WM_MENUSELECT, MAKEWPARAM(0, MF_POPUP), reinterpret_cast<LPARAM>(g_Windows.mainMenu));
    EXPECT_STREQ("Press F1 for Help", ShownStatusText());

    // Every item of the menu bar has a help line of its own.
    std::vector<HMENU> menus = {g_Windows.mainMenu};
    while (!menus.empty()) {
        HMENU menu = menus.back();
        menus.pop_back();
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            if (HMENU sub = GetSubMenu(menu, i)) {
                menus.push_back(sub);
                continue;
            }
            const UINT id = GetMenuItemID(menu, i);
            // The window list and a maximised design window's system menu are not ours to explain.
            if (id == 0 || id == (UINT)-1 || id >= 25000) {
                continue;
            }
            char text[256] = "";
            EXPECT_GT(LoadStringA(g_App.programInstance, id, text, sizeof text), 0) << "no help line for " << id;
        }
    }
}

TEST_F(StatusAndHelpTest, ProgressDotsAdvanceOnlyAfterAHundredMilliseconds) {
    SetStatusClock(TestClock);
    EndStatusProgress();
    g_now = 1000;
    std::vector<std::string> lines;
    for (int i = 0; i < 7; ++i) {
        ShowStatusProgress("Loading");
        lines.push_back(ShownStatusText());
        g_now += 50;
        ShowStatusProgress("Loading");   // too soon: the line stays
        EXPECT_EQ(lines.back(), ShownStatusText());
        g_now += 100;
    }
    const char* const expected[] = {"Loading           ", "Loading.          ", "Loading..         ",
                                    "Loading...        ", "Loading....       ", "Loading.....      ",
                                    "Loading           "};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(expected[i], lines[i]) << i;
    }
    // Ending the progress clears the line and starts the dots again.
    EndStatusProgress();
    EXPECT_STREQ("", ShownStatusText());
    g_now += 1;
    ShowStatusProgress("Saving");
    EXPECT_STREQ("Saving           ", ShownStatusText());
    EndStatusProgress();
    SetStatusClock(nullptr);
}

TEST_F(StatusAndHelpTest, ReadoutsNameWhatTheToolChanges) {
    LeaveQuickStart();
    DesignSettings* settings = g_App.currentDocument->settings;
    const struct {
        void (*show)();
        const char* contains;   // null: the idle line
    } cases[] = {
        {[] { ShowSizeReadout(10.0f, 0.0f, 8.0f); }, "Width: "},
        {[] { ShowSizeReadout(0.4f, 0.3f, 0.2f); }, nullptr},
        {[] { ShowAngleReadout(kNoReadoutAngle); }, nullptr},
        {[] { ShowAngleReadout(0.0f); }, "Angle:  "},
        {[] { ShowLengthReadout(0.0f); }, nullptr},
        {[] { ShowLengthReadout(120.0f); }, "Length:  "},
        {[] { ShowViewDistanceReadout(60.0f); }, "View Distance:  "},
        {[] { ShowAreaReadout(0.0f, 0.0f); }, nullptr},
    };
    for (const auto& c : cases) {
        c.show();
        const std::string line = ShownStatusText();
        if (c.contains) {
            EXPECT_EQ(0u, line.find(c.contains)) << line;
        } else {
            EXPECT_EQ("Press F1 for Help", line);
        }
    }
    ShowSizeReadout(10.0f, 0.0f, 8.0f);
    const std::string size = ShownStatusText();
    EXPECT_NE(std::string::npos, size.find(", Height: ")) << size;
    EXPECT_EQ(std::string::npos, size.find("Depth")) << size;

    const int16_t units = settings->UnitSystem;
    settings->UnitSystem = kUnitSystemMetric;
    ShowDiameterReadout(39.37f);
    EXPECT_STREQ("Diameter:  1.00 m.", ShownStatusText());
    settings->UnitSystem = units;
}

TEST_F(StatusAndHelpTest, TheWallToolsReadTheDirectionOfTheirDragAndClearItWhenTheyEnd) {
    LeaveQuickStart();
    const int16_t tool = g_App.currentToolId;
    g_App.currentToolId = kWallTool;
    g_PressHit = {};
    // Drags along the plan's axes: each shows the direction of its segment in degrees, counted
    // counter-clockwise on the screen, where the plan's y runs down.
    const struct {
        float x, y;
        const char* shown;
    } drags[] = {{100, 0, "Angle:  0\xBA"}, {0, 100, "Angle:  270\xBA"}, {-100, 0, "Angle:  180\xBA"}};
    for (const auto& d : drags) {
        WallTool(0, 0, 0, 0, 0, kToolPress);
        EXPECT_STREQ("Press F1 for Help", ShownStatusText()) << "the press clears the readout";
        WallTool((int32_t)d.x, (int32_t)d.y, d.x, 0, d.y, kToolDrag);
        EXPECT_STREQ(d.shown, ShownStatusText());
        WallTool((int32_t)d.x, (int32_t)d.y, d.x, 0, d.y, kToolRelease);
        EXPECT_STREQ("Press F1 for Help", ShownStatusText()) << "the release clears it";
    }

    // The curved wall tool reads the chord's direction from the press to the cursor; its release
    // clears it, also when the drag was too short to make anything.
    g_App.currentToolId = kCurvedWallTool;
    g_ToolTrack.pressPoint[0] = g_ToolTrack.pressPoint[1] = g_ToolTrack.pressPoint[2] = 0.0f;
    g_ToolTrack.pressWindowPoint[0] = g_ToolTrack.pressWindowPoint[1] = 0;
    CurvedWallTool(0, 0, 0, 0, 0, kToolPress);
    CurvedWallTool(0, 10, 0, 0, 10, kToolDrag);
    EXPECT_STREQ("Angle:  270\xBA", ShownStatusText());
    CurvedWallTool(0, 10, 0, 0, 10, kToolRelease);
    EXPECT_STREQ("Press F1 for Help", ShownStatusText());
    g_App.currentToolId = tool;
}

TEST_F(StatusAndHelpTest, HelpCommandsAskHtmlHelpForTheRightTopic) {
    HelpRecorder help;
    const int16_t tool = g_App.currentToolId;
    g_App.currentToolId = -1;
    Command(IDM_HELP_CONTENTS);
    g_App.currentToolId = kWallTool;
    Command(IDM_HELP_CONTENTS);
    Command(IDM_HELP_INDEX);
    Command(IDM_CONTEXT_HELP, 1234);
    g_App.currentToolId = tool;

    const std::vector<HelpRecorder::Call>& calls = help.Calls();
    ASSERT_EQ(4u, calls.size());
    const struct {
        UINT command;
        DWORD_PTR data;
    } expected[] = {{kHelpContext, (DWORD_PTR)(LONG_PTR)-1}, {kHelpContext, 7050}, {kHelpDisplayIndex, 0},
                    {kHelpContext, 1234}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].command, calls[i].command) << i;
        EXPECT_EQ(expected[i].data, calls[i].data) << i;
        EXPECT_NE(std::string::npos, calls[i].file.find("\\Domivo.chm")) << calls[i].file;
    }
}

TEST_F(StatusAndHelpTest, AboutShowsTheVersionAndClosesOnEscape) {
    DialogDriver driver;
    std::string version;
    driver.Expect(std::string("About ") + g_App.programCaption, [&version](HWND dialog) {
        char text[64] = "";
        GetDlgItemTextA(dialog, 11, text, sizeof text);
        version = text;
        PostMessageA(dialog, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    Command(IDM_HELP_ABOUT);
    ASSERT_EQ(1u, driver.Seen().size());
    EXPECT_EQ("About Quarn Domivo", driver.Seen()[0]);
    EXPECT_EQ("15.0.4", version);
    EXPECT_EQ(nullptr, g_Windows.aboutBitmap) << "the picture goes with the box";
}

// Runs the splash as start-up does, with its messages filtered by `filter` (which may drop them).
struct SplashRun {
    static bool (*filter)(UINT message);
    static RECT placed;
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_PAINT && !filter(message)) {
            ValidateRect(dialog, nullptr);   // a splash the display never paints
            return TRUE;
        }
        const INT_PTR result = SplashDlgProc(dialog, message, wParam, lParam);
        if (message == WM_INITDIALOG) {
            GetWindowRect(dialog, &placed);
        }
        return result;
    }
    static DWORD Run(HWND owner) {
        const DWORD start = GetTickCount();
        DialogBoxParamA(g_App.programInstance, MAKEINTRESOURCEA(kSplashDialogId), owner, Proc, 0);
        return GetTickCount() - start;
    }
};
bool (*SplashRun::filter)(UINT) = nullptr;
RECT SplashRun::placed = {};

TEST_F(StatusAndHelpTest, TheSplashIsPlacedOnTheScreenAndNeverHoldsStartUp) {
    const DWORD hold = g_SplashHoldMilliseconds, deadline = g_SplashPaintDeadlineMilliseconds;
    g_SplashHoldMilliseconds = 0;
    g_SplashPaintDeadlineMilliseconds = 300;

    // Painted: it closes after its hold, centred on the screen with the picture's size.
    SplashRun::filter = [](UINT) { return true; };
    EXPECT_LT(SplashRun::Run(frame_), 2000u);
    const RECT& r = SplashRun::placed;
    EXPECT_EQ(kProductPictureWidth, r.right - r.left);
    EXPECT_EQ(kProductPictureHeight, r.bottom - r.top);
    EXPECT_EQ((GetSystemMetrics(SM_CXSCREEN) - kProductPictureWidth) / 2, r.left);
    EXPECT_EQ((GetSystemMetrics(SM_CYSCREEN) - kProductPictureHeight) / 2, r.top);

    // Never painted: it closes by itself once its deadline passes.
    SplashRun::filter = [](UINT) { return false; };
    const DWORD took = SplashRun::Run(frame_);
    EXPECT_GE(took, 250u);
    EXPECT_LT(took, 3000u);

    g_SplashHoldMilliseconds = hold;
    g_SplashPaintDeadlineMilliseconds = deadline;
}

TEST_F(StatusAndHelpTest, TheStatusBarShowsTheFloorAndTheLine) {
    LeaveQuickStart();
    Document* doc = g_App.currentDocument;
    doc->activeLayer = FindLayerByName(kFirstFloorName);
    ASSERT_NE(nullptr, doc->activeLayer);
    HWND bar = g_Windows.statusBarWindow;
    ASSERT_NE(nullptr, bar);
    RECT client;
    GetClientRect(bar, &client);
    EXPECT_EQ(15, client.bottom);
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_STREQ("Press F1 for Help", ShownStatusText());
    SaveWindowPicture(bar, "status_bar_first_floor.bmp");

    // The floor button is drawn: its picture differs from the line's background.
    HDC dc = GetDC(bar);
    const COLORREF button = GetPixel(dc, 40, 13), line = GetPixel(dc, 300, 2);
    ReleaseDC(bar, dc);
    EXPECT_NE(button, line);

    ShowMenuHelp(-1);
    SendMessageA(frame_, WM_MENUSELECT, MAKEWPARAM(IDM_EDIT_SELECT_ALL, MF_STRING),
                 reinterpret_cast<LPARAM>(g_Windows.mainMenu));
    EXPECT_STRNE("Press F1 for Help", ShownStatusText());
    SaveWindowPicture(bar, "status_bar_menu_help.bmp");
    SendMessageA(frame_, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_STREQ("Press F1 for Help", ShownStatusText());
}

} // namespace

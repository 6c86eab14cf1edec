// The workshop's start: the command line it is given, the frame's place on the screen, the
// colour ramps of its palette, and design windows made while a language library is in force.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "core/app/app_state.h"
#include "support/message_box_script.h"
#include "workshop/app/command_line.h"
#include "workshop/app/startup.h"
#include "workshop/app/workshop_ids.h"
#include "workshop/app/workshop_state.h"
#include "workshop/document/document_window.h"
#include "workshop/model/document.h"
#include "workshop_run_fixture.h"

using namespace workshop;

namespace workshop_test {

namespace {

struct LineCase {
    const char* line;
    const char* exchangePath;
    int32_t hostVersion;
    int32_t objectFileVersion;
    int metric;
    bool standalone;
    const char* openPath;
};

} // namespace

TEST(WorkshopStart, CommandLinesNameTheHostFileUnitsAndVersions) {
    static const LineCase kCases[] = {
        // A line from a current host: the path, the unit letter, the host code and " C".
        {"C:\\Users\\a\\Vextor.TMPE 1500 C", "C:\\Users\\a\\Vextor.TMP", 15000, 10004, -1, false, ""},
        {"C:\\Users\\a\\Vextor.TMPM 1500 C", "C:\\Users\\a\\Vextor.TMP", 15000, 10004, 1, false, ""},
        {"C:\\Users\\a\\Vextor.TMPE 1400 C", "C:\\Users\\a\\Vextor.TMP", 14000, 10003, -1, false, ""},
        {"C:\\Users\\a\\Vextor.TMPE 1200 C", "C:\\Users\\a\\Vextor.TMP", 12000, 10002, -1, false, ""},
        {"C:\\Users\\a\\Vextor.TMPM 9000 C", "C:\\Users\\a\\Vextor.TMP", 9000, 10001, 1, false, ""},
        {"C:\\Users\\a\\Vextor.TMPE 8000 C", "C:\\Users\\a\\Vextor.TMP", 8000, 10001, -1, false, ""},
        // An unknown code is the oldest host.
        {"C:\\Users\\a\\Vextor.TMPE 7777 C", "C:\\Users\\a\\Vextor.TMP", 7000, 10000, -1, false, ""},
        // The oldest hosts send the path and the unit letter alone.
        {"C:\\Users\\a\\Vextor.TMPM", "C:\\Users\\a\\Vextor.TMP", 7000, 10000, 1, false, ""},
        {"C:\\Users\\a\\Vextor.TMPE", "C:\\Users\\a\\Vextor.TMP", 7000, 10000, 0, false, ""},
        // Anything else is an object file to open without a host, its quotes stripped.
        {"\"C:\\Objects\\Chair.QOB\"", "", 15000, 10004, -1, true, "C:\\Objects\\Chair.QOB"},
        {"C:\\Objects\\Lamp.QOB", "", 15000, 10004, -1, true, "C:\\Objects\\Lamp.QOB"},
        // Nothing, or a host line too short to hold its code: an empty design without a host.
        {"", "", 15000, 10004, -1, false, ""},
        {"x 150 C", "", 15000, 10004, -1, false, ""},
    };
    for (const LineCase& c : kCases) {
        const StartRequest r = ParseCommandLine(c.line);
        EXPECT_STREQ(r.exchangePath, c.exchangePath) << c.line;
        EXPECT_EQ(r.hostVersion, c.hostVersion) << c.line;
        EXPECT_EQ(r.objectFileVersion, c.objectFileVersion) << c.line;
        EXPECT_EQ(r.metric, c.metric) << c.line;
        EXPECT_EQ(r.standalone, c.standalone) << c.line;
        EXPECT_STREQ(r.openPath, c.openPath) << c.line;
    }
    EXPECT_FALSE(ParseCommandLine(nullptr).standalone);
}

TEST(WorkshopStart, OverlongLinesStartWithoutAHostOrAFile) {
    // An exchange path that fills its buffer is refused rather than cut.
    const std::string longPath = "C:\\" + std::string(kExchangePathSize, 'd') + "\\Vextor.TMP";
    for (const std::string& line : {longPath + "E 1500 C", longPath + "M"}) {
        const StartRequest r = ParseCommandLine(line.c_str());
        EXPECT_STREQ(r.exchangePath, "") << line.size();
        EXPECT_FALSE(r.standalone);
    }
    // The longest path that fits is taken whole.
    const std::string fitting(kExchangePathSize - 1 - 8, 'p');
    EXPECT_EQ(std::string(ParseCommandLine((fitting + "E 1500 C").c_str()).exchangePath), fitting);
    // A file name longer than a path may be opens nothing.
    const std::string longFile = "C:\\" + std::string(300, 'f') + ".QOB";
    const StartRequest r = ParseCommandLine(longFile.c_str());
    EXPECT_FALSE(r.standalone);
    EXPECT_STREQ(r.openPath, "");
}

TEST(WorkshopStart, StartRequestSetsTheRunsUnitsAndVersions) {
    struct UnitCase {
        const char* line;
        bool ctrlShift;
        bool metric;
    };
    static const UnitCase kCases[] = {
        {"C:\\t\\Vextor.TMPE 1500 C", false, false},
        {"C:\\t\\Vextor.TMPE 1500 C", true, true}, // no letter for imperial: Ctrl+Shift decides
        {"C:\\t\\Vextor.TMPM 1500 C", false, true},
        {"C:\\t\\Vextor.TMPE", true, false}, // the old letter E says imperial outright
        {"C:\\t\\Vextor.TMPM", false, true},
    };
    for (const UnitCase& c : kCases) {
        ApplyStartRequest(ParseCommandLine(c.line), c.ctrlShift);
        EXPECT_EQ(g_Workshop.UseMetricUnits, c.metric) << c.line << " ctrl+shift " << c.ctrlShift;
        EXPECT_STREQ(g_Workshop.ExchangeFilePath, "C:\\t\\Vextor.TMP");
        EXPECT_FALSE(g_Workshop.StandaloneMode);
    }
    ApplyStartRequest(ParseCommandLine("C:\\t\\Vextor.TMPE 1200 C"), false);
    EXPECT_EQ(g_Workshop.HostVersion, 12000);
    EXPECT_EQ(g_Workshop.ObjectFileVersion, 10002);
    ApplyStartRequest(ParseCommandLine("C:\\o\\Table.QOB"), false);
    EXPECT_TRUE(g_Workshop.StandaloneMode);
    EXPECT_STREQ(g_Workshop.ExchangeFilePath, "");
    EXPECT_EQ(g_Workshop.ObjectFileVersion, kNewestObjectVersion);
}

TEST(WorkshopStart, FrameLeavesAMarginAndSmallScreensShowItMaximised) {
    struct ScreenCase {
        int width;
        int height;
        RECT frame;
        bool maximised;
    };
    static const ScreenCase kCases[] = {
        {1024, 768, {80, 75, 944, 693}, false},
        {1280, 1024, {80, 75, 1200, 949}, false},
        {800, 600, {80, 75, 720, 525}, true},
        {1024, 700, {80, 75, 944, 625}, true},
    };
    for (const ScreenCase& c : kCases) {
        const RECT r = FrameRectangle(c.width, c.height);
        EXPECT_EQ(r.left, c.frame.left);
        EXPECT_EQ(r.top, c.frame.top);
        EXPECT_EQ(r.right, c.frame.right) << c.width << "x" << c.height;
        EXPECT_EQ(r.bottom, c.frame.bottom) << c.width << "x" << c.height;
        EXPECT_EQ(ShowsFrameMaximised(c.width, c.height), c.maximised) << c.width << "x" << c.height;
    }
}

TEST(WorkshopStart, PaletteRampsStepInWholeNumbersFromTheStartColour) {
    struct RampCase {
        COLORREF start;
        COLORREF end;
        BYTE red[8];
        BYTE green[8];
    };
    static const RampCase kCases[] = {
        {RGB(0, 0, 0),
         RGB(255, 255, 255),
         {0, 36, 72, 108, 144, 180, 216, 252},
         {0, 36, 72, 108, 144, 180, 216, 252}},
        {RGB(255, 10, 0),
         RGB(0, 16, 0),
         {255, 219, 183, 147, 111, 75, 39, 3},
         {10, 10, 10, 10, 10, 10, 10, 10}},
    };
    for (const RampCase& c : kCases) {
        std::string storage(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY), '\0');
        auto* palette = reinterpret_cast<LOGPALETTE*>(&storage[0]);
        FillPaletteRamp(palette, c.start, c.end, 40);
        for (int i = 0; i < 8; i++) {
            EXPECT_EQ(palette->palPalEntry[40 + i].peRed, c.red[i]) << i;
            EXPECT_EQ(palette->palPalEntry[40 + i].peGreen, c.green[i]) << i;
        }
        EXPECT_EQ(palette->palPalEntry[39].peRed, 0) << "nothing before the ramp is written";
        EXPECT_EQ(palette->palPalEntry[48].peRed, 0) << "nothing after the ramp is written";
    }
}

TEST(WorkshopStart, AppPaletteGivesTheColourChooserTheRampStarts) {
    HPALETTE palette = CreateAppPalette();
    ASSERT_NE(palette, nullptr);
    PALETTEENTRY entries[256] = {};
    ASSERT_EQ(GetPaletteEntries(palette, 0, 256, entries), 256u);
    DeleteObject(palette);
    // The grey ramp from white at entry 82, in steps of 18.
    for (int i = 0; i < 8; i++) {
        const PALETTEENTRY& e = entries[82 + i];
        EXPECT_EQ(RGB(e.peRed, e.peGreen, e.peBlue), RGB(255 - 18 * i, 255 - 18 * i, 255 - 18 * i)) << 82 + i;
    }
    EXPECT_EQ(g_Workshop.customColours[0], RGB(249, 242, 211));
    EXPECT_EQ(g_Workshop.customColours[9], RGB(255, 255, 255));
    for (COLORREF start : g_Workshop.customColours) {
        bool inPalette = false;
        for (const PALETTEENTRY& e : entries) {
            inPalette = inPalette || RGB(e.peRed, e.peGreen, e.peBlue) == start;
        }
        EXPECT_TRUE(inPalette) << std::hex << start;
    }
}

// An installed program in a language of its own draws its pictures, menus and dialogs from the
// language's resource library; its design windows are still made of the program's own classes.
TEST_F(WorkshopRunTest, ANewDesignHasItsSurfaceAndBarsWhenResourcesComeFromALanguageLibrary) {
    HMODULE language = LoadLibraryA(VEXTOR_RESOURCE_LIBRARY);
    ASSERT_NE(language, nullptr) << VEXTOR_RESOURCE_LIBRARY;
    const HMODULE kept = g_App.resourceModule;
    g_App.resourceModule = language;
    {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDNO);
        Command(IDM_WS_NEW);
    }
    HWND design = ActiveDesignWindow();
    const bool made = design && CurrentDocument && GetDlgItem(design, IDC_WS_SURFACE) &&
                      GetDlgItem(design, IDC_WS_HSCROLL) && GetDlgItem(design, IDC_WS_VSCROLL);
    g_App.resourceModule = kept;
    FreeLibrary(language);
    EXPECT_TRUE(made);
    EXPECT_TRUE(IsWindowVisible(Surface()));
}

} // namespace workshop_test

// The plant growth bar: the width of its filled part, where it is drawn between the growth
// control's buttons, and the status texts it writes while the pointer is over the control, in
// English and in an installed translation.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "content/toolbar_window.h"
#include "core/app/app_state.h"
#include "core/base/language.h"
#include "content/images/gdiplus_session.h"
#include "shell/shell_windows.h"
#include "shell/status_bar.h"
#include "support/test_design.h"
#include "support/test_files.h"

namespace {

TEST(PlantGrowthBar, TheFilledPartGrowsWithTheStageToTheLargest) {
    struct Case {
        int span;
        int16_t stage, maxStage;
        int width;
    };
    const Case cases[] = {
        {44, 23, 23, 44}, {44, 1, 23, 2}, {44, 12, 23, 23}, {44, 4, 5, 35}, {44, 5, 5, 44}, {45, 1, 2, 23},
        {44, 3, 0, 132},   // a maximum below 1 counts as 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.width, PlantGrowthFilledWidth(c.span, c.stage, c.maxStage))
            << c.stage << " of " << c.maxStage << " over " << c.span;
    }
}

// The growth bar drawn on a frame without tool panes: its buttons at 212 and 281.
class PlantGrowthDrawingTest : public DesignTest {
  protected:
    void SetUp() override {
        DesignTest::SetUp();
        StartGdiplus();
        savedWindows_ = g_Windows;
        folder_ = TestProgramFolder();
        g_App.programFolder = &folder_[0];
        status_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 16, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, status_) << "the status window could not be made: error " << GetLastError();
        g_Windows.statusBarWindow = status_;
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), 400, -100, 1, 32, BI_RGB};
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    void TearDown() override {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
        DestroyWindow(status_);
        g_Windows = savedWindows_;
        DesignTest::TearDown();
    }
    void Clear() {
        for (int i = 0; i < 400 * 100; i++) {
            pixels_[i] = 0x00FF00FF;   // magenta: nothing drawn
        }
    }
    // The green columns of the track's lowest row inside its border, where the filled part lies
    // over the plain track.
    int GreenColumns() {
        int count = 0;
        for (int x = 0; x < 400; x++) {
            const uint32_t p = pixels_[53 * 400 + x];
            const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            count += g > r + 40 && g > b + 40 ? 1 : 0;
        }
        return count;
    }
    bool Drawn(int x, int y) { return pixels_[y * 400 + x] != 0x00FF00FF; }

    ShellWindows savedWindows_ = {};
    std::string folder_;
    HWND status_ = nullptr;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* pixels_ = nullptr;
};

TEST_F(PlantGrowthDrawingTest, TheBarSpansTheButtonsGapAndTellsTheAgeWhileHovered) {
    RECT decrease, increase;
    GetPlantGrowthButtonRects(&decrease, &increase);
    const int x0 = decrease.right + 2, x1 = increase.left - 3, top = decrease.top + 5;
    ASSERT_EQ(44, x1 - x0);
    g_App.plantGrowthMaxStage = 23;
    struct Case {
        int16_t stage;
        int green;
        const char* text;
    };
    const Case cases[] = {
        {-4, 2, "Plant Growth at 3 Months"}, {0, 2, "Plant Growth at 3 Months"}, {2, 4, "Plant Growth at 6 Months"},
        {3, 6, "Plant Growth at 9 Months"},  {4, 8, "Plant Growth at 1 Year"},   {5, 10, "Plant Growth at 2 Years"},
        {23, 44, "Plant Growth at 20 Years"}, {24, 44, "Plant Growth at 20 Years"},
    };
    for (const Case& c : cases) {
        Clear();
        g_App.plantGrowthHover = 1;
        DrawPlantGrowthBar(dc_, c.stage);
        EXPECT_NEAR(c.green, GreenColumns(), 1) << "stage " << c.stage;
        EXPECT_STREQ(c.text, ShownStatusText()) << "stage " << c.stage;
        EXPECT_TRUE(Drawn(x0, top + 5)) << "the empty bar starts at the decreasing button's right + 2";
        EXPECT_TRUE(Drawn(x1 - 1, top + 5));
        EXPECT_TRUE(Drawn(x0 + 10, top));
        EXPECT_FALSE(Drawn(x0 - 1, top + 5));
        EXPECT_FALSE(Drawn(x1, top + 5));
        EXPECT_FALSE(Drawn(x0 + 10, top - 1));
    }
    // Without the hover the status bar is left alone.
    ClearStatusBar();
    g_App.plantGrowthHover = 0;
    DrawPlantGrowthBar(dc_, 10);
    EXPECT_STREQ("", ShownStatusText());
    // A maximum age of 2 years: stage 5 fills the bar, stage 4 four fifths of it.
    g_App.plantGrowthMaxStage = 5;
    Clear();
    DrawPlantGrowthBar(dc_, 5);
    EXPECT_NEAR(44, GreenColumns(), 1);
    Clear();
    DrawPlantGrowthBar(dc_, 4);
    EXPECT_NEAR(35, GreenColumns(), 1);
    DrawPlantGrowthBar(nullptr, 4);
}

// Growth texts in an installed language: a translated format is used only when it takes the one
// number it is given; any other falls back to the English one.
class PlantGrowthTextTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = MakeTempFolder("growth");
        CreateDirectoryA((folder_ + "\\local").c_str(), nullptr);
    }
    void TearDown() override {
        UnloadLanguage();
        RemoveFolderTree(folder_);
    }
    static std::string Int32(int32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }
    void Install(const std::vector<std::pair<std::string, std::string>>& pairs) {
        std::string bytes = Int32((int32_t)pairs.size());
        for (const auto& pair : pairs) {
            bytes += Int32((int32_t)pair.first.size()) + pair.first + Int32((int32_t)pair.second.size()) + pair.second;
        }
        UnloadLanguage();
        ASSERT_TRUE(WriteFileBytes(folder_ + "\\local\\lang.id", Int32(kLanguageGerman)));
        ASSERT_TRUE(WriteFileBytes(folder_ + "\\local\\DomivoStr_de.lsf", bytes));
        ASSERT_TRUE(CopyFileA((TestProgramFolder() + "\\LanguageFixture.dll").c_str(),
                              (folder_ + "\\local\\DomivoRes_de.dll").c_str(), FALSE));
        ASSERT_NE(nullptr, LoadLanguage(GetModuleHandleA(nullptr), folder_.c_str(), "DomivoRes", "DomivoStr"));
    }
    std::string Text(int16_t stage) {
        char text[256];
        PlantGrowthText(stage, text, sizeof text);
        return text;
    }
    std::string folder_;
};

TEST_F(PlantGrowthTextTest, ATranslatedFormatIsUsedOnlyWithExactlyOneNumber) {
    struct Case {
        const char* years;
        const char* year;
        const char* text5;
        const char* text4;
    };
    const Case cases[] = {
        {"%d Jahre", "%d Jahr", "Pflanzen nach 2 Jahre", "Pflanzen nach 1 Jahr"},
        {"Jahre", "Jahr", "Pflanzen nach 2 Years", "Pflanzen nach 1 Year"},
        {"%d Jahre %d", "%s Jahr", "Pflanzen nach 2 Years", "Pflanzen nach 1 Year"},
        {"%d%% Jahre", "%n Jahr", "Pflanzen nach 2% Jahre", "Pflanzen nach 1 Year"},
    };
    for (const Case& c : cases) {
        Install({{"Plant Growth at ", "Pflanzen nach "}, {"%d Years", c.years}, {"%d Year", c.year},
                 {"3 Months", "3 Monate"}});
        EXPECT_EQ(c.text5, Text(5)) << c.years;
        EXPECT_EQ(c.text4, Text(4)) << c.year;
        EXPECT_EQ("Pflanzen nach 3 Monate", Text(1));
        EXPECT_EQ("Pflanzen nach 6 Months", Text(2));
    }
}

} // namespace

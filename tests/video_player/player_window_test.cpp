// The player's window on a generated tutorial video: its size and first picture, the pictures at
// the video's rate, the end of the video with and without "/R", Space and Esc.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "support/test_windows.h"
#include "tutorial_video.h"
#include "video_player/player_window.h"

namespace {

using namespace video_player;

// Tick() passes this id as the timer message's wParam, so it has to be the id the player window
// answers to; with another one the pictures would not advance.
constexpr UINT_PTR kFrameTimer = 1;

class PlayerWindowTest : public testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(video_.Open(TutorialVideoPath(), problem)) << problem;
    }
    // The window may be gone already, since Esc destroys it, or never made when Open failed, hence
    // the check. It is destroyed here while video_, which it was given, still exists.
    void TearDown() override {
        if (IsWindow(window_)) {
            DestroyWindow(window_);
        }
    }

    // Goes through the real command line parser, so "/S" arrives as /S and the quoted path, just
    // as a started player would get it.
    void Open(const std::string& switches) {
        const PlayerCommand command = ParsePlayerCommandLine((switches + " \"" + TutorialVideoPath() + "\"").c_str());
        ASSERT_EQ("", command.problem);
        window_ = CreatePlayerWindow(GetModuleHandleA(nullptr), video_, command, SW_SHOWNOACTIVATE);
        ASSERT_NE(nullptr, window_);
        PumpMessagesUntilIdle();
    }

    std::string Title() const {
        char title[256] = "";
        GetWindowTextA(window_, title, sizeof title);
        return title;
    }

    // Sent rather than posted: the window procedure has run when the call returns, so a test can
    // check the result on its next line without pumping.
    void Key(WPARAM key) { SendMessageA(window_, WM_KEYDOWN, key, 0); }
    void Tick() { SendMessageA(window_, WM_TIMER, kFrameTimer, 0); }

    AviVideo video_;
    HWND window_ = nullptr;
};

TEST_F(PlayerWindowTest, ShowsTheFirstPictureAtTheVideosSizeAndWaitsForSpaceWithoutS) {
    Open("");
    RECT client;
    GetClientRect(window_, &client);
    EXPECT_EQ(320, client.right);
    EXPECT_EQ(240, client.bottom);
    EXPECT_FALSE(PlayerIsPlaying(window_));
    EXPECT_EQ("Tutorial6100.AVI - Video Player (paused: Space plays)", Title());
    EXPECT_EQ(0, GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) << "only /M keeps it on top";

    // The window shows the picture's colours where the picture has them: the banner's corner and
    // the sheet under it.
    const BITMAPINFOHEADER* picture = video_.Frame(0);
    ASSERT_NE(nullptr, picture);
    const auto* colours = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(picture) + picture->biSize);
    // The pixels follow a full table of 256 colours, one byte each.
    const BYTE* bits = reinterpret_cast<const BYTE*>(colours + 256);
    HDC dc = GetDC(window_);
    for (POINT at : {POINT{4, 4}, POINT{300, 200}}) {
        // Rows are stored bottom up: window row 4 is stored row 235, so the point (4, 4) is byte
        // 235 * 320 + 4 = 75204. A width of 320 needs no padding to a multiple of four.
        const RGBQUAD c = colours[bits[(239 - at.y) * 320 + at.x]];
        EXPECT_EQ(RGB(c.rgbRed, c.rgbGreen, c.rgbBlue), GetPixel(dc, at.x, at.y)) << at.x << "," << at.y;
    }
    ReleaseDC(window_, dc);

    Key(VK_SPACE);
    EXPECT_TRUE(PlayerIsPlaying(window_));
    EXPECT_EQ("Tutorial6100.AVI - Video Player", Title());
}

TEST_F(PlayerWindowTest, PlaysAtTheVideosRate) {
    Open("/M /S");
    EXPECT_TRUE(PlayerIsPlaying(window_));
    EXPECT_NE(0, GetWindowLongA(window_, GWL_EXSTYLE) & WS_EX_TOPMOST);
    const DWORD start = GetTickCount();
    while (PlayerFramePosition(window_) < 2 && GetTickCount() - start < 10000) {
        PumpMessagesUntilIdle(0, 50);
        Sleep(20);
    }
    EXPECT_GE(PlayerFramePosition(window_), 2);
    // At 500 ms a picture this asks for at least 900 ms. The 100 ms allow for the coarse tick
    // count and for Open, which pumps messages before the clock starts.
    EXPECT_GE(GetTickCount() - start, 2 * video_.FrameMilliseconds() - 100);
}

TEST_F(PlayerWindowTest, AtTheEndStopsOnTheLastPictureOrWithRStartsOver) {
    const struct {
        const char* switches;
        // -1 stands for the last picture, whose number comes from the video.
        long frameAfterEnd;
        bool playingAfterEnd;
    } cases[] = {{"/S", -1, false}, {"/R", 0, true}};
    for (const auto& c : cases) {
        Open(c.switches);
        const long last = video_.FrameCount() - 1;
        // Nothing pumps messages here, so the window's real timer cannot add steps of its own:
        // `last` ticks lead from picture 0 exactly to the last one.
        for (long i = 0; i < last; ++i) {
            Tick();
        }
        ASSERT_EQ(last, PlayerFramePosition(window_)) << c.switches;
        Tick();
        EXPECT_EQ(c.frameAfterEnd < 0 ? last : c.frameAfterEnd, PlayerFramePosition(window_)) << c.switches;
        EXPECT_EQ(c.playingAfterEnd, PlayerIsPlaying(window_)) << c.switches;
        if (!c.playingAfterEnd) {
            EXPECT_EQ("Tutorial6100.AVI - Video Player (ended: Space plays it again)", Title());
            Key(VK_SPACE);
            EXPECT_EQ(0, PlayerFramePosition(window_)) << "played again from the start";
            EXPECT_TRUE(PlayerIsPlaying(window_));
        }
        // Also clears the way for the next case, whose Open overwrites window_.
        Key(VK_ESCAPE);
        EXPECT_FALSE(IsWindow(window_)) << "Esc ends it";
    }
}

} // namespace

// Whole runs of the scaler inside the test process: the target, the broadcasts, the boxes and the
// tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scaler/scaler_state.h"
#include "scaler/scaling_run.h"
#include "scaler_fixture.h"
#include "support/message_box_script.h"
#include "support/test_files.h"

namespace {

class ScalingRunTest : public testing::Test {
protected:
    void SetUp() override {
        folder_ = MakeTempFolder("scaler");
        ASSERT_TRUE(WriteFileBytes(Path("q.bmp"), QuadrantBitmapBytes(300, 200)));
    }
    void TearDown() override { RemoveFolderTree(folder_); }

    std::string Path(const char* name) const { return folder_ + "\\" + name; }
    bool Exists(const char* name) const { return GetFileAttributesA(Path(name).c_str()) != INVALID_FILE_ATTRIBUTES; }

    // The quadrants in their places, away from the edges, and the middle of the black square.
    void ExpectQuadrantPicture(const TargetPicture& target, COLORREF middle) const {
        const int n = target.size;
        const int in = n / 8;
        const struct {
            int x, y;
            COLORREF colour;
        } probes[] = {{in, in, kQuadrantRed},
                      {n - 1 - in, in, kQuadrantGreen},
                      {in, n - 1 - in, kQuadrantBlue},
                      {n - 1 - in, n - 1 - in, kQuadrantYellow},
                      {n / 2, n / 2, middle},
                      {n * 3 / 8, n * 5 / 8, middle}};
        for (const auto& probe : probes) {
            EXPECT_TRUE(NearColour(probe.colour, target.At(probe.x, probe.y), 6))
                << "N = " << n << " at " << probe.x << ", " << probe.y << ": " << std::hex << target.At(probe.x, probe.y);
        }
    }

    std::string folder_;
};

TEST_F(ScalingRunTest, ThePictureComesOutUprightUnmirroredAndBlackTurnsLightBlue) {
    BroadcastListener listener;
    std::vector<std::string> progress;
    ASSERT_TRUE(RunScalerInProcess(Path("q.bmp") + "*" + Path("o.bmp") + "*2 1", 0, 0, &progress));
    EXPECT_EQ(49206u, ReadFileBytes(Path("o.bmp")).size());
    const TargetPicture target = ReadTarget(Path("o.bmp"));
    ASSERT_EQ(128, target.size);
    ExpectQuadrantPicture(target, kBlackReplaced);
    EXPECT_EQ(kBlackReplaced, target.At(64, 64)) << "exactly the light blue";
    EXPECT_EQ("D", listener.Heard());
    const std::vector<std::string> oneTile = {"Rendering Tile 0 of 1 (0%)", "Rendering Tile 1 of 1 (100%)"};
    EXPECT_EQ(oneTile, progress);
}

TEST_F(ScalingRunTest, EverySizeGivesItsSquareAndBlackStaysWithoutTheFlag) {
    struct Case {
        const char* tail;
        int size;
        size_t fileSize;
        COLORREF middle;
    } cases[] = {
        {"*1 1", 50, 7654, kBlackReplaced},
        {"*3 0", 256, 196662, RGB(0, 0, 0)},
        {"*4", 512, 786486, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        BroadcastListener listener;
        ASSERT_TRUE(RunScalerInProcess(Path("q.bmp") + "*" + Path("o.bmp") + c.tail));
        EXPECT_EQ(c.fileSize, ReadFileBytes(Path("o.bmp")).size()) << c.tail;
        const TargetPicture target = ReadTarget(Path("o.bmp"));
        ASSERT_EQ(c.size, target.size);
        ExpectQuadrantPicture(target, c.middle);
        EXPECT_EQ("D", listener.Heard());
        DeleteFileA(Path("o.bmp").c_str());
    }
}

TEST_F(ScalingRunTest, FailedRunsShowTheirBoxReportDoneThenErrorAndWriteNothing) {
    ASSERT_TRUE(WriteFileBytes(Path("notes.bmp"), std::string("these are not the pixels you are looking for")));
    const std::string longPath = folder_ + "\\" + std::string(520, 'x') + ".bmp";
    struct Case {
        std::string line;
        const char* caption;
        const char* text;
    } cases[] = {
        {Path("missing.bmp") + "*" + Path("o.bmp") + "*2 1", "Warning!",
         "Error opening file.  Make sure file exists and try again."},
        {"\"" + Path("q.bmp") + "\"*" + Path("o.bmp") + "*2 1", "Warning!",
         "Error opening file.  Make sure file exists and try again."},
        {longPath + "*" + Path("o.bmp") + "*2 1", "Warning!", "Error opening file.  Make sure file exists and try again."},
        {Path("q.bmp") + "*" + Path("no folder\\o.bmp") + "*2 1", "Warning!", "Error writing bitmap file!"},
        {Path("notes.bmp") + "*" + Path("o.bmp") + "*2 1", "Error", "Unknown DIB file format."},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        boxes.AnswerAllWith(IDOK);
        BroadcastListener listener;
        ASSERT_TRUE(RunScalerInProcess(c.line));
        ASSERT_EQ(1u, boxes.Shown().size()) << c.text;
        EXPECT_EQ(c.caption, boxes.Shown()[0].caption);
        EXPECT_EQ(c.text, boxes.Shown()[0].text);
        EXPECT_EQ("DE", listener.Heard()) << c.text;
        EXPECT_FALSE(Exists("o.bmp")) << c.text;
        EXPECT_FALSE(Exists("no folder\\o.bmp")) << c.text;
    }
}

TEST_F(ScalingRunTest, ALargePictureOnASmallScreenIsRenderedInTilesWithoutSeams) {
    BroadcastListener listener;
    // Without black replacement: near-black edge pixels stay dark while pure black would turn light
    // blue, which makes the comparison of edges shifted by half a pixel meaningless.
    ASSERT_TRUE(RunScalerInProcess(Path("q.bmp") + "*" + Path("whole.bmp") + "*4 0"));
    std::vector<std::string> progress;
    ASSERT_TRUE(RunScalerInProcess(Path("q.bmp") + "*" + Path("tiled.bmp") + "*4 0", 640, 480, &progress));
    const std::vector<std::string> fourTiles = {
        "Rendering Tile 0 of 4 (0%)",  "Rendering Tile 1 of 4 (25%)", "Rendering Tile 2 of 4 (50%)",
        "Rendering Tile 3 of 4 (75%)", "Rendering Tile 4 of 4 (100%)",
    };
    EXPECT_EQ(fourTiles, progress);
    const TargetPicture whole = ReadTarget(Path("whole.bmp"));
    const TargetPicture tiled = ReadTarget(Path("tiled.bmp"));
    ASSERT_EQ(512, whole.size);
    ASSERT_EQ(512, tiled.size);
    ExpectQuadrantPicture(tiled, RGB(0, 0, 0));
    // The two views differ in size, so the picture may sit up to half a pixel apart in them and
    // an edge may blend otherwise: a pixel matches when each of its channels lies within those
    // of the one-tile picture's pixels around it. A seam between tiles would show as a line of
    // the background, or of a part of the picture out of place, across even colour.
    int differing = 0;
    for (int y = 0; y < 512; y++) {
        for (int x = 0; x < 512; x++) {
            int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
            for (int wy = y - 1; wy <= y + 1; wy++) {
                for (int wx = x - 1; wx <= x + 1; wx++) {
                    if (wx < 0 || wx >= 512 || wy < 0 || wy >= 512) {
                        continue;
                    }
                    const COLORREF c = whole.At(wx, wy);
                    const int channels[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
                    for (int i = 0; i < 3; i++) {
                        low[i] = std::min(low[i], channels[i]);
                        high[i] = std::max(high[i], channels[i]);
                    }
                }
            }
            const COLORREF c = tiled.At(x, y);
            const int channels[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
            for (int i = 0; i < 3; i++) {
                if (channels[i] < low[i] - 8 || channels[i] > high[i] + 8) {
                    differing++;
                    break;
                }
            }
        }
    }
    EXPECT_EQ(0, differing) << "pixels of the tiled picture found nowhere near in the one-tile picture";
    EXPECT_EQ("DD", listener.Heard());
}

} // namespace

namespace {

TEST(TileCountTest, TilesOfTheViewsSizeCoverThePicture) {
    scaler::g_Run.imageSize = 512;
    const struct {
        int32_t viewSize;
        int32_t tiles;
    } cases[] = {{1583, 1}, {512, 1}, {511, 2}, {401, 2}, {256, 2}, {255, 3}, {0, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.tiles, scaler::TileCountAcross(c.viewSize)) << c.viewSize;
        EXPECT_EQ(c.tiles, scaler::TileCountDown(c.viewSize)) << c.viewSize;
    }
    scaler::g_Run.imageSize = 0;
}

TEST(TileCountTest, ProgressRoundsItsPercentageUp) {
    const struct {
        int32_t count, total;
        const char* text;
    } cases[] = {
        {0, 3, "Rendering Tile 0 of 3 (0%)"},   {1, 3, "Rendering Tile 1 of 3 (34%)"},
        {2, 3, "Rendering Tile 2 of 3 (67%)"},  {3, 3, "Rendering Tile 3 of 3 (100%)"},
        {1, 4, "Rendering Tile 1 of 4 (25%)"},  {7, 100, "Rendering Tile 7 of 100 (7%)"},
    };
    for (const auto& c : cases) {
        char text[64];
        scaler::FormatTileProgress(c.count, c.total, text, sizeof text);
        EXPECT_STREQ(c.text, text);
    }
}

} // namespace

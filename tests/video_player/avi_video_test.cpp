// A generated tutorial video read through the platform's AVI reader as the player reads it: its
// size, rate and every picture; and the sentence a file it cannot read gives.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <set>
#include <string>

#include "support/test_files.h"
#include "tutorial_video.h"
#include "video_player/avi_video.h"

namespace {

using video_player::AviVideo;

// The picture count the file's main header states (its fifth field).
long HeaderFrameCount(const std::string& bytes) {
    const size_t header = bytes.find("avih");
    if (header == std::string::npos || header + 8 + 20 > bytes.size()) {
        return -1;
    }
    uint32_t count = 0;
    memcpy(&count, bytes.data() + header + 8 + 16, sizeof count);
    return (long)count;
}

std::string PictureBits(const BITMAPINFOHEADER* picture) {
    const size_t colours = picture->biClrUsed ? picture->biClrUsed : (size_t)1 << picture->biBitCount;
    const char* bits = reinterpret_cast<const char*>(picture) + picture->biSize + colours * sizeof(RGBQUAD);
    return std::string(bits, (size_t)picture->biWidth * std::abs(picture->biHeight) * picture->biBitCount / 8);
}

TEST(AviVideo, ReadsEveryPictureOfATutorialVideo) {
    AviVideo video;
    std::string problem;
    ASSERT_TRUE(video.Open(TutorialVideoPath(), problem)) << problem;
    EXPECT_EQ(320, video.Width());
    EXPECT_EQ(240, video.Height());
    EXPECT_EQ(500u, video.FrameMilliseconds()) << "two pictures a second";
    EXPECT_EQ(HeaderFrameCount(ReadFileBytes(TutorialVideoPath())), video.FrameCount());
    const long seconds = video.FrameCount() * (long)video.FrameMilliseconds() / 1000;
    EXPECT_GE(seconds, 10);
    EXPECT_LE(seconds, 60) << "a short video";

    std::string first, previous;
    for (long i = 0; i < video.FrameCount(); ++i) {
        const BITMAPINFOHEADER* picture = video.Frame(i);
        ASSERT_NE(nullptr, picture) << "picture " << i;
        ASSERT_EQ(320, picture->biWidth);
        ASSERT_EQ(240, std::abs(picture->biHeight));
        const std::string bits = PictureBits(picture);
        // Each picture differs from the one before: at least the time bar grows.
        EXPECT_NE(previous, bits) << "picture " << i;
        previous = bits;
        if (i == 0) {
            first = bits;
        }
    }
    // Titled pictures: the banner, the texts' shades and the bar, not a blank sheet.
    EXPECT_GT(std::set<char>(first.begin(), first.end()).size(), 16u);
    EXPECT_EQ(nullptr, video.Frame(video.FrameCount()));
    EXPECT_EQ(nullptr, video.Frame(-1));
}

TEST(AviVideo, AFileItCannotReadIsNamedInASentence) {
    const std::string folder = MakeTempFolder("player videos");
    ASSERT_TRUE(WriteFileBytes(folder + "\\Notes.AVI", "These are notes, not a video.\r\n"));
    const struct {
        std::string path;
        const char* said;
    } cases[] = {
        {folder + "\\Missing.AVI", "The video \"Missing.AVI\" was not found"},
        {folder, "was not found"},
        {folder + "\\Notes.AVI", "The video \"Notes.AVI\" cannot be opened: it is not an AVI video"},
    };
    for (const auto& c : cases) {
        AviVideo video;
        std::string problem;
        EXPECT_FALSE(video.Open(c.path, problem)) << c.path;
        EXPECT_NE(std::string::npos, problem.find(c.said)) << problem;
        EXPECT_EQ(0, video.FrameCount());
        EXPECT_EQ(nullptr, video.Frame(0));
    }
    RemoveFolderTree(folder);
}

} // namespace

// The scaler's command line: "source*target*n c f".
#include <gtest/gtest.h>

#include <string>

#include "scaler/scaler_state.h"
#include "scaler/scaling_run.h"

using namespace scaler;

namespace {

TEST(CommandLineTest, SizeAndFlagSitAfterTheSecondStar) {
    struct Case {
        const char* line;
        int16_t size;
        uint8_t flag;
        const char* source;
        const char* target;
    } cases[] = {
        {"a.bmp*b.bmp*2 1", 128, 1, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp*3", 256, 0, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp*4x1", 512, 1, "a.bmp", "b.bmp"},  // the character between is not looked at
        {"a.bmp*b.bmp*1 0", 50, 0, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp*1 7 and more", 50, 0, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp*2 1trailing", 128, 1, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp*2 ", 128, 0, "a.bmp", "b.bmp"},
        {"\"C:\\my pictures\\a.bmp\"*C:\\out\\b b.bmp*2 1", 128, 1, "\"C:\\my pictures\\a.bmp\"", "C:\\out\\b b.bmp"},
        {" a.bmp * b.bmp *4", 512, 0, " a.bmp ", " b.bmp "},
        // Without a size the flag is read all the same; the program ends before it matters.
        {"a.bmp*b.bmp*5 1", 0, 1, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp*0 1", 0, 1, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp*", 0, 0, "a.bmp", "b.bmp"},
        {"a.bmp*b.bmp", 0, 0, "a.bmp", "b.bmp"},
        {"", 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size, ParseScalerCommandLine(c.line)) << c.line;
        EXPECT_EQ(c.size, g_Run.imageSize) << c.line;
        EXPECT_EQ(c.flag, g_Run.replaceBlack) << c.line;
        EXPECT_STREQ(c.source, g_Run.sourcePath) << c.line;
        EXPECT_STREQ(c.target, g_Run.targetPath) << c.line;
        EXPECT_EQ(0, g_Run.pathTooLong) << c.line;
    }
}

TEST(CommandLineTest, PathsBeyondTheirBuffersAreNotedAsTooLong) {
    const std::string longest(511, 's');
    const std::string tooLong(512, 's');
    struct Case {
        std::string line;
        uint8_t tooLong;
    } cases[] = {
        {longest + "*" + longest + "*2 1", 0},
        {tooLong + "*b.bmp*2 1", 1},
        {"a.bmp*" + tooLong + "*2 1", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(128, ParseScalerCommandLine(c.line.c_str()));
        EXPECT_EQ(c.tooLong, g_Run.pathTooLong);
        EXPECT_LE(std::string(g_Run.sourcePath).size(), 511u);
        EXPECT_LE(std::string(g_Run.targetPath).size(), 511u);
    }
}

} // namespace

// Program folder from the command line, and quote stripping of forwarded paths.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "core/app/data_folders.h"
#include "support/test_files.h"

namespace {

// One quote comes off the front and one off the back, and quotes further in are kept, so "a" "b"
// with its four quotes becomes a" "b. A lone quote is taken as the opening one and leaves an empty
// string.
TEST(DataFoldersTest, StripQuotesRemovesOnlyTheOuterQuotes) {
    struct Case {
        const char* source;
        const char* expected;
    } cases[] = {
        {"\"C:\\My Designs\\house.qro\"", "C:\\My Designs\\house.qro"},
        {"C:\\plain.qro", "C:\\plain.qro"},
        {"\"", ""},
        {"\"\"", ""},
        {"\"a\" \"b\"", "a\" \"b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        char out[64];
        StripQuotes(c.source, out, sizeof out);
        EXPECT_STREQ(out, c.expected) << c.source;
    }
    // Source and destination may be the same buffer, so the text must be shifted down by one
    // character without spoiling what is still to be read.
    char same[32] = "\"in place\"";
    StripQuotes(same, same, sizeof same);
    EXPECT_STREQ(same, "in place");
}

TEST(DataFoldersTest, StripQuotesCutsToTheDestination) {
    // Five bytes hold four characters and the terminator, so abcdefgh is cut to abcd.
    char out[5];
    StripQuotes("\"abcdefgh\"", out, sizeof out);
    EXPECT_STREQ(out, "abcd");
}

class ProgramDirectoryTest : public testing::Test {
protected:
    void SetUp() override {
        // The current directory belongs to the whole process, so it is saved before a test changes
        // it.
        GetCurrentDirectoryA(MAX_PATH, saved_);
        root_ = MakeTempFolder("progdir");
        program_ = root_ + "\\Program Files";
        CreateDirectoryA(program_.c_str(), nullptr);
        SetCurrentDirectoryA(root_.c_str());
    }
    void TearDown() override {
        // Windows will not remove a folder that is a process's current directory, so the old one
        // is restored before the tree is deleted.
        SetCurrentDirectoryA(saved_);
        RemoveFolderTree(root_);
    }
    std::string Current() {
        char now[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, now);
        return now;
    }
    char saved_[MAX_PATH];
    std::string root_, program_;
};

TEST_F(ProgramDirectoryTest, QuotedProgramPathWinsOverTheDesignPath) {
    std::string line = "\"" + program_ + "\\Domivo.exe\" \"" + root_ + "\\house.qro\"";
    SetProgramDirectoryFrom(line.c_str());
    EXPECT_EQ(Current(), program_);
}

TEST_F(ProgramDirectoryTest, UnquotedOrOverlongCommandLinesChangeNothing) {
    std::string unquoted = program_ + "\\Domivo.exe house.qro";
    SetProgramDirectoryFrom(unquoted.c_str());
    EXPECT_EQ(Current(), root_);

    // The 300 filler characters take the whole line past MAX_PATH (260), although the quoted
    // program path at its start is short and its folder exists.
    std::string overlong = "\"" + program_ + "\\Domivo.exe\" \"" + std::string(300, 'x') + "\"";
    SetProgramDirectoryFrom(overlong.c_str());
    EXPECT_EQ(Current(), root_);
}

} // namespace

// The player's command line: the two the design program writes (a tutorial's "/M /S" and an
// exported animation's "/R", each with a quoted path that may hold blanks), the ways a person may
// type one, and lines it must refuse with a sentence instead of guessing.
#include <gtest/gtest.h>

#include <string>

#include "video_player/player_command_line.h"

namespace {

using video_player::ParsePlayerCommandLine;
using video_player::PlayerCommand;

TEST(PlayerCommandLine, ReadsTheSwitchesAndTheOneVideo) {
    const struct {
        const char* line;
        const char* video;
        bool playAtOnce, repeat, onTop;
    } cases[] = {
        {"/M /S \"C:\\Program Files\\Domivo\\Videos\\Tutorial6100.AVI\"",
         "C:\\Program Files\\Domivo\\Videos\\Tutorial6100.AVI", true, false, true},
        {"/R \"C:\\My Designs\\walk through.avi\"", "C:\\My Designs\\walk through.avi", true, true, false},
        {"  /s\t-m  \"a.avi\"  ", "a.avi", true, false, true},
        {"\"a.avi\" /r", "a.avi", true, true, false},
        {"\"a.avi\"", "a.avi", false, false, false},
        // Unquoted, the path runs to the end of the line; an unclosed quote takes the rest.
        {"/S C:\\My Videos\\tour.avi ", "C:\\My Videos\\tour.avi", true, false, false},
        {"/S \"C:\\My Videos\\tour.avi", "C:\\My Videos\\tour.avi", true, false, false},
    };
    for (const auto& c : cases) {
        const PlayerCommand command = ParsePlayerCommandLine(c.line);
        EXPECT_EQ("", command.problem) << c.line;
        EXPECT_EQ(c.video, command.video) << c.line;
        EXPECT_EQ(c.playAtOnce, command.playAtOnce) << c.line;
        EXPECT_EQ(c.repeat, command.repeat) << c.line;
        EXPECT_EQ(c.onTop, command.onTop) << c.line;
    }
}

TEST(PlayerCommandLine, RefusesWhatItCannotCarryOut) {
    const struct {
        const char* line;
        const char* said;   // a part of the sentence shown
    } cases[] = {
        {"", "No video was named"},
        {nullptr, "No video was named"},
        {"/M /S", "No video was named"},
        {"/S \"\"", "No video was named"},
        {"/X \"a.avi\"", "\"/X\" is not one the video player knows"},
        {"/SM \"a.avi\"", "\"/SM\" is not one"},
        {"\"a.avi\" \"b.avi\"", "one video at a time"},
    };
    for (const auto& c : cases) {
        const PlayerCommand command = ParsePlayerCommandLine(c.line);
        EXPECT_NE(std::string::npos, command.problem.find(c.said)) << (c.line ? c.line : "(null)") << ": "
                                                                   << command.problem;
    }
}

} // namespace

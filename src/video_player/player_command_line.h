// The video player's command line: its switches and the video it plays.
#pragma once
#include <string>

namespace video_player {

// What the command line asks of the player. `problem` is empty when the line is one the player
// can carry out; otherwise it is the sentence shown to the user and nothing is played.
struct PlayerCommand {
    std::string video;      // the video's path, as given
    bool playAtOnce = false; // "/S": starts playing as it opens (otherwise it waits on its first picture)
    bool repeat = false;     // "/R": plays at once and over again until closed (an exported animation)
    bool onTop = false;      // "/M": stays above other windows, so a tutorial can be followed beside it
    std::string problem;
};

// Reads the arguments after the program's name. Switches are "/" or "-" and one letter, in any
// case; the video is one path, quoted when it holds blanks (a missing closing quote takes the rest
// of the line). An unquoted path runs to the end of the line, so blanks in it are kept.
PlayerCommand ParsePlayerCommandLine(const char* arguments);

// The file name at the end of a video's path, for titles and messages.
std::string VideoFileName(const std::string& path);

} // namespace video_player

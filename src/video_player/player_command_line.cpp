// The video player's command line: its switches and the video it plays.
#include "video_player/player_command_line.h"

#include <cctype>
#include <cstring>

namespace video_player {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p)) {
        ++p;
    }
    return p;
}

// A switch is one letter after "/" or "-", ended by a blank or the end of the line.
bool ReadSwitch(const char*& p, PlayerCommand& command) {
    const char* start = p;
    const char* end = p + 1;
    while (*end && !IsBlank(*end)) {
        ++end;
    }
    const std::string text(start, end);
    p = end;
    if (text.size() == 2) {
        switch (std::toupper((unsigned char)text[1])) {
        case 'S':
            command.playAtOnce = true;
            return true;
        case 'R':
            command.repeat = true;
            command.playAtOnce = true;
            return true;
        case 'M':
            command.onTop = true;
            return true;
        default:
            break;
        }
    }
    command.problem = "The option \"" + text + "\" is not one the video player knows (it knows /M, /S and /R).";
    return false;
}

std::string ReadPath(const char*& p) {
    if (*p != '"') {
        std::string path = p;
        while (!path.empty() && IsBlank(path.back())) {
            path.pop_back();
        }
        p += std::strlen(p);
        return path;
    }
    const char* start = ++p;
    while (*p && *p != '"') {
        ++p;
    }
    std::string path(start, p);
    if (*p == '"') {
        ++p;
    }
    return path;
}

} // namespace

PlayerCommand ParsePlayerCommandLine(const char* arguments) {
    PlayerCommand command;
    bool pathGiven = false;
    const char* p = SkipBlanks(arguments ? arguments : "");
    while (*p) {
        if (*p == '/' || *p == '-') {
            if (!ReadSwitch(p, command)) {
                return command;
            }
        } else if (pathGiven) {
            command.problem = "The video player plays one video at a time; put a path with blanks in quotes.";
            return command;
        } else {
            command.video = ReadPath(p);
            pathGiven = true;
        }
        p = SkipBlanks(p);
    }
    if (command.video.empty()) {
        command.problem = "No video was named. Start the player with the video's path in quotes, for example:\n"
                          "VideoPlayer /S \"C:\\Videos\\Tour.avi\"";
    }
    return command;
}

std::string VideoFileName(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace video_player

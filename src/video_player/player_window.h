// The video player's window: it shows the pictures of an open video at the video's rate, its
// client area the video's size. Space (or a click) pauses and plays, Esc or closing ends it.
#pragma once
#include <windows.h>

#include "video_player/avi_video.h"
#include "video_player/player_command_line.h"

namespace video_player {

constexpr char kPlayerWindowClass[] = "VideoPlayerClass";

// Creates the window on the open video (lent: it must stay open while the window lives), playing
// at once when the command asks for it, and shows it with `show`.
HWND CreatePlayerWindow(HINSTANCE instance, AviVideo& video, const PlayerCommand& command, int show);

// The picture the window shows now, and whether it is playing.
long PlayerFramePosition(HWND window);
bool PlayerIsPlaying(HWND window);

// The program: reads the command line, opens its video and plays it until the window is closed.
// A command line or a video it cannot use is told in a message box; the result is then 1.
int RunVideoPlayer(HINSTANCE instance, const char* arguments, int show);

} // namespace video_player

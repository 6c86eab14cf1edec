// VideoPlayer: plays one uncompressed AVI video in a window of its own. The design program starts
// it for the tutorials' videos ("/M /S" and the quoted video) and after an animation export ("/R"
// and the quoted video).
#include <windows.h>

#include "video_player/player_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int show) {
    return video_player::RunVideoPlayer(instance, arguments, show);
}

// The video player's window and the program around it.
#include "video_player/player_window.h"

#include <string>

namespace video_player {

namespace {

// Shows the pictures of an open video and steps through them with a window timer.
// CreatePlayerWindow allocates a PlayerState and passes it as the creation parameter;
// PlayerWndProc keeps it in the window's user data, looks it up for every message and frees it
// when the window goes. Ticks, Space and clicks change the frame number or the playing flag, and
// drawing follows later in WM_PAINT. RunVideoPlayer owns the video, which must outlive the window
// because the state merely points to it.
constexpr UINT_PTR kFrameTimer = 1;
constexpr char kCaption[] = "Video Player";

struct PlayerState {
    AviVideo* video = nullptr;
    std::string name;   // the video's file name, for the title bar
    long frame = 0;
    bool playing = false;
    bool repeat = false;
};

PlayerState* StateOf(HWND window) {
    return reinterpret_cast<PlayerState*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void ShowTitle(HWND window, const PlayerState& state) {
    std::string title = state.name + " - " + kCaption;
    // Frames count from 0, so a stopped video has ended when no picture follows: of 100 pictures,
    // frame 99 gives the ended text and frame 98 the paused one.
    if (!state.playing) {
        title += state.frame + 1 >= state.video->FrameCount() ? " (ended: Space plays it again)" : " (paused: Space plays)";
    }
    SetWindowTextA(window, title.c_str());
}

// The flag is set before the title is rebuilt, because ShowTitle reads it. SetTimer with an id
// already in use replaces that timer, so playing twice does not make two.
void SetPlaying(HWND window, PlayerState& state, bool playing) {
    state.playing = playing;
    if (playing) {
        SetTimer(window, kFrameTimer, state.video->FrameMilliseconds(), nullptr);
    } else {
        KillTimer(window, kFrameTimer);
    }
    ShowTitle(window, state);
}

void ShowFrame(HWND window, PlayerState& state, long frame) {
    state.frame = frame;
    // This marks the window for repainting and draws nothing yet. Windows merges such marks until
    // the next WM_PAINT, so slow drawing skips pictures instead of queueing them; FALSE avoids an
    // erase between pictures.
    InvalidateRect(window, nullptr, FALSE);
}

// The next picture at the video's rate; at the end the video starts over when repeating, and
// otherwise stays on its last picture.
void StepFrame(HWND window, PlayerState& state) {
    if (state.frame + 1 < state.video->FrameCount()) {
        ShowFrame(window, state, state.frame + 1);
    } else if (state.repeat) {
        ShowFrame(window, state, 0);
    } else {
        SetPlaying(window, state, false);
    }
}

// Space and a click: pause, play on, or play again from the start after the end.
void TogglePlaying(HWND window, PlayerState& state) {
    // Looked at before the flag flips: Space while the last picture is still playing merely pauses
    // it, and the next press rewinds.
    if (!state.playing && state.frame + 1 >= state.video->FrameCount()) {
        ShowFrame(window, state, 0);
    }
    SetPlaying(window, state, !state.playing);
}

// Bytes between the header and the pixels. An 8-bit picture with biClrUsed 0 has 1 << 8 = 256
// entries, so 1024 bytes; BI_BITFIELDS adds three colour masks, each the size of an RGBQUAD.
size_t ColourTableSize(const BITMAPINFOHEADER& header) {
    size_t colours = header.biClrUsed;
    if (colours == 0 && header.biBitCount <= 8) {
        colours = (size_t)1 << header.biBitCount;
    }
    if (header.biCompression == BI_BITFIELDS) {
        colours += 3;
    }
    return colours * sizeof(RGBQUAD);
}

void Paint(HWND window, PlayerState& state) {
    PAINTSTRUCT paint;
    // BeginPaint also validates the update region. Without it WM_PAINT would come again at once,
    // so the pair runs even when there is no picture.
    HDC dc = BeginPaint(window, &paint);
    const BITMAPINFOHEADER* picture = state.video->Frame(state.frame);
    if (picture) {
        const BYTE* bits = reinterpret_cast<const BYTE*>(picture) + picture->biSize + ColourTableSize(*picture);
        const int width = picture->biWidth;
        const int height = picture->biHeight < 0 ? -picture->biHeight : picture->biHeight;
        SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, bits,
                          reinterpret_cast<const BITMAPINFO*>(picture), DIB_RGB_COLORS);
    } else {
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK PlayerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // WM_NCCREATE carries the pointer given to CreateWindowExA. Messages that arrive earlier
        // find no state and get the default handling.
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    PlayerState* state = StateOf(window);
    if (!state) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_TIMER:
        if (wParam == kFrameTimer) {
            StepFrame(window, *state);
        }
        return 0;
    case WM_PAINT:
        Paint(window, *state);
        return 0;
    case WM_ERASEBKGND:
        return 1; // the picture covers the whole client area
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            DestroyWindow(window);
        } else if (wParam == VK_SPACE) {
            TogglePlaying(window, *state);
        }
        return 0;
    case WM_LBUTTONUP:
        TogglePlaying(window, *state);
        return 0;
    case WM_NCDESTROY:
        KillTimer(window, kFrameTimer);
        // WM_NCDESTROY is the window's last message, so the state can go here; the pointer is
        // cleared first so that StateOf returns null from then on.
        SetWindowLongPtrA(window, GWLP_USERDATA, 0);
        delete state;
        break;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterPlayerClass(HINSTANCE instance) {
    WNDCLASSA windowClass = {};
    if (GetClassInfoA(instance, kPlayerWindowClass, &windowClass)) {
        return;
    }
    windowClass.lpfnWndProc = PlayerWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kPlayerWindowClass;
    RegisterClassA(&windowClass);
}

void ShowProblem(const std::string& problem) {
    MessageBoxA(nullptr, problem.c_str(), kCaption, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

HWND CreatePlayerWindow(HINSTANCE instance, AviVideo& video, const PlayerCommand& command, int show) {
    RegisterPlayerClass(instance);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    const DWORD exStyle = command.onTop ? WS_EX_TOPMOST : 0;
    RECT frame = {0, 0, video.Width(), video.Height()};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    auto* state = new PlayerState;
    state->video = &video;
    state->name = VideoFileName(command.video);
    state->repeat = command.repeat;
    HWND window = CreateWindowExA(exStyle, kPlayerWindowClass, kCaption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, state);
    if (!window) {
        delete state;
        return nullptr;
    }
    // Called even when the video is not to play, to put the paused text in the title. The timer
    // belongs to the window, so this must follow its creation.
    SetPlaying(window, *state, command.playAtOnce);
    ShowWindow(window, show);
    UpdateWindow(window);
    return window;
}

long PlayerFramePosition(HWND window) {
    const PlayerState* state = StateOf(window);
    return state ? state->frame : -1;
}

bool PlayerIsPlaying(HWND window) {
    const PlayerState* state = StateOf(window);
    return state && state->playing;
}

int RunVideoPlayer(HINSTANCE instance, const char* arguments, int show) {
    const PlayerCommand command = ParsePlayerCommandLine(arguments);
    if (!command.problem.empty()) {
        ShowProblem(command.problem);
        return 1;
    }
    AviVideo video;
    std::string problem;
    if (!video.Open(command.video, problem)) {
        ShowProblem(problem);
        return 1;
    }
    HWND window = CreatePlayerWindow(instance, video, command, show);
    if (!window) {
        ShowProblem("The video player's window cannot be made: too little memory is free.");
        return 1;
    }
    // The window ends the program when it is destroyed, by Esc or by closing it.
    MSG message;
    // The window procedure posts no WM_QUIT, so IsWindow is what ends the loop once the window is
    // destroyed; a 0 or -1 from GetMessageA ends it too.
    while (IsWindow(window) && GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

} // namespace video_player

// Helpers of the scaler's tests: source pictures built byte by byte, a listener for the run's
// broadcast messages, a whole run inside the test process, and reading the target back.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A 24-bit BMP, built field by field: four coloured quadrants (red top left, green top right,
// blue bottom left, yellow bottom right) around a pure-black square of half the picture's size.
std::string QuadrantBitmapBytes(int width, int height);

// The colours of the quadrants and of the square, as the source holds them.
extern const COLORREF kQuadrantRed, kQuadrantGreen, kQuadrantBlue, kQuadrantYellow;

// The colour a pure-black pixel becomes with black replacement.
constexpr COLORREF kBlackReplaced = RGB(206, 217, 251);

// A hidden top-level window that counts the "SCALER DONE" and "SCALER ERROR" broadcasts in the
// order they arrive ("D" and "E").
class BroadcastListener {
public:
    BroadcastListener();
    ~BroadcastListener();
    BroadcastListener(const BroadcastListener&) = delete;
    BroadcastListener& operator=(const BroadcastListener&) = delete;

    const std::string& Heard() const { return heard_; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    HWND window_ = nullptr;
    UINT done_ = 0;
    UINT error_ = 0;
    std::string heard_;
};

// A whole run of the program inside the test process: start, the commands of the run, the
// message loop until the program's quit message. With a screen size other than 0 the frame gets
// the size the run gives it for that screen (the real screen would have it maximised), so that
// its view is as small as on that screen. `progress` receives every text of the tile progress
// window.
// Returns whether the command line gave a size (and so whether a frame was made).
bool RunScalerInProcess(const std::string& commandLine, int screenWidth = 0, int screenHeight = 0,
                        std::vector<std::string>* progress = nullptr);

// A target file read back: N x N pixels, top row first.
struct TargetPicture {
    int size = 0;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[(size_t)y * size + x]; }
};

// Reads a 24-bit bottom-up BMP written by the scaler; size 0 when the file is not one.
TargetPicture ReadTarget(const std::string& path);

// True when every channel of the two colours differs by at most `tolerance`.
bool NearColour(COLORREF a, COLORREF b, int tolerance);
